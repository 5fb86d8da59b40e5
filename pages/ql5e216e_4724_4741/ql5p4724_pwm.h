#pragma once
// PWM page of QL5P4724 and QL5P4738. Its controls and generators are still to come; its register images
// are in place for the complete-program pages that read them.

#include <cstdint>

#include "configuration_page.h"

extern int g_n4724Pwmcon;  // PWMCON: bit 4 complementary PWM, bit 3 PWM (also the prescaler code in bits 3-0)
extern int g_n4724Period;  // period field as last generated: source of PRDL and PRDCH
extern int g_n4724Duty;  // duty as last generated: source of PDCL and PRDCH
extern int g_n4724Prdch;  // PRDCH: (period >> 8) * 16 + (duty >> 8)
extern std::uint8_t g_b4724PwmOn;  // on/off state of the PWM toggle
extern std::uint8_t g_b4724PwmComplementOn;  // on/off state of the complementary PWM toggle
extern std::uint8_t g_b4724PwmLanguage;  // language of the page's last text: 1 C, 0 assembler

class QL5P4724PWM : public ConfigurationPage {
public:
    QL5P4724PWM() : ConfigurationPage(167, 1092) {}
};
