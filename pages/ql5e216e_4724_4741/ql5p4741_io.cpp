#include "ql5p4741_io.h"

#include "program_state.h"

int g_n4741Port6 = 0x00;
int g_n4741P6con = 0x00;
int g_n4741P6ph = 0xFF;
int g_n4741P6pd = 0xFF;
PROGRAM_STATE(g_n4741Port6);
PROGRAM_STATE(g_n4741P6con);
PROGRAM_STATE(g_n4741P6ph);
PROGRAM_STATE(g_n4741P6pd);
