#include "touch_monitor_entry.h"

// Stands in until the monitor window exists.
void RunTouchMonitor(const Wnd&) {}
