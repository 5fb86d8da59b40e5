/*
 * Shows a ColourStatic's colour as its widget's filled window background; GetColour reads it back,
 * returning 0 while the background is not filled or there is no widget.
 */
#include <QWidget>

#include "colour_static.h"

void ColourStatic::SetColour(COLORREF colour) const {
    if (!m_hWnd) return;
    QPalette palette = m_hWnd->palette();
    palette.setColor(QPalette::Window, QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour)));
    m_hWnd->setPalette(palette);
    m_hWnd->setAutoFillBackground(true);
}

COLORREF ColourStatic::GetColour() const {
    if (!m_hWnd || !m_hWnd->autoFillBackground()) return 0;
    const QColor colour = m_hWnd->palette().color(QPalette::Window);
    return RGB(colour.red(), colour.green(), colour.blue());
}
