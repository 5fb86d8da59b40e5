/*
 * Drives the QL5P2363 configuration pages through the generation tab fixture. Each test clicks,
 * chooses and types on a page, then generates C (language 1) or assembler (language 0). It
 * compares the page text, the proposed file name or the g_n2363* register images with text built
 * by local helpers. AdC, TccC/TccAsm, PwmC/PwmAsm and IoC rebuild each page's listing from
 * two-digit hex strings. Program2363 rebuilds both complete programs, whose file forms differ from
 * the edit text in a few lines and in line endings. SetUp chooses the chip, and the TCC and PWM
 * pages write the same TC1CON and TC2CON images, so their order of clicks matters.
 */
#include <filesystem>
#include <fstream>

#include "generation_tab_fixture.h"
#include "line_texts.h"
#include "temp_folder.h"
#include "text.h"

// Fixture that chooses the QL5P2363 before each test. The Generate helpers pass 1 for C and 0 for
// assembler, and the *On variants generate on the page of a given page button.
class QL5P2363PagesTest : public GenerationTabTest {
protected:
    void SetUp() override {
        GenerationTabTest::SetUp();
        ChooseChip(kQL5P2363);
    }
    void GenerateC() { GenerateFor(1, kQL5P2363); }
    void GenerateAsm() { GenerateFor(0, kQL5P2363); }
    // Shows a page of the chip (after a language change the IO page shows).
    void Show(int pageButton) { ClickTab(pageButton); }
    void GenerateCOn(int pageButton) { GenerateOn(1, kQL5P2363, pageButton); }
    void GenerateAsmOn(int pageButton) { GenerateOn(0, kQL5P2363, pageButton); }
};

// Every page of the chip, including the complete-program page, must find in its template each
// control id its code uses.
TEST_F(QL5P2363PagesTest, TemplatesHoldEveryControlThePagesUse) {
    for (ConfigurationPage* page : std::initializer_list<ConfigurationPage*>{
             &tab.m_ql5p2363Io, &tab.m_ql5p2363Ad, &tab.m_ql5p2363Pwm, &tab.m_ql5p2363Tcc, &tab.m_ql5p2363Demo})
        EXPECT_EQ(seams::MissingControlIds(*page), std::vector<int>{}) << page->GetTemplateId();
}

// ---- AD page ----

namespace {

// Builds the AD page's C listing from four two-digit hex strings; ADCON1 is fixed at 0x40 in it.
std::wstring AdC(const wchar_t* p5ade, const wchar_t* p6ade, const wchar_t* adis, const wchar_t* adcon0) {
    return CrLfLines({L"void AD_Init(){", L"\tP5ADE = 0x" + std::wstring(p5ade) + L";\t//P5AD通道设置",
                  L"\tP6ADE = 0x" + std::wstring(p6ade) + L";\t//P6AD通道设置",
                  L"\tADIS = 0x" + std::wstring(adis) + L";\t//通道设置",
                  L"\tADCON0 = 0x" + std::wstring(adcon0) + L";\t//AD参数设置", L"\tADCON1 = 0x40;\t//AD参数设置", L"}"});
}

}  // namespace

// The page keeps one channel at a time: a new channel click replaces the last one in P5ADE, P6ADE
// and ADIS. The expected ADCON0 values equal the reference item index plus the clock item index
// shifted left by six: 3 + (1 << 6) = 0x43 and 4 + (3 << 6) = 0xC4.
TEST_F(QL5P2363PagesTest, AdPageGeneratesChannelReferenceAndClock) {
    auto& ad = tab.m_ql5p2363Ad;
    // The chip opens on its IO page, so the name proposed before any AD generation is the IO one.
    EXPECT_EQ(ProposedName(), L"QL5P2363IO_Init.asm");
    GenerateCOn(kAd);
    EXPECT_EQ(ad.GetText(), AdC(L"00", L"00", L"00", L"00"));
    GenerateAsmOn(kAd);
    EXPECT_EQ(ad.GetText(), CrLfLines({L"AD_Init:", L"\tMOV\tA,@0x00", L"\tMOV\tP5ADE,A\t\t//P5AD通道设置", L"\tMOV\tA,@0x00",
                                   L"\tMOV\tP6ADE,A\t\t//P6AD通道设置", L"\tMOV\tA,@0x00", L"\tMOV\tADIS,A\t\t//通道设置",
                                   L"\tMOV\tA,@0x00", L"\tMOV\tADCON0,A\t//AD参数设置", L"\tMOV\tA,@0x40",
                                   L"\tMOV\tADCON1,A\t//AD参数设置"}));
    EXPECT_EQ(ProposedName(), L"QL5P2363AD_Init.asm");

    Click(ad, 1015);  // AD3/P53
    Click(ad, 1018);  // AD6/P60
    Choose(ad, 1086, 3);  // 2V
    Choose(ad, 1087, 1);  // Fosc/4
    GenerateCOn(kAd);
    // AD6/P60 replaced AD3/P53: P5ADE stays 00, P6ADE gets bit 0, and ADIS takes channel 6 in its
    // upper nibble (0x60).
    EXPECT_EQ(ad.GetText(), AdC(L"00", L"01", L"60", L"43"));
    EXPECT_EQ(ProposedName(), L"QL5P2363AD_Init.c");

    Click(ad, 1017);  // AD5/P55
    // AD5/P55 sets bit 5 of P5ADE (0x20), clears P6ADE and writes 0x50. AD14 has no port bit and
    // leaves only 0xE0 in ADIS.
    EXPECT_EQ(g_n2363P5ade, 0x20);
    EXPECT_EQ(g_n2363P6ade, 0);
    EXPECT_EQ(g_n2363Adis, 0x50);
    Click(ad, 1026);  // AD14
    EXPECT_EQ(g_n2363P5ade, 0);
    EXPECT_EQ(g_n2363Adis, 0xE0);

    Choose(ad, 1086, 4);  // 1.5V
    Choose(ad, 1087, 3);  // Fosc/1
    // ADCON0 follows each combo choice directly, without a generation.
    EXPECT_EQ(g_n2363Adcon0, 0xC4);
    Choose(ad, 1086, 2);  // 3V
    EXPECT_EQ(g_n2363Adcon0, 0xC2);
    Choose(ad, 1087, 2);  // Fosc/64
    EXPECT_EQ(g_n2363Adcon0, 0x82);
}

// ---- TCC page ----

