/*
 * Drives the QL5P2365 pages of the generation tab through the shared fixture. Clicks and typed
 * fields change the pages' global images, the g_n2365 values, and Generate writes each page's
 * assembler text from them. Save and the complete-program page write files through the save-dialog
 * seams. Expected texts are rebuilt here line by line by Block, IoRoutine, TccText and
 * Program2365, so any change to the generated format must be made in these builders too. The PWM
 * and timer pages share the timer mode images, so the order of edits across pages decides the
 * values generated.
 */
#include <filesystem>
#include <fstream>

#include "generation_tab_fixture.h"
#include "line_texts.h"
#include "calculator.h"
#include "ql5p2365_timers.h"
#include "temp_folder.h"
#include "text.h"

namespace {

// A load and store pair of the QL5P2365 dialect: "\tMOV\tA,#..H" and the store line.
std::wstring Block(const std::wstring& hex, const std::wstring& store) {
    // The load line ends in CRLF, the line ending every expected page text uses; the store line
    // gets no trailing break, so callers add the separator between blocks.
    return L"\tMOV\tA,#" + hex + L"H\r\n" + store;
}

// Takes twelve hex values, four per port in the order direction, data, pull-up, pull-down, for P0,
// P4 and P5; so values[4] is the P4 direction and values[10] the P5 pull-up.
std::wstring IoRoutine(const std::wstring (&values)[12]) {
    const wchar_t* const up = L"上拉寄存器，1：使能；0：禁止";
    const wchar_t* const down = L"下拉寄存器，1：使能；0：禁止";
    std::wstring text = L"//端口不选择默认为输出低电平\r\nIO_Init:";
    const wchar_t* const ports[] = {L"P0", L"P4", L"P5"};
    for (int p = 0; p < 3; ++p) {
        const std::wstring n = ports[p];
        text += L"\r\n" + Block(values[4 * p], L"\tMOV\t" + n + L"M,A\t//" + n + L"输入输出设置");
        text += L"\r\n" + Block(values[4 * p + 1], L"\tMOV\t" + n + L",A\t//" + n + L"数据");
        text += L"\r\n" + Block(values[4 * p + 2], L"\tMOV\t" + n + L"UR,A\t//" + n + up);
        text += L"\r\n" + Block(values[4 * p + 3], L"\tMOV\t" + n + L"PD,A\t//" + n + down);
    }
    return text;
}

// Control IDs of the IO page's pin buttons as the tests click them; they are not contiguous, so
// each must match the page template, which the template test checks.
enum : int {
    P53Out = 1027, P53In = 1028, P53High = 1029, P53Up = 1030, P53Down = 1031,
    P54Out = 1032, P40Out = 1067, P40In = 1068, P40High = 1069, P40Up = 1070, P40Down = 1074,
    P06In = 1078, P06Up = 1155, P06Down = 1079,
};

}  // namespace

class QL5P2365PagesTest : public GenerationTabTest {
protected:
    // The tests that expect start images rely on this setup running before each of them.
    void SetUp() override {
        GenerationTabTest::SetUp();
        ChooseLanguage(0);
        ChooseChip(kQL5P2365);
    }
    // Show only switches the page, while Generate also rebuilds the text from the current images;
    // several tests check images directly, without Generate.
    void Show(int pageButton) { ClickTab(pageButton); }
    void Generate() { ClickTab(kGenerate); }
};

TEST_F(QL5P2365PagesTest, IoPageStartsWithEveryPinOutputLow) {
    Generate();  // the IO page is shown for the chip
    // The direction bytes 7F, 1F and 18 with all data and pull bytes 00 are the start images; P53
    // is an output, so its level button shows and its pull buttons stay hidden.
    EXPECT_EQ(tab.m_ql5p2365Io.GetText(),
              IoRoutine({L"7F", L"00", L"00", L"00", L"1F", L"00", L"00", L"00", L"18", L"00", L"00", L"00"}));
    EXPECT_TRUE(Checked(tab.m_ql5p2365Io, P53Out));
    EXPECT_TRUE(Shown(tab.m_ql5p2365Io, P53High));
    EXPECT_FALSE(Shown(tab.m_ql5p2365Io, P53Up));
    EXPECT_FALSE(Shown(tab.m_ql5p2365Io, P53Down));
}

