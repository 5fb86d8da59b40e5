#pragma once
// Internal to the platform layer: the Qt widget behind ListCtrl.

#include <QTableWidget>

#include <vector>

#include "dialog_template.h"

namespace platform {

class ListView : public QTableWidget {
public:
    ListView(bool singleSelection, QWidget* parent);

    int InsertColumn(int column, const QString& heading, int format, int width);
    int ColumnFormat(int column) const;
    int InsertRow(int row, const QString& text);
    bool SetCellText(int row, int column, const QString& text);

    unsigned ExtendedStyle() const { return m_extendedStyle; }
    void SetExtendedStyle(unsigned styles);

    // Points in the widget's own coordinates (the list's client area).
    int ItemAt(QPoint point) const;
    // The item under the mouse at the last click notification, -1 beside the items.
    int ClickedItem() const { return m_clickedItem; }

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void NotifyClick(QMouseEvent* event, bool rightButton);

    std::vector<int> m_formats;
    unsigned m_extendedStyle = 0;
    int m_clickedItem = -1;
};

QWidget* MakeListView(const ControlTemplate& control, QWidget* parent);

}  // namespace platform
