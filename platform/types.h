#pragma once
// Basic value types and constants shared by every window of the program.
// They keep the shapes the pages are written against (rectangles in pixels,
// show commands, check states, dialog results, notification codes).

#include <string>

struct Rect {
    int left = 0, top = 0, right = 0, bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    void Offset(int dx, int dy) { left += dx; right += dx; top += dy; bottom += dy; }
    bool operator==(const Rect&) const = default;
};

// Show commands.
inline constexpr int SW_HIDE = 0;
inline constexpr int SW_SHOWNORMAL = 1;
inline constexpr int SW_SHOW = 5;

// Button check states.
inline constexpr int BST_UNCHECKED = 0;
inline constexpr int BST_CHECKED = 1;

// Dialog and message-box results.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

// Message-box types (buttons and icon may be or-ed).
inline constexpr unsigned MB_OK = 0x0;
inline constexpr unsigned MB_OKCANCEL = 0x1;
inline constexpr unsigned MB_YESNO = 0x4;
inline constexpr unsigned MB_ICONERROR = 0x10;
inline constexpr unsigned MB_ICONQUESTION = 0x20;
inline constexpr unsigned MB_ICONWARNING = 0x30;
inline constexpr unsigned MB_ICONINFORMATION = 0x40;

// Notifications a control sends to the dialog that holds it.
enum class Notification {
    ButtonClicked,      // BN_CLICKED
    ButtonDoubleClicked,
    ComboSelChange,     // CBN_SELCHANGE: the user's selection only
    ComboEditChange,    // CBN_EDITCHANGE: the user typed into a drop-down's edit field
    EditChange,         // EN_CHANGE: the text changed, by the user or the program
    EditKillFocus,      // EN_KILLFOCUS: sent after the focus has moved on
    EditSetFocus,       // EN_SETFOCUS
    TabSelChange,       // TCN_SELCHANGE: the user's change only
    ListDoubleClick,    // NM_DBLCLK on a list view
    ListRightClick,     // NM_RCLICK on a list view
    SpinDeltaPos,       // UDN_DELTAPOS
};

inline constexpr Notification BN_CLICKED = Notification::ButtonClicked;
inline constexpr Notification BN_DOUBLECLICKED = Notification::ButtonDoubleClicked;
inline constexpr Notification CBN_SELCHANGE = Notification::ComboSelChange;
inline constexpr Notification CBN_EDITCHANGE = Notification::ComboEditChange;
inline constexpr Notification EN_CHANGE = Notification::EditChange;
inline constexpr Notification EN_KILLFOCUS = Notification::EditKillFocus;
inline constexpr Notification EN_SETFOCUS = Notification::EditSetFocus;
inline constexpr Notification TCN_SELCHANGE = Notification::TabSelChange;
inline constexpr Notification NM_DBLCLK = Notification::ListDoubleClick;
inline constexpr Notification NM_RCLICK = Notification::ListRightClick;
inline constexpr Notification UDN_DELTAPOS = Notification::SpinDeltaPos;