namespace {

// Expected TCC images as two-digit hex strings. Every register starts at "00", so a test sets only
// those its clicks change.
struct TccValues {
    std::wstring tc0con = L"00", tc0c = L"00", tc1con = L"00", tc1ch = L"00", tc1cl = L"00", tc2con = L"00",
                 tc2ch = L"00", tc2cl = L"00";
};

// Builds the TCC page's C listing for TC0, TC1 and TC2, one assignment per register.
std::wstring TccC(const TccValues& v) {
    return CrLfLines({L"void TCC_Init(){", L"\tTC0CON=0x" + v.tc0con + L";\t\t\t//TCC分频", L"\tTC0C=0x" + v.tc0c + L";\t\t\t//TCC的值",
                  L"\tTC1CON=0x" + v.tc1con + L";\t\t\t//TC1使能、分频", L"\tTC1CH=0x" + v.tc1ch + L";\t\t\t//TC1高位值",
                  L"\tTC1CL=0x" + v.tc1cl + L";\t\t\t//TC1低位值", L"\tTC2CON=0x" + v.tc2con + L";\t\t\t//TC2使能、分频",
                  L"\tTC2CH=0x" + v.tc2ch + L";\t\t\t//TC2高位值", L"\tTC2CL=0x" + v.tc2cl + L";\t\t\t//TC2低位值", L"}"});
}

// The assembler form opens with a notice line and puts each value load before its register store.
std::wstring TccAsm(const TccValues& v) {
    return CrLfLines({L"//请输入和计算值，否则程序为默认值", L"TCC_Init:",
                  L"\tMOV\tA,@0x" + v.tc0con + L"\t//TCC分频", L"\tMOV\tTC0CON,A",
                  L"\tMOV\tA,@0x" + v.tc0c + L"\t//TCC值", L"\tMOV\tTC0C,A",
                  L"\tMOV\tA,@0x" + v.tc1con + L"\t//TC1使能、分频", L"\tMOV\tTC1CON,A",
                  L"\tMOV\tA,@0x" + v.tc1ch + L"\t//TC1高位值", L"\tMOV\tTC1CH,A",
                  L"\tMOV\tA,@0x" + v.tc1cl + L"\t//TC1低位值", L"\tMOV\tTC1CL,A",
                  L"\tMOV\tA,@0x" + v.tc2con + L"\t//TC2使能、分频", L"\tMOV\tTC2CON,A",
                  L"\tMOV\tA,@0x" + v.tc2ch + L"\t//TC2高位值", L"\tMOV\tTC2CH,A",
                  L"\tMOV\tA,@0x" + v.tc2cl + L"\t//TC2低位值", L"\tMOV\tTC2CL,A"});
}

}  // namespace

// Timer entries take effect through the 确认 button (1000) and the time edit's focus loss, and then
// show in the generated C listing.
TEST_F(QL5P2363PagesTest, TccPageGeneratesItsImages) {
    auto& tcc = tab.m_ql5p2363Tcc;
    GenerateCOn(kTcc);
    EXPECT_EQ(tcc.GetText(), TccC({}));
    EXPECT_EQ(ProposedName(), L"QL5P2363TCC_Init.c");
    GenerateAsmOn(kTcc);
    EXPECT_EQ(tcc.GetText(), TccAsm({}));
    EXPECT_EQ(ProposedName(), L"QL5P2363TCC_Init.asm");

    Click(tcc, 1013);  // TC1 on
    Choose(tcc, 1086, 0);  // 8M
    Choose(tcc, 1087, 2);  // 8clock
    // TC0 at 8M and 8clock: 1000 us is 1000 ticks, giving prescaler 4 (TC0CON 0x01) and count 250
    // (0xFA).
    TypeAndLeave(tcc, 1097, L"1000");
    // TC1 and TC2 counts are split into high and low bytes. 600 = 0x258 gives TC1CH 02 and TC1CL
    // 58, and 1023 gives 03 and FF.
    Type(tcc, 1092, L"600");
    // TC1's prescaler 8 (code 3) joins the TC1 on bit, making TC1CON 0x83. TC2's prescaler 32 is
    // refused, so TC2CON stays 00.
    Type(tcc, 1094, L"8");
    Type(tcc, 1095, L"1023");
    Type(tcc, 1096, L"32");
    Click(tcc, 1000);  // 确认
    EXPECT_EQ(Field(tcc, 1096), L"无法获取");
    GenerateCOn(kTcc);
    TccValues v;
    v.tc0con = L"01";
    v.tc0c = L"FA";
    v.tc1con = L"83";
    v.tc1ch = L"02";
    v.tc1cl = L"58";
    v.tc2ch = L"03";
    v.tc2cl = L"FF";
    EXPECT_EQ(tcc.GetText(), TccC(v));
}

// Each row sets the combos, types into the TC0 time edit (1097) or the TC1/TC2 one (1011), and
// reads the count and prescaler fields that edit feeds.
TEST_F(QL5P2363PagesTest, TccCalculatorsShowTheWorkedExamples) {
    auto& tcc = tab.m_ql5p2363Tcc;
    Show(kTcc);
    struct Case {
        int field, clock, divider;
        const wchar_t* time;
        const wchar_t* value;
        const wchar_t* prescaler;
    } cases[] = {
        {1097, 0, 2, L"1000", L"250", L"4"},       // TC0: 8M, 8clock
        {1097, 5, 4, L"1000", L"250", L"2"},       // TC0: 1M, 2clock
        {1011, 0, 4, L"100", L"400", L"1"},        // TC1/TC2: 8M, 2clock
        {1011, 0, 4, L"10000", L"625", L"64"},
        {1011, 0, 4, L"5000", L"312", L"64"},      // no prescaler 32
        {1011, 2, 3, L"7", L"大约9", L"1"},         // 5.4M, 4clock: 9.45 ticks
        {1011, 0, 4, L"", L"0", L"1"},
    };
    // Rows follow ticks = time × clock / divider. TC0 at 1M and 2clock has 500 ticks, so prescaler
    // 2 brings them to 250. TC1/TC2 at 8M and 2clock has 20000 ticks for 5000 us: prescaler 16
    // would leave 1250, so the next one offered, 64, gives 312. A count with a fraction shows 大约
    // before its integer part.
    for (const Case& c : cases) {
        Choose(tcc, 1086, c.clock);
        Choose(tcc, 1087, c.divider);
        TypeAndLeave(tcc, c.field, c.time);
        const bool tc0 = c.field == 1097;
        EXPECT_EQ(Field(tcc, tc0 ? 1091 : 1089), c.value) << c.time;
        EXPECT_EQ(Field(tcc, tc0 ? 1084 : 1090), c.prescaler) << c.time;
    }
    // The 1M row's TC0 prescaler 2 wrote TC0CON 0x00. The later rows use the TC1/TC2 edit and
    // leave it.
    EXPECT_EQ(g_n2363Tc0con, 0);  // prescaler 2 of the second case
    // A count beyond the int range keeps the results.
    TypeAndLeave(tcc, 1011, L"2000000000");
    // 2000000000 × 8 / 2 overflows int, so the empty-entry row's count 0 and prescaler 1 remain.
    EXPECT_EQ(Field(tcc, 1089), L"0");
    EXPECT_EQ(Field(tcc, 1090), L"1");
}

// ---- PWM page ----

