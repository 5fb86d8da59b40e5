#include "ql5e216e_tcc.h"

int g_n216ETc0con = 0x0F;
int g_n216ETc0c = 0;
std::uint8_t g_b216ETccLanguage = 0;
