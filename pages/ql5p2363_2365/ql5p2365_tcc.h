#pragma once
// Timer page of QL5P2365 (assembler only): TC0-TC2 with start value and
// divider, a start-value calculator and TCC_Init.

#include "configuration_page.h"
#include "ql5p2365_timers.h"

class QL5P2365TCC : public ConfigurationPage {
public:
    QL5P2365TCC();

    void OnGenerateAsm() override;
    void OnSaveAs() override;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(DataExchange& dx) override;

private:
    void OnKillFocusUs();
    void OnToggleTc(int n);

    ComboBox m_clockCombo;
    ComboBox m_dividerCombo;
    Edit m_timeEdit;
};
