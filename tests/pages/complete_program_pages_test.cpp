// The complete-program pages of QL5E216E, QL5P4724/QL5P4738 and QL5P4741
// driven through the program-generation tab: each image of the chip's pages
// reaches its own line, the language follows the last generation, and the
// download writes the main file and copies the template folder.

#include <filesystem>

#include "complete_program_goldens.h"
#include "generation_tab_fixture.h"
#include "ql5e216e_demo.h"
#include "ql5e216e_io.h"
#include "ql5e216e_pwm.h"
#include "ql5e216e_tcc.h"
#include "ql5p4724_demo.h"
#include "ql5p4724_io.h"
#include "ql5p4724_pwm.h"
#include "ql5p4724_tcc.h"
#include "ql5p4741_demo.h"
#include "ql5p4741_io.h"
#include "ql5p4741_pwm.h"
#include "ql5p4741_tcc.h"
#include "temp_folder.h"
#include "text.h"

namespace fs = std::filesystem;
using golden::Fill;
using golden::kReloadComment;
using golden::LfEnds;

namespace {

// Every image a different value, so that an image read into the wrong line shows.
void SetQL5E216EImages() {
    g_n216EPort6 = 0x11;
    g_n216EP6con = 0x22;
    g_n216EP6ph = 0x33;
    g_n216EP6pd = 0x44;
    g_n216ETc0con = 0x85;
    g_n216ETc0c = 0x106;
    g_n216ETc1con = 0x97;
    g_n216ETc1prd = 0x98;
    g_n216EPwm1dt = 0x09;
    g_n216EPwm2dt = 0xAA;
    g_n216EPwm3dt = 0xBB;
}
const golden::Digits kQL5E216EDigits = {
    {L"Port6", L"11"}, {L"P6con", L"22"}, {L"P6ph", L"33"}, {L"P6pd", L"44"}, {L"Tc0con", L"85"}, {L"Tc0c", L"06"},
    {L"Tc1con", L"97"}, {L"Tc1prd", L"98"}, {L"Pwm1dt", L"09"}, {L"Pwm2dt", L"AA"}, {L"Pwm3dt", L"BB"}};

void SetQL5P4724Images() {
    g_n4724Contw = 0x01;
    g_n4724Tcc = 0x12;
    g_n4724Port6 = 0x23;
    g_n4724P6cr = 0x34;
    g_n4724Phcr = 0x45;
    g_n4724Pdcr0 = 0x56;
    g_n4724Pdcr1 = 0x67;
    g_n4724Pwmcon = 0x78;
    g_n4724Period = 0x189;
    g_n4724Duty = 0x9A;
    g_n4724Prdch = 0xAB;
}
const golden::Digits kQL5P4724Digits = {
    {L"Contw", L"01"}, {L"Tcc", L"12"}, {L"Port6", L"23"}, {L"P6cr", L"34"}, {L"Phcr", L"45"}, {L"Pdcr0", L"56"},
    {L"Pdcr1", L"67"}, {L"Pwmcon", L"78"}, {L"Period", L"89"}, {L"Duty", L"9A"}, {L"Prdch", L"AB"}};

void SetQL5P4741Images() {
    g_n4741Port6 = 0x10;
    g_n4741P6con = 0x21;
    g_n4741P6ph = 0x32;
    g_n4741P6pd = 0x43;
    g_n4741Tc1con = 0x54;
    g_n4741Tc1prdl = 0x65;
    g_n4741Pwmdtl = 0x76;
    g_n4741Tc1prdth = 0x87;
    g_n4741Contw = 0x3A;
    g_n4741Tc0c = 0xC9;
}
const golden::Digits kQL5P4741Digits = {
    {L"Port6", L"10"}, {L"P6con", L"21"}, {L"P6ph", L"32"}, {L"P6pd", L"43"}, {L"Tc1con", L"54"},
    {L"Tc1prdl", L"65"}, {L"Pwmdtl", L"76"}, {L"Tc1prdth", L"87"}, {L"Contw", L"3A"}, {L"Tc0c", L"C9"}};

}  // namespace

TEST_F(GenerationTabTest, CompleteProgramTemplatesHoldEveryIdThePagesUse) {
    for (const ConfigurationPage* page :
         std::vector<const ConfigurationPage*>{&tab.m_ql5e216eDemo, &tab.m_ql5p4724Demo, &tab.m_ql5p4741Demo})
        EXPECT_EQ(seams::MissingControlIds(*page), std::vector<int>{}) << page->GetTemplateId();
}