namespace {

// Expected PWM images. TC1CON and TC2CON start at "01", the code of the page's default prescaler
// 2, and the rest at "00".
struct PwmValues {
    std::wstring tc1con = L"01", tc1prdth = L"00", tc1prdl = L"00", pwm1dtl = L"00", pwm3dth = L"00", pwm3dtl = L"00",
                 tc2con = L"01", tc2prdth = L"00", tc2prdl = L"00", pwm2dtl = L"00", pwm4dth = L"00", pwm4dtl = L"00",
                 pwmis = L"00";
};

// Builds the PWM page's C listing. PWMCON is fixed at 0x00, and empty lines separate the duty
// groups.
std::wstring PwmC(const PwmValues& v) {
    return CrLfLines({L"//端口不选择默认输出低电平", L"PWM_init(void){", L"\tPWMCON = 0x00;", L"\tTC1CON = 0x" + v.tc1con + L";",
                  L"\tTC1PRDTH = 0x" + v.tc1prdth + L";", L"\tTC1PRDL = 0x" + v.tc1prdl + L";",
                  L"\tPWM1DTL = 0x" + v.pwm1dtl + L";", L"", L"\tPWM3DTH = 0x" + v.pwm3dth + L";",
                  L"\tPWM3DTL = 0x" + v.pwm3dtl + L";", L"", L"\tTC2CON = 0x" + v.tc2con + L";",
                  L"\tTC2PRDTH = 0x" + v.tc2prdth + L";", L"\tTC2PRDL = 0x" + v.tc2prdl + L";",
                  L"\tPWM2DTL = 0x" + v.pwm2dtl + L";", L"", L"\tPWM4DTH = 0x" + v.pwm4dth + L";",
                  L"\tPWM4DTL = 0x" + v.pwm4dtl + L";", L"", L"\tPWMIS = 0x" + v.pwmis + L";", L"}", L""});
}

// Builds the assembler listing as one MOV A / MOV register pair per image, in the C listing's
// order. A final empty entry makes the joined text end with CRLF.
std::wstring PwmAsm(const PwmValues& v) {
    std::vector<std::wstring> lines = {L"//端口不选择默认输出低电平", L"PWM_init:", L"\tMOV\tA,@0x00", L"\tMOV\tPWMCON,A"};
    const std::pair<const wchar_t*, std::wstring> rows[] = {
        {L"TC1CON", v.tc1con}, {L"TC1PRDTH", v.tc1prdth}, {L"TC1PRDL", v.tc1prdl}, {L"PWM1DTL", v.pwm1dtl},
        {L"PWM3DTH", v.pwm3dth}, {L"PWM3DTL", v.pwm3dtl}, {L"TC2CON", v.tc2con}, {L"TC2PRDTH", v.tc2prdth},
        {L"TC2PRDL", v.tc2prdl}, {L"PWM2DTL", v.pwm2dtl}, {L"PWM4DTH", v.pwm4dth}, {L"PWM4DTL", v.pwm4dtl},
        {L"PWMIS", v.pwmis}};
    for (const auto& [reg, value] : rows) {
        lines.push_back(L"\tMOV\tA,@0x" + value);
        lines.push_back(L"\tMOV\t" + std::wstring(reg) + L",A");
    }
    lines.push_back(L"");
    return Join(lines, L"\r\n");
}

// Pin checkbox ids run consecutively from 1012 in the order listed.
enum : int { kPwm1P60 = 1012, kPwm1P52, kIpwm1P64, kIpwm1P66, kPwm2P61, kPwm2P53, kIpwm2P65, kIpwm2P67 };

}  // namespace

// Period, duty and prescaler entries become split registers on generation. Period 1000 = 0x3E8
// puts E8 in TC1PRDL and 3 in bits 7–6 of TC1PRDTH. Duty 500 = 0x1F4 puts F4 in PWM1DTL and 1 in
// bits 3–2, so TC1PRDTH is 0xC0 | 0x04 = 0xC4.
TEST_F(QL5P2363PagesTest, PwmPageGeneratesTheSplitFields) {
    auto& pwm = tab.m_ql5p2363Pwm;
    GenerateCOn(kPwm);
    EXPECT_EQ(pwm.GetText(), PwmC({}));
    EXPECT_EQ(ProposedName(), L"QL5P2363PWM_Init.c");

    Click(pwm, kPwm1P52);
    Click(pwm, kIpwm1P64);
    // TC1's inputs are 1084 period, 1092 prescaler, 1094 PWM1 duty and 1095 PWM3 duty. 1096–1099
    // are TC2's period, prescaler, PWM2 duty and PWM4 duty.
    Type(pwm, 1084, L"1000");
    Type(pwm, 1092, L"4");
    Type(pwm, 1094, L"500");
    Type(pwm, 1095, L"300");
    Type(pwm, 1096, L"1023");
    Type(pwm, 1097, L"256");
    Type(pwm, 1098, L"-1");
    Type(pwm, 1099, L"256");
    GenerateAsmOn(kPwm);
    PwmValues v;
    // 0x1A joins the output bits of P52 (0x08) and IPWM1/P64 (0x10) with prescaler 4's code 2.
    v.tc1con = L"1A";
    v.tc1prdth = L"C4";
    v.tc1prdl = L"E8";
    v.pwm1dtl = L"F4";
    v.pwm3dth = L"01";
    v.pwm3dtl = L"2C";
    // TC2 takes prescaler 256 as code 7. Its period 1023 = 0x3FF splits into FF and bits 7–6 set.
    v.tc2con = L"07";
    v.tc2prdth = L"C0";  // period bits 3; the duty -1 leaves no high bits
    v.tc2prdl = L"FF";
    v.pwm2dtl = L"FF";
    v.pwm4dth = L"01";
    v.pwm4dtl = L"00";
    v.pwmis = L"03";
    EXPECT_EQ(pwm.GetText(), PwmAsm(v));
    EXPECT_EQ(ProposedName(), L"QL5P2363PWM_Init.asm");
}

// Codes seen in these tests are 2 → 1, 4 → 2, 8 → 3, 16 → 4 and 256 → 7. Values outside the table
// make 确认 (1004) show 无法获取 and clear the low three bits that 256 had set.
TEST_F(QL5P2363PagesTest, PwmPrescalerFieldsRefuseValuesOutsideTheTable) {
    auto& pwm = tab.m_ql5p2363Pwm;
    Show(kPwm);
    for (const wchar_t* refused : {L"32", L"0", L"3", L""}) {
        Type(pwm, 1092, L"256");
        Click(pwm, 1004);  // 确认
        EXPECT_EQ(g_n2363Tc1con & 0x07, 7);
        Type(pwm, 1092, refused);
        Click(pwm, 1004);
        EXPECT_EQ(Field(pwm, 1092), L"无法获取") << refused;
        EXPECT_EQ(g_n2363Tc1con & 0x07, 0) << refused;
    }
    // The period split: 1024 has no high bits.
    Type(pwm, 1084, L"1024");
    Click(pwm, 1004);
    // 1024 = 0x400 has a zero low byte and zero bits 8–9, so nothing reaches TC1PRDL or the period
    // bits of TC1PRDTH.
    EXPECT_EQ(g_n2363Tc1prdl, 0);
    EXPECT_EQ(g_n2363Tc1prdth & 0xC0, 0);
}

