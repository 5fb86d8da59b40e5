#include "application.h"

#include <QApplication>

#include <clocale>
#include <cstdlib>

namespace {

// QApplication takes every locale category from the environment; numbers
// must stay the C locale's (a point, never a comma) for the whole run, as
// they are in the Windows runtime, whatever the user's language.
void KeepCNumbers() { std::setlocale(LC_NUMERIC, "C"); }

}  // namespace

int RunApplication(WinApp& app, int argc, char** argv) {
    QApplication application(argc, argv);
    KeepCNumbers();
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
    KeepCNumbers();
}
