// TCC timer pages of QL5E216E, QL5P4724/QL5P4738 and QL5P4741.

#include "ql5_pages_fixture.h"

namespace {

// kTime is the microsecond edit. The count and prescaler fields differ by chip: the 216E shows the
// count in 1089 and the prescaler in 1090, the others the count in 1090 and the prescaler in 1091.
enum : int { kTime = 1011, kClock = 1086, kDivider = 1087 };

}  // namespace

// Each row fits ticks = time × clock / divider, then the smallest power-of-two prescaler that
// brings the count to 255 or less. For example, 1000 × 8 / 4 = 2000 gives 8 and 250. 256 ticks
// need 2 (giving 128), while 255 ticks fit with 1, and 80000 ticks need 512 (156.25 → 156). At
// 0.91 MHz and 32clock, 100 us is 2.84 ticks, truncated to 2. Zero and negative times keep
// prescaler 1, so -100 gives -200.
TEST(Ql5TccCalculator, WorkedExamples) {
    struct Case {
        int timeUs;
        double clockMHz, divider;
        int prescaler, value;
    };
    const Case cases[] = {
        {1000, 8.0, 4, 8, 250}, {10000, 8.0, 2, 256, 156}, {256, 8.0, 8, 2, 128}, {255, 8.0, 8, 1, 255},
        {20000, 8.0, 2, 512, 156}, {100, 0.91, 32, 1, 2}, {0, 8.0, 4, 1, 0}, {-100, 8.0, 4, 1, -200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timeUs);
        const std::optional<Prescaled> result = CalculateQl5Tcc(c.timeUs, c.clockMHz, c.divider);
        ASSERT_TRUE(result.has_value());
        EXPECT_EQ(result->prescaler, c.prescaler);
        EXPECT_EQ(result->value, c.value);
    }
    // From about 537 s at 8M and 2clock the count leaves the int range.
    EXPECT_FALSE(CalculateQl5Tcc(537000000, 8.0, 2).has_value());
    EXPECT_FALSE(CalculateQl5Tcc(-2000000, 8.0, 2).has_value());  // "-8000000": longer than the field

    // Rows are {start image, prescaler, expected TC0CON}. The results keep the start's upper
    // nibble, set bit 7 and put a code in the low bits (2 → 0, 4 → 1, 8 → 2, 256 → 7). With start
    // 0x0F, prescalers 1 and 512 give 0x00.
    const int tc0con[][3] = {{0x0F, 8, 0x82}, {0x0F, 256, 0x87}, {0x0F, 2, 0x80}, {0x0F, 1, 0x00},
                             {0x0F, 512, 0x00}, {0x7F, 4, 0xF1}};
    for (const auto& c : tc0con) EXPECT_EQ(Ql5e216eTc0con(c[0], c[1]), c[2]) << c[1];
    // CONTW keeps the start's upper nibble and puts the code in the low bits without setting bit
    // 7. Prescalers 1 and 2 share code 0, and 512 or 0 leave no code bits (0x3F with 0 → 0x30).
    const int contw[][3] = {{0x3F, 8, 0x32}, {0x00, 8, 0x02}, {0x00, 2, 0x00}, {0x00, 1, 0x00},
                            {0x30, 256, 0x37}, {0x00, 512, 0x00}, {0x3F, 0, 0x30}};
    for (const auto& c : contw) EXPECT_EQ(ContwWithPrescaler(c[0], c[1]), c[2]) << c[1];
}

// Fixture for the TCC pages, built on the same page helpers as the PWM tests.
class Ql5TccTest : public Ql5PagesTest {};

