/*
 * Checks the first series' complete-program page for five chips, in C and assembler, against
 * golden files kept per language, chip and state with LF line ends. The tab tests generate through
 * ShowPage or page clicks and compare three things: the edit text, the file text in
 * g_strDemoFileText and the language flag g_bDemoLangC. One test calls FirstSeriesCProgram and
 * FirstSeriesAsmProgram directly on a fixed input. The download tests build template folders in a
 * temporary working folder and answer the save dialog. They then check the rewritten main file in
 * code page 936 with CR LF, the copied folder and the success message.
 */
#include "generation_tab_fixture.h"

#include <QString>

#include <filesystem>
#include <fstream>

#include "first_series_complete.h"
#include "first_series_programs.h"
#include "ql5p2157_io.h"
#include "ql5p2157_pwm.h"
#include "temp_folder.h"
#include "text.h"

namespace fs = std::filesystem;

namespace {

// Indexed by the chip constants, as in kModels[chip], so the order here must follow those
// constants from kQL5P4731 to kQL5P4736.
const wchar_t* const kModels[] = {L"QL5P4731", L"QL5P4732", L"QL5P2350", L"QL5P2157", L"QL5P4736"};

// Expected programs, one file per chip, language and state, with LF line ends.
std::wstring Golden(const std::wstring& language, int chip, const std::wstring& state) {
    // For example, language L"asm", the chip at index 1 and state L"changed" read
    // asm_QL5P4732_changed.txt.
    const fs::path file = fs::path(FIRST_SERIES_GOLDEN_DIR) /
                          ToPath(language + L"_" + kModels[chip] + L"_" + state + L".txt");
    const std::string bytes = ReadFileBytes(file);
    // An empty read is reported with the file path, so an absent golden shows by name and not only
    // as a text mismatch.
    EXPECT_FALSE(bytes.empty()) << file;
    // The goldens are decoded as UTF-8, which the Chinese comments in the programs depend on.
    return QString::fromUtf8(bytes.data(), static_cast<int>(bytes.size())).toStdWString();
}

std::wstring Replace(std::wstring text, const std::wstring& from, const std::wstring& to) {
    // The search resumes after the inserted text. With from "\n" and to "\r\n", this keeps the new
    // line end from being matched again; resuming at at + 1 would find the same "\n" forever.
    for (size_t at = text.find(from); at != std::wstring::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// The edit shows the file's lines with CR LF; the RAM-clear label of the
// assembler program has one tab more before its comment in the edit.
std::wstring EditTextOf(const std::wstring& fileText) {
    // Line ends are converted first because the label pattern includes its leading "\r\n", so it
    // only matches at the start of a line; there the label's two tabs become three.
    return Replace(Replace(fileText, L"\n", L"\r\n"), L"\r\nFiliCLRRAM:\t\t//", L"\r\nFiliCLRRAM:\t\t\t//");
}

int LineCount(const std::wstring& editText) {
    // One more than the CR LF pairs: "a\r\nb" counts 2, a text ending in CR LF also counts its
    // empty last line, and an empty text counts 1.
    int lines = 1;
    for (size_t at = editText.find(L"\r\n"); at != std::wstring::npos; at = editText.find(L"\r\n", at + 2)) ++lines;
    return lines;
}

// The page images after a set of changes on every page of the series.
FirstSeriesProgramInput ChangedInput(int chip) {
    // Only chip varies between calls, so every chip's "changed" golden comes from the same page
    // images.
    FirstSeriesProgramInput in;
    in.chip = chip;
    in.io3 = {0x05, 0x0A, 0x1F5, 0x0C, 0xFE, 0xBF, 0xF7};
    in.io2 = {0x10, 0x04, 0x02, 0x80, 0x01, 0x01, 0xFE, 0xEF, 0xF7, 0xEF, 0xFB, 0x04};
    in.tccPrescaleHex = L"3";
    in.tccValueHex = L"6";
    in.pwmCon = 0x58;
    // The leading spaces match the aligned period text that PwmPeriodRegisterText gives for 200,
    // L"  200".
    in.pwmPrd = L"  200";
    in.pwmPdc1 = L"100";
    in.pwmPdc2 = L"50";
    in.pwmPdc3 = L"0";
    const int con[5] = {0x2A, 0x40, 0x68, 0x0F, 0x00};
    // Each image is prdch, prdl, pdcl, and prdch packs the high bits of period and duty: 1000 with
    // 300 gives 0x31.
    const Pwm2157ChannelImage channels[5] = {{0x31, 1000, 300}, {0, 0, 0}, {0xFF, 4095, 4095}, {0x30, 5000, 10},
                                             {0x10, 256, 255}};
    for (int n = 0; n < 5; ++n) {
        in.pwm2157Con[n] = con[n];
        in.pwm2157Channel[n] = channels[n];
    }
    in.adcAdps = 0x20;
    // 0x8A is what FoldAdcCombos makes of adcvs 0xCF with reference and clock index 2.
    in.adcAdcvs = 0x8A;
    return in;
}

}  // namespace

class CompleteProgramTest : public GenerationTabTest {
protected:
    // Language 1 is C and 0 assembler, as the flag checks show; the returned text is the edit's,
    // with CR LF.
    std::wstring ShowCompleteProgram(int chip, int language) {
        ShowPage(language, chip, kComplete);
        return tab.m_dialog6.GetText();
    }
};

TEST_F(CompleteProgramTest, EveryChipAtStartInBothLanguages) {
    // Line counts of each chip's assembler edit, in kModels order, so a golden that gains or loses
    // lines together with the program is still caught.
    const int asmLines[] = {89, 93, 121, 136, 89};
    for (int chip = kQL5P4731; chip <= kQL5P4736; ++chip) {
        const std::wstring c = Golden(L"c", chip, L"start");
        EXPECT_EQ(ShowCompleteProgram(chip, 1), EditTextOf(c)) << chip;
        // The file text keeps the golden's LF ends while the edit shows CR LF; g_bDemoLangC
        // records the language generated last.
        EXPECT_EQ(g_strDemoFileText, c) << chip;
        EXPECT_EQ(g_bDemoLangC, 1);

        const std::wstring assembler = Golden(L"asm", chip, L"start");
        const std::wstring shown = ShowCompleteProgram(chip, 0);
        EXPECT_EQ(shown, EditTextOf(assembler)) << chip;
        EXPECT_EQ(g_strDemoFileText, assembler) << chip;
        EXPECT_EQ(LineCount(shown), asmLines[chip]) << chip;
        EXPECT_EQ(g_bDemoLangC, 0);
    }
}

// No fixture is used: the generators run as plain functions on ChangedInput, and each returns both
// the file text and the edit text.
TEST(FirstSeriesPrograms, EveryChipAfterPageChanges) {
    const int asmLines[] = {89, 93, 121, 136, 89};
    for (int chip = kQL5P4731; chip <= kQL5P4736; ++chip) {
        const FirstSeriesProgramInput in = ChangedInput(chip);
        const FirstSeriesProgramTexts c = FirstSeriesCProgram(in);
        const std::wstring cGolden = Golden(L"c", chip, L"changed");
        EXPECT_EQ(c.fileText, cGolden) << chip;
        EXPECT_EQ(c.editText, EditTextOf(cGolden)) << chip;

        const FirstSeriesProgramTexts assembler = FirstSeriesAsmProgram(in);
        const std::wstring asmGolden = Golden(L"asm", chip, L"changed");
        EXPECT_EQ(assembler.fileText, asmGolden) << chip;
        EXPECT_EQ(assembler.editText, EditTextOf(asmGolden)) << chip;
        EXPECT_EQ(LineCount(assembler.editText), asmLines[chip]) << chip;

        // Generating again gives the same texts.
        EXPECT_EQ(FirstSeriesCProgram(in).editText, c.editText);
        EXPECT_EQ(FirstSeriesAsmProgram(in).fileText, assembler.fileText);
    }
}

TEST_F(CompleteProgramTest, DownloadWritesTheMainFileInCp936AndCopiesTheFolder) {
    TempWorkingFolder folder;
    const fs::path templateFolder = ToPath(L"程序生成") / "QL5P2350_C";
    fs::create_directories(templateFolder / "lib");
    // The old main file has content, so the equality below shows it was replaced as a whole.
    std::ofstream(templateFolder / "QL5P2350_C.c") << "old main file that is longer than nothing";
    std::ofstream(templateFolder / "lib" / "QL5P2350.h") << "header";

    // Generating C for QL5P2350 is what names the template folder QL5P2350_C.
    ShowCompleteProgram(kQL5P2350, 1);
    // 工程 is not created beforehand, so the download has to create the destination folder.
    seams::AnswerNextSaveDialog(FromPath(folder.Path() / ToPath(L"工程")));
    ClickTab(kSave);

    const std::wstring program = Golden(L"c", kQL5P2350, L"start");
    const std::string expected = EncodeCp936(Replace(program, L"\n", L"\r\n"));
    // The main file is rewritten inside the template folder itself, and the copy below carries the
    // same bytes.
    EXPECT_EQ(ReadFileBytes(templateFolder / "QL5P2350_C.c"), expected);
    EXPECT_NE(expected.find("\xC7\xE5RAM"), std::string::npos);  // "清RAM" in code page 936
    EXPECT_EQ(ReadFileBytes(folder.Path() / ToPath(L"工程") / "QL5P2350_C.c"), expected);
    // The lib subfolder arrives too, so the copy goes through the whole tree.
    EXPECT_EQ(ReadFileBytes(folder.Path() / ToPath(L"工程") / "lib" / "QL5P2350.h"), "header");
    ASSERT_EQ(seams::SaveDialogsShown().size(), 1u);
    EXPECT_EQ(seams::SaveDialogsShown()[0].defaultName, L"QL5P2350_C");
    ASSERT_EQ(seams::MessageBoxesShown().size(), 1u);
    EXPECT_EQ(seams::MessageBoxesShown()[0].text, L"下载成功！");
    EXPECT_EQ(seams::MessageBoxesShown()[0].caption, L"Tip");
}

// Each template folder holds a readme naming itself, so the copied readme tells which folder the
// download took; the QL5P4732 names come from the chip the fixture starts with.
TEST_F(GenerationTabTest, CompleteProgramDownloadsTheFolderOfTheRecordedLanguage) {
    TempWorkingFolder folder;
    for (const char* name : {"QL5P4732_C", "QL5P4732_ASM"}) {
        fs::create_directories(fs::path("程序生成") / name);
        std::ofstream(fs::path("程序生成") / name / "readme.txt") << name;
    }
    ChooseLanguage(1);
    ClickTab(kComplete);
    EXPECT_EQ(ShownPages(), (std::vector<ConfigurationPage*>{&tab.m_dialog6}));
    EXPECT_EQ(g_nCurrentPage, kPageComplete);

    // The download follows the language generated last, not the list (a
    // language typed into the list chooses nothing).
    ChooseLanguage(0);
    ClickTab(kComplete);
    seams::TypeIntoCombo(tab.m_languageCombo, L"C");
    seams::AnswerNextSaveDialog((folder.Path() / "project").wstring());
    ClickTab(kSave);
    ASSERT_EQ(seams::SaveDialogsShown().size(), 1u);
    EXPECT_EQ(seams::SaveDialogsShown()[0].defaultName, L"QL5P4732_ASM");
    // The relative path resolves in the temporary working folder, the same place as folder.Path().
    EXPECT_EQ(ReadFileBytes("project/readme.txt"), "QL5P4732_ASM");
    EXPECT_EQ(ReadFileBytes("project/QL5P4732_ASM.asm"), EncodeCp936(Replace(Golden(L"asm", kQL5P4732, L"start"), L"\n", L"\r\n")));
    ASSERT_EQ(seams::MessageBoxesShown().size(), 1u);
    EXPECT_EQ(seams::MessageBoxesShown()[0].text, L"下载成功！");
    EXPECT_EQ(seams::MessageBoxesShown()[0].caption, L"Tip");
}

// The "pages" goldens hold the programs reached by this sequence: clicks on the IO page, a TCC
// time, PWM fields, Generate, then the complete tab.
TEST_F(CompleteProgramTest, Ql5p2157ProgramAfterClicksOnItsPages) {
    ChooseLanguage(1);
    ChooseChip(kQL5P2157);
    DIALOG2& io = tab.m_dialog2;
    // P54, P62 and P71 high, P62 open drain; P57, P60, P70, P64 and P63 inputs with a pull.
    for (int id : {1029, 1033, 1035, 1048, 1166, 1058, 1037, 1040, 1013, 1015, 1089, 1163, 1052, 1054})
        seams::Click(io.GetDlgItem(id));

    ClickTab(kTcc);
    // Focus moves off the field after typing, as when a user leaves it.
    seams::TypeText(tab.m_dialog4.GetDlgItem(1011), L"1000");
    seams::MoveFocusTo(tab.m_dialog4.GetDlgItem(1086));

    ClickTab(kPwm);
    QL5P2157PWM& pwm = tab.m_ql5p2157Pwm;
    for (int id : {1012, 1015, 1017, 1020}) seams::Click(pwm.GetDlgItem(id));
    // The typed numbers repeat those of ChangedInput's channel images, such as 1000 with 300 and
    // 4095 with 4095.
    const std::pair<int, const wchar_t*> fields[] = {
        {1092, L"1000"}, {1094, L"8"}, {1095, L"300"}, {1099, L"4095"}, {1100, L"64"}, {1101, L"4095"},
        {1102, L"5000"}, {1103, L"256"}, {1104, L"10"}, {1105, L"256"}, {1107, L"255"}};
    for (auto [id, text] : fields) seams::TypeText(pwm.GetDlgItem(id), text);
    ClickTab(kGenerate);

    ClickTab(kComplete);
    const std::wstring c = Golden(L"c", kQL5P2157, L"pages");
    EXPECT_EQ(tab.m_dialog6.GetText(), EditTextOf(c));
    EXPECT_EQ(g_strDemoFileText, c);

    // Showing the page again with language 0 generates assembler from the same page state.
    ShowPage(0, kQL5P2157, kComplete);
    const std::wstring assembler = Golden(L"asm", kQL5P2157, L"pages");
    EXPECT_EQ(tab.m_dialog6.GetText(), EditTextOf(assembler));
    EXPECT_EQ(g_strDemoFileText, assembler);
}
