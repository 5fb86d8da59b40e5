#pragma once
// The list view in report form: columns with headings, rows of cell texts,
// optional grid lines and full-row selection. It tells its dialog of a
// double-click (NM_DBLCLK) and a right-click (NM_RCLICK) anywhere in its item
// area, also beside the items; the handler asks which item was clicked.

#include <string>

#include "wnd.h"

// Column formats.
inline constexpr int LVCFMT_LEFT = 0x0;
inline constexpr int LVCFMT_RIGHT = 0x1;
inline constexpr int LVCFMT_CENTER = 0x2;

// Extended styles.
inline constexpr unsigned LVS_EX_GRIDLINES = 0x01;
inline constexpr unsigned LVS_EX_FULLROWSELECT = 0x20;

struct ListColumn {
    std::wstring heading;
    int format = LVCFMT_LEFT;
    int width = 0;  // pixels
};

class ListCtrl : public Wnd {
public:
    using Wnd::Wnd;

    // Returns the new column's index; a width below 0 keeps the default width.
    int InsertColumn(int column, const std::wstring& heading, int format = LVCFMT_LEFT, int width = -1) const;
    int GetColumnCount() const;
    ListColumn GetColumn(int column) const;

    // Inserts a row with text in column 0 at item (at the end when item lies
    // beyond it); returns the row's index, -1 on failure.
    int InsertItem(int item, const std::wstring& text) const;
    bool SetItemText(int item, int subItem, const std::wstring& text) const;
    std::wstring GetItemText(int item, int subItem) const;
    int GetItemCount() const;

    // Returns the previous extended styles.
    unsigned SetExtendedStyle(unsigned styles) const;
    unsigned GetExtendedStyle() const;

    // The selected item, -1 when none is.
    int GetSelectionMark() const;

    // The item under the mouse at the last NM_DBLCLK or NM_RCLICK; -1 when
    // that click was beside the items.
    int GetClickedItem() const;
};
