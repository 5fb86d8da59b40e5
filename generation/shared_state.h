#pragma once
// The state the program-generation tab and its pages share for the whole run,
// and the conversion every generator prints register bytes with.

#include <cstdint>
#include <string>

// Chip index: position of the chosen model in the chip list.
enum ChipIndex : int {
    kQL5P4731 = 0, kQL5P4732 = 1, kQL5P2350 = 2, kQL5P2157 = 3, kQL5P4736 = 4, kQL5PT2171 = 5,
    kQL5P4724 = 6, kQL5P4738 = 7, kQL5P2363 = 8, kQL5E216E = 9, kQL5P4741 = 10, kQL5P2365 = 11,
};

constexpr int kChipCount = 12;

// The model name of a chip index ("QL5P4732"); nullptr outside the list.
const wchar_t* ChipModel(int chipIndex);

// Page kind: which kind of page "生成程序" and "另存为" address.
enum PageKind : int {
    kPageIo = 0, kPageTcc = 1, kPagePwm = 2, kPageComplete = 3, kPageAd = 4, kPageTouch = 5, kPageComparator = 47,
};

extern std::uint8_t g_nChipIndex;      // initially 1 (QL5P4732)
extern std::int8_t g_nCurrentPage;     // initially 0 (IO)
extern std::wstring g_strHexHigh;      // hex digit of bits 7-4 of the last converted value
extern std::wstring g_strHexLow;       // hex digit of bits 3-0
extern int g_nClockIndex;              // initially 0
extern int g_nDividerIndex;            // initially 3
extern double g_dClockMHz;
extern double g_dDivider;
// The TCC texts the programs print, written by two pages: the first-series and
// the QL5PT2171 TCC pages write both on a calculation in range, and the
// first-series page also writes the prescale text from its own last prescaler
// when it starts or generates. Whichever page wrote last wins, so after both
// pages have run the two texts may come from different calculations.
extern std::wstring g_strTccPrescaleHex;  // initially "0"
extern std::wstring g_strTccValueHex;     // initially "0"

// Sets g_strHexHigh and g_strHexLow to the upper-case hex digits of bits 7-4
// and 3-0 of value; bits above 7 are not printed.
void ByteToHexDigits(int value);

// The value's low byte as exactly two upper-case hex digits, through
// ByteToHexDigits (so the shared digit strings hold them afterwards).
std::wstring Hex2(int value);
