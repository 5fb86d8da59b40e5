#include "application.h"

#include <QApplication>

#include <cstdlib>

int RunApplication(WinApp& app, int argc, char** argv) {
    QApplication application(argc, argv);
    app.InitInstance();
    return 0;
}

void EnsureWindowSystem() {
    if (QApplication::instance()) return;
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int argc = 1;
    static char name[] = "velmora";
    static char* argv[] = {name, nullptr};
    // Lives until the process ends: destroying it among other static objects
    // at exit would tear down devices that are already gone.
    new QApplication(argc, argv);
}
