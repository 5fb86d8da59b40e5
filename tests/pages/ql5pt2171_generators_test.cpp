// The QL5PT2171 generators as pure functions: the touch-library configuration
// header and include, and the touch-application skeleton, compared whole.

#include <gtest/gtest.h>

#include "ql5pt2171_golden.h"
#include "ql5pt2171_skeleton.h"
#include "touch_config.h"

using golden::Join;
using golden::With;

// Default settings must reproduce the golden header and include exactly. The edit text is joined
// with CRLF and the file text with LF, each from the same lines and the same Join flag.
TEST(TouchConfigFiles, HeaderAndIncludeAtTheDefaultSettings) {
    const TouchSettings settings = DefaultTouchSettings();
    const GeneratedText header = TouchConfigHeader(settings);
    EXPECT_EQ(header.EditText(), Join(golden::kTouchHeaderDefault, L"\r\n", false));
    EXPECT_EQ(header.FileText(), Join(golden::kTouchHeaderDefault, L"\n", false));
    const GeneratedText include = TouchConfigInclude(settings);
    EXPECT_EQ(include.EditText(), Join(golden::kTouchIncludeDefault, L"\r\n", true));
    EXPECT_EQ(include.FileText(), Join(golden::kTouchIncludeDefault, L"\n", true));
}

// Each edited setting must change only its own golden line and appear exactly as typed.
TEST(TouchConfigFiles, EditedSettingsAreCopiedAsTheyStand) {
    TouchSettings settings = DefaultTouchSettings();
    // In order, the nine flags map onto EnTk0 to EnTk5, TKLib_Multi_TOUCH_RST, TKLPGroup0 and
    // TKLPGroup1, as the replaced lines show.
    settings.flags = {0, 0, 1, 1, 1, 1, 0, 0, 1};
    settings.texts[kDebounceTime] = L"255abc";  // digits followed by letters pass a range check
    settings.texts[kLongTouchTime] = L"";       // an empty edit gives an empty value
    settings.texts[kTouchNum] = L"4";
    settings.texts[kThreshold4] = L"300";       // values are not checked here
    // The leading space is kept, so the value prints as a tab followed by " 2".
    settings.texts[kTkVcs] = L" 2";
    settings.texts[kLpGroup1Mask] = L"0x3C";
    // Like the long-touch time, the empty sleep threshold prints nothing after its tab.
    settings.texts[kSleepThreshold] = L"";

    // Header lines keep the #define, tab, name, tab, value form. The numbers are 1-based entries
    // of the golden list.
    EXPECT_EQ(TouchConfigHeader(settings).EditText(),
              Join(With(golden::kTouchHeaderDefault,
                        {{8, L"#define\tEnTk0\t0"}, {9, L"#define\tEnTk1\t0"}, {10, L"#define\tEnTk2\t1"},
                         {11, L"#define\tEnTk3\t1"}, {12, L"#define\tEnTk4\t1"}, {13, L"#define\tEnTk5\t1"},
                         {19, L"#define\tTKLib_Debounce_TIME\t255abc"}, {24, L"#define\tTKLib_LONG_TOUCH_TIME\t"},
                         {46, L"#define\tTKLib_TOUCH_NUM\t4"}, {51, L"#define\tTKLib_Multi_TOUCH_RST\t0"},
                         {66, L"#define\tTKLib_TK4_F_THRESHOLD\t300"}, {94, L"#define\tTKLib_TK_VCS\t 2"},
                         {107, L"#define\tTKLPGroup0\t0"}, {108, L"#define\tTKLPGroup1\t1"},
                         {114, L"#define\tTKLib_TKLPGroup1_MASK\t0x3C"}, {120, L"#define\tTKLib_Sleep_F_THRESHOLD\t"}}),
                   L"\r\n", false));
    // The include holds the same values as name, tab, ==, tab, value at its own numbers, for
    // example debounce at 14 rather than 19. The empty long-touch value keeps its two tabs before
    // ==.
    EXPECT_EQ(TouchConfigInclude(settings).EditText(),
              Join(With(golden::kTouchIncludeDefault,
                        {{3, L"EnTk0\t==\t0"}, {4, L"EnTk1\t==\t0"}, {5, L"EnTk2\t==\t1"}, {6, L"EnTk3\t==\t1"},
                         {7, L"EnTk4\t==\t1"}, {8, L"EnTk5\t==\t1"}, {14, L"TKLib_Debounce_TIME\t==\t255abc"},
                         {18, L"TKLib_LONG_TOUCH_TIME\t\t==\t"}, {36, L"TKLib_TOUCH_NUM\t==\t4"},
                         {40, L"TKLib_Multi_TOUCH_RST\t==\t0"}, {55, L"TKLib_TK4_F_THRESHOLD\t==\t300"},
                         {86, L"TKLib_TK_VCS\t==\t 2"}, {99, L"TKLPGroup0\t==\t0"}, {100, L"TKLPGroup1\t==\t1"},
                         {106, L"TKLib_TKLPGroup1_MASK\t==\t0x3C"}, {112, L"TKLib_Sleep_F_THRESHOLD\t==\t"}}),
                   L"\r\n", true));
}

