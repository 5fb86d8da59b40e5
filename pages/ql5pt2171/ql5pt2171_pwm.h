#pragma once
// PWM page of QL5PT2171: three outputs sharing one period. The calculator
// turns a period or a frequency into the period count and the prescaler; the
// duty values are printed as typed.

#include <array>
#include <cstdint>
#include <string>

#include "configuration_page.h"

// Register images, read by the touch-application skeleton.
extern int g_n2171Pwmcon;  // bit 7 any output on; bits 6, 5, 4 PWM3, PWM2, PWM1; bits 3-0 prescaler code
extern int g_n2171Prd;     // period count of the last calculation
extern int g_n2171Pdc1, g_n2171Pdc2, g_n2171Pdc3;  // duty edits as integers, at the last generation
extern std::uint8_t g_b2171Pwm3On, g_b2171Pwm2On, g_b2171Pwm1On;
extern std::uint8_t g_b2171PwmLanguage;  // 1 after C, 0 after assembler

// The routine from the two images and the three duty texts (PWM1 to PWM3),
// which are printed unchanged; no line end after the last line.
GeneratedText Ql5pt2171PwmRoutine(int pwmcon, int prd, const std::array<std::wstring, 3>& duties, bool c);

class QL5PT2171PWM : public ConfigurationPage {
public:
    QL5PT2171PWM();

    void OnSaveAs() override;

    void OnPwm3();
    void OnPwm2();
    void OnPwm1();
    void OnKillFocusUs();
    void OnKillFocusHz();

protected:
    bool OnInitDialog() override;
    void DoDataExchange(DataExchange& dx) override;

private:
    void Toggle(std::uint8_t& state, int buttonId, int bit, std::uint8_t otherA, std::uint8_t otherB);
    void Calculate(int sourceId, int otherId);
    void Generate(bool c) override;

    ComboBox m_comboClock;
    ComboBox m_comboDivider;
    Edit m_editPeriodUs;
    Edit m_editText;
    Edit m_editFrequency;
    Edit m_editDuty1;
    Edit m_editDuty2;
    Edit m_editDuty3;
};
