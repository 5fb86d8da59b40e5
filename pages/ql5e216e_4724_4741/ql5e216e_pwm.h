#pragma once
// PWM page of QL5E216E. Its controls and generators are still to come; its register images
// are in place for the complete-program pages that read them.

#include <cstdint>

#include "configuration_page.h"

extern int g_n216ETc1con;  // TC1CON: bit 7 PWM in use, bits 6-4 PWM3-PWM1 (P60, P61, P62), bits 3-0 prescaler code
extern int g_n216ETc1prd;  // TC1PRD: period count of the last calculation
extern int g_n216EPwm1dt;  // PWM1DT: duty of PWM1, stored by the generators
extern int g_n216EPwm2dt;  // PWM2DT: duty of PWM2, stored by the generators
extern int g_n216EPwm3dt;  // PWM3DT: duty of PWM3, stored by the generators
extern std::uint8_t g_b216EPwm1On;  // on/off state of the PWM1 toggle
extern std::uint8_t g_b216EPwm2On;  // on/off state of the PWM2 toggle
extern std::uint8_t g_b216EPwm3On;  // on/off state of the PWM3 toggle
extern std::uint8_t g_b216EPwmLanguage;  // language of the page's last text: 1 C, 0 assembler

class QL5E216EPWM : public ConfigurationPage {
public:
    QL5E216EPWM() : ConfigurationPage(181, 1095) {}
};
