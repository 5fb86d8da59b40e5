#pragma once
// PWM page of QL5P4741: PWM and complementary PWM on TC1 with a 12-bit
// period and duty.

#include <cstdint>

#include "generated_text.h"
#include "ql5_pwm_page.h"

extern int g_n4741Tc1con;    // TC1CON: bit 4 complementary PWM, bit 3 PWM (also the prescaler code in bits 3-0)
extern int g_n4741Tc1prdl;   // TC1PRDL: period field as last generated
extern int g_n4741Pwmdtl;    // PWMDTL: duty as last generated
extern int g_n4741Tc1prdth;  // TC1PRDTH: (period >> 8) * 16 + (duty >> 8)
extern std::uint8_t g_b4741PwmOn;            // on/off state of the PWM toggle
extern std::uint8_t g_b4741PwmComplementOn;  // on/off state of the complementary PWM toggle
extern std::uint8_t g_b4741PwmLanguage;      // language of the page's last text: 1 C, 0 assembler

struct Ql5p4741PwmImages {
    int tc1con, tc1prdl, pwmdtl, tc1prdth;
};
// PWM_Init in C (c) or assembler.
GeneratedText Ql5p4741PwmRoutine(const Ql5p4741PwmImages& images, bool c);

class QL5P4741PWM : public Ql5PwmPage {
public:
    QL5P4741PWM();

    void OnPwmEnable() { OnToggle(0); }
    void OnPwmComplementEnable() { OnToggle(1); }

    void OnSaveAs() override;

private:
    void Generate(bool c) override;
};
