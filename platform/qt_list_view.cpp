/*
 * Backs ListCtrl with a QTableWidget subclass. Each ListCtrl call casts its handle to ListView;
 * when the cast fails, it returns an empty answer (-1, 0, false or an empty string) and does
 * nothing else. Columns keep their list-view format in m_formats, index for index with the table's
 * columns, so cells created later take their column's alignment. A left-button double click or a
 * right-button release first records the row under the mouse and then sends NM_DBLCLK or NM_RCLICK
 * to the owner, so the owner's handler can read that row through GetClickedItem.
 */
#include "qt_list_view.h"

#include <QHeaderView>
#include <QMouseEvent>

#include "list_view.h"
#include "qt_controls.h"

namespace platform {
namespace {

Qt::Alignment AlignmentOf(int format) {
    // Only the low two bits of the format choose the alignment; any value but LVCFMT_RIGHT or
    // LVCFMT_CENTER, LVCFMT_LEFT included, aligns left.
    switch (format & 0x3) {
        case LVCFMT_RIGHT: return Qt::AlignRight | Qt::AlignVCenter;
        case LVCFMT_CENTER: return Qt::AlignCenter;
        default: return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

ListView* AsList(QWidget* widget) { return dynamic_cast<ListView*>(widget); }

}  // namespace

ListView::ListView(bool singleSelection, QWidget* parent) : QTableWidget(parent) {
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(singleSelection ? QAbstractItemView::SingleSelection : QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setShowGrid(false);
    setWordWrap(false);
    setSortingEnabled(false);
    verticalHeader()->hide();
    // Rows are one font height plus six pixels high; the minimum of zero lets that height stand
    // even for a small font.
    verticalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    // A header click neither sorts nor selects a column, as in a report list
    // whose program does not handle it.
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setStretchLastSection(false);
}

int ListView::InsertColumn(int column, const QString& heading, int format, int width) {
    // A column out of range is appended: column 7 in a three-column list becomes column 3, and
    // that index is returned.
    if (column < 0 || column > columnCount()) column = columnCount();
    insertColumn(column);
    auto* header = new QTableWidgetItem(heading);
    header->setTextAlignment(AlignmentOf(format));
    setHorizontalHeaderItem(column, header);
    m_formats.insert(m_formats.begin() + column, format);
    // A negative width keeps Qt's default column width.
    if (width >= 0) setColumnWidth(column, width);
    return column;
}

int ListView::ColumnFormat(int column) const {
    return column >= 0 && column < static_cast<int>(m_formats.size()) ? m_formats[column] : LVCFMT_LEFT;
}

int ListView::InsertRow(int row, const QString& text) {
    // A negative row fails with -1, and a row past the end is appended. The first cell goes
    // through SetCellText, which fails quietly while there are no columns; the row is still
    // inserted and its index returned.
    if (row < 0) return -1;
    if (row > rowCount()) row = rowCount();
    insertRow(row);
    SetCellText(row, 0, text);
    return row;
}

bool ListView::SetCellText(int row, int column, const QString& text) {
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) return false;
    // Each call makes a fresh item, and setItem replaces and deletes any earlier item of that
    // cell. Without Qt::ItemIsEditable the cell cannot be edited in place.
    auto* cell = new QTableWidgetItem(text);
    cell->setTextAlignment(AlignmentOf(ColumnFormat(column)));
    cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    setItem(row, column, cell);
    return true;
}

void ListView::SetExtendedStyle(unsigned styles) {
    m_extendedStyle = styles;
    // Only grid lines and full-row selection change the widget; any other bits are just kept for
    // ExtendedStyle.
    setShowGrid(styles & LVS_EX_GRIDLINES);
    setSelectionBehavior(styles & LVS_EX_FULLROWSELECT ? QAbstractItemView::SelectRows
                                                       : QAbstractItemView::SelectItems);
}

int ListView::ItemAt(QPoint point) const {
    const QPoint inView = viewport()->mapFrom(this, point);
    // Points outside the viewport, such as over the header, give -1; a point below the last row
    // finds no valid index and also gives -1.
    if (!viewport()->rect().contains(inView)) return -1;
    const QModelIndex index = indexAt(inView);
    return index.isValid() ? index.row() : -1;
}

void ListView::mouseDoubleClickEvent(QMouseEvent* event) {
    QTableWidget::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton) NotifyClick(event, false);
}

void ListView::mouseReleaseEvent(QMouseEvent* event) {
    QTableWidget::mouseReleaseEvent(event);
    if (event->button() == Qt::RightButton) NotifyClick(event, true);
}

void ListView::NotifyClick(QMouseEvent* event, bool rightButton) {
    // The event position is in the viewport's coordinates while ItemAt expects the widget's, hence
    // the mapping. The row is stored before Notify so the handler sees it.
    m_clickedItem = ItemAt(viewport()->mapTo(this, event->position().toPoint()));
    Notify(this, rightButton ? NM_RCLICK : NM_DBLCLK);
}

QWidget* MakeListView(const ControlTemplate& control, QWidget* parent) {
    return new ListView(control.Has("singlesel"), parent);
}

}  // namespace platform

using platform::AsList;

int ListCtrl::InsertColumn(int column, const std::wstring& heading, int format, int width) const {
    auto* list = AsList(m_hWnd);
    return list ? list->InsertColumn(column, QString::fromStdWString(heading), format, width) : -1;
}

int ListCtrl::GetColumnCount() const {
    auto* list = AsList(m_hWnd);
    return list ? list->columnCount() : 0;
}

ListColumn ListCtrl::GetColumn(int column) const {
    auto* list = AsList(m_hWnd);
    // A column out of range gives a default-constructed ListColumn; a column without a header item
    // gives an empty heading.
    if (!list || column < 0 || column >= list->columnCount()) return {};
    const QTableWidgetItem* header = list->horizontalHeaderItem(column);
    return {header ? header->text().toStdWString() : std::wstring(), list->ColumnFormat(column),
            list->columnWidth(column)};
}

int ListCtrl::InsertItem(int item, const std::wstring& text) const {
    auto* list = AsList(m_hWnd);
    return list ? list->InsertRow(item, QString::fromStdWString(text)) : -1;
}

bool ListCtrl::SetItemText(int item, int subItem, const std::wstring& text) const {
    auto* list = AsList(m_hWnd);
    return list && list->SetCellText(item, subItem, QString::fromStdWString(text));
}

std::wstring ListCtrl::GetItemText(int item, int subItem) const {
    auto* list = AsList(m_hWnd);
    // item() gives null for a cell never set or out of range, which reads as an empty string.
    const QTableWidgetItem* cell = list ? list->item(item, subItem) : nullptr;
    return cell ? cell->text().toStdWString() : std::wstring();
}

int ListCtrl::GetItemCount() const {
    auto* list = AsList(m_hWnd);
    return list ? list->rowCount() : 0;
}

unsigned ListCtrl::SetExtendedStyle(unsigned styles) const {
    auto* list = AsList(m_hWnd);
    if (!list) return 0;
    const unsigned previous = list->ExtendedStyle();
    list->SetExtendedStyle(styles);
    return previous;
}

unsigned ListCtrl::GetExtendedStyle() const {
    auto* list = AsList(m_hWnd);
    return list ? list->ExtendedStyle() : 0;
}

int ListCtrl::GetSelectionMark() const {
    auto* list = AsList(m_hWnd);
    if (!list) return -1;
    const QModelIndexList selected = list->selectionModel()->selectedIndexes();
    // The row of the first index the selection model lists; -1 when nothing is selected.
    return selected.isEmpty() ? -1 : selected.first().row();
}

int ListCtrl::GetClickedItem() const {
    auto* list = AsList(m_hWnd);
    return list ? list->ClickedItem() : -1;
}
