#pragma once
// PWM page of QL5P2365 (assembler only): PWM0-PWM2 on the three timers, a
// period calculator and PWM_Init.

#include "configuration_page.h"
#include "ql5p2365_timers.h"

class QL5P2365PWM : public ConfigurationPage {
public:
    QL5P2365PWM();

    void OnGenerateAsm() override;
    void OnSaveAs() override;

    // The prescaler code of the divider typed into a control; 0x00 and
    // g_b2365PrescaleInvalid set for any other text.
    int DecodePrescale(int controlId) const;
    // Takes the three channels' fields into the images.
    void ReadChannels();

protected:
    bool OnInitDialog() override;
    void DoDataExchange(DataExchange& dx) override;

private:
    void OnKillFocusUs();
    void OnKillFocusHz();
    void OnTogglePwm(int n);
    void Calculate();

    ComboBox m_clockCombo;
    ComboBox m_dividerCombo;
    Edit m_periodEdit;
};

// The combo handlers both QL5P2365 timer pages share.
void On2365SelChangeClock(const ComboBox& combo);
void On2365SelChangeDivider(const ComboBox& combo);
// Fills the two combos and preselects the shared indexes.
void Fill2365TimerCombos(const ComboBox& clock, const ComboBox& divider);
