#include "ql5e216e_tcc.h"

#include "program_state.h"

int g_n216ETc0con = 0x0F;
int g_n216ETc0c = 0;
std::uint8_t g_b216ETccLanguage = 0;
PROGRAM_STATE(g_n216ETc0con);
PROGRAM_STATE(g_n216ETc0c);
PROGRAM_STATE(g_b216ETccLanguage);
