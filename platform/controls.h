#pragma once
// Typed handles of the standard controls. Each is a Wnd bound to a control of
// a dialog (usually by DDX_Control in DoDataExchange).

#include <string>

#include "wnd.h"

class Button : public Wnd {
public:
    using Wnd::Wnd;
    int GetCheck() const;
    // Sets the mark only: a check set by the program never unchecks the
    // button's group mates.
    void SetCheck(int state) const;
};

class Edit : public Wnd {
public:
    using Wnd::Wnd;
    void SetReadOnly(bool readOnly = true) const;
};

class Static : public Wnd {
public:
    using Wnd::Wnd;
};

class ComboBox : public Wnd {
public:
    using Wnd::Wnd;
    // Adds at the end, or in sorted place for a sorted combo; returns the index.
    int AddString(const std::wstring& text) const;
    int DeleteString(int index) const;
    void ResetContent() const;
    int GetCount() const;
    // -1 when nothing is selected, also when the user has typed into the edit field.
    int GetCurSel() const;
    // Selects by program: sends no notification. -1 clears the selection.
    int SetCurSel(int index) const;
    std::wstring GetLBText(int index) const;
};

class TabCtrl : public Wnd {
public:
    using Wnd::Wnd;
    int InsertItem(int index, const std::wstring& text) const;
    int GetItemCount() const;
    void SetItemSize(int width, int height) const;
    int GetCurSel() const;
    // Selects by program: sends no TCN_SELCHANGE.
    int SetCurSel(int index) const;
    Rect GetItemRect(int index) const;
};