// Each output has two pin checkboxes that exclude each other and share one TC1CON output bit (0x08
// here). PWMIS bit 0 chooses between them: 0 for P60, 1 for P52.
TEST_F(QL5P2363PagesTest, PwmPinCheckboxesExcludeTheirPartner) {
    auto& pwm = tab.m_ql5p2363Pwm;
    Show(kPwm);
    Click(pwm, kPwm1P52);
    Click(pwm, kPwm1P60);
    EXPECT_FALSE(Checked(pwm, kPwm1P52));
    EXPECT_TRUE(Checked(pwm, kPwm1P60));
    EXPECT_EQ(g_n2363Tc1con & 0x08, 0x08);
    EXPECT_EQ(g_n2363Pwmis & 0x01, 0);
    Click(pwm, kPwm1P60);  // off: the partner's pin is preselected
    EXPECT_EQ(g_n2363Tc1con & 0x08, 0);
    EXPECT_EQ(g_n2363Pwmis & 0x01, 1);
    Click(pwm, kPwm1P52);  // one click checks the partner again
    EXPECT_TRUE(Checked(pwm, kPwm1P52));

    // P52 is turned off again. IPWM1/P64 and IPWM2/P67 each add output bit 0x10, to TC1CON and
    // TC2CON, next to the default prescaler code 1.
    Click(pwm, kPwm1P52);
    Click(pwm, kIpwm1P64);
    Click(pwm, kIpwm2P67);
    GenerateCOn(kPwm);
    PwmValues v;
    v.tc1con = L"11";
    v.tc2con = L"11";
    v.pwmis = L"02";  // PWM1/P52 switched off leaves its select bit at P60's 0
    EXPECT_EQ(pwm.GetText(), PwmC(v));
}

// Rows fit ticks = period × clock / divider divided by the prescaler, and frequency = 1000000 /
// period. For example, 5000 us at 8M and 2clock is 20000 ticks, and prescaler 64 gives 312 at 200
// Hz. The calculator offers prescalers beyond the register table: 500000 us at 2clock is 2000000
// ticks, and 2048 gives 976. A frequency of 2000000 Hz converts to a 0 us period and count 0.
TEST_F(QL5P2363PagesTest, PwmCalculatorShowsTheWorkedExamples) {
    auto& pwm = tab.m_ql5p2363Pwm;
    Show(kPwm);
    struct Case {
        int field, clock, divider;
        const wchar_t* typed;
        const wchar_t* other;  // the converted time or frequency
        const wchar_t* value;
        const wchar_t* prescaler;
    } cases[] = {
        {1011, 0, 4, L"5000", L"200", L"312", L"64"},
        {1011, 0, 0, L"500000", L"2", L"976", L"128"},
        {1011, 0, 4, L"500000", L"2", L"976", L"2048"},
        {1011, 0, 4, L"1000", L"1000", L"1000", L"4"},
        {1011, 6, 3, L"100", L"10000", L"大约22", L"1"},
        {1089, 0, 4, L"2000000", L"0", L"0", L"1"},
    };
    for (const Case& c : cases) {
        Choose(pwm, 1086, c.clock);
        Choose(pwm, 1087, c.divider);
        TypeAndLeave(pwm, c.field, c.typed);
        EXPECT_EQ(Field(pwm, c.field == 1011 ? 1089 : 1011), c.other) << c.typed;
        EXPECT_EQ(Field(pwm, 1090), c.value) << c.typed;
        EXPECT_EQ(Field(pwm, 1091), c.prescaler) << c.typed;
    }
    // A count beyond the int range keeps the results.
    TypeAndLeave(pwm, 1011, L"2000000000");
    EXPECT_EQ(Field(pwm, 1089), L"0");
    // 2000000000 × 8 / 2 overflows int, so the previous row's frequency 0, count 0 and prescaler 1
    // stay.
    EXPECT_EQ(Field(pwm, 1090), L"0");
    EXPECT_EQ(Field(pwm, 1091), L"1");
    // A period or frequency that reads 0 keeps every field.
    TypeAndLeave(pwm, 1011, L"0");
    // 0 us and an empty frequency both read as 0. The results keep the last row's 0 and 1, and
    // each edit keeps what was typed.
    TypeAndLeave(pwm, 1089, L"");
    EXPECT_EQ(Field(pwm, 1011), L"0");
    EXPECT_EQ(Field(pwm, 1089), L"");
    EXPECT_EQ(Field(pwm, 1090), L"0");
    EXPECT_EQ(Field(pwm, 1091), L"1");
}

// TC1CON is a single image written by both pages. The TCC page sets its timer-on bit 7 and, on 确认,
// its prescaler code. The PWM page adds its output bit and its own prescaler code when it
// generates.
TEST_F(QL5P2363PagesTest, PwmAndTccPagesShareTheTimerControlImages) {
    auto& pwm = tab.m_ql5p2363Pwm;
    auto& tcc = tab.m_ql5p2363Tcc;
    Show(kTcc);
    Click(tcc, 1013);  // TC1 on
    Type(tcc, 1094, L"8");
    Click(tcc, 1000);
    // TC1 on (0x80) with prescaler 8 (code 3).
    EXPECT_EQ(g_n2363Tc1con, 0x83);

    Show(kPwm);
    Click(pwm, kPwm1P52);
    Type(pwm, 1092, L"16");
    GenerateCOn(kPwm);  // the PWM page's prescaler and output bits join the timer switch
    PwmValues v;
    // 0x8C is the TCC page's on bit 0x80, P52's output bit 0x08 and prescaler 16's code 4, which
    // replaces the TCC page's 3.
    v.tc1con = L"8C";
    v.pwmis = L"01";
    EXPECT_EQ(pwm.GetText(), PwmC(v));

    GenerateCOn(kTcc);
    TccValues t;
    t.tc1con = L"8C";
    t.tc2con = L"01";  // the PWM page's prescaler 2 for TC2
    EXPECT_EQ(tcc.GetText(), TccC(t));

    Show(kTcc);
    Click(tcc, 1013);  // TC1 off keeps the PWM page's bits
    Type(tcc, 1094, L"2");
    Click(tcc, 1000);
    // 0x09 is the PWM output bit 0x08, which survives the off click, plus prescaler 2's code 1.
    EXPECT_EQ(g_n2363Tc1con, 0x09);
}

// ---- IO page ----

namespace {

// Builds the IO page's C listing from eight hex strings, port 5's four registers first, then port
// 6's.
std::wstring IoC(const wchar_t* port5, const wchar_t* p5con, const wchar_t* p5ph, const wchar_t* p5pd,
                 const wchar_t* port6, const wchar_t* p6con, const wchar_t* p6ph, const wchar_t* p6pd) {
    const std::wstring s[] = {port5, p5con, p5ph, p5pd, port6, p6con, p6ph, p6pd};
    return CrLfLines({L"//端口不选择默认输出低电平", L"IO_init(void){", L"\tPORT5 = 0x" + s[0] + L";", L"\tP5CON = 0x" + s[1] + L";",
                  L"\tP5PH = 0x" + s[2] + L";", L"\tP5PD = 0x" + s[3] + L";", L"", L"\tPORT6 = 0x" + s[4] + L";",
                  L"\tP6CON = 0x" + s[5] + L";", L"\tP6PH = 0x" + s[6] + L";", L"\tP6PD = 0x" + s[7] + L";", L"}", L""});
}

// Ids of the pin buttons the tests click: output, input, high, pull-up and pull-down per pin.
enum : int {
    P50Out = 1057, P50In = 1058, P50Up = 1060, P50Down = 1061,
    P61Out = 1032, P61In = 1033, P61High = 1034,
    P62In = 1028, P62Up = 1030, P62Down = 1031,
    P67In = 1053, P67Down = 1056,
    P51Out = 1062, P51In = 1063,
    P54High = 1154,
};

}  // namespace

