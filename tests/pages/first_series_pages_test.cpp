// The first-series pages driven as the user drives them: type a value and
// leave the field, click pin buttons, generate, save.

#include "generation_tab_fixture.h"
#include "line_texts.h"

#include "first_series_adc.h"
#include "first_series_complete.h"
#include "first_series_pwm.h"
#include "first_series_tcc.h"
#include "ql5p2157_io.h"
#include "ql5p2157_pwm.h"

namespace {

// Wrapping both the text and the line in CRLF makes a match cover whole lines, the first and last
// included. For text a\r\nbc the line b is not found, since \r\nb\r\n does not occur in
// \r\na\r\nbc\r\n.
bool HasLine(const std::wstring& text, const std::wstring& line) {
    return (L"\r\n" + text + L"\r\n").find(L"\r\n" + line + L"\r\n") != std::wstring::npos;
}

}  // namespace

// Tests type into fields and leave them so their kill-focus calculators run. They then read the
// fields, the g_* globals and the generated text.
class FirstSeriesPagesTest : public GenerationTabTest {
protected:
    // Leaves a field for another control of the page: its kill-focus calculator runs.
    void Leave(Dialog& page, int nextId) { seams::MoveFocusTo(page.GetDlgItem(nextId)); }
    // A language change shows the IO page of QL5P4732 again: the language
    // first, then the chip, then the page.
    void Show(int language, int chip, int pageButton) {
        ChooseLanguage(language);
        ChooseChip(chip);
        // A chip change already shows the IO page, so only the other page kinds need their button
        // clicked.
        if (pageButton != kIo) ClickTab(pageButton);
    }
    void Generate() { ClickTab(kGenerate); }
};

TEST_F(FirstSeriesPagesTest, TemplatesHoldEveryIdThePagesUse) {
    // Each page's template must hold every control id its code asks for; the template id is
    // printed with any failure.
    for (Dialog* page : std::initializer_list<Dialog*>{&tab.m_dialog1, &tab.m_dialog2, &tab.m_dialog4, &tab.m_dialog5,
                                                       &tab.m_dialog6, &tab.m_ql5p2157Pwm})
        EXPECT_EQ(seams::MissingControlIds(*page), std::vector<int>{}) << page->GetTemplateId();
}

