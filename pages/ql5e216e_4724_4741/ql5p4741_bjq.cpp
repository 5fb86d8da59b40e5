#include "ql5p4741_bjq.h"

#include "program_state.h"

int g_n4741Cmpcon1 = 0;
int g_n4741CmpTrim = 0;
int g_n4741P6pa = 0;
double g_d4741CmpVoltage = 0;
std::uint8_t g_b4741BjqLanguage = 0;
PROGRAM_STATE(g_n4741Cmpcon1);
PROGRAM_STATE(g_n4741CmpTrim);
PROGRAM_STATE(g_n4741P6pa);
PROGRAM_STATE(g_d4741CmpVoltage);
PROGRAM_STATE(g_b4741BjqLanguage);
