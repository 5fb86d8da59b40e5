#pragma once
// A user at a real X display: the pointer and the keyboard are moved through
// the X server (XTEST), so the program gets what a person's hands would give
// it, pointer grab and all, and another program can own the clipboard.

// Key names only (XK_a, ...): the rest of Xlib stays in x_user.cpp, whose
// names would clash with the program's own.
#include <X11/keysym.h>

#include <QPoint>
#include <QWidget>

#include <string>

struct _XDisplay;

class XUser {
public:
    XUser();
    ~XUser();
    XUser(const XUser&) = delete;
    XUser& operator=(const XUser&) = delete;

    bool Connected() const { return m_display; }

    void MoveTo(const QWidget* widget) { MoveTo(widget, widget->rect().center()); }
    void MoveTo(const QWidget* widget, QPoint at);
    void Press(unsigned button = 1) { Button(button, true); }
    void Release(unsigned button = 1) { Button(button, false); }
    void Click(const QWidget* widget, unsigned button = 1) {
        MoveTo(widget);
        Press(button);
        Release(button);
    }
    // A key (an XK_ name), with Control held when control is set.
    void Key(unsigned long key, bool control = false);
    void Type(const std::string& digits) {
        for (char c : digits) Key(XK_0 + (c - '0'));
    }

    // Another program takes the selection ("clipboard" or "primary") with
    // this text and serves it until someone else takes it.
    static bool OfferByAnotherProgram(const char* selection, const std::string& text);

private:
    void Button(unsigned button, bool down);

    _XDisplay* m_display;
};