TEST_F(FirstSeriesPagesTest, TccCalculatorWritesBothTccTexts) {
    DIALOG4& page = tab.m_dialog4;
    Show(1, kQL5P4732, kTcc);
    // Before any calculation the page shows the default program with reload 0x0 and prescaler
    // 0x00.
    EXPECT_EQ(page.GetText(), CrLfLines({L"//当前为默认初始化程序", L"//请输入和计算值，否则程序为默认值", L"void TCC_Init(){",
                                     L"CONTW(0x00);\t\t//TCC分频", L"IOCP_W(WDTCR,0x00);\t//清狗",
                                     L"IOCP_W(IMR,0x01);\t//使能TCC中断", L"TCC = 0x0 ;\t\t//TCC值",
                                     L"ISR = 0x00;\t\t//清TC0中断标志位", L"}"}));
    EXPECT_EQ(Field(page, 1011), L"100");
    EXPECT_EQ(page.GetDlgItem(1086).GetWindowText(), L"8M");
    EXPECT_EQ(page.GetDlgItem(1087).GetWindowText(), L"4 Clock");

    // At 8M and 4 Clock a time of 1000 is met with prescaler 8 and reload 6: 1/8 MHz × 4 × 8 ×
    // (256 − 6) = 1000 µs. The prescaler is stored as code 2 and the reload as hex 6.
    Type(page, 1011, L"1000");
    Leave(page, 1086);
    EXPECT_EQ(Field(page, 1089), L"6 ( 0X6 )  ");
    EXPECT_EQ(Field(page, 1092), L"8");
    EXPECT_EQ(g_strTccValueHex, L"6");
    EXPECT_EQ(g_strTccPrescaleHex, L"2");

    // A complete program generated now, before the TCC page generates again,
    // carries the new reload value and its prescaler.
    ClickTab(kComplete);
    const std::wstring program = tab.m_dialog6.GetText();
    // HasLine needs whole-line matches, so the leading tab and the formula comment must match
    // exactly.
    EXPECT_TRUE(HasLine(program, L"\tCONTW(0x02);\t\t//TCC分频"));
    EXPECT_TRUE(HasLine(program, L"\tTCC = 0x6 ;\t\t//TCC数值 公式：1/IRC频率 * 预分频 * （256-初值）"));
    EXPECT_TRUE(HasLine(program, L"\t\tTCC +=0x6;"));

    // Out of range: the message, and the last in-range results stay.
    ClickTab(kTcc);
    seams::ChooseComboItem(ComboBox(page.GetDlgItem(1087).GetSafeHwnd()), 4);  // "2 Clock"
    Type(page, 1011, L"20000");
    Leave(page, 1086);
    EXPECT_EQ(Field(page, 1089), L"超出范围，无法计算");
    EXPECT_EQ(Field(page, 1092), L"8");
    EXPECT_EQ(g_strTccValueHex, L"6");

    // The out-of-range attempt left code 0x02 and reload 0x6, and these appear in the assembler
    // text generated now.
    Show(0, kQL5P4732, kTcc);
    Generate();
    EXPECT_EQ(page.GetText(), CrLfLines({L"//请输入和计算值，否则程序为默认值", L"TCC_Init:", L"mov a,@0x02\t//TCC分频",
                                     L"CTW", L"mov a,@0x00\t//清狗", L"IW IOCE", L"mov a,@0x01\t//使能TCC中断",
                                     L"IW IOCF", L"mov a,@0x6\t//TCC值", L"mov TCC,a", L"EI", L"clr isr"}));
    EXPECT_EQ(ProposedName(), L"TCC_Init.asm");

    // An empty time: reload 256 with prescaler 2.
    Type(page, 1011, L"");
    Leave(page, 1086);
    // An empty time gives the largest reload, 256. The field prints it as 0X100 and the global
    // holds three hex digits, 100. Prescaler 2 is stored as code 0.
    EXPECT_EQ(Field(page, 1089), L"256 ( 0X100 )  ");
    EXPECT_EQ(Field(page, 1092), L"2");
    EXPECT_EQ(g_strTccValueHex, L"100");
    EXPECT_EQ(g_strTccPrescaleHex, L"0");
}

TEST_F(FirstSeriesPagesTest, TccLeavingTheTimeAndTheHiddenButtonCalculateAlike) {
    DIALOG4& page = tab.m_dialog4;
    Show(1, kQL5P4732, kTcc);
    Type(page, 1011, L"3000");
    // The loop covers all 15 pairs of 3 clock items and 5 divider items. For each pair the
    // kill-focus result is checked against CalculateTcc. The two result fields are then blanked,
    // and the hidden calculate handler must write the same text back.
    for (int clock = 0; clock < 3; ++clock)
        for (int divider = 0; divider < 5; ++divider) {
            seams::ChooseComboItem(ComboBox(page.GetDlgItem(1086).GetSafeHwnd()), clock);
            seams::ChooseComboItem(ComboBox(page.GetDlgItem(1087).GetSafeHwnd()), divider);
            // Focus goes into the time field first, so leaving it fires the kill-focus handler
            // again in every round.
            seams::MoveFocusTo(page.GetDlgItem(1011));
            Leave(page, 1086);
            const std::wstring reload = Field(page, 1089), prescaler = Field(page, 1092);
            const TccReload expected = CalculateTcc(3000, clock, divider);
            EXPECT_EQ(reload, expected.reloadField) << clock << divider;
            page.SetDlgItemText(1089, L"");
            page.SetDlgItemText(1092, L"");
            page.OnCalcTcc();
            EXPECT_EQ(Field(page, 1089), reload) << clock << divider;
            EXPECT_EQ(Field(page, 1092), prescaler) << clock << divider;
            // Both paths also record the chosen combo indexes in the globals.
            EXPECT_EQ(g_nTccClockIndex, clock);
            EXPECT_EQ(g_nTccDividerIndex, divider);
        }
}

