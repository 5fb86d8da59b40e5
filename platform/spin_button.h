#pragma once
// The up-down control ("spin"). It takes the control before it in the
// template as its buddy edit, sits at the buddy's right edge, and keeps its
// position as a plain decimal number in the buddy's text: every step reads
// the number from the buddy and writes the new one back, so the buddy's
// change notification follows each step. The Up and Down keys step it while
// the buddy has the focus.

#include "wnd.h"

class SpinButtonCtrl : public Wnd {
public:
    using Wnd::Wnd;
    // Up steps toward upper.
    void SetRange(int lower, int upper) const;
    // Clamped to the range, and written into the buddy.
    void SetPos(int position) const;
    // The buddy's number, clamped to the range.
    int GetPos() const;
};
