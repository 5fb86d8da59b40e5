#include "ql5p4724_pwm.h"

#include "program_state.h"

int g_n4724Pwmcon = 0;
int g_n4724Period = 0;
int g_n4724Duty = 0;
int g_n4724Prdch = 0;
std::uint8_t g_b4724PwmOn = 0;
std::uint8_t g_b4724PwmComplementOn = 0;
std::uint8_t g_b4724PwmLanguage = 0;
PROGRAM_STATE(g_n4724Pwmcon);
PROGRAM_STATE(g_n4724Period);
PROGRAM_STATE(g_n4724Duty);
PROGRAM_STATE(g_n4724Prdch);
PROGRAM_STATE(g_b4724PwmOn);
PROGRAM_STATE(g_b4724PwmComplementOn);
PROGRAM_STATE(g_b4724PwmLanguage);