TEST_F(FirstSeriesPagesTest, PwmPeriodFieldAndOutputsReachTheRoutine) {
    DIALOG5& page = tab.m_dialog5;
    // Before the page is first shown, it holds the default C text with every count at 0 and a
    // closing remark line.
    EXPECT_EQ(page.GetText(), CrLfLines({L"//当前为默认初始化程序", L"//请输入和计算值，否则程序为默认值", L"void PWM_Init(){",
                                     L"PWMCON = 0x00;", L"PRD = 0;", L"PDC1 = 0;\t//PWM1-P62", L"PDC2 = 0;\t//PWM2-P61",
                                     L"PDC3 = 0;}\t//PWM3-P60", L"//没有开启pwm"}));
    Show(1, kQL5P4731, kPwm);
    EXPECT_EQ(ProposedName(), L"PWM_Init.c");

    // A period of 200 gives frequency 5000, i.e. 1000000 / 200. The count field shows 200
    // right-aligned with two leading spaces.
    Type(page, 1095, L"200");
    Leave(page, 1098);
    EXPECT_EQ(Field(page, 1094), L"5000");
    EXPECT_EQ(Field(page, 1096), L"  200");
    EXPECT_EQ(Field(page, 1097), L"2");

    Click(page, 1014);  // "P62 / PWM1"
    Click(page, 1012);  // "P60 / PWM3"
    Click(page, 1013);  // "P61 / PWM2" on ...
    Click(page, 1013);  // ... and off again
    EXPECT_TRUE(Checked(page, 1012));
    EXPECT_FALSE(Checked(page, 1013));
    // Only PWM1's duty field is typed, so PDC1 carries 100 while PDC2 and PDC3 print 0.
    Type(page, 1098, L"100");
    Generate();
    EXPECT_EQ(page.GetText(), CrLfLines({L"//请输入和计算值，否则程序为默认值", L"void PWM_Init(){", L"PWMCON = 0x58;",
                                     L"PRD =   200;", L"PDC1 = 100;\t//PWM1-P62", L"PDC2 = 0;\t//PWM2-P61",
                                     L"PDC3 = 0;}\t//PWM3-P60"}));

    // An inexact count shows "大约" on the page only; the code takes the number.
    seams::ChooseComboItem(ComboBox(page.GetDlgItem(1087).GetSafeHwnd()), 2);  // "910K"
    Type(page, 1095, L"100");
    Leave(page, 1098);
    EXPECT_EQ(Field(page, 1096), L"大约   22");
    EXPECT_EQ(Field(page, 1097), L"1");
    Show(0, kQL5P4731, kPwm);
    Generate();
    EXPECT_EQ(page.GetText(), CrLfLines({L"//请输入和计算值，否则程序为默认值", L"PWM_Init:", L"\tMOV  a,@0x50",
                                     L"\tMOV PWMCON,a", L"\tMOV a,@   22", L"\tMOV PRD,a", L"\tMOV a,@100;\t//PWM1-P62",
                                     L"\tMOV PDC1,a", L"\tMOV a,@0;\t//PWM2-P61", L"\tMOV PDC2,a",
                                     L"\tMOV a,@0;\t//PWM3-P60", L"\tMOV PDC3,a"}));
    // The padded count, without the prefix, is kept in g_strPwmPrd and also reaches the complete
    // program's MOV A line.
    EXPECT_EQ(g_strPwmPrd, L"   22");
    ClickTab(kComplete);
    EXPECT_TRUE(HasLine(tab.m_dialog6.GetText(), L"\tMOV A,@   22"));

    // A frequency of 0 has no period: the period field keeps its value.
    ClickTab(kPwm);
    Type(page, 1094, L"0");
    Leave(page, 1098);
    // The period field is left alone, and the count field is refilled as 大约22, now without the
    // padding spaces.
    EXPECT_EQ(Field(page, 1095), L"100");
    EXPECT_EQ(Field(page, 1096), L"大约22");
}

