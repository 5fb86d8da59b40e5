#include "ql5e216e_io.h"

#include "program_state.h"

int g_n216EPort6 = 0x3F;
int g_n216EP6con = 0xFF;
int g_n216EP6ph = 0xFF;
int g_n216EP6pd = 0xFF;
PROGRAM_STATE(g_n216EPort6);
PROGRAM_STATE(g_n216EP6con);
PROGRAM_STATE(g_n216EP6ph);
PROGRAM_STATE(g_n216EP6pd);
