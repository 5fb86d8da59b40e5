#include "generation_tab_fixture.h"

#include <filesystem>
#include <fstream>

#include "temp_folder.h"

namespace fs = std::filesystem;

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
    EXPECT_EQ(ReadFileBytes("project/readme.txt"), "QL5P4732_ASM");
    ASSERT_EQ(seams::MessageBoxesShown().size(), 1u);
    EXPECT_EQ(seams::MessageBoxesShown()[0].text, L"下载成功！");
    EXPECT_EQ(seams::MessageBoxesShown()[0].caption, L"Tip");
}