// At start PORT5, PORT6, P5CON and P6CON are 0, and every pull register bit is set: six bits for
// port 5 (0x3F) and eight for port 6 (0xFF).
TEST_F(QL5P2363PagesTest, IoPageStartsWithEveryPinOutputLow) {
    GenerateC();
    EXPECT_EQ(tab.m_ql5p2363Io.GetText(), IoC(L"00", L"00", L"3F", L"3F", L"00", L"00", L"FF", L"FF"));
    GenerateAsm();
    EXPECT_EQ(tab.m_ql5p2363Io.GetText(),
              CrLfLines({L"//端口不选择默认输出低电平", L"IO_init:", L"\tMOV\tA,@0x00", L"\tMOV\tPORT5,A", L"\tMOV\tA,@0x00",
                     L"\tMOV\tP5CON,A", L"\tMOV\tA,@0x3F", L"\tMOV\tP5PH,A", L"\tMOV\tA,@0x3F", L"\tMOV\tP5PD,A",
                     L"\tMOV\tA,@0x00", L"\tMOV\tPORT6,A", L"\tMOV\tA,@0x00", L"\tMOV\tP6CON,A", L"\tMOV\tA,@0xFF",
                     L"\tMOV\tP6PH,A", L"\tMOV\tA,@0xFF", L"\tMOV\tP6PD,A", L""}));
    EXPECT_EQ(ProposedName(), L"QL5P2363IO_Init.asm");
}

// Input sets the pin's bit in PxCON, and output clears it. Pull-up and pull-down clear the pin's
// bit in PxPH or PxPD and exclude each other. High sets the bit in PORTx. Here P50 in with
// pull-down gives P5CON 01 and P5PD 3E. P62 and P67 in with pull-down give P6CON 0x84 and P6PD
// 0xFF & ~0x84 = 0x7B. P54 high gives PORT5 0x10.
TEST_F(QL5P2363PagesTest, IoPinButtonsSetTheirPinsBits) {
    auto& io = tab.m_ql5p2363Io;
    Click(io, P50In);
    Click(io, P50Up);
    EXPECT_EQ(g_n2363P5con, 0x01);
    EXPECT_EQ(g_n2363P5ph, 0x3E);
    Click(io, P50Down);
    EXPECT_FALSE(Checked(io, P50Up));
    Click(io, P67In);
    Click(io, P67Down);
    Click(io, P62In);
    Click(io, P62Down);
    Click(io, P62Up);
    EXPECT_FALSE(Checked(io, P62Down));
    Click(io, P62Down);  // one click checks it again
    Click(io, P54High);
    Click(io, P51In);
    Click(io, P51Out);
    EXPECT_FALSE(Checked(io, P51In));
    EXPECT_TRUE(Checked(io, P51Out));
    GenerateC();
    EXPECT_EQ(io.GetText(), IoC(L"10", L"01", L"3F", L"3E", L"00", L"84", L"FF", L"7B"));
    EXPECT_EQ(ProposedName(), L"QL5P2363IO_Init.c");
}

// The level bit in PORT6 stays set while the pin is an input and its high button is hidden. Back
// on output the button shows checked again, and only a click on it clears the bit.
TEST_F(QL5P2363PagesTest, IoHighKeepsShowingTheLevelThroughInputAndOutput) {
    auto& io = tab.m_ql5p2363Io;
    Click(io, P61High);
    Click(io, P61In);
    EXPECT_FALSE(Shown(io, P61High));
    EXPECT_EQ(g_n2363Port6, 0x02);
    Click(io, P61Out);
    EXPECT_TRUE(Shown(io, P61High));
    EXPECT_TRUE(Checked(io, P61High));
    EXPECT_EQ(g_n2363Port6, 0x02);
    Click(io, P61High);  // the next click clears the level
    EXPECT_FALSE(Checked(io, P61High));
    EXPECT_EQ(g_n2363Port6, 0);

    // A second "输入" switches the pull off, button included.
    Click(io, P50In);
    Click(io, P50Up);
    Click(io, P50In);
    // The pull bit returns to 1 (0x3F) with the button unchecked, and a later pull-up click clears
    // bit 0 again.
    EXPECT_EQ(g_n2363P5ph, 0x3F);
    EXPECT_FALSE(Checked(io, P50Up));
    Click(io, P50Up);
    EXPECT_EQ(g_n2363P5ph, 0x3E);
}

// ---- Complete programs ----

namespace {

// The images a complete program prints, as two hex digits each.
struct Program2363 {
    // Defaults are the start images: pull registers fully set, everything else 00. A test
    // overrides only what its clicks change.
    std::wstring tc0con = L"00", tc0c = L"00";
    std::wstring port5 = L"00", port6 = L"00", p5con = L"00", p6con = L"00", p5ph = L"3F", p6ph = L"FF",
                 p5pd = L"3F", p6pd = L"FF";
    std::wstring p5ade = L"00", p6ade = L"00", adis = L"00", adcon0 = L"00";
    std::wstring tc1con = L"00", tc1prdth = L"00", tc1prdl = L"00", pwm1dtl = L"00", pwm3dth = L"00", pwm3dtl = L"00",
                 tc2con = L"00", tc2prdth = L"00", tc2prdl = L"00", pwm2dtl = L"00", pwm4dth = L"00", pwm4dtl = L"00",
                 pwmis = L"00";

