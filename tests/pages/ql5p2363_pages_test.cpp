#include <filesystem>
#include <fstream>

#include "calculator.h"
#include "generation_tab_fixture.h"
#include "temp_folder.h"
#include "text.h"

namespace {

std::wstring Join(const std::vector<std::wstring>& lines, const std::wstring& end) {
    std::wstring text;
    for (size_t i = 0; i < lines.size(); ++i) text += (i ? end : L"") + lines[i];
    return text;
}

std::wstring Lines(const std::vector<std::wstring>& lines) { return Join(lines, L"\r\n"); }

}  // namespace

class QL5P2363PagesTest : public GenerationTabTest {
protected:
    void SetUp() override {
        GenerationTabTest::SetUp();
        ChooseChip(kQL5P2363);
    }
    void GenerateC() {
        ChooseLanguage(1);
        ChooseChip(kQL5P2363);
        ClickTab(kGenerate);
    }
    void GenerateAsm() {
        ChooseLanguage(0);
        ChooseChip(kQL5P2363);
        ClickTab(kGenerate);
    }
    // Shows a page of the chip (after a language change the IO page shows).
    void Show(int pageButton) { ClickTab(pageButton); }
    void GenerateCOn(int pageButton) {
        ChooseLanguage(1);
        ChooseChip(kQL5P2363);
        Show(pageButton);
        ClickTab(kGenerate);
    }
    void GenerateAsmOn(int pageButton) {
        ChooseLanguage(0);
        ChooseChip(kQL5P2363);
        Show(pageButton);
        ClickTab(kGenerate);
    }
    void ClickOn(ConfigurationPage& page, int id) { seams::Click(page.GetDlgItem(id)); }
    bool Checked(ConfigurationPage& page, int id) { return page.IsDlgButtonChecked(id) == BST_CHECKED; }
    bool Shown(ConfigurationPage& page, int id) { return page.GetDlgItem(id).HasVisibleStyle(); }
    void Type(ConfigurationPage& page, int id, const std::wstring& text) { seams::TypeText(page.GetDlgItem(id), text); }
    void TypeAndLeave(ConfigurationPage& page, int id, const std::wstring& text) {
        Type(page, id, text);
        seams::MoveFocusTo(page.GetTextEdit());
    }
    void Choose(ConfigurationPage& page, int comboId, int index) {
        seams::ChooseComboItem(ComboBox(page.GetDlgItem(comboId).GetSafeHwnd()), index);
    }
    std::wstring Field(ConfigurationPage& page, int id) { return page.GetDlgItemText(id); }
    std::wstring ProposedName() {
        seams::CancelNextSaveDialog();
        ClickTab(kSave);
        return seams::SaveDialogsShown().back().defaultName;
    }
};

TEST_F(QL5P2363PagesTest, TemplatesHoldEveryControlThePagesUse) {
    for (ConfigurationPage* page : std::initializer_list<ConfigurationPage*>{
             &tab.m_ql5p2363Io, &tab.m_ql5p2363Ad, &tab.m_ql5p2363Pwm, &tab.m_ql5p2363Tcc, &tab.m_ql5p2363Demo})
        EXPECT_EQ(seams::MissingControlIds(*page), std::vector<int>{}) << page->GetTemplateId();
}

// ---- AD page ----

namespace {

std::wstring AdC(const wchar_t* p5ade, const wchar_t* p6ade, const wchar_t* adis, const wchar_t* adcon0) {
    return Lines({L"void AD_Init(){", L"\tP5ADE = 0x" + std::wstring(p5ade) + L";\t//P5AD通道设置",
                  L"\tP6ADE = 0x" + std::wstring(p6ade) + L";\t//P6AD通道设置",
                  L"\tADIS = 0x" + std::wstring(adis) + L";\t//通道设置",
                  L"\tADCON0 = 0x" + std::wstring(adcon0) + L";\t//AD参数设置", L"\tADCON1 = 0x40;\t//AD参数设置", L"}"});
}

}  // namespace