TEST_F(QL5P2365PagesTest, IoPinButtonsSetDirectionLevelAndPulls) {
    auto& io = tab.m_ql5p2365Io;
    Click(io, P53In);
    Click(io, P53Up);
    Click(io, P40High);
    Click(io, P06In);
    Click(io, P06Up);
    Click(io, P06Down);  // the pull-down replaces the pull-up
    Generate();
    // P53In clears bit 3 of P5M (18 → 10), and P53Up puts 08 in P5UR; P40High sets P4 to 01; P06In
    // clears bit 6 of P0M (7F → 3F), and the pull-down puts 40 in P0PD while the pull-up bit goes
    // back to 00.
    EXPECT_EQ(io.GetText(),
              IoRoutine({L"3F", L"00", L"00", L"40", L"1F", L"01", L"00", L"00", L"10", L"00", L"08", L"00"}));
    EXPECT_FALSE(Checked(io, P06Up));
    EXPECT_TRUE(Checked(io, P06Down));
    EXPECT_FALSE(Checked(io, P53Out));
    // A second click on a checked pull clears both the check and the image bit.
    Click(io, P06Down);
    EXPECT_FALSE(Checked(io, P06Down));
    EXPECT_EQ(g_n2365P0pd, 0);

    // A level set high is low again after input and output.
    Click(io, P40In);
    // While the pin is an input its level button is hidden; switching back to output restores P4M
    // to 1F and leaves the data bit cleared.
    EXPECT_FALSE(Shown(io, P40High));
    Click(io, P40Out);
    EXPECT_TRUE(Shown(io, P40High));
    EXPECT_FALSE(Checked(io, P40High));
    EXPECT_FALSE(Checked(io, P40In));
    EXPECT_EQ(g_n2365P4, 0);
    EXPECT_EQ(g_n2365P4m, 0x1F);
}

TEST_F(QL5P2365PagesTest, IoSecondInputLeavesNoPullCheckedThatIsOff) {
    auto& io = tab.m_ql5p2365Io;
    Click(io, P53In);
    Click(io, P53Up);
    ASSERT_EQ(g_n2365P5ur, 0x08);
    // Clicking the input button again, with the pin already an input, clears the pin's pull-up bit
    // and its check.
    Click(io, P53In);
    EXPECT_EQ(g_n2365P5ur, 0);
    EXPECT_FALSE(Checked(io, P53Up));
    Click(io, P53Up);  // one click switches it on again
    EXPECT_TRUE(Checked(io, P53Up));
    EXPECT_EQ(g_n2365P5ur, 0x08);
}

TEST_F(QL5P2365PagesTest, IoSavesUnderItsAssemblerName) {
    TempWorkingFolder folder;
    Generate();
    // The answered path has no extension; the page writes io.txt encoded as CP936, while the
    // dialog offers the assembler name.
    seams::AnswerNextSaveDialog((folder.Path() / "io").wstring());
    ClickTab(kSave);
    ASSERT_EQ(seams::SaveDialogsShown().size(), 1u);
    EXPECT_EQ(seams::SaveDialogsShown()[0].defaultName, L"QL5P2365IO_Init.asm");
    EXPECT_EQ(DecodeCp936(ReadFileBytes(folder.Path() / "io.txt")), tab.m_ql5p2365Io.GetText());
}

TEST_F(QL5P2365PagesTest, AdPageGeneratesTheVddChannelAtStartAndTheChosenSettings) {
    auto& ad = tab.m_ql5p2365Ad;
    Show(kAd);
    Generate();
    // Takes the four register bytes in the order ADM, ADR, VREFH, P4CON.
    auto text = [](const wchar_t* adm, const wchar_t* adr, const wchar_t* vrefh, const wchar_t* p4con) {
        return CrLfLines({L"AD_Init:", Block(adm, L"\tMOV\tADM,A\t//设置AD通道口"), Block(adr, L"\tMOV\tADR,A\t//设置ADC时钟"),
                      Block(vrefh, L"\tMOV\tVREFH,A\t//设置ADC内部参考电压"),
                      Block(p4con, L"\tMOV\tP4CON,A\t//设置AD模拟输入口"), L"\tbset\tFADENB\t//使能ADC模块"});
    };
    // "VDD" shows checked and the code agrees with it.
    EXPECT_TRUE(Checked(ad, 1012));
    // In these cases ADM is 10 plus the channel (VDD 15, ADC2 12, ADC0 10), and P4CON keeps E0
    // plus one bit for the chosen ADC pin.
    EXPECT_EQ(ad.GetText(), text(L"15", L"00", L"00", L"E0"));

    Click(ad, 1015);  // ADC2/P42
    Choose(ad, 1086, 1);  // 3.0V
    Choose(ad, 1087, 2);  // Fcpu
    Generate();
    // ADC2 sets bit 2 of P4CON (E0 → E4); reference choice 1 gives VREFH 01 and clock choice 2
    // gives ADR 40.
    EXPECT_EQ(ad.GetText(), text(L"12", L"40", L"01", L"E4"));

    Choose(ad, 1087, 3);  // Fcpu/2 replaces Fcpu
    // A choice reaches the image at once, without Generate; clock choice 3 gives 50.
    EXPECT_EQ(g_n2365Adr, 0x50);
    Click(ad, 1016);  // ADC3
    Click(ad, 1013);  // ADC0
    // Only the last chosen channel keeps its P4CON bit: after ADC3 then ADC0 the byte is E1, not
    // E9.
    EXPECT_EQ(g_n2365P4con, 0xE1);
    EXPECT_EQ(g_n2365Adm, 0x10);
    // Going back to VDD clears every channel bit and restores ADM 15.
    Click(ad, 1012);
    EXPECT_EQ(g_n2365P4con, 0xE0);
    EXPECT_EQ(g_n2365Adm, 0x15);

    // A cancelled dialog still records the default name it offered.
    seams::CancelNextSaveDialog();
    ClickTab(kSave);
    EXPECT_EQ(seams::SaveDialogsShown().at(0).defaultName, L"QL5P2365AD_Init.asm");
}

