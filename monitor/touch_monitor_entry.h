#pragma once
// How the example-routine tab runs the touch-curve monitor: modally, over
// owner, returning when the monitor window closes.

#include "wnd.h"

void RunTouchMonitor(const Wnd& owner);
