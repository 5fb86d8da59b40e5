#include "ql5p4741_tcc.h"

#include "program_state.h"

int g_n4741Contw = 0x3F;
int g_n4741Tc0c = 0;
std::uint8_t g_b4741TccLanguage = 0;
PROGRAM_STATE(g_n4741Contw);
PROGRAM_STATE(g_n4741Tc0c);
PROGRAM_STATE(g_b4741TccLanguage);