TEST_F(FirstSeriesPagesTest, Ql5p2157PwmPinsChannelsAndCalculator) {
    QL5P2157PWM& page = tab.m_ql5p2157Pwm;
    Show(1, kQL5P2157, kPwm);
    // Only the QL5P2157 PWM page is shown for this chip, and its proposed file name carries the
    // chip.
    EXPECT_EQ(ShownPages(), (std::vector<ConfigurationPage*>{&page}));
    EXPECT_EQ(ProposedName(), L"QL5P2157PWM_Init.asm");

    // Leaving the period as it stands at creation (5000 µs, "8M", "4 Clock").
    seams::MoveFocusTo(page.GetDlgItem(1089));
    Leave(page, 1092);
    // The creation values agree with 1000000 / 5000 = 200 for the frequency. They also agree with
    // 5000 µs × 8 MHz / 4 clocks / 64 = 156.25, shown as 156.
    EXPECT_EQ(Field(page, 1084), L"200");
    EXPECT_EQ(Field(page, 1091), L"156");
    EXPECT_EQ(Field(page, 1090), L"64");
    // A frequency of 0 has no period: the period keeps its value and the
    // count is taken from it again.
    Type(page, 1084, L"0");
    Leave(page, 1092);
    EXPECT_EQ(Field(page, 1089), L"5000");
    EXPECT_EQ(Field(page, 1091), L"156");

    Click(page, 1012);  // PWM0/P62
    Click(page, 1013);  // IPWM0/P52
    Click(page, 1015);  // IPWM0/P71 takes its place
    EXPECT_FALSE(Checked(page, 1013));
    EXPECT_TRUE(Checked(page, 1015));
    Click(page, 1028);  // IPWM4/P56 on and off again
    Click(page, 1028);
    EXPECT_FALSE(Checked(page, 1028));
    // Worked bytes for PWM0: period 1000 = 0x3E8 and duty 300 = 0x12C, so PRDL0 is 0xE8 and PDCL0
    // is 0x2C. PRDCH0 packs both high nibbles as 0x31, with the period in the upper half and the
    // duty in the lower.
    Type(page, 1092, L"1000");
    Type(page, 1094, L"8");
    Type(page, 1095, L"300");
    Type(page, 1106, L"256");
    Generate();
    EXPECT_EQ(page.GetText(),
              CrLfLines({L"//PWM初始化", L"void PWM_Init(){",
                     L"\tPWM0CON=0x6A;\t//PWM0使能、分频、时钟", L"\tIOCP_W(PRDCH0,0x31);\t//PWM0周期、占空比高四位",
                     L"\tIOCP_W(PRDL0,0xE8);\t//周期低八位", L"\tIOCP_W(PDCL0,0x2C);\t//占空比低八位", L"",
                     L"\tPWM1CON=0x00;\t//PWM1使能、分频、时钟", L"\tIOCP_W(PRDCH1,0x00);\t//PWM1周期、占空比高四位",
                     L"\tIOCP_W(PRDL1,0x00);\t//周期低八位", L"\tIOCP_W(PDCL1,0x00);\t//占空比低八位", L"",
                     L"\tPWM2CON=0x00;\t//PWM2使能、分频、时钟", L"\tIOCP_W(PRDCH2,0x00);\t//PWM2周期、占空比高四位",
                     L"\tIOCP_W(PRDL2,0x00);\t//周期低八位", L"\tIOCP_W(PDCL2,0x00);\t//占空比低八位", L"",
                     L"\tPWM3CON=0x00;\t//PWM3使能、分频、时钟", L"\tIOCP_W(PRDCH3,0x00);\t//PWM3周期、占空比高四位",
                     L"\tIOCP_W(PRDL3,0x00);\t//周期低八位", L"\tIOCP_W(PDCL3,0x00);\t//占空比低八位", L"",
                     L"\tPWM4CON=0x0F;\t//PWM4使能、分频、时钟", L"\tIOCP_W(PRDCH4,0x00);\t//PWM4周期、占空比高四位",
                     L"\tIOCP_W(PRDL4,0x00);\t//周期低八位", L"\tIOCP_W(PDCL4,0x00);\t//占空比低八位", L"}"}));
    // Generating in C switches the proposed extension from .asm to .c.
    EXPECT_EQ(ProposedName(), L"QL5P2157PWM_Init.c");
}

