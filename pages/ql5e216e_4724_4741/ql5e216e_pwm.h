#pragma once
// PWM page of QL5E216E: three PWM outputs on TC1 with an 8-bit period and
// three duty values.

#include <cstdint>

#include "generated_text.h"
#include "ql5_pwm_page.h"

extern int g_n216ETc1con;  // TC1CON: bit 7 PWM in use, bits 6-4 PWM3-PWM1 (P60, P61, P62), bits 3-0 prescaler code
extern int g_n216ETc1prd;  // TC1PRD: period count of the last calculation
extern int g_n216EPwm1dt;  // PWM1DT: duty of PWM1, stored by the generators
extern int g_n216EPwm2dt;  // PWM2DT: duty of PWM2, stored by the generators
extern int g_n216EPwm3dt;  // PWM3DT: duty of PWM3, stored by the generators
extern std::uint8_t g_b216EPwm1On;  // on/off state of the PWM1 toggle
extern std::uint8_t g_b216EPwm2On;  // on/off state of the PWM2 toggle
extern std::uint8_t g_b216EPwm3On;  // on/off state of the PWM3 toggle
extern std::uint8_t g_b216EPwmLanguage;  // language of the page's last text: 1 C, 0 assembler

extern const PwmCalculatorRule kQl5e216ePwmRule;

struct Ql5e216ePwmImages {
    int tc1con, tc1prd, pwm1dt, pwm2dt, pwm3dt;
};
// PWM_Init in C (c) or assembler.
GeneratedText Ql5e216ePwmRoutine(const Ql5e216ePwmImages& images, bool c);

class QL5E216EPWM : public Ql5PwmPage {
public:
    QL5E216EPWM();

    void OnPwm1() { OnToggle(0); }
    void OnPwm2() { OnToggle(1); }
    void OnPwm3() { OnToggle(2); }

    void OnSaveAs() override;

protected:
    void StorePeriod(int period) override;

private:
    void Generate(bool c) override;
};