    // The C program's lines as the edit shows them (110).
    std::vector<std::wstring> CLines() const {
        // reg formats one assignment with its tab run and comment. tc0c appears twice in the
        // program, in file_init and in the TC0 interrupt's reload.
        auto reg = [](const wchar_t* name, const std::wstring& v, const wchar_t* tabs, const wchar_t* comment) {
            return L"\t" + std::wstring(name) + L" = 0x" + v + L";" + tabs + L"//" + comment;
        };
        return {L"\t\t#include\t\"QL5P2363.h\"", L"\t\t#include\t\"QV_2363Define.h\"", L"", L"",
                L"void file_clrRam(void);", L"void file_init(void);", L"void ad_init(void);", L"void file_PWM_init(void);", L"",
                L"//初始化RAM:10H~3FH", L"void file_clrRam()", L"{",
                L"\tfor(RSR=0x90;RSR<0xFF;RSR++)\t //清零 BANK0 RAM  IAR-R0,RSR-R4", L"\t{IAR = 0;}", L"\t IAR = 0;", L"}", L"",
                L"//端口初始化", L"void file_init(void){", L"\tWDTCON = 0x00;",
                reg(L"TC0CON", tc0con, L"\t\t", L"TC0控制寄存器"), reg(L"TC0C", tc0c, L"\t\t", L"TC0C的值"),
                reg(L"PORT5", port5, L"\t\t", L"数据"), reg(L"PORT6", port6, L"\t\t", L"数据"),
                reg(L"P5CON", p5con, L"\t\t", L"输入输出设置"), reg(L"P6CON", p6con, L"\t\t", L"输入输出设置"),
                reg(L"P5PH", p5ph, L"\t\t", L"上拉设置"), reg(L"P6PH", p6ph, L"\t\t", L"上拉设置"),
                reg(L"P5PD", p5pd, L"\t\t", L"下拉设置"), reg(L"P6PD", p6pd, L"\t\t", L"下拉设置"),
                L"\tP6OD = 0x00;\t\t//P6口开漏", L"\tP6WD = 0x00;\t\t//P6口弱驱动",
                L"\tP5IWE = 0X00;\t\t//P5口状态变化唤醒使能", L"\tP6IWE = 0X00;\t\t//P6口状态变化唤醒使能",
                L"\tINTE0 = 0x00;\t\t//中断使能", L"\tINTE1 = 0x07;\t\t//周期及占空比中断", L"\tINTF0 = 0x00;\t\t//清中断标志位",
                L"\tINTF1 = 0x00;", L"}", L"//AD初始化", L"void ad_init(void){",
                reg(L"P5ADE", p5ade, L"\t\t", L"P5AD通道设置"), reg(L"P6ADE", p6ade, L"\t\t", L"P6AD通道设置"),
                reg(L"ADIS", adis, L"\t\t", L"通道设置"), reg(L"ADCON0", adcon0, L"\t\t", L"AD参数设置"),
                L"\tADCON1 = 0x40;\t\t//AD使能", L"}", L"", L"//PWM初始化", L"void file_PWM_init(void){",
                L"\tPWMCON = 0x00;\t\t//PWM0使能、分频、时钟",
                reg(L"TC1CON", tc1con, L"\t\t", L"TC1控制寄存器"),
                reg(L"TC1PRDTH", tc1prdth, L"\t", L"TC1（PWM1、PWM3）周期高位及PWM1占空比高4位"),
                reg(L"TC1PRDL", tc1prdl, L"\t\t", L"TC1（PWM1、PWM3）周期低8位"),
                reg(L"PWM1DTL", pwm1dtl, L"\t\t", L"PWM1占空比低8位"),
                reg(L"PWM3DTH", pwm3dth, L"\t\t", L"PWM3占空比高位寄存器"),
                reg(L"PWM3DTL", pwm3dtl, L"\t\t", L"PWM3占空比低位寄存器"),
                reg(L"TC2CON", tc2con, L"\t\t", L"TC2控制寄存器"),
                reg(L"TC2PRDTH", tc2prdth, L"\t", L"TC2周期占空比高位寄存器"),
                reg(L"TC2PRDL", tc2prdl, L"\t\t", L"TC2（PWM2/PWM4）周期低8位"),
                reg(L"PWM2DTL", pwm2dtl, L"\t\t", L"PWM2占空比低位寄存器"),
                reg(L"PWM4DTH", pwm4dth, L"\t\t", L"PWM4占空比高位寄存器"),
                reg(L"PWM4DTL", pwm4dtl, L"\t\t", L"PWM4占空比低位寄存器"),
                reg(L"PWMIS", pwmis, L"\t\t", L"PWM端口映射控制寄存器"),
                L"\tDEADCON = 0x00;\t\t//死区控制寄存器", L"\tDEADT0 = 0x00;\t\t//死区时间控制寄存器0",
                L"\tDEADT1 = 0x00;\t\t//死区时间控制寄存器1", L"}", L"", L"//MAIN主程序", L"void main()", L"{",
                L"\tfile_clrRam();\t\t//清RAM", L"\tfile_init();\t\t//io寄存器初始化", L"\tfile_PWM_init();\t//程序所需功能设置",
                L"\tEI();\t\t\t//打开总中断", L"\twhile(1)", L"\t{", L"\t\tCWDT();", L"\t\tNOP();", L"\t\tNOP();", L"\t\tNOP();",
                L"\t}", L"}", L"//中断服务程序", L"void int_isr(void) __interrupt ", L"{    \t",
                L"\t__asm__(\"org 0x08\");\t\t\t//中断入口地址\t\t\t", L"//=========Tc0中断程序===============//",
                L"\tif(TC0IF)\t\t\t\t\t\t //判断TC0IF是否为1", L"\t{",
                L"\t\tTC0C\t+= 0x" + tc0c + L";\t\t//1/2 * 8 * (256-6) = 1000us\t公式：1/IRC频率 * 预分频 * （256-初值）",
                L"\t\tINTF0    = 0xfe;\t\t\t\t //清TC0中断标志位", L"\t}\t ", L"//======== Tc1中断程序===============//",
                L"\tif(TC1IF)\t\t\t\t\t\t //判断TC1IF是否为1", L"\t{\t ", L"\t\tINTF1    = 0xFE;\t\t\t\t //清TC1中断标志位",
                L"\t}", L"//======== Tc2中断程序===============//", L"\tif(TC2IF)\t\t\t\t\t\t //判断TC2IF是否为1", L"\t{\t ",
                L"\t\tINTF1    = 0xFD;\t\t\t\t //清TC2中断标志位", L"\t}", L"//======== PWM1占空比中断程序===============//",
                L"\tif(DT1IF)\t\t\t\t\t\t //判断DT1IF是否为1", L"\t{\t ", L"\t\tINTF1    = 0xFB;\t\t\t\t //清DT1中断标志位",
                L"\t}", L"}"};
    }
    // The C program's file lines: the edit's with other spacing in lines 33-38 and 92.
    std::vector<std::wstring> CFileLines() const {
        // The replaced zero-based entries are 32–37 (wake-up, interrupt-enable and flag lines) and
        // 91 (the TC0 reload). The file writes these without spaces around '=' and with one more
        // tab.
        std::vector<std::wstring> l = CLines();
        l[32] = L"\tP5IWE=0X00;\t\t\t//P5口状态变化唤醒使能";
        l[33] = L"\tP6IWE=0X00;\t\t\t//P6口状态变化唤醒使能";
        l[34] = L"\tINTE0=0x00;\t\t\t//中断使能";
        l[35] = L"\tINTE1=0x07;\t\t\t//周期及占空比中断";
        l[36] = L"\tINTF0=0x00;\t\t\t//清中断标志位";
        l[37] = L"\tINTF1=0x00;";
        l[91] = L"\t\tTC0C\t+= 0x" + tc0c + L";\t\t\t//1/2 * 8 * (256-6) = 1000us\t公式：1/IRC频率 * 预分频 * （256-初值）";
        return l;
    }