// Straight after start-up the programs print what the IO, TCC and PWM pages
// leave: all pins output low without pulls, the TCC images' start values, and
// 0 where only a page's generator stores.
TEST_F(GenerationTabTest, CompleteProgramsAfterStartUp) {
    ShowPage(0, kQL5E216E, kComplete);
    EXPECT_EQ(tab.m_ql5e216eDemo.GetText(),
              Fill(golden::kQL5E216EAssembler,
                   {{L"Port6", L"00"}, {L"P6con", L"C0"}, {L"P6ph", L"FF"}, {L"P6pd", L"FF"}, {L"Tc0con", L"0F"},
                    {L"Tc0c", L"00"}, {L"Tc1con", L"00"}, {L"Tc1prd", L"00"}, {L"Pwm1dt", L"00"},
                    {L"Pwm2dt", L"00"}, {L"Pwm3dt", L"00"}}));

    ShowPage(1, kQL5P4741, kComplete);
    std::wstring c = Fill(golden::kQL5P4741CFile,
                          {{L"Port6", L"00"}, {L"P6con", L"00"}, {L"P6ph", L"FF"}, {L"P6pd", L"FF"},
                           {L"Tc1con", L"00"}, {L"Tc1prdl", L"00"}, {L"Pwmdtl", L"00"}, {L"Tc1prdth", L"00"},
                           {L"Contw", L"3F"}, {L"Tc0c", L"00"}});
    c.replace(c.find(L";\t\t\t\t" + kReloadComment), 5, L";\t\t\t");  // the edit's reload line
    EXPECT_EQ(tab.m_ql5p4741Demo.GetText(), c);

    // The QL5P4724 PWM page switches its PWM on at start-up.
    ShowPage(0, kQL5P4724, kComplete);
    EXPECT_EQ(tab.m_ql5p4724Demo.GetText(),
              Fill(golden::kQL5P4724Assembler,
                   {{L"Contw", L"00"}, {L"Tcc", L"00"}, {L"Port6", L"00"}, {L"P6cr", L"00"}, {L"Phcr", L"3F"},
                    {L"Pdcr0", L"30"}, {L"Pdcr1", L"F0"}, {L"Pwmcon", L"08"}, {L"Period", L"00"},
                    {L"Duty", L"00"}, {L"Prdch", L"00"}}));
}

TEST_F(GenerationTabTest, QL5E216ECompleteProgramPrintsEachImageOfThePages) {
    SetQL5E216EImages();
    ShowPage(1, kQL5E216E, kComplete);  // generates at once
    EXPECT_EQ(ShownPages(), (std::vector<ConfigurationPage*>{&tab.m_ql5e216eDemo}));
    const std::wstring c = Fill(golden::kQL5E216EC, kQL5E216EDigits);
    EXPECT_EQ(tab.m_ql5e216eDemo.GetText(), c);
    // The file text keeps its own reload line (four tabs before the comment).
    std::wstring file = c;
    file.replace(file.find(L";\t\t\t" + kReloadComment), 4, L";\t\t\t\t");
    EXPECT_EQ(g_strDemo216EFileText, LfEnds(file));
    EXPECT_EQ(g_bDemo216ELangC, 1);

    // A second generation replaces the program and the recorded language
    // (choosing a language refills the chip list).
    ShowPage(0, kQL5E216E, kComplete);
    EXPECT_EQ(tab.m_ql5e216eDemo.GetText(), Fill(golden::kQL5E216EAssembler, kQL5E216EDigits));
    EXPECT_EQ(g_bDemo216ELangC, 0);
}

TEST_F(GenerationTabTest, QL5P4741CompleteProgramPrintsEachImageOfThePages) {
    SetQL5P4741Images();
    ShowPage(0, kQL5P4741, kComplete);
    EXPECT_EQ(ShownPages(), (std::vector<ConfigurationPage*>{&tab.m_ql5p4741Demo}));
    EXPECT_EQ(tab.m_ql5p4741Demo.GetText(), Fill(golden::kQL5P4741Assembler, kQL5P4741Digits));
    EXPECT_EQ(g_strDemo4741FileText, LfEnds(Fill(golden::kQL5P4741Assembler, kQL5P4741Digits)));
    EXPECT_EQ(g_bDemo4741LangC, 0);
}

