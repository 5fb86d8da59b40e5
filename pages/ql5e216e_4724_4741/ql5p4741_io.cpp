#include "ql5p4741_io.h"

int g_n4741Port6 = 0x00;
int g_n4741P6con = 0x00;
int g_n4741P6ph = 0xFF;
int g_n4741P6pd = 0xFF;
