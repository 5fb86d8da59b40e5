#include "touch_monitor_entry.h"

#include "monitor_window.h"

// The monitor window runs over whichever window is modal at the moment.
void RunTouchMonitor(const Wnd&) {
    DIALOG11 monitor;
    monitor.DoModal();
}
