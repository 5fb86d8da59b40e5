#include <gtest/gtest.h>

#include "shell.h"
#include "test_seams.h"

TEST(Seams, AnswerSaveDialogsAndRecordMessageBoxesAndShellRequests) {
    seams::Reset();
    SaveFileRequest request;
    request.defaultName = L"IO_Init.c";
    request.defaultExtension = L"txt";
    seams::AnswerNextSaveDialog(L"/tmp/out");
    seams::CancelNextSaveDialog();
    EXPECT_EQ(ShowSaveFileDialog(request).value(), L"/tmp/out.txt");  // default extension added
    EXPECT_FALSE(ShowSaveFileDialog(request).has_value());
    EXPECT_FALSE(ShowSaveFileDialog(request).has_value());  // nothing queued: Cancel
    ASSERT_EQ(seams::SaveDialogsShown().size(), 3u);
    EXPECT_EQ(seams::SaveDialogsShown()[0].defaultName, L"IO_Init.c");

    seams::AnswerNextMessageBox(IDNO);
    EXPECT_EQ(ShowMessageBox(Wnd(), L"q?", L"Tip", MB_YESNO), IDNO);
    EXPECT_EQ(ShowMessageBox(Wnd(), L"下载成功！", L"Tip", MB_OK), IDOK);
    ASSERT_EQ(seams::MessageBoxesShown().size(), 2u);
    EXPECT_EQ(seams::MessageBoxesShown()[1].text, L"下载成功！");

    ShellOpen(L"manual.pdf", L"/opt/x");
    ASSERT_EQ(seams::ShellOpenRequests().size(), 1u);
    EXPECT_EQ(seams::ShellOpenRequests()[0].directory, L"/opt/x");
}
