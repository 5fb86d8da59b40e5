#pragma once
// PWM page of QL5P4731, QL5P4732, QL5P2350 and QL5P4736: three outputs, the
// period calculator (µs or Hz to period register and PWM divider) and the
// duties, kept as texts that the complete programs also print.

#include <cstdint>
#include <optional>
#include <string>

#include "calculator.h"
#include "configuration_page.h"
#include "controls.h"
#include "generated_text.h"

extern int g_nPwmCon;  // PWMCON: bits 6-4 PWM3-PWM1 on, bit 3 prescaler on, bits 2-0 prescaler code
extern std::uint8_t g_bPwm3On, g_bPwm2On, g_bPwm1On;
extern std::wstring g_strPwmPrd;  // period register as last taken by a generator
extern std::wstring g_strPwmPdc1, g_strPwmPdc2, g_strPwmPdc3;
extern std::wstring g_strPwmConHigh, g_strPwmConLow;
extern std::uint8_t g_bPwmLangC;

// Period (µs) at the clock and divider of the lists to the period register
// (value) and PWM divider (prescaler); nothing when the count leaves the int
// range: the result fields then keep their values.
std::optional<PeriodResult> CalculatePwmPeriod(int periodUs, int clockIndex, int dividerIndex);
// Bits 3-0 of PWMCON for the divider text of the calculator (0xF for any
// divider the table lacks).
int Dialog5PrescalerNibble(int divider);
// The period-register display: "%d" or, on leaving the period edit, "%5d",
// behind "大约" when the count had a fraction.
std::wstring PwmPeriodRegisterText(const PeriodResult& result, bool rightAligned);
// The period register's text as generated code takes it: the display
// without its "大约" mark.
std::wstring PwmPeriodOperand(const std::wstring& display);

struct PwmTexts {
    int pwmCon;
    std::wstring prd, pdc1, pdc2, pdc3;
    bool anyOutputOn;
};
GeneratedText PwmCText(const std::wstring& head, const PwmTexts& in);
GeneratedText PwmAsmText(const PwmTexts& in);

class DIALOG5 : public ConfigurationPage {
public:
    DIALOG5();

    void OnSaveAs() override;

    void OnTogglePwm3();
    void OnTogglePwm2();
    void OnTogglePwm1();
    void OnCalcPeriod();
    void OnKillFocusHz();
    void OnKillFocusUs();
    void FormatPwmCon();

protected:
    bool OnInitDialog() override;
    void DoDataExchange(DataExchange& dx) override;

private:
    void Generate(bool c) override;
    void CalculatePeriod(bool rightAligned);
    void TakeSettings();
    PwmTexts Texts() const;

    ComboBox m_clockCombo;
    ComboBox m_dividerCombo;
    Edit m_textEdit, m_hzEdit, m_usEdit, m_pdc1Edit, m_pdc2Edit, m_pdc3Edit, m_prdEdit, m_pwmDividerEdit;
};