namespace {

// The skeleton goldens are built from these values. Bytes print as two hex digits, so 156 becomes
// 0x9C and 100 becomes 0x64.
TouchSkeletonInput GoldenSkeletonInput() {
    TouchSkeletonInput input;
    // The golden therefore shows PORT6 = 0x01.
    input.port6 = 0x301;  // bits above 7 are not printed
    input.p6cr = 0x20;
    input.p6hcr = 0x00;
    input.p6dcr = 0x20;
    input.pwmcon = 0xCD;
    input.prd = 156;
    input.pdc1 = 100;
    input.pdc2 = 0;
    // Prints as 0xFF.
    input.pdc3 = -1;      // its low byte
    // The prescaler text "2" prints padded as CONT=0x02. The value text "6" prints as 0x6 in TCC
    // and again in the interrupt reload.
    input.tccPrescaleHex = L"2";
    input.tccValueHex = L"6";
    return input;
}

// The C edit shows three more empty lines after line 16 than the file holds.
std::vector<std::wstring> CEditLines(std::vector<std::wstring> fileLines) {
    // Index 16 lies after the sixteenth entry, so the three blanks follow the Bit_10MS define.
    fileLines.insert(fileLines.begin() + 16, 3, L"");
    return fileLines;
}

}  // namespace

// One call yields both C forms, which differ only in line endings and the three extra blank lines.
TEST(TouchSkeleton, CProgramInEditAndFileForm) {
    const CompleteProgramText texts = TouchSkeletonC(GoldenSkeletonInput());
    EXPECT_EQ(texts.fileText, Join(golden::kSkeletonC, L"\n", true));
    EXPECT_EQ(texts.editText, Join(CEditLines(golden::kSkeletonC), L"\r\n", true));
}

// The assembler edit and file texts hold the same lines and differ only in line endings.
TEST(TouchSkeleton, AssemblerProgramInEditAndFileForm) {
    const CompleteProgramText texts = TouchSkeletonAsm(GoldenSkeletonInput());
    EXPECT_EQ(texts.fileText, Join(golden::kSkeletonAsm, L"\n", false));
    EXPECT_EQ(texts.editText, Join(golden::kSkeletonAsm, L"\r\n", false));
}

TEST(TouchSkeleton, InitialValuesAndLongTccTexts) {
    // Images at 0 print 00; the TCC texts "0" print one digit each.
    TouchSkeletonInput initial;
    // Only entries whose golden value is non-zero are replaced. P6HCR and PDC2 already read 0x00
    // there.
    const auto cInitial = With(golden::kSkeletonC,
                               {{70, L"\tPORT6 = 0x00;"}, {71, L"\tP6CR = 0x00;"}, {73, L"\tP6DCR = 0x00;"},
                                {78, L"\tCONT=0x00;\t//TCC分频"}, {79, L"\tTCC=0x0;\t//TCC值"},
                                {87, L"\tPWMCON=0x00;\t\t//PWM0使能、分频"}, {88, L"\tPRD=0x00;\t\t//PWM周期"},
                                {89, L"\tPDC1=0x00;\t\t//PWM1占空比"}, {91, L"\tPDC3=0x00;\t\t//PWM3占空比"},
                                {103, L"\t\tTCC += 0x0;\t\t\t\t\t//公式：1/IRC频率 * 预分频 * （256-初值）\t\t\t\t\t\t\t"}});
    EXPECT_EQ(TouchSkeletonC(initial).fileText, Join(cInitial, L"\n", true));
    // Assembler entries 20 and 36 carry the value text, 38 carries the prescaler, and 42, 44 and
    // 48 carry the port images. The P6HCR image at 46 is already 0x00.
    const auto asmInitial = With(golden::kSkeletonAsm,
                                 {{20, L"\t\tMOV\t\tA,@0x0\t\t//公式：1/IRC频率 * 预分频 * （256-初值）\t"},
                                  {36, L"\t\tMOV\t\tA,@0x0\t\t//TCC赋初值"}, {38, L"\t\tMOV\t\tA,@0x00\t\t//设置TCC 2分频"},
                                  {42, L"\t\tMOV\tA,@0x00"}, {44, L"\t\tMOV\tA,@0x00"}, {48, L"\t\tMOV\tA,@0x00"}});
    EXPECT_EQ(TouchSkeletonAsm(initial).editText, Join(asmInitial, L"\r\n", false));

    // A value text of 100 (a time of 0) and an out-of-range prescaler code go in as they are.
    TouchSkeletonInput wide = GoldenSkeletonInput();
    wide.tccValueHex = L"100";
    wide.tccPrescaleHex = L"8";
    // Neither text is range-checked: the value prints as 0x100, and the prescaler is padded to
    // 0x08.
    EXPECT_EQ(TouchSkeletonC(wide).fileText,
              Join(With(golden::kSkeletonC,
                        {{78, L"\tCONT=0x08;\t//TCC分频"}, {79, L"\tTCC=0x100;\t//TCC值"},
                         {103, L"\t\tTCC += 0x100;\t\t\t\t\t//公式：1/IRC频率 * 预分频 * （256-初值）\t\t\t\t\t\t\t"}}),
                   L"\n", true));
}
