#pragma once
// PWM page of QL5P2157: five channels, each with a PWM pin, an IPWM pin of
// two or three choices, a 12-bit period and duty and its own prescaler, and a
// small calculator from a period in µs or a frequency in Hz to a count.

#include <cstdint>
#include <optional>

#include "calculator.h"
#include "configuration_page.h"
#include "controls.h"
#include "first_series_programs.h"
#include "generated_text.h"

extern int g_aPwm2157Con[5];                      // PWM0CON-PWM4CON
extern Pwm2157ChannelImage g_aPwm2157Channel[5];  // PRDCHn, PRDLn, PDCLn
extern std::uint8_t g_bPwm2157PinOn[18];          // pin buttons 1012-1029 in id order
extern std::uint8_t g_bPwm2157LangC;

// Prescaler code (bits 3-0 of PWMnCON) for a channel's divider.
int Pwm2157DividerCode(int divider);
// The channel's three registers from its period and duty counts as typed.
Pwm2157ChannelImage Pwm2157Channel(int period, int duty);

// Period (µs) at the clock and divider (MHz and clocks) to a count below 256
// (value) and its divider (prescaler); nothing when the count leaves the int
// range: the result fields then keep their values.
std::optional<PeriodResult> CalculatePwm2157(int periodUs, double clockMHz, double divider);

GeneratedText Pwm2157CText(const int (&con)[5], const Pwm2157ChannelImage (&channels)[5]);
GeneratedText Pwm2157AsmText(const int (&con)[5], const Pwm2157ChannelImage (&channels)[5]);

class QL5P2157PWM : public ConfigurationPage {
public:
    QL5P2157PWM();

    void OnSaveAs() override;

    void OnTogglePwm(int channel);
    void OnSelectIpwm(int buttonId);
    void OnKillFocusUs();
    void OnKillFocusHz();
    void ComputeChannels();
    int DividerCode(int editId) const;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(DataExchange& dx) override;

private:
    void Generate(bool c) override;
    void Calculate();
    // A pin's on/off button and the channel's bit it switches.
    void TogglePin(int buttonId, int channel, int bit);

    Edit m_textEdit;
    ComboBox m_clockCombo;
    ComboBox m_dividerCombo;
    Edit m_usEdit;
};
