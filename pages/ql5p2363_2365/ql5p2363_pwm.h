#pragma once
// PWM page of QL5P2363: the eight outputs of TC1 and TC2 with their pins,
// the period calculator, the period, prescaler and duty fields ("确认" takes
// them over) and PWM_init.

#include <cstdint>

#include "configuration_page.h"
#include "generated_text.h"
#include "ql5p2363_timers.h"

inline constexpr int k2363PwmPinCount = 16;
extern std::uint8_t g_b2363PwmPinToggle[k2363PwmPinCount];  // checkboxes 1012-1027
extern std::uint8_t g_b2363PwmLangC;

struct QL5P2363PwmImages {
    int tc1con, tc1prdth, tc1prdl, pwm1dtl, pwm3dth, pwm3dtl, tc2con, tc2prdth, tc2prdl, pwm2dtl, pwm4dth, pwm4dtl,
        pwmis;
};
QL5P2363PwmImages Current2363PwmImages();

GeneratedText GenerateQL5P2363PwmC(const QL5P2363PwmImages& images);
GeneratedText GenerateQL5P2363PwmAsm(const QL5P2363PwmImages& images);

class QL5P2363PWM : public ConfigurationPage {
public:
    QL5P2363PWM();

    void OnSaveAs() override;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(DataExchange& dx) override;

private:
    void OnPinCheckbox(int index);
    void OnKillFocusUs();
    void OnKillFocusHz();
    void Calculate();
    void OnConfirm();
    void Generate(bool c) override;

    ComboBox m_clockCombo;
    ComboBox m_dividerCombo;
};
