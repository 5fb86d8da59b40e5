/*
 * Implements window handles over Qt widgets. WindowRef records each widget it is pointed at in a
 * process-wide table with a serial number and removes the entry when Qt destroys the widget, so a
 * stale reference turns into null. Wnd holds a WindowRef. Each of its calls first checks for null
 * and then either picks the matching Qt call by widget type (text) or by whether the widget is a
 * top-level window or a child (geometry, centring). Controls are found by the ids that
 * platform::ControlId returns.
 */
#include "wnd.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>

#include <unordered_map>

#include "font.h"
#include "qt_controls.h"

namespace {

// Every window a handle was made for, with the serial it got then; a window
// leaves when it is destroyed, so a later window at the same address gets a
// new serial and old handles do not reach it.
std::unordered_map<const QWidget*, std::uint64_t>& LiveWindows() {
    static std::unordered_map<const QWidget*, std::uint64_t> windows;
    return windows;
}

}  // namespace

WindowRef& WindowRef::operator=(QWidget* widget) {
    // The serial is reset first, so a null assignment or a fresh entry never keeps the old
    // window's serial.
    m_widget = widget;
    m_serial = 0;
    if (!widget) return *this;
    auto& live = LiveWindows();
    const auto found = live.find(widget);
    if (found != live.end()) {
        // A window already in the table keeps its serial, so every reference to the same live
        // window carries the same one.
        m_serial = found->second;
        return *this;
    }
    static std::uint64_t nextSerial = 0;
    // Serials start at 1 and only ever increase, so 0 never belongs to a live window.
    m_serial = ++nextSerial;
    live.emplace(widget, m_serial);
    // The entry is removed when Qt destroys the widget. A new widget allocated at the same address
    // then gets a new serial, and old references no longer match it.
    QObject::connect(widget, &QObject::destroyed, [widget] { LiveWindows().erase(widget); });
    return *this;
}

QWidget* WindowRef::get() const {
    if (!m_widget) return nullptr;
    const auto& live = LiveWindows();
    const auto found = live.find(m_widget);
    // Both the address and the serial must match the table. A destroyed window, or a different
    // window at the same address, reads as null.
    return found != live.end() && found->second == m_serial ? m_widget : nullptr;
}

int Wnd::GetDlgCtrlID() const { return platform::ControlId(m_hWnd); }

Wnd Wnd::GetDlgItem(int id) const {
    if (!m_hWnd) return Wnd();
    for (QObject* child : m_hWnd->children()) {
        // Children that are not widgets, such as layouts, are skipped.
        if (!child->isWidgetType()) continue;
        auto* widget = static_cast<QWidget*>(child);
        // Only direct children are searched, and the first match wins. An id of -1 never matches,
        // even on controls whose id is -1.
        if (id != -1 && platform::ControlId(widget) == id) return Wnd(widget);
    }
    return Wnd();
}

Wnd Wnd::GetParent() const { return Wnd(m_hWnd ? m_hWnd->parentWidget() : nullptr); }

void Wnd::ShowWindow(int showCommand) const {
    if (!m_hWnd) return;
    // Only SW_HIDE hides the window; every other command shows it.
    if (showCommand == SW_HIDE)
        m_hWnd->hide();
    else
        m_hWnd->show();
}

bool Wnd::HasVisibleStyle() const { return m_hWnd && !m_hWnd->isHidden(); }

bool Wnd::IsWindowVisible() const {
    if (!m_hWnd) return false;
    // Each window's own hidden flag is checked on the way up, so a hidden dialog makes its shown
    // controls count as invisible.
    for (QWidget* w = m_hWnd; w; w = w->parentWidget())
        if (w->isHidden()) return false;
    return true;
}

void Wnd::EnableWindow(bool enable) const {
    if (m_hWnd) m_hWnd->setEnabled(enable);
}

bool Wnd::IsWindowEnabled() const { return m_hWnd && m_hWnd->isEnabled(); }

void Wnd::SetWindowText(const std::wstring& text) const {
    if (!m_hWnd) return;
    const QString q = QString::fromStdWString(text);
    // The program's own edit classes are tried first with their own setters, then Qt's classes in
    // this order; the first match takes the text. A combo box that is not editable ignores it, and
    // any other widget gets it as its window title.
    if (auto* edit = dynamic_cast<platform::TextEdit*>(m_hWnd.get()))
        edit->SetExactText(text);
    else if (auto* edit = dynamic_cast<platform::LineEdit*>(m_hWnd.get()))
        edit->SetTextByProgram(q);
    else if (auto* line = qobject_cast<QLineEdit*>(m_hWnd))
        line->setText(q);
    else if (auto* combo = qobject_cast<QComboBox*>(m_hWnd)) {
        if (combo->isEditable()) combo->setEditText(q);
    } else if (auto* button = qobject_cast<QAbstractButton*>(m_hWnd))
        button->setText(q);
    else if (auto* label = qobject_cast<QLabel*>(m_hWnd))
        label->setText(q);
    else if (auto* group = qobject_cast<QGroupBox*>(m_hWnd))
        group->setTitle(q);
    else
        m_hWnd->setWindowTitle(q);
}

