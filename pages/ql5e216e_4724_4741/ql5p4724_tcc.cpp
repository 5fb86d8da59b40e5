#include "ql5p4724_tcc.h"

#include "program_state.h"

int g_n4724Contw = 0;
int g_n4724Tcc = 0;
std::uint8_t g_b4724TccLanguage = 0;
PROGRAM_STATE(g_n4724Contw);
PROGRAM_STATE(g_n4724Tcc);
PROGRAM_STATE(g_b4724TccLanguage);