    // The assembler program's lines as the edit shows them (131).
    std::vector<std::wstring> AsmLines() const {
        // tc0c again appears both in the TC0 interrupt's reload and in file_init. The PWM
        // registers come in another order than the page listing: period low before high, and duty
        // low before high.
        std::vector<std::wstring> l = {
            L"\t\tinclude \"QL5P2363.ASH\"", L"\t\tinclude \"QV_2363Define.h\"", L"", L"", L"\t\torg\t\t0x00",
            L"\t\tjmp\t\tfile_start\t\t\t//程序入口地址", L"\t\torg\t\t0x08\t\t\t", L"\t\tjmp\t\tfile_Interrupt\t\t//中断入口地址", L"", L"",
            L"//中断函数", L"file_Interrupt:", L"\t\tdi", L"\t\tjbtc\t\tTC2IF", L"\t\tjmp\t\tfile_intPWM2", L"\t\tjbtc\t\tTC1IF",
            L"\t\tjmp\t\tfile_intPWM1", L"\t\tjbtc\t\tDT1IF", L"\t\tjmp\t\tfile_intDT1", L"\t\tjbts\t\tTC0IF",
            L"\t\tjmp\t\tfile_Interrupt_ret", L"//---------TC0定时中断------------", L"file_intTC0:\t",
            L"\t\tmov\t\ta,@0x0e\t\t\t;bit0:TCIF清零", L"\t\tmov\t\tINTF0,a", L"\t\tmov\t\t\ta,@0x" + tc0c + L"\t\t//定时器赋初值 ",
            L"\t\tadd\t\ttc0c,a \t", L"\t\tjmp\t\tfile_Interrupt_ret\t ", L"//---------PWM周期中断------------\t\t\t",
            L"file_intPWM1:", L"\t\tmov\t\ta,@0xfe\t\t\t;bit0:TC1IF清零", L"\t\tmov\t\tINTF1,a \t\t", L"\t\tjmp\t\tfile_Interrupt_ret",
            L"file_intPWM2:", L"\t\tmov\t\ta,@0xfd\t\t\t;bit1:TC2IF清零", L"\t\tmov\t\tINTF1,a", L"\t\tjmp\t\tfile_Interrupt_ret",
            L";---------PWM1占空比中断------------ ", L"file_intDT1:", L"\t\tmov\t\ta,@0xfb\t\t\t;bit2:DT1IF清零",
            L"\t\tmov\t\tINTF1,a ", L"\t\tjmp\t\tfile_Interrupt_ret", L"file_Interrupt_ret:",
            L"\t\tmov\t\ta,@0x01\t\t\t;清掉没用到的中断标志位", L"\t\tmov\t\tintf0,a", L"\t\tmov\t\ta,@0x07", L"\t\tmov\t\tintf1,a\t\t",
            L"\t\treti", L"//初始化函数", L"file_init:", L"\t\tmov\t\ta,@0x" + tc0c, L"\t\tmov\t\ttc0c,a",
            L"\t\tmov\t\ta,@0x" + tc0con, L"\t\tmov\t\ttc0con,a\t\t;预分频器分配给TC0，bit5为0时P62才能做普通IO口", L"",
            L"\t\tmov\t\tA,@0x" + port5, L"\t\tmov\t\tPORT5,A\t\t\t//数据寄存器设置",
            L"\t\tmov\t\tA,@0x" + port6, L"\t\tmov\t\tPORT6,A\t\t\t//数据寄存器设置",
            L"\t\tmov\t\tA,@0x" + p5ph + L"\t\t\t;bit5~bit0对应P55~P50\t", L"\t\tmov\t\tP5PH,A\t\t\t//上拉寄存器，1：使能；0：禁止",
            L"\t\tmov\t\tA,@0x" + p5pd + L"\t\t\t;bit5~bit0对应P55~P50\t", L"\t\tmov\t\tP5PD,A\t\t\t//下拉寄存器，1：使能；0：禁止",
            L"\t\tmov\t\tA,@0x" + p6ph + L"\t\t\t;bit7~bit0对应P67~P60\t", L"\t\tmov\t\tP6PH,A\t\t\t//上拉寄存器，1：使能；0：禁止",
            L"\t\tmov\t\tA,@0x" + p6pd + L"\t\t\t;bit7~bit0对应P67~P60\t", L"\t\tmov\t\tP6PD,A\t\t\t//下拉寄存器，1：使能；0：禁止",
            L"", L"\t\tmov\t\ta,@0x00\t\t\t;bit7:看门狗使能位，1使能",
            L"\t\tmov\t\twdtcon,a\t\t;bit6:P60功能控制位，0:普通IO口, 1:外部中断口",
            L"\t\tmov\t\ta,@0x01\t\t\t;中断使能控制寄存器0，1使能Tc0中断", L"\t\tmov\t\tinte0,a",
            L"\t\tmov\t\ta,@0x07\t\t\t;使能周期、占空比中断，根据需要选择", L"\t\tmov\t\tinte1,a\t", L"\t\tclr\t\tINTF0",
            L"\t\tclr\t\tINTF1\t\t\t;中断标志寄存器", L"\t\tret\t ", L"file_pwmSet13:", L"\t\tMOV\t\tA,@0x00",
            L"\t\tMOV\t\tPWMCON,A\t\t;bit7:pwm1与pwm2级联为20bit-pwm\t 1:使能"};
        // pair appends the value load and then the register store with its comment, once for each
        // PWM register below.
        auto pair = [&l](const std::wstring& v, const wchar_t* reg, const wchar_t* comment) {
            l.push_back(L"\t\tMOV\t\tA,@0x" + v);
            l.push_back(L"\t\tMOV\t\t" + std::wstring(reg) + L",A\t\t;" + comment);
        };
        pair(tc1con, L"TC1CON", L"使能PWM1/3,共周期");
        pair(tc1prdl, L"TC1PRDL", L"PWM1/3周期低8位");
        pair(tc1prdth, L"TC1PRDTH", L"PWM1/3周期及pwm1占空比高2位");
        pair(pwm1dtl, L"PWM1DTL", L"pwm1占空比低8位");
        pair(pwm3dtl, L"PWM3DTL", L"pwm3占空比低8位");
        pair(pwm3dth, L"PWM3DTH", L"pwm3占空比高2位");
        l.push_back(L"file_pwmSet24:");
        pair(tc2con, L"TC2CON", L"使能PWM2/4,共周期");
        pair(tc2prdl, L"TC2PRDL", L"PWM2/4周期低8位");
        pair(tc2prdth, L"TC2PRDTH", L"PWM2/4周期及pwm2占空比高2位");
        pair(pwm2dtl, L"PWM2DTL", L"pwm2占空比低8位");
        pair(pwm4dtl, L"PWM4DTL", L"pwm4占空比低8位");
        pair(pwm4dth, L"PWM4DTH", L"pwm4占空比高2位");
        l.insert(l.end(), {L"\t\tret", L"AD_Init:", L"\t\tMOV\t\tA,@0x" + p5ade, L"\t\tMOV\t\tP5ADE,A\t\t\t//P5AD通道设置",
                           L"\t\tMOV\t\tA,@0x" + p6ade, L"\t\tMOV\t\tP6ADE,A\t\t\t//P6AD通道设置",
                           L"\t\tMOV\t\tA,@0x" + adis, L"\t\tMOV\t\tADIS,A\t\t\t//通道设置",
                           L"\t\tMOV\t\tA,@0x" + adcon0, L"\t\tMOV\t\tADCON0,A\t\t//AD参数设置",
                           L"\t\tMOV\t\tA,@0x40", L"\t\tMOV\t\tADCON1,A\t\t//AD使能", L"\t\tret", L"// 初始化程序 ", L"file_start: ",
                           L"    \t\tM2363CLRRAMBANK\t\t\t\t//上电复位,清RAM", L"     \t\tcall\t\tfile_init\t\t//控制寄存器初始化",
                           L"     \t\tcall\t\tfile_pwmSet13\t\t//其他初始化", L"     \t\tcall\t\tfile_pwmSet24\t\t//其他初始化",
                           L"     \t\tjmp\t\tmain  ", L"//主函数", L"main:", L"\t\tei   ", L"\t\tcwdt   ", L"\t\tnop   ",
                           L"\t\tjmp\t\tmain\t\t\t//进入主函数  "});
        return l;
    }
    std::vector<std::wstring> AsmFileLines() const {
        // The file form replaces the entry at index 124 with a tab-indented jmp main.
        std::vector<std::wstring> l = AsmLines();
        l[124] = L"\t\t\tjmp\t\tmain  ";
        return l;
    }
};

}  // namespace