// The calculators, from the worked examples: clock index, divider index,
// time typed, then the count and the prescaler shown.
TEST(QL5P2365Calculators, PwmAndTimerExamples) {
    // Each row gives the table indices, the time, and the count and prescaler texts expected.
    struct Case {
        bool pwm;
        int clock, divider, time;
        const wchar_t* count;
        const wchar_t* prescale;
    } cases[] = {
        {true, 0, 3, 5000, L"156", L"64"},          // 32M, 16clock: count 10000
        {true, 2, 0, 5000, L"大约156", L"2"},       // 8M, 128clock: 312.5 ticks
        {true, 3, 5, 100, L"25", L"1"},             // 1M, 4clock
        {false, 0, 3, 100, L"156", L"2"},           // 32M, 16clock: count 200
        {false, 0, 3, 1000, L"6", L"8"},            // count 2000
        {false, 0, 3, 0, L"256", L"2"},             // empty time
        {false, 7, 9, 1024, L"128", L"2"},          // no selection: 1 MHz and 4
    };
    // Timer row 2: 1000 at 32 MHz over 16 gives 2000 ticks; prescalers 2, 4 and 8 give 1000, 500
    // and 250, so 8 is the first below 256 and the count shown is 256 − 250 = 6. PWM rows show the
    // quotient itself, 10000 / 64 = 156.25 → 156, and start from prescaler 1, as row 3 keeps 25
    // ticks at 1.
    for (const Case& c : cases) {
        const double mhz = kClocksQl5p2365.At(c.clock);
        const double divider = kDividersQl5p2365.At(c.divider);
        // The result tests as a bool; an empty one means no count was produced.
        const auto result = c.pwm ? QL5P2365PwmCalculation(c.time, mhz, divider)
                                  : QL5P2365TimerCalculation(c.time, mhz, divider);
        ASSERT_TRUE(result) << c.time;
        EXPECT_EQ(result->count, c.count) << c.time;
        EXPECT_EQ(result->prescale, c.prescale) << c.time;
    }
    // Counts beyond the int range give no result.
    EXPECT_FALSE(QL5P2365PwmCalculation(2147483647, 32, 4));
    EXPECT_FALSE(QL5P2365TimerCalculation(2147483647, 32, 4));
    // A negative time: the doubling ends once the quotient truncates to 0.
    EXPECT_EQ(QL5P2365TimerCalculation(-5, 32, 4)->prescale, L"64");
    // The largest count keeps the prescaler text within seven characters.
    EXPECT_EQ(QL5P2365TimerCalculation(2147483647, 1, 1)->prescale, L"8388608");
}

// Field 1011 holds the period and 1089 the frequency; leaving either sets the other to 1000000
// divided by it (5000 ↔ 200, 1000 ↔ 1000), then fills count 1090 and prescaler 1091.
TEST_F(QL5P2365PagesTest, PwmCalculatorRunsWhenTheFocusLeavesAField) {
    auto& pwm = tab.m_ql5p2365Pwm;
    Show(kPwm);
    EXPECT_EQ(Field(pwm, 1011), L"5000");
    EXPECT_EQ(Field(pwm, 1089), L"200");
    TypeAndLeave(pwm, 1011, L"5000");
    EXPECT_EQ(Field(pwm, 1089), L"200");
    EXPECT_EQ(Field(pwm, 1090), L"156");
    EXPECT_EQ(Field(pwm, 1091), L"64");

    TypeAndLeave(pwm, 1089, L"1000");
    EXPECT_EQ(Field(pwm, 1011), L"1000");
    EXPECT_EQ(Field(pwm, 1090), L"250");  // 2000 ticks
    EXPECT_EQ(Field(pwm, 1091), L"8");
}

