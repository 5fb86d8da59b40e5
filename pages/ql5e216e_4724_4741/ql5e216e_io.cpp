#include "ql5e216e_io.h"

int g_n216EPort6 = 0x3F;
int g_n216EP6con = 0xFF;
int g_n216EP6ph = 0xFF;
int g_n216EP6pd = 0xFF;