// The size checks pin the fixed indices that the file forms replace. Showing the complete page
// builds the edit text (CRLF) and g_strDemo2363FileText (LF); the C forms end with a line break
// and the assembler forms do not.
TEST_F(QL5P2363PagesTest, CompleteProgramsAtStartReadTheStartImages) {
    auto& demo = tab.m_ql5p2363Demo;
    const Program2363 expected;
    ASSERT_EQ(expected.CLines().size(), 110u);
    ASSERT_EQ(expected.AsmLines().size(), 131u);
    ShowPage(1, kQL5P2363, kComplete);
    EXPECT_EQ(demo.GetText(), Join(expected.CLines(), L"\r\n") + L"\r\n");
    EXPECT_EQ(g_strDemo2363FileText, Join(expected.CFileLines(), L"\n") + L"\n");
    EXPECT_EQ(g_b2363DemoLangC, 1);

    ShowPage(0, kQL5P2363, kComplete);
    EXPECT_EQ(demo.GetText(), Join(expected.AsmLines(), L"\r\n"));
    EXPECT_EQ(g_strDemo2363FileText, Join(expected.AsmFileLines(), L"\n"));
    EXPECT_EQ(g_b2363DemoLangC, 0);
}

// Settings made on the IO, AD, TCC and PWM pages all reach the complete programs. TC0C comes in
// through the TCC page's generation, and the PWM registers through 确认 (1004).
TEST_F(QL5P2363PagesTest, CompleteProgramsFollowThePages) {
    Click(tab.m_ql5p2363Io, P50In);
    Click(tab.m_ql5p2363Io, P50Up);
    Click(tab.m_ql5p2363Io, P61High);
    Show(kAd);
    Click(tab.m_ql5p2363Ad, 1018);      // AD6/P60
    Choose(tab.m_ql5p2363Ad, 1086, 3);    // 2V
    Choose(tab.m_ql5p2363Ad, 1087, 1);    // Fosc/4
    Show(kTcc);
    Choose(tab.m_ql5p2363Tcc, 1086, 0);   // 8M
    Choose(tab.m_ql5p2363Tcc, 1087, 2);   // 8clock
    TypeAndLeave(tab.m_ql5p2363Tcc, 1097, L"1000");
    Click(tab.m_ql5p2363Tcc, 1014);     // TC2 on
    GenerateAsmOn(kTcc);                  // takes TC0C from the field
    Show(kPwm);
    Click(tab.m_ql5p2363Pwm, kPwm1P52);
    Click(tab.m_ql5p2363Pwm, kIpwm1P64);
    Type(tab.m_ql5p2363Pwm, 1084, L"1000");
    Type(tab.m_ql5p2363Pwm, 1092, L"4");
    Type(tab.m_ql5p2363Pwm, 1094, L"500");
    Type(tab.m_ql5p2363Pwm, 1095, L"300");
    Click(tab.m_ql5p2363Pwm, 1004);     // 确认

    // TC2CON 0x81 joins the TCC page's TC2 on bit with the PWM page's default prescaler code 1.
    // The TC1 values repeat the split traced in PwmPageGeneratesTheSplitFields.
    Program2363 expected;
    expected.tc0con = L"01";
    expected.tc0c = L"FA";
    expected.port6 = L"02";
    expected.p5con = L"01";
    expected.p5ph = L"3E";
    expected.p6ade = L"01";
    expected.adis = L"60";
    expected.adcon0 = L"43";
    expected.tc1con = L"1A";
    expected.tc1prdth = L"C4";
    expected.tc1prdl = L"E8";
    expected.pwm1dtl = L"F4";
    expected.pwm3dth = L"01";
    expected.pwm3dtl = L"2C";
    expected.tc2con = L"81";
    expected.pwmis = L"03";

    ShowPage(0, kQL5P2363, kComplete);
    EXPECT_EQ(tab.m_ql5p2363Demo.GetText(), Join(expected.AsmLines(), L"\r\n"));
    EXPECT_EQ(g_strDemo2363FileText, Join(expected.AsmFileLines(), L"\n"));
    ShowPage(1, kQL5P2363, kComplete);
    EXPECT_EQ(tab.m_ql5p2363Demo.GetText(), Join(expected.CLines(), L"\r\n") + L"\r\n");
    EXPECT_EQ(g_strDemo2363FileText, Join(expected.CFileLines(), L"\n") + L"\n");
}

// The save offers the folder of the language shown last under 程序生成. It copies that whole folder,
// readme included, to the chosen path and reports success once.
TEST_F(QL5P2363PagesTest, CompleteProgramDownloadsTheFolderOfTheLanguageGeneratedLast) {
    TempWorkingFolder folder;
    // Each folder gets a readme holding its own name, so the test can tell which folder the save
    // copied.
    for (const char* name : {"QL5P2363_C", "QL5P2363_ASM"}) {
        std::filesystem::create_directories(std::filesystem::path("程序生成") / name);
        std::ofstream(std::filesystem::path("程序生成") / name / "readme.txt") << name;
    }
    const Program2363 expected;
    ShowPage(1, kQL5P2363, kComplete);
    seams::AnswerNextSaveDialog((folder.Path() / "c_project").wstring());
    ClickTab(kSave);
    ASSERT_EQ(seams::SaveDialogsShown().size(), 1u);
    EXPECT_EQ(seams::SaveDialogsShown()[0].defaultName, L"QL5P2363_C");
    // The saved C file is CP936-encoded with CRLF endings and ends with a line break.
    const std::string cFile = EncodeCp936(Join(expected.CFileLines(), L"\r\n") + L"\r\n");
    EXPECT_EQ(ReadFileBytes(std::filesystem::path("程序生成") / "QL5P2363_C" / "QL5P2363_C.c"), cFile);
    // These relative paths resolve inside the temporary working folder, where c_project was
    // chosen.
    EXPECT_EQ(ReadFileBytes("c_project/QL5P2363_C.c"), cFile);
    EXPECT_EQ(ReadFileBytes("c_project/readme.txt"), "QL5P2363_C");
    ASSERT_EQ(seams::MessageBoxesShown().size(), 1u);
    EXPECT_EQ(seams::MessageBoxesShown()[0].text, L"下载成功！");
    EXPECT_EQ(seams::MessageBoxesShown()[0].caption, L"Tip");

    // An assembler generation switches the download to the assembler folder.
    ShowPage(0, kQL5P2363, kComplete);
    // The dialog now proposes the assembler folder. Cancelling it adds no message box, and the
    // assembler file sits in its own folder.
    seams::CancelNextSaveDialog();
    ClickTab(kSave);
    EXPECT_EQ(seams::SaveDialogsShown().at(1).defaultName, L"QL5P2363_ASM");
    EXPECT_EQ(ReadFileBytes(std::filesystem::path("程序生成") / "QL5P2363_ASM" / "QL5P2363_ASM.asm"),
              EncodeCp936(Join(expected.AsmFileLines(), L"\r\n")));
    EXPECT_EQ(seams::MessageBoxesShown().size(), 1u);
}
