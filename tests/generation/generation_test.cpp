/*
 * Checks the generator's starting shared state, the hex helpers that leave their two digits in
 * shared strings, and GeneratedText, which appends lines after a head with CR LF for the edit box
 * and keeps an LF-only twin for files.
 */
#include <gtest/gtest.h>

#include "generated_text.h"
#include "program_state.h"
#include "shared_state.h"

TEST(SharedState, StartsAsTheTabShowsItFirst) {
    ResetProgramState();  // as a freshly started program, whatever ran before
    EXPECT_EQ(g_nChipIndex, kQL5P4732);
    EXPECT_EQ(g_nCurrentPage, kPageIo);
    EXPECT_TRUE(g_strHexHigh.empty());
    EXPECT_TRUE(g_strHexLow.empty());
    EXPECT_EQ(g_nClockIndex, 0);
    EXPECT_EQ(g_nDividerIndex, 3);
    EXPECT_EQ(g_strTccPrescaleHex, L"0");
    EXPECT_EQ(g_strTccValueHex, L"0");
}

TEST(ByteToHexDigits, PrintsTheLowByteAsTwoUpperCaseDigits) {
    const struct {
        int value;
        const wchar_t* high;
        const wchar_t* low;
    } cases[] = {{0, L"0", L"0"}, {0x0A, L"0", L"A"}, {0xFE, L"F", L"E"}, {0x1FF, L"F", L"F"}, {-1, L"F", L"F"}, {0x5C, L"5", L"C"}};
    for (const auto& c : cases) {
        // Results land in g_strHexHigh and g_strHexLow and are read before the next call
        // overwrites them; only the low byte counts, so 0x1FF and -1 both give F and F.
        ByteToHexDigits(c.value);
        EXPECT_EQ(g_strHexHigh, c.high) << c.value;
        EXPECT_EQ(g_strHexLow, c.low) << c.value;
    }
    EXPECT_EQ(Hex2(10), L"0A");
    EXPECT_EQ(g_strHexLow, L"A");
}

TEST(GeneratedText, BuildsHeadThenLinesWithCrLfAndKeepsAnLfTwin) {
    GeneratedText text(L"//head\r\nvoid f(){");
    // The CR LF pairs inside a line pass through as they are, and each becomes a lone LF in
    // FileText.
    text.Line(L"A = 0x", Hex2(0x3C), L";").Line(L"\r\n\r\nB;").Line(L"}");
    EXPECT_EQ(text.EditText(), L"//head\r\nvoid f(){\r\nA = 0x3C;\r\n\r\n\r\nB;\r\n}");
    EXPECT_EQ(text.FileText(), L"//head\nvoid f(){\nA = 0x3C;\n\n\nB;\n}");
}
