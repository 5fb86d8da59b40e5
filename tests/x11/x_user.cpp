/*
 * XUser acts as a user at the real X server through the XTest extension. It fakes pointer motion,
 * key presses and mouse buttons, and flushes the display connection after each action so the
 * events leave at once. One connection opened by the constructor serves every call and is closed
 * by the destructor. OfferByAnotherProgram runs xclip through the shell and reports whether it
 * exited with status 0.
 */
#include "x_user.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <cstdlib>

XUser::XUser() : m_display(XOpenDisplay(nullptr)) {}

XUser::~XUser() {
    if (m_display) XCloseDisplay(m_display);
}

void XUser::MoveTo(const QWidget* widget, QPoint at) {
    const QPoint global = widget->mapToGlobal(at);
    XTestFakeMotionEvent(m_display, -1, global.x(), global.y(), CurrentTime);
    XFlush(m_display);
}

// Left Control is held down around the key's press and release, so the key arrives as Ctrl plus
// that key.
void XUser::Key(unsigned long key, bool control) {
    const KeyCode ctrl = XKeysymToKeycode(m_display, XK_Control_L);
    if (control) XTestFakeKeyEvent(m_display, ctrl, True, CurrentTime);
    const KeyCode code = XKeysymToKeycode(m_display, key);
    XTestFakeKeyEvent(m_display, code, True, CurrentTime);
    XTestFakeKeyEvent(m_display, code, False, CurrentTime);
    if (control) XTestFakeKeyEvent(m_display, ctrl, False, CurrentTime);
    XFlush(m_display);
}

void XUser::Button(unsigned button, bool down) {
    XTestFakeButtonEvent(m_display, button, down ? True : False, CurrentTime);
    XFlush(m_display);
}

bool XUser::OfferByAnotherProgram(const char* selection, const std::string& text) {
    const std::string command = "printf '%s' '" + text + "' | xclip -selection " + selection;
    return std::system(command.c_str()) == 0;
}