// An empty period or a zero frequency leaves every other field as it was, including the last
// result.
TEST_F(QL5P2365PagesTest, PwmCalculatorKeepsItsFieldsForAZeroPeriodOrFrequency) {
    auto& pwm = tab.m_ql5p2365Pwm;
    Show(kPwm);
    TypeAndLeave(pwm, 1011, L"5000");
    TypeAndLeave(pwm, 1011, L"");
    TypeAndLeave(pwm, 1089, L"0");
    EXPECT_EQ(Field(pwm, 1089), L"0");
    EXPECT_EQ(Field(pwm, 1011), L"");
    EXPECT_EQ(Field(pwm, 1090), L"156");
    EXPECT_EQ(Field(pwm, 1091), L"64");
    // A frequency above 1000000 Hz gives the period 0 and its own result.
    TypeAndLeave(pwm, 1089, L"2000000");
    // 1000000 / 2000000 truncates to 0, and period 0 shows count 0 with prescaler 1, unlike the
    // timer's 256 and 2.
    EXPECT_EQ(Field(pwm, 1011), L"0");
    EXPECT_EQ(Field(pwm, 1090), L"0");
    EXPECT_EQ(Field(pwm, 1091), L"1");
}

// These results match the timer calculation at 32 MHz over 16: 1000 gives 6 and 8, an empty field
// the zero-time result 256 and 2.
TEST_F(QL5P2365PagesTest, TimerCalculatorShowsStartValueAndDivider) {
    auto& tcc = tab.m_ql5p2365Tcc;
    Show(kTcc);
    TypeAndLeave(tcc, 1089, L"1000");
    EXPECT_EQ(Field(tcc, 1090), L"6");
    EXPECT_EQ(Field(tcc, 1091), L"8");
    TypeAndLeave(tcc, 1089, L"");
    EXPECT_EQ(Field(tcc, 1090), L"256");
    EXPECT_EQ(Field(tcc, 1091), L"2");
}

namespace {

// Follows a PWM channel's mode line when its divider field holds no usable divider, even for a
// channel that is off.
const wchar_t* const kPwmRemark = L"//输入为0，或，分频溢出,请重新输入另外的时间";

// TCC_Init with each timer's start value and mode as two hex digits.
std::wstring TccText(const std::wstring (&starts)[3], const std::wstring (&modes)[3]) {
    // All three timers appear here whether on or off, unlike TCC_init in the complete program.
    std::wstring text = L"TCC_Init:";
    for (int n = 0; n < 3; ++n) {
        const std::wstring d = std::to_wstring(n);
        text += L"\r\n" + Block(starts[n], L"\tMOV\tTC" + d + L"C,A\t\t//TC" + d + L"初始值");
        text += L"\r\n" + Block(modes[n], L"\tMOV\tTC" + d + L"M,A\t\t//开启定时，分频");
        text += L"\r\n\tBCLR\tFTC" + d + L"IRQ\t\t//清TC" + d + L"中断标志";
        text += L"\r\n\tBSET\tFTC" + d + L"ENB\t\t//使能TC" + d + L"定时器";
        text += L"\r\n\tBSET\tFTC" + d + L"IEN\t\t//使能TC" + d + L"中断控制";
    }
    return text;
}

}  // namespace

TEST_F(QL5P2365PagesTest, PwmPageGeneratesTheChannelsWithTheirRemarks) {
    auto& pwm = tab.m_ql5p2365Pwm;
    Show(kPwm);
    Click(pwm, 1012);  // PWM0
    Click(pwm, 1014);  // PWM2
    // PWM n sets bit 5 + n of TOM, so PWM0 and PWM2 give 20 | 80 = A0.
    EXPECT_EQ(g_n2365Tom, 0xA0);
    EXPECT_FALSE(Checked(pwm, 1013));
    Type(pwm, 1092, L"200");
    Type(pwm, 1094, L"16");
    Type(pwm, 1095, L"100");
    Type(pwm, 1097, L"3");    // no divider: remark
    Type(pwm, 1099, L"300");  // written as its low byte
    Generate();
    // TC0M 41 is the PWM bit 01 plus prescaler nibble 4 for divider 16; the off channel TC1 still
    // gets its blocks and remark but no enable line; TC2's period 300 is written as 300 & FF = 2C.
    EXPECT_EQ(pwm.GetText(),
              CrLfLines({L"PWM_Init:", Block(L"A0", L"\tMOV\tTOM,A\t//周期使能寄存器，bit7-bit5"),
                     Block(L"C8", L"\tMOV\tTC0PR,A\t//设置PWM周期"), Block(L"64", L"\tMOV\tTC0R,A\t//设置PWM占空比"),
                     Block(L"41", L"\tMOV\tTC0M,A\t//使能PWM"), L"\tBSET\tFTC0ENB\t//使能tcc0定时器",
                     Block(L"00", L"\tMOV\tTC1PR,A\t//设置PWM周期"), Block(L"00", L"\tMOV\tTC1R,A\t//设置PWM占空比"),
                     Block(L"00", L"\tMOV\tTC1M,A\t//使能PWM"), kPwmRemark,
                     Block(L"2C", L"\tMOV\tTC2PR,A\t//设置PWM周期"), Block(L"00", L"\tMOV\tTC2R,A\t//设置PWM占空比"),
                     Block(L"01", L"\tMOV\tTC2M,A\t//使能PWM"), kPwmRemark, L"\tBSET\tFTC2ENB\t//使能tcc2定时器"}));
    Click(pwm, 1012);  // PWM0 off again
    EXPECT_FALSE(Checked(pwm, 1012));
    // Turning PWM0 off clears its TOM bit and the PWM bit of TC0M, keeping the prescaler nibble
    // 40.
    EXPECT_EQ(g_n2365Tom, 0x80);
    EXPECT_EQ(g_n2365Tc0m, 0x40);

    seams::CancelNextSaveDialog();
    ClickTab(kSave);
    EXPECT_EQ(seams::SaveDialogsShown().at(0).defaultName, L"QL5P2365PWM_Init.asm");
}