// Each fresh TCC page starts on clock item 0 and divider item 3 (4clock). It shows no text until a
// generation, then prints its start images in both languages.
TEST_F(Ql5TccTest, FreshPagesPrintTheirStartImages) {
    struct Case {
        int chip;
        Ql5TccPage& page;
        std::vector<std::pair<int, std::wstring>> fields;
        std::wstring asmText, cText, asmName;
    };
    const Case cases[] = {
        {kQL5E216E, tab.m_ql5e216eTcc, {{kTime, L"0"}, {1089, L"0"}, {1090, L"0"}},
         CrLfLines({L"TCC_Init:", L"\tMOV\tA,@0x0F", L"\tMOV\tTC0CON,A\t//TC0分频设置", L"\tMOV\tA,@0x00",
                    L"\tMOV\tTC0C,A\t\t//TC0值"}),
         CrLfLines({L"void TCC_Init(){", L"\tTC0CON=0x0F;\t\t\t//TCC分频设置", L"\tTC0C=0x00;\t\t\t//TCC的值", L"}"}),
         L"QL5P216ETCC_Init.asm"},
        {kQL5P4724, tab.m_ql5p4724Tcc, {{kTime, L"0"}, {1090, L""}, {1091, L""}},
         CrLfLines({L"TCC_Init:", L"\tmov\ta,@0x00", L"\tctw\t\t//TCC分频", L"\tmov\ta,@0x00", L"\tmov\ttcc,a\t//TCC的值",
                    L"\tmov\ta,@0x01", L"\tiw\tiocf\t//中断使能控制寄存器 ", L"\tclr\tisr", L"\tret"}),
         CrLfLines({L"void TCC_Init(){", L"\tcontw(0x00);\t\t//TCC分频", L"\tTCC=0x00;\t\t\t//TCC的值",
                    L"\tIOCP_W(IMR,0x01);\t//中断使能控制寄存器 ", L"\tISR = 0x00;", L"}"}),
         L"QL5P4724TCC_Init.asm"},
        {kQL5P4741, tab.m_ql5p4741Tcc, {{kTime, L""}, {1090, L""}, {1091, L""}},
         CrLfLines({L"TCC_Init:", L"\tmov\ta,@0x30", L"\tctw\t\t\t//TCC分频", L"\tmov\ta,@0x00",
                    L"\tmov\tTC0C,a\t\t//TCC的值", L"\tmov\ta,@0x01", L"\tiw\tINTE\t\t//中断使能控制寄存器 ",
                    L"\tclr\tINTF", L"\tret"}),
         CrLfLines({L"void TCC_Init(){", L"\tcontw(0x30);\t\t\t//TCC分频", L"\tTC0C=0x00;\t\t\t\t//TCC的值",
                    L"\tIOCP_W(INTE,0x01);\t\t//中断使能控制寄存器 ", L"\tINTF = 0x00;", L"}"}),
         L"QL5P4741TCC_Init.asm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chip);
        EXPECT_EQ(seams::MissingControlIds(c.page), std::vector<int>{});
        Open(c.chip, kTcc);
        EXPECT_EQ(ShownPages(), std::vector<ConfigurationPage*>{&c.page});
        EXPECT_EQ(ComboBox(c.page.GetDlgItem(kClock).GetSafeHwnd()).GetCurSel(), 0);
        EXPECT_EQ(ComboBox(c.page.GetDlgItem(kDivider).GetSafeHwnd()).GetCurSel(), 3);
        EXPECT_EQ(ComboBox(c.page.GetDlgItem(kDivider).GetSafeHwnd()).GetLBText(3), L"4clock");
        // The 216E starts all three fields at "0". The 4724 shows "0" only in the time edit, and
        // the 4741 leaves every field empty.
        for (const auto& [id, text] : c.fields) EXPECT_EQ(Field(c.page, id), text) << id;
        EXPECT_EQ(c.page.GetText(), L"");
        EXPECT_EQ(ProposedName(), c.asmName);
        GenerateAsm();
        EXPECT_EQ(c.page.GetText(), c.asmText);
        GenerateC();
        EXPECT_EQ(c.page.GetText(), c.cText);
    }
}

// The 216E page calculates when the time edit loses focus, or when generation starts with the
// caret still in it. It writes TC0CON and TC0C from the result.
TEST_F(Ql5TccTest, Ql5e216eCalculatorWritesTheImages) {
    QL5E216ETCC& page = tab.m_ql5e216eTcc;
    Open(kQL5E216E, kTcc);
    // 0 us gives prescaler 1 and count 0, and prescaler 1 makes TC0CON 0x00.
    TypeAndLeave(page, kTime, L"0");
    EXPECT_EQ(Field(page, 1090), L"1");
    EXPECT_EQ(Field(page, 1089), L"0");
    EXPECT_EQ(g_n216ETc0con, 0x00);

    // "生成程序" pressed with the caret in the time edit: the calculation runs first.
    seams::MoveFocusTo(page.GetDlgItem(kTime));
    seams::TypeText(page.GetDlgItem(kTime), L"1000");
    ClickTab(kGenerate);
    // At 8M and 4clock, 1000 us is 2000 ticks, giving prescaler 8 and count 250. These print as
    // TC0CON 0x82 (from start 0x0F) and TC0C 0xFA.
    EXPECT_EQ(Field(page, 1090), L"8");
    EXPECT_EQ(Field(page, 1089), L"250");
    EXPECT_EQ(g_nClockIndex, 0);
    EXPECT_EQ(g_nDividerIndex, 3);
    EXPECT_EQ(g_dDivider, 4.0);
    EXPECT_EQ(page.GetText(), CrLfLines({L"TCC_Init:", L"\tMOV\tA,@0x82", L"\tMOV\tTC0CON,A\t//TC0分频设置",
                                         L"\tMOV\tA,@0xFA", L"\tMOV\tTC0C,A\t\t//TC0值"}));

    // At 2clock, 20000 us is 80000 ticks, giving prescaler 512 (TC0CON 0x00) and count 156. 10000
    // us is 40000 ticks, giving prescaler 256 and TC0CON 0x87.
    seams::ChooseComboItem(ComboBox(page.GetDlgItem(kDivider).GetSafeHwnd()), 4);
    TypeAndLeave(page, kTime, L"20000");
    EXPECT_EQ(Field(page, 1090), L"512");
    EXPECT_EQ(Field(page, 1089), L"156");
    EXPECT_EQ(g_n216ETc0con, 0x00);
    EXPECT_EQ(g_n216ETc0c, 156);
    TypeAndLeave(page, kTime, L"10000");
    EXPECT_EQ(g_n216ETc0con, 0x87);

    // A count beyond the int range keeps the fields and the images.
    TypeAndLeave(page, kTime, L"600000000");
    // 600000000 × 8 / 2 = 2400000000 ticks exceeds int, so the prescaler 256 from 10000 us
    // remains.
    EXPECT_EQ(Field(page, 1090), L"256");
    EXPECT_EQ(g_n216ETc0con, 0x87);
    EXPECT_EQ(g_n216ETc0c, 156);
}

// The 4724 and 4741 pages show a calculation at once but copy it into their CONTW and counter
// images only when a program is generated. The 4738 uses the 4724 page.
TEST_F(Ql5TccTest, Ql5p4724AndQl5p4741StoreTheirImagesWhenTheyGenerate) {
    for (int chip : {kQL5P4738, kQL5P4741}) {
        SCOPED_TRACE(chip);
        Ql5TccPage& page = chip == kQL5P4741 ? static_cast<Ql5TccPage&>(tab.m_ql5p4741Tcc) : tab.m_ql5p4724Tcc;
        Open(chip, kTcc);
        TypeAndLeave(page, kTime, L"1000.5");  // read as 1000
        EXPECT_EQ(Field(page, 1091), L"8");
        EXPECT_EQ(Field(page, 1090), L"250");
        // A calculation alone leaves the images.
        EXPECT_EQ(chip == kQL5P4741 ? g_n4741Tc0c : g_n4724Tcc, 0);
        GenerateC();
    }
    // Prescaler 8 gives CONTW 0x02 from the 4724 start 0x00 and 0x32 from the 4741 start 0x30, as
    // ContwWithPrescaler does. 250 prints as 0xFA.
    EXPECT_EQ(tab.m_ql5p4724Tcc.GetText(),
              CrLfLines({L"void TCC_Init(){", L"\tcontw(0x02);\t\t//TCC分频", L"\tTCC=0xFA;\t\t\t//TCC的值",
                         L"\tIOCP_W(IMR,0x01);\t//中断使能控制寄存器 ", L"\tISR = 0x00;", L"}"}));
    EXPECT_EQ(tab.m_ql5p4741Tcc.GetText(),
              CrLfLines({L"void TCC_Init(){", L"\tcontw(0x32);\t\t\t//TCC分频", L"\tTC0C=0xFA;\t\t\t\t//TCC的值",
                         L"\tIOCP_W(INTE,0x01);\t\t//中断使能控制寄存器 ", L"\tINTF = 0x00;", L"}"}));
    EXPECT_EQ(g_n4724Contw, 0x02);
    EXPECT_EQ(g_n4724Tcc, 250);
    EXPECT_EQ(g_n4741Contw, 0x32);
    EXPECT_EQ(g_n4741Tc0c, 250);
    // The proposed name follows the chip and language generated last, here the 4741 C program.
    EXPECT_EQ(ProposedName(), L"QL5P4741TCC_Init.c");

    // 256 us at 8M, 8clock: prescaler 2 gives code 0, as prescaler 1 does.
    QL5P4724TCC& page = tab.m_ql5p4724Tcc;
    Open(kQL5P4738, kTcc);
    // Opening the 4738 page keeps the C extension of the previous generation but takes the 4738
    // chip name.
    EXPECT_EQ(ProposedName(), L"QL5P4738TCC_Init.c");
    seams::ChooseComboItem(ComboBox(page.GetDlgItem(kDivider).GetSafeHwnd()), 2);
    // At 8M and 8clock, 256 us is 256 ticks, one more than a byte holds, so the count halves to
    // 128 and prints as 0x80.
    TypeAndLeave(page, kTime, L"256");
    GenerateAsm();
    EXPECT_EQ(page.GetText(), CrLfLines({L"TCC_Init:", L"\tmov\ta,@0x00", L"\tctw\t\t//TCC分频", L"\tmov\ta,@0x80",
                                         L"\tmov\ttcc,a\t//TCC的值", L"\tmov\ta,@0x01",
                                         L"\tiw\tiocf\t//中断使能控制寄存器 ", L"\tclr\tisr", L"\tret"}));
    EXPECT_EQ(ProposedName(), L"QL5P4738TCC_Init.asm");
}
