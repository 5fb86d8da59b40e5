#include "ql5p4741_pwm.h"

#include "program_state.h"

int g_n4741Tc1con = 0;
int g_n4741Tc1prdl = 0;
int g_n4741Pwmdtl = 0;
int g_n4741Tc1prdth = 0;
std::uint8_t g_b4741PwmOn = 0;
std::uint8_t g_b4741PwmComplementOn = 0;
std::uint8_t g_b4741PwmLanguage = 0;
PROGRAM_STATE(g_n4741Tc1con);
PROGRAM_STATE(g_n4741Tc1prdl);
PROGRAM_STATE(g_n4741Pwmdtl);
PROGRAM_STATE(g_n4741Tc1prdth);
PROGRAM_STATE(g_b4741PwmOn);
PROGRAM_STATE(g_b4741PwmComplementOn);
PROGRAM_STATE(g_b4741PwmLanguage);
