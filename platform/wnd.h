#pragma once
// A window handle: any control or dialog, addressed the way the pages address
// them (by numeric id inside their dialog). A Wnd is a cheap, copyable handle;
// the window itself belongs to the dialog that created it.

#include <cstdint>
#include <string>

#include "types.h"

class QWidget;
class Font;

// A reference to a window that knows when the window is gone: it then reads
// as null, so a handle kept after its dialog closed does nothing instead of
// touching freed memory.
class WindowRef {
public:
    WindowRef() = default;
    WindowRef(QWidget* widget) { *this = widget; }  // NOLINT: stands for a plain pointer
    WindowRef& operator=(QWidget* widget);
    QWidget* get() const;
    operator QWidget*() const { return get(); }  // NOLINT
    QWidget* operator->() const { return get(); }

private:
    QWidget* m_widget = nullptr;
    std::uint64_t m_serial = 0;
};

class Wnd {
public:
    Wnd() = default;
    explicit Wnd(QWidget* widget) : m_hWnd(widget) {}

    QWidget* GetSafeHwnd() const { return m_hWnd; }
    bool IsNull() const { return m_hWnd.get() == nullptr; }
    explicit operator bool() const { return m_hWnd.get() != nullptr; }
    bool operator==(const Wnd& other) const { return m_hWnd.get() == other.m_hWnd.get(); }

    // Binds this handle to another window (DDX_Control).
    void Attach(const Wnd& other) { m_hWnd = other.m_hWnd; }

    int GetDlgCtrlID() const;
    // Direct children only: ids repeat between a dialog and the pages it hosts.
    // -1 marks controls nobody addresses and finds nothing.
    Wnd GetDlgItem(int id) const;
    Wnd GetParent() const;

    void ShowWindow(int showCommand) const;
    // The window's own visible style (what the program last set), whatever its parents do.
    bool HasVisibleStyle() const;
    // Visible style on the window and on every parent up to the top-level window.
    bool IsWindowVisible() const;
    void EnableWindow(bool enable) const;
    bool IsWindowEnabled() const;

    void SetWindowText(const std::wstring& text) const;
    std::wstring GetWindowText() const;

    // Position relative to the parent's client area, in pixels.
    void MoveWindow(int x, int y, int width, int height, bool repaint = true) const;
    void MoveWindow(const Rect& rect, bool repaint = true) const;
    Rect GetClientRect() const;
    Rect GetWindowRect() const;  // screen coordinates
    void ScreenToClient(Rect& rect) const;
    void CenterWindow() const;
    // The smallest client area the user can size a top-level window to.
    void SetMinTrackSize(int width, int height) const;

    void SetFont(const Font& font, bool redraw = true) const;
    void SetFocus() const;
    void Invalidate() const;

protected:
    // Null once the window is gone: every call on such a handle does nothing.
    WindowRef m_hWnd;
};

// The control or window that holds the keyboard focus; a null handle when the
// focus is outside the program.
Wnd GetFocus();
