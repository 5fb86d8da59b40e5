/*
 * Drives the page-file saves inside a temporary working folder, through test seams that answer or
 * cancel the save dialog and record every message box. A single-page save writes the edit text to
 * the chosen file. A download first writes the main file into the template folder, then asks for a
 * destination and copies the whole folder there. A template-folder write skips the dialog. The
 * tests pin the code page 936 bytes, the CR LF line ends, the failure texts that name the file and
 * the reason, and that a failed or refused write keeps the old file and leaves no stray files.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>

#include "page_files.h"
#include "temp_folder.h"
#include "test_seams.h"

namespace fs = std::filesystem;

// Each test starts with fresh seams and its own folder; relative paths in the tests resolve there,
// as the checks against folder.Path() bear out.
class PageFilesTest : public ::testing::Test {
protected:
    void SetUp() override { seams::Reset(); }
    TempWorkingFolder folder;
};

TEST_F(PageFilesTest, SingleSaveWritesTheEditTextInCodePage936) {
    // The old file is longer than the new text, so a write that did not truncate would leave
    // trailing bytes behind.
    std::ofstream("IO_Init.c") << std::string(500, 'x');
    seams::AnswerNextSaveDialog((folder.Path() / "IO_Init.c").wstring());
    SaveSinglePageText(Wnd(), L"IO_Init.c", L"//端口\r\nvoid IO_Init(){\r\n}");
    // One CR LF per line end, never CR CR LF; the old longer content is gone.
    EXPECT_EQ(ReadFileBytes("IO_Init.c"), "//\xB6\xCB\xBF\xDA\r\nvoid IO_Init(){\r\n}");
    ASSERT_EQ(seams::SaveDialogsShown().size(), 1u);
    EXPECT_EQ(seams::SaveDialogsShown()[0].defaultName, L"IO_Init.c");
    // The proposed name already ends in .c, yet the default extension handed to the dialog is txt.
    EXPECT_EQ(seams::SaveDialogsShown()[0].defaultExtension, L"txt");
    EXPECT_TRUE(seams::SaveDialogsShown()[0].overwritePrompt);
    EXPECT_TRUE(seams::MessageBoxesShown().empty());
}

TEST_F(PageFilesTest, SingleSaveCancelWritesNothingAndAFailureIsReported) {
    seams::CancelNextSaveDialog();
    SaveSinglePageText(Wnd(), L"IO_Init.asm", L"x");
    EXPECT_TRUE(fs::is_empty(folder.Path()));

    // The answered path lies in a folder that does not exist, so opening the file fails.
    const std::wstring unwritable = (folder.Path() / "no-such-folder" / "IO_Init.asm").wstring();
    seams::AnswerNextSaveDialog(unwritable);
    SaveSinglePageText(Wnd(), L"IO_Init.asm", L"x");
    ASSERT_EQ(seams::MessageBoxesShown().size(), 1u);
    const std::wstring message = seams::MessageBoxesShown()[0].text;
    // rfind from position 0 matches only at the start, so this is a prefix test on the failure
    // text, the path and a newline.
    EXPECT_EQ(message.rfind(L"保存失败！\n" + unwritable + L"\n", 0), 0u);
    EXPECT_GT(message.size(), (L"保存失败！\n" + unwritable + L"\n").size());  // names the reason
}

class DownloadTest : public PageFilesTest {
protected:
    void SetUp() override {
        PageFilesTest::SetUp();
        // Builds a template folder with a main file and one extra file; the download overwrites
        // the main file and copies the whole folder.
        fs::create_directories(kTemplate);
        std::ofstream(kTemplate / "QL5P4731_C.c") << "template main file";
        std::ofstream(kTemplate / "project.txt") << "project";
    }
    const fs::path kTemplate = "程序生成/QL5P4731_C";
    void Download(const std::wstring& text) {
        // The folder is passed in backslash form; the failure texts show it with forward slashes,
        // while a path from the dialog keeps its backslashes (see AChosenPathIsUsedAsGiven).
        DownloadTemplateFolder(Wnd(), L".\\程序生成\\QL5P4731_C", L"QL5P4731_C.c", text);
    }
    // Collects the texts of every box shown and checks that each uses the caption Tip.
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
    // The answer names a destination folder that does not exist yet, and the copy creates it.
    seams::AnswerNextSaveDialog((folder.Path() / "out").wstring());
    Download(L"//主程序\nvoid main(){\n}\n");
    // LF-only text gets CR LF line ends in the main file, and the copy under out is byte for byte
    // the same.
    EXPECT_EQ(ReadFileBytes(kTemplate / "QL5P4731_C.c"), "//\xD6\xF7\xB3\xCC\xD0\xF2\r\nvoid main(){\r\n}\r\n");
    EXPECT_EQ(ReadFileBytes("out/QL5P4731_C.c"), ReadFileBytes(kTemplate / "QL5P4731_C.c"));
    EXPECT_EQ(ReadFileBytes("out/project.txt"), "project");
    ASSERT_EQ(seams::SaveDialogsShown().size(), 1u);
    // The dialog proposes the template folder's own name, without an extension.
    EXPECT_EQ(seams::SaveDialogsShown()[0].defaultName, L"QL5P4731_C");
    EXPECT_TRUE(seams::SaveDialogsShown()[0].defaultExtension.empty());
    EXPECT_EQ(Messages(), (std::vector<std::wstring>{L"下载成功！"}));
}

TEST_F(DownloadTest, CancelKeepsTheWrittenMainFileAndCopiesNothing) {
    // The dialog is cancelled only after the main file is written, so the new text is on disk but
    // out is never made and no box appears.
    seams::CancelNextSaveDialog();
    Download(L"new\n");
    EXPECT_EQ(ReadFileBytes(kTemplate / "QL5P4731_C.c"), "new\r\n");
    EXPECT_FALSE(fs::exists("out"));
    EXPECT_TRUE(Messages().empty());
}

TEST_F(DownloadTest, NothingGeneratedYetLeavesTheTemplateMainFile) {
    seams::AnswerNextSaveDialog((folder.Path() / "out").wstring());
    // Empty text leaves the template main file untouched, yet the copy still runs and reports
    // success.
    Download(L"");
    EXPECT_EQ(ReadFileBytes(kTemplate / "QL5P4731_C.c"), "template main file");
    EXPECT_EQ(ReadFileBytes("out/QL5P4731_C.c"), "template main file");
    EXPECT_EQ(Messages(), (std::vector<std::wstring>{L"下载成功！"}));
}

TEST_F(DownloadTest, FailuresAreReportedAndNeverAsSuccess) {
    // The main file cannot be written: the file and the reason are named,
    // and nothing is asked or copied.
    fs::remove_all("程序生成");
    Download(L"text\n");
    EXPECT_TRUE(seams::SaveDialogsShown().empty());
    ASSERT_EQ(Messages().size(), 1u);
    // The path in the text is the template folder with forward slashes, followed by the file name.
    EXPECT_EQ(Messages()[0].rfind(L"下载失败！\n./程序生成/QL5P4731_C/QL5P4731_C.c\n", 0), 0u);

    // The copy fails (the destination is an existing file).
    seams::Reset();
    // Only the folder comes back, not its files, so the main file write succeeds and the copy onto
    // the plain file is what fails.
    fs::create_directories(kTemplate);
    std::ofstream("occupied") << "x";
    seams::AnswerNextSaveDialog((folder.Path() / "occupied").wstring());
    Download(L"text\n");
    EXPECT_EQ(ReadFileBytes("occupied"), "x");
    // A copy failure shows the bare failure text with no path or reason, and the file in the way
    // keeps its byte.
    EXPECT_EQ(Messages(), (std::vector<std::wstring>{L"下载失败！"}));
}

TEST_F(DownloadTest, TemplateFolderFileIsWrittenWithoutACopy) {
    const std::wstring folderPath = L".\\程序生成\\QL5P4731_C";
    // Returns true on success and writes CR LF line ends without a dialog or a box.
    EXPECT_TRUE(WriteTemplateFolderFile(Wnd(), folderPath, L"CFG.H", L"//配置\n#define A 1"));
    EXPECT_EQ(ReadFileBytes(kTemplate / "CFG.H"), "//\xC5\xE4\xD6\xC3\r\n#define A 1");
    EXPECT_TRUE(seams::SaveDialogsShown().empty());
    EXPECT_TRUE(Messages().empty());

    // A missing folder: reported like a save, or with the caller's failure text.
    const std::wstring missing = L".\\程序生成\\QL5PT2171_ASM";
    EXPECT_FALSE(WriteTemplateFolderFile(Wnd(), missing, L"CFG.ASH", L"x\n"));
    EXPECT_FALSE(WriteTemplateFolderFile(Wnd(), missing, L"CFG.ASH", L"x\n", L"下载失败！"));
    ASSERT_EQ(Messages().size(), 2u);
    EXPECT_EQ(Messages()[0].rfind(L"保存失败！\n./程序生成/QL5PT2171_ASM/CFG.ASH\n", 0), 0u);
    EXPECT_EQ(Messages()[1].rfind(L"下载失败！\n./程序生成/QL5PT2171_ASM/CFG.ASH\n", 0), 0u);
    // A failed write does not create the missing folder.
    EXPECT_FALSE(fs::exists("程序生成/QL5PT2171_ASM"));
}

namespace {

// Lets the process write files of at most `bytes` bytes, as a full disk would
// stop a write part of the way through.
class FileSizeLimit {
public:
    // SIGXFSZ is ignored first, so a write past the limit fails with an error instead of ending
    // the process; the old limit is kept for the destructor.
    explicit FileSizeLimit(rlim_t bytes) {
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Undoes the constructor in reverse order.
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    rlimit m_old{};
    void (*m_oldHandler)(int);
};

}  // namespace

// Every save keeps the old file when the new text cannot be written whole,
// and leaves nothing else behind.
TEST_F(DownloadTest, AFailedWriteKeepsTheOldFile) {
    // Each case writes its target twice: once past a 4096-byte size limit and once into a
    // read-only file.
    const fs::path saved = "IO_Init.c";
    const struct {
        const char* name;
        fs::path file;
        std::function<void(const std::wstring&)> write;
    } cases[] = {
        {"single-page save", saved,
         [&](const std::wstring& text) {
             seams::AnswerNextSaveDialog((folder.Path() / saved).wstring());
             SaveSinglePageText(Wnd(), L"IO_Init.c", text);
         }},
        {"download main file", kTemplate / "QL5P4731_C.c",
         [&](const std::wstring& text) {
             seams::AnswerNextSaveDialog((folder.Path() / "out").wstring());
             Download(text);
         }},
        {"template folder file", kTemplate / "CFG.H",
         [&](const std::wstring& text) {
             WriteTemplateFolderFile(Wnd(), L".\\程序生成\\QL5P4731_C", L"CFG.H", text);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        seams::Reset();
        // Binary mode writes the old bytes exactly as given, so the comparison after each write is
        // exact.
        std::ofstream(c.file, std::ios::binary) << "old text";
        {
            // 20000 x characters make 20000 bytes in code page 936, far past 4096, so the write
            // stops part of the way through.
            FileSizeLimit limit(4096);
            c.write(std::wstring(20000, L'x'));
        }
        EXPECT_EQ(ReadFileBytes(c.file), "old text");
        EXPECT_EQ(seams::MessageBoxesShown().size(), 1u);  // reported, never as success
        EXPECT_FALSE(fs::exists("out"));
        // A write-protected file is not replaced either.
        fs::permissions(c.file, fs::perms::owner_read);
        c.write(L"new\n");
        // Root can write read-only files, so the kept content is only checked for other users.
        if (::geteuid() != 0) EXPECT_EQ(ReadFileBytes(c.file), "old text");
        // Write permission comes back so the next case can recreate the file and the temporary
        // folder can be removed.
        fs::permissions(c.file, fs::perms::owner_read | fs::perms::owner_write);
        // Clears any copy made, as a read-only write that succeeds for root lets the download go
        // on.
        fs::remove_all("out");
    }
    // Nothing half-written is left beside the files.
    for (const fs::path& dir : {fs::path("."), kTemplate})
        for (const auto& entry : fs::directory_iterator(dir))
            EXPECT_NE(entry.path().filename().string()[0], '.') << entry.path();
}

// A character the code page cannot hold refuses the write with the write's
// own failure text: the old file keeps its bytes, and nothing is copied.
TEST_F(DownloadTest, TextTheCodePageCannotHoldIsRefusedAndNamed) {
    // The reason names the line, the character and its code point; each case puts the unsupported
    // character on its second line.
    const std::wstring reason = L"第 2 行的字符“😀”（U+1F600）无法以中文代码页（936）保存";
    const struct {
        const char* name;
        fs::path file;
        std::wstring message;
        std::function<void()> write;
    } cases[] = {
        {"single-page save", "IO_Init.c", L"保存失败！\n" + (folder.Path() / "IO_Init.c").wstring() + L"\n" + reason,
         [&] {
             seams::AnswerNextSaveDialog((folder.Path() / "IO_Init.c").wstring());
             SaveSinglePageText(Wnd(), L"IO_Init.c", L"void PWM_Init(){\r\nPDC1=1😀;\r\n}");
         }},
        {"download main file", kTemplate / "QL5P4731_C.c", L"下载失败！\n./程序生成/QL5P4731_C/QL5P4731_C.c\n" + reason,
         [&] {
             seams::AnswerNextSaveDialog((folder.Path() / "out").wstring());
             Download(L"void main(){\nPDC1=1😀;\n}\n");
         }},
        {"template folder file", kTemplate / "CFG.H", L"保存失败！\n./程序生成/QL5P4731_C/CFG.H\n" + reason,
         [&] { WriteTemplateFolderFile(Wnd(), L".\\程序生成\\QL5P4731_C", L"CFG.H", L"//配置\n#define A 😀\n"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        seams::Reset();
        std::ofstream(c.file, std::ios::binary) << "old text";
        c.write();
        EXPECT_EQ(ReadFileBytes(c.file), "old text");
        // Exactly one box, whose whole text is the failure text, the path and the reason; the
        // download uses its own failure text.
        EXPECT_EQ(Messages(), std::vector<std::wstring>{c.message});
        EXPECT_FALSE(fs::exists("out"));
    }
}

// A path from the save dialog is this system's own: a backslash in the name
// the user typed is part of the name, never a folder separator.
TEST_F(DownloadTest, AChosenPathIsUsedAsGiven) {
    // A real subfolder a holds b.txt, which the save must leave as it is.
    fs::create_directories("a");
    std::ofstream("a/b.txt") << "keep";
    // The backslash is an ordinary name character here, so the save writes a file in the working
    // folder whose name contains one.
    seams::AnswerNextSaveDialog((folder.Path() / "a\\b.txt").wstring());
    SaveSinglePageText(Wnd(), L"IO_Init.c", L"saved");
    EXPECT_EQ(ReadFileBytes("a\\b.txt"), "saved");
    EXPECT_EQ(ReadFileBytes("a/b.txt"), "keep");

    // A name without an extension of its own gets the default one.
    seams::AnswerNextSaveDialog((folder.Path() / "x.d\\b").wstring());
    SaveSinglePageText(Wnd(), L"IO_Init.c", L"saved");
    // x.d\b already counts as having an extension, because the backslash does not start a new name
    // part, so no .txt is appended.
    EXPECT_EQ(ReadFileBytes("x.d\\b"), "saved");

    // The download copies into a new folder whose name contains a backslash, not into out under a.
    seams::AnswerNextSaveDialog((folder.Path() / "a\\out").wstring());
    Download(L"main\n");
    EXPECT_EQ(ReadFileBytes("a\\out/project.txt"), "project");
    EXPECT_FALSE(fs::exists("a/out"));
    EXPECT_EQ(Messages(), (std::vector<std::wstring>{L"下载成功！"}));
}