TEST_F(QL5P2365PagesTest, PwmAndTimerPagesShareTheTimerModeImages) {
    auto& pwm = tab.m_ql5p2365Pwm;
    auto& tcc = tab.m_ql5p2365Tcc;
    Show(kPwm);
    Click(pwm, 1013);  // PWM1 on
    Show(kTcc);
    Click(tcc, 1013);  // TC1 on
    Type(tcc, 1094, L"6");
    Type(tcc, 1095, L"8");
    Type(tcc, 1092, L"5");  // no divider: TC0M keeps its bits
    Generate();
    // TC1M D1 joins 80 from TC1 being on, prescaler nibble 5 for divider 8, and the PWM1 bit 01
    // set on the PWM page.
    EXPECT_EQ(tcc.GetText(), TccText({L"00", L"06", L"00"}, {L"00", L"D1", L"00"}));

    // The PWM page's own divider for PWM1 replaces the prescaler bits.
    Show(kPwm);
    Type(pwm, 1097, L"64");
    Generate();
    // Divider 64 gives nibble 2, so TC1M becomes 80 | 20 | 01 = A1.
    EXPECT_EQ(g_n2365Tc1m, 0xA1);
    EXPECT_NE(pwm.GetText().find(Block(L"A1", L"\tMOV\tTC1M,A\t//使能PWM") + L"\r\n\tBSET\tFTC1ENB\t//使能tcc1定时器"),
              std::wstring::npos);
    Show(kTcc);
    Type(tcc, 1095, L"7");  // ignored: the PWM page's prescaler stays
    Generate();
    // Nibble 5 for divider 7 would be a change, but the image stays A1 as the PWM page set it.
    EXPECT_EQ(tcc.GetText(), TccText({L"00", L"06", L"00"}, {L"00", L"A1", L"00"}));

    seams::CancelNextSaveDialog();
    ClickTab(kSave);
    EXPECT_EQ(seams::SaveDialogsShown().at(0).defaultName, L"QL5P2365TCC_Init.asm");
}

namespace {

// The complete QL5P2365 program line by line. Timer n's lines appear when
// timerOn[n], PWM n's when pwmOn[n]; values are two hex digits each.
struct Program2365 {
    // The same start images as the IO and AD pages at start.
    std::wstring ports[12] = {L"7F", L"00", L"00", L"00", L"1F", L"00", L"00", L"00", L"18", L"00", L"00", L"00"};
    std::wstring adm = L"15", adr = L"00", vrefh = L"00", p4con = L"E0";
    std::wstring tom = L"00";
    // Each true flag adds lines: a timer two in its handler and seven in TCC_init, a PWM channel
    // seven in PWM_init.
    bool timerOn[3] = {}, pwmOn[3] = {};
    std::wstring tcm[3] = {L"00", L"00", L"00"}, tcpr[3] = {L"00", L"00", L"00"}, tcr[3] = {L"00", L"00", L"00"},
                 tcc[3] = {L"00", L"00", L"00"};

