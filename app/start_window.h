#pragma once
// The start window: leads to the main window or opens the user manual.

#include "dialog.h"
#include "font.h"

class Cvelmora220315Dlg : public Dialog {
public:
    Cvelmora220315Dlg();

    void OnOpenMainWindow();
    void OnOpenManual();

protected:
    bool OnInitDialog() override;
    void DoDataExchange(DataExchange& dx) override;

private:
    Font m_titleFont;
    Static m_title;
};
