/*
 * Defines the globals the generation pages share and registers each one for reset. Also converts
 * bytes into the upper-case hex digits that the generators print.
 */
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
// These follow the definitions, so a reset restores the values set above: chip index 1, page 0,
// divider index 3 and both TCC texts "0".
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

const wchar_t* ChipModel(int chipIndex) {
    static const wchar_t* const kModels[kChipCount] = {L"QL5P4731", L"QL5P4732", L"QL5P2350", L"QL5P2157",
                                                       L"QL5P4736", L"QL5PT2171", L"QL5P4724", L"QL5P4738",
                                                       L"QL5P2363", L"QL5E216E", L"QL5P4741", L"QL5P2365"};
    // Indexes outside 0 to kChipCount-1, such as -1 or 12, give nullptr.
    return chipIndex >= 0 && chipIndex < kChipCount ? kModels[chipIndex] : nullptr;
}

void ByteToHexDigits(int value) {
    char low[8];
    char high[8];
    // Each call formats one masked nibble, so for 0x1A5 the high digit is "A" and the low digit is
    // "5", and bit 8 is dropped.
    std::snprintf(low, sizeof low, "%X", value & 0xF);
    std::snprintf(high, sizeof high, "%X", (value >> 4) & 0xF);
    // Only the first character is kept; a single nibble always formats as exactly one character.
    g_strHexHigh.assign(high, high + 1);
    g_strHexLow.assign(low, low + 1);
}

std::wstring Hex2(int value) {
    ByteToHexDigits(value);
    return g_strHexHigh + g_strHexLow;
}
