#pragma once
// PWM page of QL5P4741. Its controls and generators are still to come; its register images
// are in place for the complete-program pages that read them.

#include <cstdint>

#include "configuration_page.h"

extern int g_n4741Tc1con;  // TC1CON: bit 4 complementary PWM, bit 3 PWM (also the prescaler code in bits 3-0)
extern int g_n4741Tc1prdl;  // TC1PRDL: period field as last generated
extern int g_n4741Pwmdtl;  // PWMDTL: duty as last generated
extern int g_n4741Tc1prdth;  // TC1PRDTH: (period >> 8) * 16 + (duty >> 8)
extern std::uint8_t g_b4741PwmOn;  // on/off state of the PWM toggle
extern std::uint8_t g_b4741PwmComplementOn;  // on/off state of the complementary PWM toggle
extern std::uint8_t g_b4741PwmLanguage;  // language of the page's last text: 1 C, 0 assembler

class QL5P4741PWM : public ConfigurationPage {
public:
    QL5P4741PWM() : ConfigurationPage(187, 1092) {}
};
