#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "page_files.h"
#include "temp_folder.h"
#include "test_seams.h"

namespace fs = std::filesystem;

class PageFilesTest : public ::testing::Test {
protected:
    void SetUp() override { seams::Reset(); }
    TempWorkingFolder folder;
};

TEST_F(PageFilesTest, SingleSaveWritesTheEditTextInCodePage936) {
    std::ofstream("IO_Init.c") << std::string(500, 'x');
    seams::AnswerNextSaveDialog((folder.Path() / "IO_Init.c").wstring());
    SaveSinglePageText(Wnd(), L"IO_Init.c", L"//端口\r\nvoid IO_Init(){\r\n}");
    // One CR LF per line end, never CR CR LF; the old longer content is gone.
    EXPECT_EQ(ReadFileBytes("IO_Init.c"), "//\xB6\xCB\xBF\xDA\r\nvoid IO_Init(){\r\n}");
    ASSERT_EQ(seams::SaveDialogsShown().size(), 1u);
    EXPECT_EQ(seams::SaveDialogsShown()[0].defaultName, L"IO_Init.c");
    EXPECT_EQ(seams::SaveDialogsShown()[0].defaultExtension, L"txt");
    EXPECT_TRUE(seams::SaveDialogsShown()[0].overwritePrompt);
    EXPECT_TRUE(seams::MessageBoxesShown().empty());
}

TEST_F(PageFilesTest, SingleSaveCancelWritesNothingAndAFailureIsReported) {
    seams::CancelNextSaveDialog();
    SaveSinglePageText(Wnd(), L"IO_Init.asm", L"x");
    EXPECT_TRUE(fs::is_empty(folder.Path()));

    const std::wstring unwritable = (folder.Path() / "no-such-folder" / "IO_Init.asm").wstring();
    seams::AnswerNextSaveDialog(unwritable);
    SaveSinglePageText(Wnd(), L"IO_Init.asm", L"x");
    ASSERT_EQ(seams::MessageBoxesShown().size(), 1u);
    const std::wstring message = seams::MessageBoxesShown()[0].text;
    EXPECT_EQ(message.rfind(L"保存失败！\n" + unwritable + L"\n", 0), 0u);
    EXPECT_GT(message.size(), (L"保存失败！\n" + unwritable + L"\n").size());  // names the reason
}

class DownloadTest : public PageFilesTest {
protected:
    void SetUp() override {
        PageFilesTest::SetUp();
        fs::create_directories(kTemplate);
        std::ofstream(kTemplate / "QL5P4731_C.c") << "template main file";
        std::ofstream(kTemplate / "project.txt") << "project";
    }
    const fs::path kTemplate = "程序生成/QL5P4731_C";
    void Download(const std::wstring& text) {
        DownloadTemplateFolder(Wnd(), L".\\程序生成\\QL5P4731_C", L"QL5P4731_C.c", text);
    }
    std::vector<std::wstring> Messages() {
        std::vector<std::wstring> texts;
        for (const auto& box : seams::MessageBoxesShown()) {
            EXPECT_EQ(box.caption, L"Tip");
            texts.push_back(box.text);
        }
        return texts;
    }
};

TEST_F(DownloadTest, WritesTheMainFileThenCopiesTheFolder) {
    seams::AnswerNextSaveDialog((folder.Path() / "out").wstring());
    Download(L"//主程序\nvoid main(){\n}\n");
    EXPECT_EQ(ReadFileBytes(kTemplate / "QL5P4731_C.c"), "//\xD6\xF7\xB3\xCC\xD0\xF2\r\nvoid main(){\r\n}\r\n");
    EXPECT_EQ(ReadFileBytes("out/QL5P4731_C.c"), ReadFileBytes(kTemplate / "QL5P4731_C.c"));
    EXPECT_EQ(ReadFileBytes("out/project.txt"), "project");
    ASSERT_EQ(seams::SaveDialogsShown().size(), 1u);
    EXPECT_EQ(seams::SaveDialogsShown()[0].defaultName, L"QL5P4731_C");
    EXPECT_TRUE(seams::SaveDialogsShown()[0].defaultExtension.empty());
    EXPECT_EQ(Messages(), (std::vector<std::wstring>{L"下载成功！"}));
}

TEST_F(DownloadTest, CancelKeepsTheWrittenMainFileAndCopiesNothing) {
    seams::CancelNextSaveDialog();
    Download(L"new\n");
    EXPECT_EQ(ReadFileBytes(kTemplate / "QL5P4731_C.c"), "new\r\n");
    EXPECT_FALSE(fs::exists("out"));
    EXPECT_TRUE(Messages().empty());
}

TEST_F(DownloadTest, NothingGeneratedYetLeavesTheTemplateMainFile) {
    seams::AnswerNextSaveDialog((folder.Path() / "out").wstring());
    Download(L"");
    EXPECT_EQ(ReadFileBytes(kTemplate / "QL5P4731_C.c"), "template main file");
    EXPECT_EQ(ReadFileBytes("out/QL5P4731_C.c"), "template main file");
    EXPECT_EQ(Messages(), (std::vector<std::wstring>{L"下载成功！"}));
}

TEST_F(DownloadTest, FailuresAreReportedAndNeverAsSuccess) {
    // The main file cannot be written: nothing is asked or copied.
    fs::remove_all("程序生成");
    Download(L"text\n");
    EXPECT_TRUE(seams::SaveDialogsShown().empty());
    EXPECT_EQ(Messages(), (std::vector<std::wstring>{L"下载失败！"}));

    // The copy fails (the destination is an existing file).
    seams::Reset();
    fs::create_directories(kTemplate);
    std::ofstream("occupied") << "x";
    seams::AnswerNextSaveDialog((folder.Path() / "occupied").wstring());
    Download(L"text\n");
    EXPECT_EQ(ReadFileBytes("occupied"), "x");
    EXPECT_EQ(Messages(), (std::vector<std::wstring>{L"下载失败！"}));
}