TEST_F(QL5P2363PagesTest, AdPageGeneratesChannelReferenceAndClock) {
    auto& ad = tab.m_ql5p2363Ad;
    EXPECT_EQ(ProposedName(), L"QL5P2363IO_Init.asm");
    GenerateCOn(kAd);
    EXPECT_EQ(ad.GetText(), AdC(L"00", L"00", L"00", L"00"));
    GenerateAsmOn(kAd);
    EXPECT_EQ(ad.GetText(), Lines({L"AD_Init:", L"\tMOV\tA,@0x00", L"\tMOV\tP5ADE,A\t\t//P5AD通道设置", L"\tMOV\tA,@0x00",
                                   L"\tMOV\tP6ADE,A\t\t//P6AD通道设置", L"\tMOV\tA,@0x00", L"\tMOV\tADIS,A\t\t//通道设置",
                                   L"\tMOV\tA,@0x00", L"\tMOV\tADCON0,A\t//AD参数设置", L"\tMOV\tA,@0x40",
                                   L"\tMOV\tADCON1,A\t//AD参数设置"}));
    EXPECT_EQ(ProposedName(), L"QL5P2363AD_Init.asm");

    ClickOn(ad, 1015);  // AD3/P53
    ClickOn(ad, 1018);  // AD6/P60
    Choose(ad, 1086, 3);  // 2V
    Choose(ad, 1087, 1);  // Fosc/4
    GenerateCOn(kAd);
    EXPECT_EQ(ad.GetText(), AdC(L"00", L"01", L"60", L"43"));
    EXPECT_EQ(ProposedName(), L"QL5P2363AD_Init.c");

    ClickOn(ad, 1017);  // AD5/P55
    EXPECT_EQ(g_n2363P5ade, 0x20);
    EXPECT_EQ(g_n2363P6ade, 0);
    EXPECT_EQ(g_n2363Adis, 0x50);
    ClickOn(ad, 1026);  // AD14
    EXPECT_EQ(g_n2363P5ade, 0);
    EXPECT_EQ(g_n2363Adis, 0xE0);

    Choose(ad, 1086, 4);  // 1.5V
    Choose(ad, 1087, 3);  // Fosc/1
    EXPECT_EQ(g_n2363Adcon0, 0xC4);
    Choose(ad, 1086, 2);  // 3V
    EXPECT_EQ(g_n2363Adcon0, 0xC2);
    Choose(ad, 1087, 2);  // Fosc/64
    EXPECT_EQ(g_n2363Adcon0, 0x82);
}

// ---- TCC page ----

namespace {

struct TccValues {
    std::wstring tc0con = L"00", tc0c = L"00", tc1con = L"00", tc1ch = L"00", tc1cl = L"00", tc2con = L"00",
                 tc2ch = L"00", tc2cl = L"00";
};

std::wstring TccC(const TccValues& v) {
    return Lines({L"void TCC_Init(){", L"\tTC0CON=0x" + v.tc0con + L";\t\t\t//TCC分频", L"\tTC0C=0x" + v.tc0c + L";\t\t\t//TCC的值",
                  L"\tTC1CON=0x" + v.tc1con + L";\t\t\t//TC1使能、分频", L"\tTC1CH=0x" + v.tc1ch + L";\t\t\t//TC1高位值",
                  L"\tTC1CL=0x" + v.tc1cl + L";\t\t\t//TC1低位值", L"\tTC2CON=0x" + v.tc2con + L";\t\t\t//TC2使能、分频",
                  L"\tTC2CH=0x" + v.tc2ch + L";\t\t\t//TC2高位值", L"\tTC2CL=0x" + v.tc2cl + L";\t\t\t//TC2低位值", L"}"});
}

std::wstring TccAsm(const TccValues& v) {
    return Lines({L"//请输入和计算值，否则程序为默认值", L"TCC_Init:",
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

TEST_F(QL5P2363PagesTest, TccPageGeneratesItsImages) {
    auto& tcc = tab.m_ql5p2363Tcc;
    GenerateCOn(kTcc);
    EXPECT_EQ(tcc.GetText(), TccC({}));
    EXPECT_EQ(ProposedName(), L"QL5P2363TCC_Init.c");
    GenerateAsmOn(kTcc);
    EXPECT_EQ(tcc.GetText(), TccAsm({}));
    EXPECT_EQ(ProposedName(), L"QL5P2363TCC_Init.asm");

    ClickOn(tcc, 1013);  // TC1 on
    Choose(tcc, 1086, 0);  // 8M
    Choose(tcc, 1087, 2);  // 8clock
    TypeAndLeave(tcc, 1097, L"1000");
    Type(tcc, 1092, L"600");
    Type(tcc, 1094, L"8");
    Type(tcc, 1095, L"1023");
    Type(tcc, 1096, L"32");
    ClickOn(tcc, 1000);  // 确认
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
    for (const Case& c : cases) {
        Choose(tcc, 1086, c.clock);
        Choose(tcc, 1087, c.divider);
        TypeAndLeave(tcc, c.field, c.time);
        const bool tc0 = c.field == 1097;
        EXPECT_EQ(Field(tcc, tc0 ? 1091 : 1089), c.value) << c.time;
        EXPECT_EQ(Field(tcc, tc0 ? 1084 : 1090), c.prescaler) << c.time;
    }
    EXPECT_EQ(g_n2363Tc0con, 0);  // prescaler 2 of the second case
    // A count beyond the int range keeps the results.
    TypeAndLeave(tcc, 1011, L"2000000000");
    EXPECT_EQ(Field(tcc, 1089), L"0");
    EXPECT_EQ(Field(tcc, 1090), L"1");
}
