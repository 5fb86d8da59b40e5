#include "ql5p4741_pwm.h"

int g_n4741Tc1con = 0;
int g_n4741Tc1prdl = 0;
int g_n4741Pwmdtl = 0;
int g_n4741Tc1prdth = 0;
std::uint8_t g_b4741PwmOn = 0;
std::uint8_t g_b4741PwmComplementOn = 0;
std::uint8_t g_b4741PwmLanguage = 0;