// Both models share the page; the chip chosen chooses the include lines and
// the RAM-clearing macro.
TEST_F(GenerationTabTest, QL5P4724AndQL5P4738CompleteProgramFollowTheChosenChip) {
    SetQL5P4724Images();
    ShowPage(0, kQL5P4738, kComplete);
    EXPECT_EQ(ShownPages(), (std::vector<ConfigurationPage*>{&tab.m_ql5p4724Demo}));
    std::wstring asm4738 = Fill(golden::kQL5P4724Assembler, kQL5P4724Digits);
    asm4738.replace(asm4738.find(L"\t\tinclude \"QL5P4724.ASH\""), 24, L"\t\tinclude\t\"QL5P4738.ASH\"");
    asm4738.replace(asm4738.find(L"\t\tinclude \"QV_Define.h\""), 23, L"\t\tinclude\t\"QV_Define.h\"");
    asm4738.replace(asm4738.find(L"M4724CLRRAMBANK"), 15, L"M4738CLRRAMBANK");
    EXPECT_EQ(tab.m_ql5p4724Demo.GetText(), asm4738);

    ShowPage(1, kQL5P4724, kComplete);
    const std::wstring c4724 = Fill(golden::kQL5P4724C, kQL5P4724Digits);
    EXPECT_EQ(tab.m_ql5p4724Demo.GetText(), c4724);
}

// The text follows the last generation, the folder the chip chosen at the
// download: a QL5P4724 program downloaded while QL5P4738 is chosen goes, as
// it is, into the QL5P4738 folder.
TEST_F(GenerationTabTest, QL5P4724DownloadTakesTheFolderOfTheChipChosenNow) {
    TempWorkingFolder folder;
    fs::create_directories(fs::path("程序生成") / "QL5P4738_C");
    SetQL5P4724Images();
    ShowPage(1, kQL5P4724, kComplete);
    std::wstring file = Fill(golden::kQL5P4724C, kQL5P4724Digits);
    file.replace(file.find(L";\t\t\t" + kReloadComment), 4, L";\t\t\t\t");

    ChooseChip(kQL5P4738);
    seams::CancelNextSaveDialog();
    tab.m_ql5p4724Demo.OnSaveAs();
    ASSERT_EQ(seams::SaveDialogsShown().size(), 1u);
    EXPECT_EQ(seams::SaveDialogsShown()[0].defaultName, L"QL5P4738_C");
    // Written before the dialog, and kept although the user cancelled.
    EXPECT_EQ(ReadFileBytes("程序生成/QL5P4738_C/QL5P4738_C.c"), EncodeCp936(file));
    EXPECT_TRUE(seams::MessageBoxesShown().empty());

    // Another model: the page has no folder for it.
    ChooseChip(kQL5E216E);
    tab.m_ql5p4724Demo.OnSaveAs();
    EXPECT_EQ(seams::SaveDialogsShown().size(), 1u);
}

// The download writes the file text as the main file of the template folder
// (code page 936, one CR LF per line end) and copies the whole folder.
TEST_F(GenerationTabTest, QL5P4741DownloadWritesTheMainFileAndCopiesTheFolder) {
    TempWorkingFolder folder;
    folder.Write(L"程序生成/QL5P4741_C/QL5P4741.h", "chip header");
    folder.Write(L"程序生成/QL5P4741_C/QL5P4741_C.c", "old program");
    SetQL5P4741Images();
    ShowPage(1, kQL5P4741, kComplete);

    seams::AnswerNextSaveDialog((folder.Path() / "project").wstring());
    ClickTab(kSave);

    ASSERT_EQ(seams::SaveDialogsShown().size(), 1u);
    EXPECT_EQ(seams::SaveDialogsShown()[0].defaultName, L"QL5P4741_C");
    EXPECT_EQ(seams::SaveDialogsShown()[0].defaultExtension, L"");
    // The file text with CR LF at every line end, "old program" replaced.
    const std::string bytes = ReadFileBytes("程序生成/QL5P4741_C/QL5P4741_C.c");
    EXPECT_EQ(bytes, EncodeCp936(Fill(golden::kQL5P4741CFile, kQL5P4741Digits)));
    // "初始化" in code page 936, and no LF without its CR.
    EXPECT_NE(bytes.find("\xB3\xF5\xCA\xBC\xBB\xAF"), std::string::npos);
    for (size_t at = bytes.find('\n'); at != std::string::npos; at = bytes.find('\n', at + 1))
        ASSERT_EQ(bytes[at - 1], '\r') << "at byte " << at;

    EXPECT_EQ(ReadFileBytes(folder.Path() / "project" / "QL5P4741_C.c"), bytes);
    EXPECT_EQ(ReadFileBytes(folder.Path() / "project" / "QL5P4741.h"), "chip header");
    ASSERT_EQ(seams::MessageBoxesShown().size(), 1u);
    EXPECT_EQ(seams::MessageBoxesShown()[0].text, L"下载成功！");
    EXPECT_EQ(seams::MessageBoxesShown()[0].caption, L"Tip");
}