TEST_F(FirstSeriesPagesTest, Ql5p2157IoPinButtons) {
    DIALOG2& page = tab.m_dialog2;
    Show(0, kQL5P2157, kIo);
    EXPECT_EQ(ShownPages(), (std::vector<ConfigurationPage*>{&page}));
    // On a fresh QL5P2157 IO page P70 is an output, its pull button 1015 is hidden, and P62's
    // open-drain button 1166 is shown.
    EXPECT_TRUE(Checked(page, 1012));
    EXPECT_FALSE(Shown(page, 1015));
    EXPECT_TRUE(Shown(page, 1166));
    EXPECT_EQ(ProposedName(), L"QL5P2157IO_Init.asm");

    // P70: input with pull-up, then pull-down, then output again.
    Click(page, 1013);
    Click(page, 1015);
    // P70 input sets P7CR bit 0 and its pull-up clears PHDCR0 bit 0 (0xFE). The pull-down then
    // clears bit 4 instead (0xEF) and switches the pull-up off.
    EXPECT_EQ(g_nIo2P7cr, 0x01);
    EXPECT_EQ(g_nIo2Phdcr0, 0xFE);
    Click(page, 1016);
    EXPECT_EQ(g_nIo2Phdcr0, 0xEF);
    EXPECT_FALSE(Checked(page, 1015));
    // Output clears P7CR, sets PHDCR0 back to 0xFF and hides both pull buttons.
    Click(page, 1012);
    EXPECT_EQ(g_nIo2P7cr, 0x00);
    EXPECT_EQ(g_nIo2Phdcr0, 0xFF);
    EXPECT_FALSE(Shown(page, 1015));
    EXPECT_FALSE(Shown(page, 1016));

    // P62 open drain, then input, then output.
    Click(page, 1166);
    // Open drain sets P6ODCR bit 2; input clears it and hides the button, and output shows it
    // again unmarked.
    EXPECT_EQ(g_nIo2P6odcr, 0x04);
    Click(page, 1047);
    EXPECT_EQ(g_nIo2P6odcr, 0x00);
    EXPECT_FALSE(Shown(page, 1166));
    Click(page, 1046);
    EXPECT_TRUE(Shown(page, 1166));
    EXPECT_FALSE(Checked(page, 1166));

    // P54 high, then input: the level goes.
    Click(page, 1029);
    EXPECT_EQ(g_nIo2Port5, 0x10);
    Click(page, 1028);
    EXPECT_EQ(g_nIo2Port5, 0x00);
    EXPECT_FALSE(Checked(page, 1029));

    // P57 input with its only pull; P56 (ids out of pin order) high.
    Click(page, 1033);
    Click(page, 1035);
    Click(page, 1073);
    Generate();
    // Worked values: P5CR 0x90 holds the inputs P57 (bit 7) and P54 (bit 4, from the earlier
    // step). PORT5 0x40 is P56 high. PHDCR2 0xF7 has bit 3 cleared for P57's pull-up.
    EXPECT_EQ(page.GetText(),
              CrLfLines({L"//端口不选择默认为输出低电平", L"IO_Init:",
                     L"\tMOV A,@0x40", L"\tMOV PORT5,A", L"\tMOV A,@0x00", L"\tMOV PORT6,A",
                     L"\tMOV A,@0x00", L"\tMOV PORT7,A",
                     L"\tMOV A,@0x90", L"\tIW P5CR\t\t//1输入，0输出", L"\tMOV A,@0x00", L"\tIW P6CR\t\t//1输入，0输出",
                     L"\tMOV A,@0x00", L"\tIW P7CR\t\t//1输入，0输出",
                     L"\tMOV A,@0xFF", L"\tIW PHDCR0\t//Bit5-bit4:P71-P70 下拉控制位 Bit1-bit0:P71-P70上拉控制位",
                     L"\tMOV A,@0xFF", L"\tIW PHDCR1\t//端口上下拉控制寄存器1:0使能,1禁止 bit7-bit4:P67-P64下拉;bit3-bit0:P53-P50上拉",
                     L"\tMOV A,@0xF7", L"\tIW PHDCR2\t//端口上下拉控制寄存器2:0使能,1禁止 bit6-bit4:P56-P54下拉;bit3-bit0:P57-P54上拉",
                     L"\tMOV A,@0xFF", L"\tIW PDCR\t\t//端口下拉控制寄存器   :0使能,1禁止 bit7-bit4:P63-P60下拉,bit3-bit0:P53-P50下拉",
                     L"\tMOV A,@0xFF", L"\tIW P6PHCR\t//P6端口上拉控制寄存器 :0使能,1禁止 bit7-bit0:P67-P60上拉",
                     L"\tMOV A,@0x00", L"\tIW P6ODCR\t//P6端口开漏控制寄存器 :1使能,0禁止", L""}));
    EXPECT_EQ(ProposedName(), L"QL5P2157IO_Init.asm");
}

