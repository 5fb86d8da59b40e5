#pragma once
// Dialogs built from the templates in resources/dialogs: a dialog is either a
// child page (Create) or a modal window (DoModal). Controls are addressed by
// id; their notifications reach handlers bound in the dialog's message map.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "controls.h"
#include "wnd.h"

class Dialog;

class DataExchange {
public:
    explicit DataExchange(Dialog& dialog) : m_dialog(dialog) {}
    Dialog& GetDialog() const { return m_dialog; }

private:
    Dialog& m_dialog;
};

// Binds a control handle to the dialog's control with that id.
void DDX_Control(DataExchange& dx, int id, Wnd& control);

class Dialog : public Wnd {
public:
    explicit Dialog(int templateId);
    virtual ~Dialog();
    Dialog(const Dialog&) = delete;
    Dialog& operator=(const Dialog&) = delete;

    int GetTemplateId() const { return m_templateId; }

    // Creates the dialog as a child window of parent from the given template.
    // Its OnInitDialog runs before Create returns.
    bool Create(int templateId, const Wnd& parent);
    // Creates the dialog as a top-level window and runs it modally; returns the
    // result passed to EndDialog. May be called from a handler of another dialog.
    int DoModal();
    // Hides the window at once; DoModal returns once the running handler is done.
    void EndDialog(int result);

    virtual bool OnInitDialog();  // runs DoDataExchange
    virtual void DoDataExchange(DataExchange& dx);
    virtual void OnOK();      // Enter without a focused push button; EndDialog(IDOK)
    virtual void OnCancel();  // Esc and the close box; EndDialog(IDCANCEL)
    virtual void OnTimer(int timerId);
    virtual void OnSize(int sizeType, int cx, int cy);

    // Shortcuts to the dialog's controls.
    void CheckDlgButton(int id, int state) const;
    int IsDlgButtonChecked(int id) const;
    void SetDlgItemText(int id, const std::wstring& text) const;
    std::wstring GetDlgItemText(int id) const;

    int MessageBox(const std::wstring& text, const std::wstring& caption = L"", unsigned type = 0) const;

    void SetTimer(int timerId, int milliseconds);
    void KillTimer(int timerId);

    // Called by the platform when a control of this dialog notifies.
    void Dispatch(Notification code, int controlId);

    // The ids DDX_Control and the message map use that the dialog's template
    // has no control for, sorted: such a binding finds nothing and such a
    // handler never runs. DDX_Control ids count once the dialog was created.
    std::vector<int> MissingControlIds() const;

protected:
    // The message map: binds a control's notification to a handler.
    void On(Notification code, int controlId, std::function<void()> handler);

private:
    friend void DDX_Control(DataExchange& dx, int id, Wnd& control);
    struct Impl;
    void Build(int templateId, QWidget* window);
    int m_templateId;
    std::unique_ptr<Impl> m_impl;
};
