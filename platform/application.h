#pragma once
// The application object: sets up the window system and runs InitInstance,
// which runs the program's first window modally.

class WinApp {
public:
    virtual ~WinApp() = default;
    // Returns false when the program is to end once it returns.
    virtual bool InitInstance() = 0;
};

// Creates the window system for the process and runs the application.
int RunApplication(WinApp& app, int argc, char** argv);

// For tests and benchmarks: make sure the window system exists (offscreen when
// no display is set).
void EnsureWindowSystem();
