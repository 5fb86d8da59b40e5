#include "application.h"

#include <QApplication>

#include <cstdlib>
#include <memory>

namespace {
std::unique_ptr<QApplication>& Instance() {
    static std::unique_ptr<QApplication> app;
    return app;
}
}  // namespace

int RunApplication(WinApp& app, int argc, char** argv) {
    static int storedArgc = argc;
    Instance() = std::make_unique<QApplication>(storedArgc, argv);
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
    Instance() = std::make_unique<QApplication>(argc, argv);
}