std::wstring Wnd::GetWindowText() const {
    if (!m_hWnd) return {};
    if (auto* edit = dynamic_cast<platform::TextEdit*>(m_hWnd.get())) return edit->ExactText();
    if (auto* line = qobject_cast<QLineEdit*>(m_hWnd)) return line->text().toStdWString();
    if (auto* combo = qobject_cast<QComboBox*>(m_hWnd)) return combo->currentText().toStdWString();
    if (auto* button = qobject_cast<QAbstractButton*>(m_hWnd)) return button->text().toStdWString();
    if (auto* label = qobject_cast<QLabel*>(m_hWnd)) return label->text().toStdWString();
    if (auto* group = qobject_cast<QGroupBox*>(m_hWnd)) return group->title().toStdWString();
    return m_hWnd->windowTitle().toStdWString();
}

void Wnd::MoveWindow(int x, int y, int width, int height, bool repaint) const {
    if (!m_hWnd) return;
    // For a top-level window, move and resize act on the frame position and client size. For a
    // child, setGeometry places it inside the parent.
    if (m_hWnd->isWindow()) {
        m_hWnd->move(x, y);
        // A window the user cannot size keeps the size the program gives it.
        if (m_hWnd->minimumSize() == m_hWnd->maximumSize())
            m_hWnd->setFixedSize(width, height);
        else
            m_hWnd->resize(width, height);
    } else {
        m_hWnd->setGeometry(x, y, width, height);
    }
    if (repaint) m_hWnd->update();
}

void Wnd::MoveWindow(const Rect& rect, bool repaint) const {
    MoveWindow(rect.left, rect.top, rect.Width(), rect.Height(), repaint);
}

Rect Wnd::GetClientRect() const {
    if (!m_hWnd) return {};
    return {0, 0, m_hWnd->width(), m_hWnd->height()};
}

Rect Wnd::GetWindowRect() const {
    if (!m_hWnd) return {};
    // A top-level window's pos() is its frame corner, while a child's corner is mapped to the
    // screen from its own origin.
    const QPoint origin = m_hWnd->isWindow() ? m_hWnd->pos() : m_hWnd->mapToGlobal(QPoint(0, 0));
    return {origin.x(), origin.y(), origin.x() + m_hWnd->width(), origin.y() + m_hWnd->height()};
}

void Wnd::ScreenToClient(Rect& rect) const {
    if (!m_hWnd) return;
    // From the corner of the client area, also on a framed top-level window.
    const QPoint origin = m_hWnd->mapToGlobal(QPoint(0, 0));
    rect.Offset(-origin.x(), -origin.y());
}

void Wnd::CenterWindow() const {
    if (!m_hWnd) return;
    // A top-level window is centred in the available area of its own screen, or the primary
    // screen; a child is centred in its parent. With no such area the window stays where it is.
    QRect area;
    if (m_hWnd->isWindow()) {
        if (QScreen* screen = m_hWnd->screen() ? m_hWnd->screen() : QGuiApplication::primaryScreen())
            area = screen->availableGeometry();
    } else if (m_hWnd->parentWidget()) {
        area = m_hWnd->parentWidget()->rect();
    }
    if (area.isValid())
        m_hWnd->move(area.x() + (area.width() - m_hWnd->width()) / 2, area.y() + (area.height() - m_hWnd->height()) / 2);
}

void Wnd::SetMinTrackSize(int width, int height) const {
    if (m_hWnd) m_hWnd->setMinimumSize(width, height);
}

void Wnd::SetFont(const Font& font, bool redraw) const {
    // A font without a QFont behind it leaves the window unchanged.
    if (!m_hWnd || !font.GetQFont()) return;
    m_hWnd->setFont(*font.GetQFont());
    if (redraw) m_hWnd->update();
}

void Wnd::SetFocus() const {
    if (m_hWnd) m_hWnd->setFocus(Qt::OtherFocusReason);
}

void Wnd::Invalidate() const {
    if (m_hWnd) m_hWnd->update();
}

Wnd GetFocus() { return Wnd(platform::ControlOf(QApplication::focusWidget())); }