    // The order is header and data, interrupt dispatch and per-timer handlers, RAM clear, init,
    // IO, PWM, TCC, AD, start-up calls, main loop and the AD read.
    std::vector<std::wstring> Lines() const {
        std::vector<std::wstring> l = {
            L"\t\tinclude\tQL5P2365.ash", L".data", L"\t\tBUFF1\tds\t1", L"\t\tBUFF2\tds\t1", L"", L"", L"", L".code",
            L"ORG 0x00", L"\tJMP file_start", L"ORG 0x08", L"\tJMP file_intrrupt\t//中断入口地址", L"",
            L"file_intrrupt:", L"\tPUSH", L"file_checkTC0:", L"\tBTS1\tFTC0IEN\t\t//TC0使能判断", L"\tJMP\tfile_checkTC1",
            L"\tBTS0\tFTC0IRQ\t\t//TC0中断判断", L"\tJMP\tfile_IntrruptTC0", L"file_checkTC1:",
            L"\tBTS1\tFTC1IEN\t\t//TC1使能判断", L"\tJMP\tfile_checkTC2",
            L"\tBTS0\tFTC1IRQ\t\t//TC1中断判断", L"\tJMP\tfile_IntrruptTC1", L"file_checkTC2:",
            L"\tBTS1\tFTC2IEN\t\t//TC2使能判断", L"\tJMP\tfile_checkINT0",
            L"\tBTS0\tFTC2IRQ\t\t//TC2中断判断", L"\tJMP\tfile_IntrruptTC2", L"file_checkINT0:",
            L"\tBTS1\tFP00IEN\t\t//外部中断0使能判断", L"\tJMP\tfile_checkINT1",
            L"\tBTS0\tFP00IRQ\t\t//外部中断0使能判断", L"\tJMP\tfile_IntrruptINT0", L"file_checkINT1:",
            L"\tBTS1 FP01IEN\t\t//外部中断1使能判断", L"\tjmp\tfile_InterruptRet",
            L"\tBTS1\tFP01IRQ\t\t//外部中断1使能判断",
            L"file_IntrruptINT1:", L"\tBCLR\tFP01IRQ\t\t//清外部中断1中断标志", L"", L"\tJMP\tfile_InterruptRet",
            L"file_IntrruptINT0:", L"\tBCLR\tFP00IRQ\t\t//清外部中断0中断标志", L"", L"\tJMP\tfile_InterruptRet"};
        for (int n = 0; n < 3; ++n) {
            const std::wstring d = std::to_wstring(n);
            l.insert(l.end(), {L"file_IntrruptTC" + d + L":", L"\tbclr\tFTC" + d + L"IRQ\t\t//清tc" + d + L"中断标志", L""});
            // A timer that is on reloads its start value in its handler.
            if (timerOn[n]) l.insert(l.end(), {L"\tMOV\tA,#" + tcc[n] + L"H", L"\tMOV\tTC" + d + L"C,A\t\t//TC" + d + L"初始值"});
            l.insert(l.end(), {L"", L"\tJMP\tfile_InterruptRet"});
        }
        l.insert(l.end(), {L"file_InterruptRet:", L"\tPOP", L"\tRETI",
                           L"file_clr_allRam:", L"\tMOV\ta,#00H\t\t//清寄存器的首地址", L"\tMOV\tZ,A", L"\tMOV\tA,#80H", L"\tMOV\tR,A",
                           L"CLEAR_RAM_SERIATE:", L"\tCLR\ty", L"CLEAR_RAM_SERIATE10:", L"\tCLR\t@yz", L"\tINCMS\tZ",
                           L"\tMOV\tA,Z", L"\tCMPRS\tA,R", L"\tJMP\tCLEAR_RAM_SERIATE10", L"\tCLR\t@YZ", L"\tRET",
                           L"file_init:", L"\tCLR\tPFLAG", L"\tCLR\tINTEN", L"\tCLR\tINTRQ", L"\tMOV\tA,#5AH", L"\tMOV\tWDTR,A", L"",
                           L"IO_init:", L""});
        const wchar_t* const names[] = {L"P0", L"P4", L"P5"};
        for (int p = 0; p < 3; ++p) {
            const std::wstring n = names[p];
            l.insert(l.end(), {L"\tMOV\tA,#" + ports[4 * p] + L"H", L"\tMOV\t" + n + L"M,A\t\t//" + n + L"输入输出设置",
                               L"\tMOV\tA,#" + ports[4 * p + 1] + L"H", L"\tMOV\t" + n + L",A\t\t//" + n + L"数据",
                               L"\tMOV\tA,#" + ports[4 * p + 2] + L"H", L"\tMOV\t" + n + L"UR,A\t\t//" + n + L"上拉寄存器，1：使能；0：禁止",
                               L"\tMOV\tA,#" + ports[4 * p + 3] + L"H", L"\tMOV\t" + n + L"PD,A\t\t//" + n + L"下拉寄存器，1：使能；0：禁止"});
        }
        l.insert(l.end(), {L"\tRET", L"PWM_init:", L"", L"\tMOV\tA,#" + tom + L"H", L"\tMOV\tT0M,A\t\t//周期使能寄存器，bit7-bit5"});
        for (int n = 0; n < 3; ++n) {
            // Unlike the PWM page, a channel that is off emits nothing here, and no remark lines
            // appear.
            if (!pwmOn[n]) continue;
            const std::wstring d = std::to_wstring(n);
            l.insert(l.end(), {L"\tMOV\tA,#" + tcpr[n] + L"H", L"\tMOV\tTC" + d + L"PR,A\t\t//设置PWM周期",
                               L"\tMOV\tA,#" + tcr[n] + L"H", L"\tMOV\tTC" + d + L"R,A\t\t//设置PWM占空比",
                               L"\tMOV\tA,#" + tcm[n] + L"H", L"\tMOV\tTC" + d + L"M,A\t\t//使能PWM",
                               L"\tBSET\tFTC" + d + L"ENB\t//使能tc" + d + L"定时器"});
        }
        l.insert(l.end(), {L"\tRET", L"TCC_init:"});
        for (int n = 0; n < 3; ++n) {
            if (!timerOn[n]) continue;
            const std::wstring d = std::to_wstring(n);
            l.insert(l.end(), {L"\tMOV\tA,#" + tcc[n] + L"H", L"\tMOV\tTC" + d + L"C,A\t\t//TC" + d + L"初始值",
                               L"\tMOV\tA,#" + tcm[n] + L"H", L"\tMOV\tTC" + d + L"M,A\t\t//开启定时，分频",
                               L"\tBCLR\tFTC" + d + L"IRQ\t\t//清TC" + d + L"中断标志",
                               L"\tBSET\tFTC" + d + L"ENB\t\t//使能TC" + d + L"定时器",
                               L"\tBSET\tFTC" + d + L"IEN\t\t//使能TC" + d + L"中断控制"});
        }
        l.insert(l.end(), {L"\tBSET\tFGIE\t\t//使能中断", L"\tRET", L"AD_init:", L"",
                           L"\tMOV\tA,#" + adm + L"H", L"\tMOV\tADM,A\t\t//设置AD通道口",
                           L"\tMOV\tA,#" + adr + L"H", L"\tMOV\tADR,A\t\t//设置ADC时钟",
                           L"\tMOV\tA,#" + vrefh + L"H", L"\tMOV\tVREFH,A\t\t//设置ADC内部参考电压",
                           L"\tMOV\tA,#" + p4con + L"H", L"\tMOV\tP4CON,A\t\t//设置AD模拟输入口",
                           L"\tB0BSET\tFADENB\t\t//使能ADC模块", L"\tRET", L"file_start:",
                           L"\tMOV\tA,#7FH", L"\tMOV\tSTKP,A\t\t//清狗", L"\tCALL\tfile_clr_allRam", L"\tCALL\tfile_init",
                           L"\tCALL\tIO_init", L"\tCALL\tTCC_init", L"\tCALL\tPWM_init", L"\tCALL\tAD_init", L"\tJMP\tmain", L"",
                           L"main:", L"\tMOV\tA,#5AH", L"\tMOV\tWDTR,A", L"\tNOP", L"\tNOP", L"\tCALL\tADRUN_init", L"\tNOP",
                           L"\tNOP", L"\tJMP\tmain", L"", L"", L"ADRUN_init:", L"\tB0BSET\tFADS", L"ADRUN:",
                           L"\tB0BTS1\tFEOC\t\t//检查ADC状态标志", L"\tJMP\tADRUN", L"\tB0MOV\tA,ADB\t\t//AD高八位",
                           L"\tB0MOV\tBUFF1,A", L"\tMOV\tA,#0FH\t//AD低四位", L"\tAND\tA,ADR", L"\tB0MOV\tBUFF2,A", L"\tRET"});
        return l;
    }
};

}  // namespace

