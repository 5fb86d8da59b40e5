/*
 * Creates dialog 142 under the seams' host window, then drives its chip list and tool buttons
 * through simulated clicks. The tests check what the seams record: shell-open requests, save
 * dialogs and message boxes. A double-click opens the row's data sheet by a relative path resolved
 * in the working directory. A right-click proposes the row's archive in a save dialog and copies
 * it from a folder below the working directory, with a message box for the outcome.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue_tab.h"
#include "temp_folder.h"
#include "shell.h"
#include "test_seams.h"

class CatalogueTabTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Resetting first clears requests and queued answers left by earlier tests, so counts and
        // indices start at zero.
        seams::Reset();
        tab.Create(142, seams::HostWindow());
    }

    // The rows as the user reads them, cells separated by "|".
    std::vector<std::wstring> Rows() const {
        std::vector<std::wstring> rows;
        for (int item = 0; item < tab.m_listChips.GetItemCount(); ++item) {
            std::wstring row;
            for (int column = 0; column < tab.m_listChips.GetColumnCount(); ++column)
                row += (column ? L"|" : L"") + tab.m_listChips.GetItemText(item, column);
            rows.push_back(row);
        }
        return rows;
    }

    // Built anew for each test and created in SetUp, so every test starts with a fresh list.
    DIALOG7 tab;
};

TEST_F(CatalogueTabTest, ListsTheFourteenModels) {
    struct Column {
        std::wstring heading;
        int width;
    };
    // Headings and widths in column order; the loop also requires every column to be centred.
    const Column columns[] = {{L"型号", 80},    {L"ROM", 50},           {L"E2P", 50}, {L"RAM", 50},
                              {L"I/O", 50},     {L"Package", 100},      {L"Timer/Counter", 150},
                              {L"ADC", 100},    {L"PWM", 100},          {L"INT", 50}, {L"LVD/CMP", 80}};
    ASSERT_EQ(tab.m_listChips.GetColumnCount(), 11);
    for (int column = 0; column < 11; ++column) {
        const ListColumn shown = tab.m_listChips.GetColumn(column);
        EXPECT_EQ(shown.heading, columns[column].heading);
        EXPECT_EQ(shown.width, columns[column].width) << shown.heading;
        EXPECT_EQ(shown.format, LVCFMT_CENTER) << shown.heading;
    }
    // Row order is checked as well, and the row indices used by the click tests below refer to
    // this order.
    EXPECT_EQ(Rows(), (std::vector<std::wstring>{
                          L"QL5P4731|1k|-|48|4/6|6/8|8bitx2|-|8bitx3|4|-",
                          L"QL5P4732|1k|-|48|4/6/12|6/8/14|8bitx2|-|8bitx3|4|28",
                          L"QL5P2157|2k|-|96|6/12/14/16/18|8/14/16/18/20|8bitx2|-|12bitx5|8|28",
                          L"QL5E476E|1k|128B|48|6/12|8/14|8bitx1|-|8bitx1|7|-",
                          L"QL5E4713E|1k|256B|48|6/10|8/14|8bitx2|-|8bitx3|4|28",
                          L"QL5E2153D|2k|256B|96|6/12|8/14|8bitx1/12bitx5|-|12bitx5|7|28",
                          L"QL5P2350|2k|-|64|4/6|6/8|8bitx3|12bitx5|8bitx2|5|-",
                          L"QL5P2365|2k|-|128|12/14|14/16|8bitx3|12bitx6|8bitx3|6|5",
                          L"QL5M4815|1k|-|80|6/12|8/14|8bitx3|12bitx8|8bitx3|9|4",
                          L"QL5M2355|2k|-|80|6/8/12/14/16|8/10/14/16/18/20|8bitx3|12bitx8|8bitx2/16bitx1|10|4",
                          L"QL5M4372|8k|-|256|18|20|8bitx1/8/16x1/8bitx4|12bitx18|8bitx4/16bitx2|16|4",
                          L"QL5PT2171|2k|-|80|6|8|8bitx2|-|8bitx3|5|-",
                          L"QL5E216E|2k|64B|80|6|8|8bitx2|-|8bitx3|5|-",
                          L"QL5P2363|2k|-|128|12/14|14/16|8bitx1/10bitx2|12bitx14|10bitx4|10|-",
                      }));
    EXPECT_EQ(tab.m_listChips.GetExtendedStyle(), 0x21u);
}

TEST_F(CatalogueTabTest, ADoubleClickOpensTheRowsDataSheetAndSelectsTheRow) {
    const std::wstring sheets[] = {
        L"QL5P4731-V1.3.pdf", L"QL5P4732-V1.3.pdf", L"QL5P2157-V1.0.pdf",  L"QL5E476E-V1.0(1).pdf",
        L"QL5E4713-V1.0.pdf", L"QL5E2153-V1.0.pdf", L"QL5P2350-V1.3.pdf",  L"QL5P2365-V1.1.pdf",
        L"QL5M4815-V1.0.pdf", L"QL5M2356-V1.1.pdf", L"QL5M4372-V1.0.pdf",  L"QL5PT2171-V1.0.pdf",
        L"QL5E216E-V0.0.pdf", L"QL5P2363-V1.0.pdf",
    };
    const std::wstring workingFolder = FromPath(std::filesystem::current_path());
    // Requests pile up across clicks, so after row n there are n+1 and the newest one is last.
    for (int row = 0; row < 14; ++row) {
        seams::DoubleClickListItem(tab.m_listChips, row);
        const auto opened = seams::ShellOpenRequests();
        ASSERT_EQ(opened.size(), static_cast<size_t>(row + 1));
        // The file goes out as a Windows-style relative path with an empty directory, so its
        // target is resolved under the working directory.
        EXPECT_EQ(opened.back().file, L".\\芯片规格书\\" + sheets[row]);
        EXPECT_EQ(opened.back().directory, L"");
        EXPECT_EQ(opened.back().target, workingFolder + L"/芯片规格书/" + sheets[row]);
        // A double-click also makes that row the selection mark.
        EXPECT_EQ(tab.m_listChips.GetSelectionMark(), row);
    }
    // A double-click never opens a save dialog.
    EXPECT_TRUE(seams::SaveDialogsShown().empty());
}

TEST_F(CatalogueTabTest, ACancelledSaveCopiesNothingAndSaysNothing) {
    seams::CancelNextSaveDialog();
    // The dialog is still shown once, but with no path chosen no copy is made and no box follows.
    seams::RightClickListItem(tab.m_listChips, 0);
    ASSERT_EQ(seams::SaveDialogsShown().size(), 1u);
    EXPECT_TRUE(seams::MessageBoxesShown().empty());
}

TEST_F(CatalogueTabTest, ClicksBesideTheRowsDoNothing) {
    // Index -1 is a click that hits no row, and no handler may act on it.
    seams::DoubleClickListItem(tab.m_listChips, -1);
    seams::RightClickListItem(tab.m_listChips, -1);
    EXPECT_TRUE(seams::ShellOpenRequests().empty());
    EXPECT_TRUE(seams::SaveDialogsShown().empty());
    EXPECT_TRUE(seams::MessageBoxesShown().empty());
}

class CatalogueCopyTest : public CatalogueTabTest {
protected:
    // Builds an absolute target inside the temporary folder from a slash-separated name.
    std::wstring Target(const std::wstring& name) const { return FromPath(folder.Path() / ToPath(name)); }

    TempWorkingFolder folder;  // archives are found relative to the working directory
};

TEST_F(CatalogueCopyTest, ARightClickProposesTheRowsArchiveAndCopiesItsOwnFile) {
    struct Archive {
        std::wstring name, extension;  // proposed by the save dialog
        std::wstring source;           // below "基础资料"
    };
    // Name, extension and source are compared separately. The table holds rows whose extension
    // differs from the name's suffix, and row 11, whose source differs from its proposed name, so
    // each copy must use its own row's source.
    const Archive archives[] = {
        {L"QL5P4731_Demo.zip", L"zip", L"QL5P4731_Demo.zip"},   {L"QL5P4732_Demo.zip", L"zip", L"QL5P4732_Demo.zip"},
        {L"QL5P2157_Demo.zip", L"zip", L"QL5P2157_Demo.zip"},   {L"QL5E476E-Demo.rar", L"rar", L"QL5E476E-Demo.rar"},
        {L"QL5E2153D_Demo.rar", L"zip", L"QL5E2153D_Demo.rar"}, {L"QL5E2153D_Demo.zip", L"zip", L"QL5E2153D_Demo.zip"},
        {L"QL5P2350_Demo.zip", L"zip", L"QL5P2350_Demo.zip"},   {L"QL5P2365_Demo.zip", L"zip", L"QL5P2365_Demo.zip"},
        {L"QL5M4815_Demo.zip", L"zip", L"QL5M4815_Demo.zip"},   {L"QL5M2355_Demo.zip", L"zip", L"QL5M2355_Demo.zip"},
        {L"QL5M4372_Demo.zip", L"zip", L"QL5M4372_Demo.zip"},   {L"QL5TP2171_Demo.rar", L"rar", L"QL5TP2170_Demo.rar"},
        {L"QL5E216E_Demo.zip", L"rar", L"QL5E216E_Demo.zip"},   {L"QL5P2363_Demo.zip", L"rar", L"QL5P2363_Demo.zip"},
    };
    // Creating the target folder first makes each copy possible; the failure test shows that a
    // missing target folder fails.
    folder.Write(L"下载/.keep", "");
    for (int row = 0; row < 14; ++row) {
        const Archive& archive = archives[row];
        // Content that differs per row shows which source each copy came from.
        const std::string content = "archive of row " + std::to_string(row);
        folder.Write(L"基础资料/" + archive.source, content);
        // This answer is used by this row's right-click alone.
        seams::AnswerNextSaveDialog(Target(L"下载/" + archive.name));
        seams::RightClickListItem(tab.m_listChips, row);
        const auto dialogs = seams::SaveDialogsShown();
        ASSERT_EQ(dialogs.size(), static_cast<size_t>(row + 1));
        EXPECT_EQ(dialogs.back().defaultName, archive.name);
        EXPECT_EQ(dialogs.back().defaultExtension, archive.extension) << archive.name;
        // Every dialog offers both archive types and asks before it overwrites.
        EXPECT_EQ(dialogs.back().filter, L"*.zip||*.rar");
        EXPECT_TRUE(dialogs.back().overwritePrompt);
        EXPECT_EQ(folder.Read(L"下载/" + archive.name), content) << archive.name;
    }
    const auto boxes = seams::MessageBoxesShown();
    // One success box per row, so 14 rows give 14 boxes.
    ASSERT_EQ(boxes.size(), 14u);
    for (const auto& box : boxes) {
        EXPECT_EQ(box.text, L"下载成功！");
        EXPECT_EQ(box.caption, L"Tip");
        EXPECT_EQ(box.type, MB_OK);
    }
}

TEST_F(CatalogueCopyTest, ARightClickCopiesTheArchiveOverAnExistingFile) {
    folder.Write(L"基础资料/QL5TP2170_Demo.rar", "archive 2170");
    folder.Write(L"下载/旧.rar", "an older, longer file");
    // The target's old content is longer than the archive, so exact equality shows the file was
    // cut short, not partly overwritten.
    seams::AnswerNextSaveDialog(Target(L"下载/旧.rar"));
    seams::RightClickListItem(tab.m_listChips, 11);
    EXPECT_EQ(folder.Read(L"下载/旧.rar"), "archive 2170");

    // A name typed without extension gets the proposed one, "rar" for a zip.
    folder.Write(L"基础资料/QL5E216E_Demo.zip", "archive 216E");
    seams::AnswerNextSaveDialog(Target(L"下载/216E"));
    seams::RightClickListItem(tab.m_listChips, 12);
    EXPECT_EQ(folder.Read(L"下载/216E.rar"), "archive 216E");

    // The chosen path is used as given: a backslash is part of the name, and
    // the file "下载/旧.rar" that "下载\旧.rar" would mean elsewhere stays.
    seams::AnswerNextSaveDialog(FromPath(folder.Path()) + L"/下载\\旧.rar");
    // Row 12 again, this time with a name that holds a backslash.
    seams::RightClickListItem(tab.m_listChips, 12);
    // The += adds to the file name after 下载 and does not make a subfolder, so this reads one file
    // whose name holds a backslash.
    EXPECT_EQ(ReadFileBytes(folder.Path() / ToPath(L"下载") += "\\旧.rar"), "archive 216E");
    EXPECT_EQ(folder.Read(L"下载/旧.rar"), "archive 2170");

    // Three copies in this test, so three success boxes.
    const auto boxes = seams::MessageBoxesShown();
    ASSERT_EQ(boxes.size(), 3u);
    for (const auto& box : boxes) {
        EXPECT_EQ(box.text, L"下载成功！");
        EXPECT_EQ(box.caption, L"Tip");
        EXPECT_EQ(box.type, MB_OK);
    }
}

TEST_F(CatalogueCopyTest, AFailedCopyIsReportedAndCreatesNothing) {
    // The archive is missing.
    seams::AnswerNextSaveDialog(Target(L"QL5P4731_Demo.zip"));
    seams::RightClickListItem(tab.m_listChips, 0);
    // A missing source must not leave an empty target behind.
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "QL5P4731_Demo.zip"));
    // The target's folder does not exist.
    folder.Write(L"基础资料/QL5P4732_Demo.zip", "archive 4732");
    // Here the source exists but the target's folder is absent.
    seams::AnswerNextSaveDialog(Target(L"无此文件夹/QL5P4732_Demo.zip"));
    seams::RightClickListItem(tab.m_listChips, 1);
    // The archive itself chosen as the target: it stays as it was.
    seams::AnswerNextSaveDialog(Target(L"基础资料/QL5P4732_Demo.zip"));
    seams::RightClickListItem(tab.m_listChips, 1);
    EXPECT_EQ(folder.Read(L"基础资料/QL5P4732_Demo.zip"), "archive 4732");

    const auto boxes = seams::MessageBoxesShown();
    // Each of the three failures gets one box with the failure text; the box type is not checked
    // here.
    ASSERT_EQ(boxes.size(), 3u);
    for (const auto& box : boxes) {
        EXPECT_EQ(box.text, L"下载失败！");
        EXPECT_EQ(box.caption, L"Tip");
    }
}

TEST_F(CatalogueTabTest, ToolButtonsOpenTheFoldersBesideTheProgramAndTheManualsFromTheWorkingDirectory) {
    // The order of the clicks sets the order of the requests checked below.
    for (int id : {1006, 1003, 1007, 1004}) seams::Click(tab.GetDlgItem(id));
    const std::wstring programFolder = FromPath(ProgramFolder());
    const auto opened = seams::ShellOpenRequests();
    ASSERT_EQ(opened.size(), 4u);
    // Folders are opened by name with the program folder as directory, so they are found beside
    // the program. Manuals are relative paths with no directory, so they resolve in the working
    // directory.
    EXPECT_EQ(opened[0].file, L"编译器");
    EXPECT_EQ(opened[0].directory, programFolder);
    EXPECT_EQ(opened[1].file, L".\\编译器\\ZEROR使用说明.pdf");
    EXPECT_EQ(opened[1].directory, L"");
    EXPECT_EQ(opened[2].file, L"烧录器");
    EXPECT_EQ(opened[2].directory, programFolder);
    EXPECT_EQ(opened[3].file, L".\\烧录器\\QV烧写器帮助手册.pdf");
    EXPECT_EQ(opened[3].directory, L"");
    const std::wstring workingFolder = FromPath(std::filesystem::current_path());
    // The program folder and the working directory can differ, so each target is compared with its
    // own base.
    EXPECT_EQ(opened[0].target, programFolder + L"/编译器");
    EXPECT_EQ(opened[1].target, workingFolder + L"/编译器/ZEROR使用说明.pdf");
    EXPECT_EQ(opened[2].target, programFolder + L"/烧录器");
    EXPECT_EQ(opened[3].target, workingFolder + L"/烧录器/QV烧写器帮助手册.pdf");
    // The captions of both folder buttons are checked as well.
    EXPECT_EQ(tab.GetDlgItem(1006).GetWindowText(), L"Quorvane编译器（C / 汇编）");
    EXPECT_EQ(tab.GetDlgItem(1007).GetWindowText(), L"Quorvane烧录器（全芯片支持）");
}
