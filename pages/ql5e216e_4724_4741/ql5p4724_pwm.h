#pragma once
// PWM page of QL5P4724 and QL5P4738 (one page and one set of images for both
// chips): PWM and complementary PWM with a 12-bit period and duty.

#include <cstdint>

#include "generated_text.h"
#include "ql5_pwm_page.h"

extern int g_n4724Pwmcon;  // PWMCON: bit 4 complementary PWM, bit 3 PWM (also the prescaler code in bits 3-0)
extern int g_n4724Period;  // period field as last generated: source of PRDL and PRDCH
extern int g_n4724Duty;    // duty as last generated: source of PDCL and PRDCH
extern int g_n4724Prdch;   // PRDCH: (period >> 8) * 16 + (duty >> 8)
extern std::uint8_t g_b4724PwmOn;            // on/off state of the PWM toggle
extern std::uint8_t g_b4724PwmComplementOn;  // on/off state of the complementary PWM toggle
extern std::uint8_t g_b4724PwmLanguage;      // language of the page's last text: 1 C, 0 assembler

extern const PwmCalculatorRule kQl5p4724PwmRule;

struct Ql5p4724PwmImages {
    int pwmcon, period, duty, prdch;
};
// PWM_Init in C (c) or assembler; the same text serves QL5P4738.
GeneratedText Ql5p4724PwmRoutine(const Ql5p4724PwmImages& images, bool c);

class QL5P4724PWM : public Ql5PwmPage {
public:
    QL5P4724PWM();

    void OnPwmEnable() { OnToggle(0); }
    void OnPwmComplementEnable() { OnToggle(1); }

    void OnSaveAs() override;

protected:
    bool OnInitDialog() override;

private:
    void Generate(bool c) override;
};
