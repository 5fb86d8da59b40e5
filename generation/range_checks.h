#pragma once
// Range-checked edits: an edit whose number is checked each time it loses
// the keyboard focus. Out of range, a box (caption "Tip") shows the edit's
// tip; then the edit gets the focus back and the value put back.

#include <functional>
#include <span>
#include <string>

class Dialog;

struct RangeCheck {
    int id;                     // the edit
    int lower, upper;           // valid range, both included
    int (*upperBound)();        // when set, gives the upper bound at the moment of the check
    const wchar_t* tip;         // text of the box
    const wchar_t* putBack;     // text the edit gets after the box
    // When set, gives the text put back at the moment of the check (a bound
    // that moves may need another value to stay within it).
    const wchar_t* (*putBackNow)() = nullptr;
};

// True when text, read as the C run time's _wtoi reads it (an empty text or
// one without leading digits gives 0), lies within the check's range.
bool InRange(const RangeCheck& check, const std::wstring& text);

class RangeChecks {
public:
    // checks outlive this object.
    RangeChecks(Dialog& page, std::span<const RangeCheck> checks);

    // Binds the kill-focus of every checked edit through on (the page's
    // message map, e.g. [this](int id, auto h) { On(EN_KILLFOCUS, id, h); }).
    using KillFocusBinder = std::function<void(int id, std::function<void()> handler)>;
    void Bind(const KillFocusBinder& on);

    // The check of edit id. The focus moves that its own box and its focus
    // return cause run no check: while one check is busy, others do nothing.
    void Check(int id);

private:
    Dialog& m_page;
    std::span<const RangeCheck> m_checks;
    bool m_busy = false;
};