TEST_F(QL5P2365PagesTest, CompleteProgramAtStartReadsTheStartImages) {
    ClickTab(kComplete);  // shows the page and generates at once
    const Program2365 expected;
    // With every flag off the builder gives 167 lines; the count guards the builder itself.
    ASSERT_EQ(expected.Lines().size(), 167u);
    EXPECT_EQ(tab.m_ql5p2365Demo.GetText(), Join(expected.Lines(), L"\r\n"));
    // The page text joins with CRLF, while the stored file text joins with LF.
    EXPECT_EQ(g_strDemo2365FileText, Join(expected.Lines(), L"\n"));
}

TEST_F(QL5P2365PagesTest, CompleteProgramFollowsThePages) {
    Click(tab.m_ql5p2365Io, P53In);
    Click(tab.m_ql5p2365Io, P53Up);
    Show(kAd);
    Click(tab.m_ql5p2365Ad, 1014);  // ADC1/P41
    Show(kPwm);
    Click(tab.m_ql5p2365Pwm, 1012);  // PWM0
    Click(tab.m_ql5p2365Pwm, 1013);  // PWM1
    Type(tab.m_ql5p2365Pwm, 1092, L"250");
    Type(tab.m_ql5p2365Pwm, 1094, L"4");
    Type(tab.m_ql5p2365Pwm, 1095, L"125");
    Type(tab.m_ql5p2365Pwm, 1097, L"8");
    Generate();
    Show(kTcc);
    Click(tab.m_ql5p2365Tcc, 1013);  // TC1
    Type(tab.m_ql5p2365Tcc, 1094, L"156");
    Type(tab.m_ql5p2365Tcc, 1095, L"8");
    Generate();
    ClickTab(kComplete);

    Program2365 expected;
    // ports[8] is the P5 direction, 10 after P53In, and ports[10] the P5 pull-up, 08; ADC1 gives
    // ADM 11 and P4CON E2.
    expected.ports[8] = L"10";
    expected.ports[10] = L"08";
    expected.adm = L"11";
    expected.p4con = L"E2";
    // PWM0 and PWM1 give TOM 20 | 40 = 60; TC0M 61 is nibble 6 for divider 4 plus the PWM bit;
    // 250, 125 and 156 become FA, 7D and 9C.
    expected.tom = L"60";
    expected.pwmOn[0] = expected.pwmOn[1] = true;
    expected.timerOn[1] = true;
    expected.tcpr[0] = L"FA";
    expected.tcr[0] = L"7D";
    expected.tcm[0] = L"61";
    expected.tcm[1] = L"D1";  // timer, prescaler and PWM bits in one image
    expected.tcc[1] = L"9C";
    const std::vector<std::wstring> lines = expected.Lines();
    // 167 plus two handler lines for TC1 and seven for each of the PWM0, PWM1 and TC1 blocks.
    ASSERT_EQ(lines.size(), 167u + 2 + 7 + 7 + 7);
    EXPECT_EQ(tab.m_ql5p2365Demo.GetText(), Join(lines, L"\r\n"));
    EXPECT_EQ(g_strDemo2365FileText, Join(lines, L"\n"));

    // PWM0 off: its lines go, the output line stays with bit 5 clear.
    Show(kPwm);
    Click(tab.m_ql5p2365Pwm, 1012);
    ClickTab(kComplete);
    expected.pwmOn[0] = false;
    // Only PWM1's bit 40 stays in TOM, and PWM0's seven lines leave PWM_init.
    expected.tom = L"40";
    EXPECT_EQ(tab.m_ql5p2365Demo.GetText(), Join(expected.Lines(), L"\r\n"));
}

