#include "shared_state.h"

#include <cstdio>

#include "program_state.h"

std::uint8_t g_nChipIndex = kQL5P4732;
std::int8_t g_nCurrentPage = kPageIo;
std::wstring g_strHexHigh;
std::wstring g_strHexLow;
int g_nClockIndex = 0;
int g_nDividerIndex = 3;
double g_dClockMHz = 0.0;
double g_dDivider = 0.0;
std::wstring g_strTccPrescaleHex = L"0";
std::wstring g_strTccValueHex = L"0";
PROGRAM_STATE(g_nChipIndex);
PROGRAM_STATE(g_nCurrentPage);
PROGRAM_STATE(g_strHexHigh);
PROGRAM_STATE(g_strHexLow);
PROGRAM_STATE(g_nClockIndex);
PROGRAM_STATE(g_nDividerIndex);
PROGRAM_STATE(g_dClockMHz);
PROGRAM_STATE(g_dDivider);
PROGRAM_STATE(g_strTccPrescaleHex);
PROGRAM_STATE(g_strTccValueHex);

void ByteToHexDigits(int value) {
    char low[8];
    char high[8];
    std::snprintf(low, sizeof low, "%X", value & 0xF);
    std::snprintf(high, sizeof high, "%X", (value >> 4) & 0xF);
    g_strHexHigh.assign(high, high + 1);
    g_strHexLow.assign(low, low + 1);
}

std::wstring Hex2(int value) {
    ByteToHexDigits(value);
    return g_strHexHigh + g_strHexLow;
}
