// PWM pages of QL5E216E, QL5P4724/QL5P4738 and QL5P4741.

#include "ql5_pages_fixture.h"

namespace {

// Control identifiers shared by the three PWM page templates. kPeriod is the microsecond edit and
// kFrequency its hertz twin; kPeriodField and kPrescalerField show the calculated count and
// prescaler.
enum : int { kPwm1 = 1012, kPwm2 = 1013, kPwm3 = 1014, kPeriod = 1011, kFrequency = 1089, kPeriodField = 1090,
             kPrescalerField = 1091, kDuty1 = 1084, kDuty2 = 1092, kDuty3 = 1094, kClock = 1086, kDivider = 1087 };

}  // namespace

// Each row fits ticks = period × clock(MHz) / divider, divided by the smallest prescaler that fits
// the rule's counter. For example, 5000 × 8 / 8 = 5000 ticks needs prescaler 32 on the 8-bit rule
// (156.25 → 156) but only 2 on the 12-bit rule (2500). An inexact count is truncated. The 8-bit
// rule then empties the period text, while the 12-bit rule still shows it.
TEST(Ql5PwmCalculator, WorkedExamples) {
    // control is the register image passed in, and newControl is the image returned with its
    // prescaler bits replaced. count is the integer count, which is still set when periodText is
    // empty.
    struct Case {
        const char* name;
        const PwmCalculatorRule& rule;
        int periodUs;
        double clockMHz, divider;
        int control;
        std::wstring prescaler, period;
        int newControl, count;
    };
    // At 910K, 1000 × 0.91 / 8 = 113.75, so both rules give prescaler 1 and count 113 and clear
    // the control's low nibble (0x9C → 0x90, 0x1A → 0x10). At 2clock, 100000 us is 400000 ticks,
    // which gives 2048 → 195 on the 8-bit rule. 300000 us is 1200000 ticks, which gives 512 → 2343
    // on the 12-bit rule. A negative period passes through as prescaler 1 and count -5.
    const Case cases[] = {
        {"8M 8clock 5000us, 8-bit", kQl5e216ePwmRule, 5000, 8.0, 8, 0x90, L"32", L"156", 0x9C, 156},
        {"8M 8clock 5000us, 12-bit", kQl5p4724PwmRule, 5000, 8.0, 8, 0x08, L"2", L"2500", 0x08, 2500},
        {"910K 8clock 1000us, 8-bit: inexact empties", kQl5e216ePwmRule, 1000, 0.91, 8, 0x9C, L"1", L"", 0x90, 113},
        {"910K 8clock 1000us, 12-bit: inexact shown", kQl5p4724PwmRule, 1000, 0.91, 8, 0x1A, L"1", L"113", 0x10, 113},
        {"8M 2clock 100000us, 8-bit: 2048 keeps the nibble", kQl5e216ePwmRule, 100000, 8.0, 2, 0x9B, L"2048", L"195", 0x9B, 195},
        {"8M 2clock 300000us, 12-bit: 512 clears it", kQl5p4724PwmRule, 300000, 8.0, 2, 0x1B, L"512", L"2343", 0x10, 2343},
        {"a negative period: prescaler 1", kQl5p4724PwmRule, -5, 8.0, 8, 0x08, L"1", L"-5", 0x00, -5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty optional means no result at all, so ASSERT stops the row before any field is
        // read.
        const std::optional<PwmCalculation> result = CalculatePwm(c.rule, c.periodUs, c.clockMHz, c.divider, c.control);
        ASSERT_TRUE(result.has_value());
        EXPECT_EQ(result->prescalerText, c.prescaler);
        EXPECT_EQ(result->periodText, c.period);
        EXPECT_EQ(result->control, c.newControl);
        EXPECT_EQ(result->period, c.count);
    }
    // Counts beyond the int range, and results too long for their fields, give nothing.
    EXPECT_FALSE(CalculatePwm(kQl5e216ePwmRule, 2000000000, 8.0, 2, 0).has_value());
    // -2000000 × 8 / 2 = -8000000, whose text is longer than the field, so no result comes back.
    // The same holds for 2000000000 × 8 / 2, which leaves the int range.
    EXPECT_FALSE(CalculatePwm(kQl5p4724PwmRule, -2000000, 8.0, 2, 0).has_value());
    // The period's bits 8–11 go to the upper nibble and the duty's to the lower. 2500 = 0x9C4 and
    // 1000 = 0x3E8 give 0x93, the PRDCH value the 4724 page prints.
    EXPECT_EQ(PwmHighBits(2500, 1000), 0x93);
    // With -1 every period bit is set, so the upper nibble is F, while duty 0 leaves the lower
    // nibble 0. The mask keeps only the int's low byte.
    EXPECT_EQ(PwmHighBits(-1, 0) & 0xFF, 0xF0);
}

// Fixture for the PWM pages; Open, Click, TypeAndLeave and the Generate helpers come from
// Ql5PagesTest.
class Ql5PwmTest : public Ql5PagesTest {};

// Each chip's PWM page is opened fresh and checked for its template controls, default combo
// selections, start entries, and the listings generated from its start images.
TEST_F(Ql5PwmTest, FreshPagesStartWithTheirListsFieldsAndImages) {
    struct Case {
        int chip;
        Ql5PwmPage& page;
        int divider;
        std::wstring entries;
        std::wstring asmText, cText, asmName;
    };
    const Case cases[] = {
        {kQL5E216E, tab.m_ql5e216ePwm, 2, L"0",
         CrLfLines({L"PWM_Init:", L"\tMOV\tA,@0x00", L"\tMOV\tTC1CON,A\t//PWM设置", L"\tMOV\tA,@0x00",
                    L"\tMOV\tTC1PRD,A\t//PWM周期", L"\tMOV\tA,@0x00", L"\tMOV\tPWM1DT,A\t//PWM1占空比",
                    L"\tMOV\tA,@0x00", L"\tMOV\tPWM2DT,A\t//PWM2占空比", L"\tMOV\tA,@0x00",
                    L"\tMOV\tPWM3DT,A\t//PWM3占空比"}),
         CrLfLines({L"void PWM_Init(){", L"\tTC1CON=0x00;\t//PWM设置", L"\tTC1PRD=0x00;\t//PWM周期",
                    L"\tPWM1DT=0x00;\t//PWM1占空比", L"\tPWM2DT=0x00;\t//PWM2占空比", L"\tPWM3DT=0x00;\t//PWM3占空比",
                    L"}"}),
         L"QL5P216EPWM_Init.asm"},
        {kQL5P4724, tab.m_ql5p4724Pwm, 2, L"0",
         CrLfLines({L"//PWM初始化", L"PWM_Init:", L"\tMOV\tA,@0x08", L"\tMOV\tPWMCON,A\t//PWM0使能、分频、时钟",
                    L"\tMOV\tA,@0x00", L"\tMOV\tPRDL,A\t\t//PWM0周期低八位", L"\tMOV\tA,@0x00",
                    L"\tMOV\tPDCL,A\t\t//PWM0占空比低八位", L"\tMOV\tA,@0x00", L"\tMOV\tPRDCH,A\t\t//PWM0周期占空比高位",
                    L""}),
         CrLfLines({L"//PWM初始化", L"void PWM_Init(){", L"\tPWMCON = 0x08;\t//PWM0使能、分频、时钟",
                    L"\tPRDL = 0x00;\t//PWM0周期低八位", L"\tPDCL = 0x00;\t//PWM0占空比低八位",
                    L"\tPRDCH = 0x00;\t//PWM0周期占空比高位", L"}"}),
         L"QL5P4724PWM_Init.asm"},
        {kQL5P4741, tab.m_ql5p4741Pwm, 3, L"",
         CrLfLines({L"//PWM初始化", L"PWM_Init:", L"\tMOV\tA,@0x00", L"\tMOV\tTC1CON,A\t//PWM0使能、分频、时钟",
                    L"\tMOV\tA,@0x00", L"\tMOV\tTC1PRDL,A\t\t//PWM0周期低八位", L"\tMOV\tA,@0x00",
                    L"\tMOV\tPWMDTL,A\t\t//PWM0占空比低八位", L"\tMOV\tA,@0x00",
                    L"\tMOV\tTC1PRDTH,A\t\t//PWM0周期占空比高位", L""}),
         CrLfLines({L"//PWM初始化", L"void PWM_Init(){", L"\tTC1CON = 0x00;\t//PWM使能、分频、时钟",
                    L"\tTC1PRDL = 0x00;\t//PWM周期低八位", L"\tPWMDTL = 0x00;\t//PWM0占空比低八位",
                    L"\tTC1PRDTH = 0x00;\t//PWM0周期占空比高位", L"}"}),
         L"QL5P4741PWM_Init.asm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chip);
        // This runs before Open, so the template must hold every control the page uses even before
        // the page is shown.
        EXPECT_EQ(seams::MissingControlIds(c.page), std::vector<int>{});
        Open(c.chip, kPwm);
        EXPECT_EQ(ShownPages(), std::vector<ConfigurationPage*>{&c.page});
        // All three pages start on clock item 0, and item 2 reads 910K. The divider default
        // differs by chip (index 2 or 3), while item 4 reads 2clock on each.
        EXPECT_EQ(ComboBox(c.page.GetDlgItem(kClock).GetSafeHwnd()).GetCurSel(), 0);
        EXPECT_EQ(ComboBox(c.page.GetDlgItem(kClock).GetSafeHwnd()).GetLBText(2), L"910K");
        EXPECT_EQ(ComboBox(c.page.GetDlgItem(kDivider).GetSafeHwnd()).GetCurSel(), c.divider);
        EXPECT_EQ(ComboBox(c.page.GetDlgItem(kDivider).GetSafeHwnd()).GetLBText(4), L"2clock");
        // The 216E and 4724 pages start both edits at "0", while the 4741 page leaves them empty.
        EXPECT_EQ(Field(c.page, kPeriod), c.entries);
        EXPECT_EQ(Field(c.page, kFrequency), c.entries);
        EXPECT_EQ(Field(c.page, kPeriodField), L"");
        // Before any generation the proposed name takes the assembler extension.
        EXPECT_EQ(ProposedName(), c.asmName);
        GenerateAsm();
        EXPECT_EQ(c.page.GetText(), c.asmText);
        GenerateC();
        EXPECT_EQ(c.page.GetText(), c.cText);
    }
    // After all three pages, the 4724 page's PWM1 toggle is still checked and its on flag still 1.
    // This is the state the 4724 test then clicks off.
    EXPECT_TRUE(Checked(tab.m_ql5p4724Pwm, kPwm1));
    EXPECT_EQ(g_b4724PwmOn, 1);
}

// The 216E page recalculates only when the period edit loses focus. It prints each duty as the low
// byte of its value but stores the full value.
TEST_F(Ql5PwmTest, Ql5e216eCalculatesOnLeavingThePeriodAndPrintsDutiesByTheirLowByte) {
    QL5E216EPWM& page = tab.m_ql5e216ePwm;
    Open(kQL5E216E, kPwm);
    // The first click sets bit 4 next to the start image's bit 7 (0x90); the second click clears
    // only bit 4.
    Click(page, kPwm1);
    EXPECT_EQ(g_n216ETc1con, 0x90);
    Click(page, kPwm1);
    EXPECT_EQ(g_n216ETc1con, 0x80);  // bit 7 stays
    EXPECT_FALSE(Checked(page, kPwm1));
    Click(page, kPwm3);
    EXPECT_TRUE(Checked(page, kPwm3));

    // 5000 us gives 200 Hz. At 8M and 8clock it is 5000 ticks, prescaler 32 and count 156 (156.25
    // truncated). TC1CON keeps its toggle bits in the upper nibble and takes prescaler code 0xC in
    // the lower, as 0x90 became 0x9C in the calculator table.
    TypeAndLeave(page, kPeriod, L"5000");
    EXPECT_EQ(Field(page, kFrequency), L"200");
    EXPECT_EQ(Field(page, kPrescalerField), L"32");
    EXPECT_EQ(Field(page, kPeriodField), L"156");
    EXPECT_EQ(g_n216ETc1con, 0xCC);
    EXPECT_EQ(g_n216ETc1prd, 156);
    // The clock and divider choices go to shared globals, both as combo index and as value.
    EXPECT_EQ(g_nClockIndex, 0);
    EXPECT_EQ(g_nDividerIndex, 2);
    EXPECT_EQ(g_dClockMHz, 8.0);
    EXPECT_EQ(g_dDivider, 8.0);

    // 300 does not fit a byte, so the C text prints 0x2C (300 = 0x12C) while g_n216EPwm3dt keeps
    // 300.
    seams::TypeText(page.GetDlgItem(kDuty1), L"100");
    seams::TypeText(page.GetDlgItem(kDuty2), L"50");
    seams::TypeText(page.GetDlgItem(kDuty3), L"300");
    GenerateC();
    EXPECT_EQ(page.GetText(), CrLfLines({L"void PWM_Init(){", L"\tTC1CON=0xCC;\t//PWM设置", L"\tTC1PRD=0x9C;\t//PWM周期",
                                         L"\tPWM1DT=0x64;\t//PWM1占空比", L"\tPWM2DT=0x32;\t//PWM2占空比",
                                         L"\tPWM3DT=0x2C;\t//PWM3占空比", L"}"}));
    EXPECT_EQ(g_n216EPwm3dt, 300);
    EXPECT_EQ(ProposedName(), L"QL5P216EPWM_Init.c");

    // An inexact count empties the period field, and the image still takes it.
    seams::ChooseComboItem(ComboBox(page.GetDlgItem(kClock).GetSafeHwnd()), 2);
    // At 910K, 1000 × 0.91 / 8 = 113.75 ticks, so the result is prescaler 1 and count 113. The
    // control loses its prescaler nibble (0xCC → 0xC0).
    TypeAndLeave(page, kPeriod, L"1000");
    EXPECT_EQ(Field(page, kPeriodField), L"");
    EXPECT_EQ(Field(page, kPrescalerField), L"1");
    EXPECT_EQ(g_n216ETc1prd, 113);
    EXPECT_EQ(g_n216ETc1con, 0xC0);
}

// The 4724 page calculates when either the period or the frequency edit loses focus. It packs the
// high bits of period and duty together into PRDCH.
TEST_F(Ql5PwmTest, Ql5p4724CalculatesFromEitherEditAndCombinesTheHighBits) {
    QL5P4724PWM& page = tab.m_ql5p4724Pwm;
    Open(kQL5P4724, kPwm);
    Click(page, kPwm1);  // off: bit 3 cleared
    EXPECT_EQ(g_n4724Pwmcon, 0x00);
    EXPECT_FALSE(Checked(page, kPwm1));

    // The frequency edit: 200 Hz writes 5000 us and calculates from it; the
    // prescaler code sets bit 3 again while the toggle stays off.
    TypeAndLeave(page, kFrequency, L"200");
    EXPECT_EQ(Field(page, kPeriod), L"5000");
    EXPECT_EQ(Field(page, kPrescalerField), L"2");
    EXPECT_EQ(Field(page, kPeriodField), L"2500");
    EXPECT_EQ(g_n4724Pwmcon, 0x08);
    EXPECT_EQ(g_b4724PwmOn, 0);

    // Duty 1000 with period 2500 gives PRDL 0xC4 and PDCL 0xE8, the two low bytes, and PRDCH 0x93
    // as PwmHighBits(2500, 1000) gives.
    seams::TypeText(page.GetDlgItem(kDuty1), L"1000");
    GenerateC();
    EXPECT_EQ(page.GetText(), CrLfLines({L"//PWM初始化", L"void PWM_Init(){", L"\tPWMCON = 0x08;\t//PWM0使能、分频、时钟",
                                         L"\tPRDL = 0xC4;\t//PWM0周期低八位", L"\tPDCL = 0xE8;\t//PWM0占空比低八位",
                                         L"\tPRDCH = 0x93;\t//PWM0周期占空比高位", L"}"}));
    EXPECT_EQ(g_n4724Period, 2500);
    EXPECT_EQ(g_n4724Duty, 1000);
    EXPECT_EQ(g_n4724Prdch, 0x93);

    // A focus that comes back to the very edit calculates nothing.
    seams::MoveFocusTo(page.GetDlgItem(kPeriod));
    seams::TypeText(page.GetDlgItem(kPeriod), L"300000");
    // The handler is called while focus still sits on the period edit, so the typed 300000 is not
    // used and the prescaler stays 2.
    page.OnKillFocusUs();
    EXPECT_EQ(Field(page, kPrescalerField), L"2");
    // Leaving it does: 2clock gives prescaler 512, code 0.
    seams::ChooseComboItem(ComboBox(page.GetDlgItem(kDivider).GetSafeHwnd()), 4);
    // Focus enters the period edit and then moves to the chip combo, so the kill-focus fires with
    // another window focused. 300000 × 8 / 2 = 1200000 ticks gives 512 and 2343 (2343.75
    // truncated).
    seams::MoveFocusTo(page.GetDlgItem(kPeriod));
    seams::MoveFocusTo(tab.m_chipCombo);
    EXPECT_EQ(Field(page, kPrescalerField), L"512");
    EXPECT_EQ(Field(page, kPeriodField), L"2343");
    EXPECT_EQ(g_n4724Pwmcon, 0x00);
}

// Entries that read as zero, empty or non-numeric, and periods whose count overflows int, leave
// the count and prescaler fields as they were.
TEST_F(Ql5PwmTest, AZeroOrEmptyEntryCalculatesNothingAndKeepsTheFields) {
    QL5P4741PWM& page = tab.m_ql5p4741Pwm;
    Open(kQL5P4741, kPwm);
    TypeAndLeave(page, kPeriod, L"1000");  // 8M, 4clock: 2000 -> 2, 1000
    EXPECT_EQ(Field(page, kFrequency), L"1000");
    EXPECT_EQ(Field(page, kPrescalerField), L"1");
    EXPECT_EQ(Field(page, kPeriodField), L"2000");
    // The 4741's start control image is 0x00, and prescaler 1 adds no bits to it.
    EXPECT_EQ(g_n4741Tc1con, 0x00);
    // Each entry goes into the frequency edit. None of them reads as a positive frequency, so the
    // period edit keeps 1000.
    for (const wchar_t* entry : {L"0", L"", L"abc"}) {
        TypeAndLeave(page, kFrequency, entry);
        EXPECT_EQ(Field(page, kPeriod), L"1000");
        EXPECT_EQ(Field(page, kPeriodField), L"2000");
    }
    // A period beyond what the int count holds keeps the fields as well.
    TypeAndLeave(page, kPeriod, L"2000000000");
    // The frequency is still derived from the period (1000000 / 2000000000 truncates to 0), while
    // the count field keeps 2000.
    EXPECT_EQ(Field(page, kFrequency), L"0");
    EXPECT_EQ(Field(page, kPeriodField), L"2000");

    // PWM2 sets bit 4 of TC1CON.
    Click(page, kPwm2);
    EXPECT_EQ(g_n4741Tc1con, 0x10);
    // With period 2000 (0x7D0) and duty 4095 (0xFFF), TC1PRDL takes 0xD0 and PWMDTL 0xFF. TC1PRDTH
    // gets 0x7F, with the period's bits 8–11 high and the duty's bits 8–11 low.
    seams::TypeText(page.GetDlgItem(kDuty1), L"4095");
    GenerateAsm();
    EXPECT_EQ(page.GetText(), CrLfLines({L"//PWM初始化", L"PWM_Init:", L"\tMOV\tA,@0x10",
                                         L"\tMOV\tTC1CON,A\t//PWM0使能、分频、时钟", L"\tMOV\tA,@0xD0",
                                         L"\tMOV\tTC1PRDL,A\t\t//PWM0周期低八位", L"\tMOV\tA,@0xFF",
                                         L"\tMOV\tPWMDTL,A\t\t//PWM0占空比低八位", L"\tMOV\tA,@0x7F",
                                         L"\tMOV\tTC1PRDTH,A\t\t//PWM0周期占空比高位", L""}));
}

// The 4738 uses the 4724's page and flags but proposes file names with its own chip name. Only the
// 4724 page's language flag changes.
TEST_F(Ql5PwmTest, Ql5p4738SavesUnderItsOwnName) {
    Open(kQL5P4738, kPwm);
    EXPECT_EQ(ProposedName(), L"QL5P4738PWM_Init.asm");
    GenerateC();
    EXPECT_EQ(ProposedName(), L"QL5P4738PWM_Init.c");
    EXPECT_EQ(g_b4724PwmLanguage, 1);
    EXPECT_EQ(g_b4741PwmLanguage, 0);
}
