/*
 * Start window: it sizes and centres itself and shows a large title. From here it either opens the
 * manual from the program folder, or closes and runs the main window modally.
 */
#include "start_window.h"

#include "main_window.h"
#include "shell.h"

Cvelmora220315Dlg::Cvelmora220315Dlg() : Dialog(102) {
    On(BN_CLICKED, 1133, [this] { OnOpenMainWindow(); });
    On(BN_CLICKED, 1000, [this] { OnOpenManual(); });
}

void Cvelmora220315Dlg::DoDataExchange(DataExchange& dx) { DDX_Control(dx, 1005, m_title); }

bool Cvelmora220315Dlg::OnInitDialog() {
    Dialog::OnInitDialog();
    m_titleFont.CreatePointFont(300, L"宋体");
    m_title.SetFont(m_titleFont, true);
    m_title.SetWindowText(L"Velmora");
    MoveWindow(0, 0, 949, 594, true);
    CenterWindow();
    return true;
}

void Cvelmora220315Dlg::OnOpenManual() {
    ShellOpen(L"velmora使用说明.pdf", FromPath(ProgramFolder()));
}

void Cvelmora220315Dlg::OnOpenMainWindow() {
    OnOK();  // the start window disappears at once; its loop ends after this handler
    // The main window's modal loop runs inside this handler, so the start window's DoModal returns
    // only after the main window closes.
    DIALOG8 mainWindow;
    mainWindow.DoModal();
}
