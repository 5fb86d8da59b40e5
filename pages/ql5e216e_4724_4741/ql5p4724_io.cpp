#include "ql5p4724_io.h"

#include "program_state.h"

int g_n4724Port6 = 0x00;
int g_n4724P6cr = 0x00;
int g_n4724Phcr = 0x00;
int g_n4724Pdcr0 = 0x00;
int g_n4724Pdcr1 = 0x00;
PROGRAM_STATE(g_n4724Port6);
PROGRAM_STATE(g_n4724P6cr);
PROGRAM_STATE(g_n4724Phcr);
PROGRAM_STATE(g_n4724Pdcr0);
PROGRAM_STATE(g_n4724Pdcr1);