TEST_F(QL5P2365PagesTest, CompleteProgramDownloadsIntoTheAssemblerFolder) {
    TempWorkingFolder folder;
    // A file already in the assembler folder is carried into the chosen folder with the generated
    // one, as other.txt shows.
    std::filesystem::create_directories(std::filesystem::path("程序生成") / "QL5P2365_ASM");
    std::ofstream(std::filesystem::path("程序生成") / "QL5P2365_ASM" / "other.txt") << "kept";
    ShowPage(0, kQL5P2365, kComplete);
    seams::AnswerNextSaveDialog((folder.Path() / "project").wstring());
    ClickTab(kSave);
    ASSERT_EQ(seams::SaveDialogsShown().size(), 1u);
    EXPECT_EQ(seams::SaveDialogsShown()[0].defaultName, L"QL5P2365_ASM");
    // The bytes are the CRLF text in CP936, written both into the assembler folder and into the
    // chosen project folder; the relative reads work only while the working folder is the
    // temporary one.
    const std::string mainFile = EncodeCp936(Join(Program2365().Lines(), L"\r\n"));
    EXPECT_EQ(ReadFileBytes(std::filesystem::path("程序生成") / "QL5P2365_ASM" / "QL5P2365_ASM.asm"), mainFile);
    EXPECT_EQ(ReadFileBytes("project/QL5P2365_ASM.asm"), mainFile);
    EXPECT_EQ(ReadFileBytes("project/other.txt"), "kept");
    // A successful download ends with exactly one message box.
    ASSERT_EQ(seams::MessageBoxesShown().size(), 1u);
    EXPECT_EQ(seams::MessageBoxesShown()[0].text, L"下载成功！");
}

// An empty list of missing IDs passes for each page, and a failure is labelled with the page's
// template ID.
TEST_F(QL5P2365PagesTest, TemplatesHoldEveryControlThePagesUse) {
    for (ConfigurationPage* page : std::initializer_list<ConfigurationPage*>{
             &tab.m_ql5p2365Io, &tab.m_ql5p2365Ad, &tab.m_ql5p2365Pwm, &tab.m_ql5p2365Tcc, &tab.m_ql5p2365Demo})
        EXPECT_EQ(seams::MissingControlIds(*page), std::vector<int>{}) << page->GetTemplateId();
}