TEST_F(FirstSeriesPagesTest, AdcChannelReferenceAndClock) {
    DIALOG1& page = tab.m_dialog1;
    Show(1, kQL5P2350, kAd);
    EXPECT_EQ(ShownPages(), (std::vector<ConfigurationPage*>{&page}));
    // QL5P2350 shows the AD button, and its page starts on 8M and 4 Clock.
    EXPECT_EQ(page.GetDlgItem(1086).GetWindowText(), L"8M");
    EXPECT_EQ(page.GetDlgItem(1087).GetWindowText(), L"4 Clock");
    EXPECT_EQ(ProposedName(), L"ADC_Init.asm");

    Click(page, 1014);  // "AD1(P62)"
    // Choosing channel AD1 sets ADCVS to 0xCF and ADPS to 0x20 at once.
    EXPECT_EQ(g_nAdcAdcvs, 0xCF);
    EXPECT_EQ(g_nAdcAdps, 0x20);
    seams::ChooseComboItem(ComboBox(page.GetDlgItem(1088).GetSafeHwnd()), 2);  // "3V"
    seams::ChooseComboItem(ComboBox(page.GetDlgItem(1151).GetSafeHwnd()), 2);  // "Fosc/64"
    EXPECT_EQ(g_nAdcAdcvs, 0xCF);  // combos alone change nothing
    Generate();
    // Generation reads the reference and clock combos, so ADCVS becomes 0x8A only now. The
    // complete program, with two tabs before its remark, carries the same value.
    EXPECT_EQ(page.GetText(), CrLfLines({L"//请输入和计算值，否则程序为默认值", L"void ADC_Init(){", L"\tIOCP_W(ADPS,0x20);",
                                     L"\tIOCP_W(ADCVS,0x8A);", L"\tIOCP_W(WDTCR,0x00);", L"\tADCON=0x40;\t//ADC使能", L"}"}));
    EXPECT_EQ(ProposedName(), L"ADC_Init.c");
    ClickTab(kComplete);
    EXPECT_TRUE(HasLine(tab.m_dialog6.GetText(), L"\tIOCP_W(ADCVS,0x8A);"));
    EXPECT_TRUE(HasLine(tab.m_dialog6.GetText(), L"\tADCON=0x40;\t\t//ADC使能"));
}
