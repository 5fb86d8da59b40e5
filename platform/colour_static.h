#pragma once
// A static control that shows nothing but a colour, such as the square beside
// a channel's check box.

#include "colour.h"
#include "wnd.h"

class ColourStatic : public Wnd {
public:
    using Wnd::Wnd;
    // Fills the whole control with the colour.
    void SetColour(COLORREF colour) const;
    // The fill colour; 0 (black) when none was set.
    COLORREF GetColour() const;
};
