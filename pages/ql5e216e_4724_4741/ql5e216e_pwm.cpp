#include "ql5e216e_pwm.h"

#include "program_state.h"

int g_n216ETc1con = 0;
int g_n216ETc1prd = 0;
int g_n216EPwm1dt = 0;
int g_n216EPwm2dt = 0;
int g_n216EPwm3dt = 0;
std::uint8_t g_b216EPwm1On = 0;
std::uint8_t g_b216EPwm2On = 0;
std::uint8_t g_b216EPwm3On = 0;
std::uint8_t g_b216EPwmLanguage = 0;
PROGRAM_STATE(g_n216ETc1con);
PROGRAM_STATE(g_n216ETc1prd);
PROGRAM_STATE(g_n216EPwm1dt);
PROGRAM_STATE(g_n216EPwm2dt);
PROGRAM_STATE(g_n216EPwm3dt);
PROGRAM_STATE(g_b216EPwm1On);
PROGRAM_STATE(g_b216EPwm2On);
PROGRAM_STATE(g_b216EPwm3On);
PROGRAM_STATE(g_b216EPwmLanguage);
