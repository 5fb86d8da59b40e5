/*
 * Checks that the seams hand out queued answers to save dialogs and message boxes in order and
 * record every dialog, box and shell-open request, and that a shell-open target is made absolute.
 */
#include <gtest/gtest.h>

#include "shell.h"
#include "test_seams.h"

TEST(Seams, AnswerSaveDialogsAndRecordMessageBoxesAndShellRequests) {
    seams::Reset();
    SaveFileRequest request;
    request.defaultName = L"IO_Init.c";
    request.defaultExtension = L"txt";
    // Queued answers are used in order: the path goes to the first dialog, the cancel to the
    // second.
    seams::AnswerNextSaveDialog(L"/tmp/out");
    seams::CancelNextSaveDialog();
    EXPECT_EQ(ShowSaveFileDialog(request).value(), L"/tmp/out.txt");  // default extension added
    EXPECT_FALSE(ShowSaveFileDialog(request).has_value());
    EXPECT_FALSE(ShowSaveFileDialog(request).has_value());  // nothing queued: Cancel
    // Every dialog is recorded, including the cancelled one and the one that had no answer queued.
    ASSERT_EQ(seams::SaveDialogsShown().size(), 3u);
    EXPECT_EQ(seams::SaveDialogsShown()[0].defaultName, L"IO_Init.c");

    seams::AnswerNextMessageBox(IDNO);
    EXPECT_EQ(ShowMessageBox(Wnd(), L"q?", L"Tip", MB_YESNO), IDNO);
    // With no answer queued, an MB_OK box returns IDOK.
    EXPECT_EQ(ShowMessageBox(Wnd(), L"下载成功！", L"Tip", MB_OK), IDOK);
    ASSERT_EQ(seams::MessageBoxesShown().size(), 2u);
    EXPECT_EQ(seams::MessageBoxesShown()[1].text, L"下载成功！");

    // The desktop gets an absolute path: inside the directory given, or else
    // inside the working directory.
    ShellOpen(L"manual.pdf", L"/opt/x");
    // With no directory, the backslashes become separators and the target is built under the
    // working directory, while the request keeps the file exactly as given.
    ShellOpen(L".\\芯片规格书\\QL5P4731-V1.3.pdf");
    // An absolute file keeps its own path and ignores the directory.
    ShellOpen(L"/srv/a.pdf", L"/opt/x");
    const auto opened = seams::ShellOpenRequests();
    ASSERT_EQ(opened.size(), 3u);
    EXPECT_EQ(opened[0].directory, L"/opt/x");
    EXPECT_EQ(opened[0].target, L"/opt/x/manual.pdf");
    EXPECT_EQ(opened[1].file, L".\\芯片规格书\\QL5P4731-V1.3.pdf");
    EXPECT_EQ(opened[1].target, FromPath(std::filesystem::current_path() / "芯片规格书" / "QL5P4731-V1.3.pdf"));
    EXPECT_EQ(opened[2].target, L"/srv/a.pdf");
}
