/*
 * Checks the generation tab itself: which chips the lists offer per language and which page each
 * page button shows for each chip. It also checks how chip and language changes reset the buttons,
 * timer caption, chip index and current page kind, and which page generate and save reach. After
 * each click the tests read the fixture's tab, the g_nChipIndex and g_nCurrentPage globals and the
 * dialogs recorded by the seams helpers. A chip change sets the kind back to IO, so a page button
 * is clicked after the chip is chosen.
 */
#include "generation_tab_fixture.h"

#include <map>

TEST_F(GenerationTabTest, StartsOnTheQL5P4732IoPageWithEveryPageCreated) {
    // At startup QL5P4732 is chosen in the 12-entry assembler list and only its IO page is shown.
    // The AD, touch and comparator buttons are hidden.
    EXPECT_EQ(tab.m_chipCombo.GetCurSel(), kQL5P4732);
    EXPECT_EQ(tab.m_chipCombo.GetWindowText(), L"QL5P4732");
    EXPECT_EQ(tab.m_chipCombo.GetCount(), 12);
    EXPECT_EQ(tab.m_languageCombo.GetWindowText(), L"汇编");
    EXPECT_EQ(ShownPages(), (std::vector<ConfigurationPage*>{&tab.m_dialog3}));
    for (int id : {kAd, kTouch, kComparator}) EXPECT_FALSE(tab.GetDlgItem(id).HasVisibleStyle()) << id;
    EXPECT_EQ(tab.GetDlgItemText(kTcc), L"TCC配置");

    // Every page lies 1 pixel inside the frame and ends 25 pixels above its bottom.
    const Rect frame = tab.m_frame.GetClientRect();
    for (ConfigurationPage* page : tab.Pages()) {
        ASSERT_FALSE(page->IsNull());
        Rect place = page->GetWindowRect();
        // The page rectangle is converted to the frame's client coordinates before the comparison.
        tab.m_frame.ScreenToClient(place);
        EXPECT_EQ(place, (Rect{1, 1, frame.right - 1, frame.bottom - 25})) << page->GetTemplateId();
        EXPECT_FALSE(page->GetTextEdit().IsNull()) << page->GetTemplateId();
    }
}

// The page that each page button shows, and that "生成程序" and "另存为"
// reach, by chip index (template ids).
TEST_F(GenerationTabTest, PageButtonsShowThePageOfTheChosenChipAndKind) {
    // Holds the expected template id per page kind and chip index, where 0 means PageFor returns
    // null. Touch and comparator pages exist for all 12 indexes, even where their buttons are
    // hidden.
    const std::map<int, std::vector<int>> expected = {
        // chip:          0    1    2    3    4    5    6    7    8    9   10   11
        {kPageIo,       {131, 131, 131, 130, 131, 162, 166, 166, 173, 179, 185, 170}},
        {kPageTcc,      {139, 139, 139, 139, 139, 164, 168, 168, 175, 180, 186, 172}},
        {kPagePwm,      {140, 140, 140, 160, 140, 163, 167, 167, 174, 181, 187, 171}},
        {kPageComplete, {141, 141, 141, 141, 141, 161, 169, 169, 176, 182, 188, 177}},
        {kPageAd,       {0, 0, 129, 0, 0, 0, 0, 0, 183, 0, 0, 178}},
        {kPageTouch,    std::vector<int>(12, 165)},
        {kPageComparator, std::vector<int>(12, 184)},
    };
    const std::map<int, int> buttonOfKind = {{kPageIo, kIo}, {kPageTcc, kTcc}, {kPagePwm, kPwm}, {kPageAd, kAd},
                                             {kPageTouch, kTouch}, {kPageComparator, kComparator}};
    for (const auto& [kind, pages] : expected)
        for (int chip = 0; chip < 12; ++chip) {
            ConfigurationPage* page = tab.PageFor(kind, chip);
            EXPECT_EQ(page ? page->GetTemplateId() : 0, pages[chip]) << "kind " << kind << " chip " << chip;
        }
    // A chip index of −1 or the unknown kind 9 gives no page.
    EXPECT_EQ(tab.PageFor(kPageIo, -1), nullptr);
    EXPECT_EQ(tab.PageFor(9, 1), nullptr);

    // Through the buttons: exactly one page shown afterwards, and the kind recorded.
    ChooseChip(kQL5P2157);
    ClickTab(kPwm);
    // QL5P2157 has its own PWM page but reaches the first-series TCC page.
    EXPECT_EQ(ShownPages(), (std::vector<ConfigurationPage*>{&tab.m_ql5p2157Pwm}));
    ClickTab(kTcc);
    EXPECT_EQ(ShownPages(), (std::vector<ConfigurationPage*>{&tab.m_dialog4}));
    EXPECT_EQ(g_nCurrentPage, kPageTcc);

    ChooseChip(kQL5P2350);
    ClickTab(kAd);
    EXPECT_EQ(ShownPages(), (std::vector<ConfigurationPage*>{&tab.m_dialog1}));
    EXPECT_EQ(g_nCurrentPage, kPageAd);

    ChooseChip(kQL5P4741);
    ClickTab(kComparator);
    EXPECT_EQ(ShownPages(), (std::vector<ConfigurationPage*>{&tab.m_ql5p4741Bjq}));
    EXPECT_EQ(g_nCurrentPage, kPageComparator);
}

TEST_F(GenerationTabTest, ChipChangeSetsButtonsCaptionIndexAndPageKind) {
    const struct {
        int chip;
        bool ad, touch, comparator;
        const wchar_t* timer;
    } cases[] = {
        {kQL5P4731, false, false, false, L"TCC配置"}, {kQL5P2350, true, false, false, L"TCC配置"},
        {kQL5PT2171, false, true, false, L"TCC配置"}, {kQL5P2363, true, false, false, L"TC0配置"},
        {kQL5E216E, false, false, false, L"TC0配置"}, {kQL5P4741, false, false, true, L"TC0配置"},
        {kQL5P2365, true, false, false, L"TCC配置"}, {kQL5P4738, false, false, false, L"TCC配置"},
    };
    for (const auto& c : cases) {
        // Each case starts from the PWM page so that the reset of the page kind to IO can be seen.
        ClickTab(kPwm);
        ChooseChip(c.chip);
        EXPECT_EQ(tab.GetDlgItem(kAd).HasVisibleStyle(), c.ad) << c.chip;
        EXPECT_EQ(tab.GetDlgItem(kTouch).HasVisibleStyle(), c.touch) << c.chip;
        EXPECT_EQ(tab.GetDlgItem(kComparator).HasVisibleStyle(), c.comparator) << c.chip;
        // The timer button's caption follows the chip, reading TCC配置 for some chips and TC0配置 for
        // others.
        EXPECT_EQ(tab.GetDlgItemText(kTcc), c.timer) << c.chip;
        EXPECT_EQ(g_nChipIndex, c.chip);
        EXPECT_EQ(g_nCurrentPage, kPageIo);
        EXPECT_EQ(ShownPages(), (std::vector<ConfigurationPage*>{tab.PageFor(kPageIo, c.chip)})) << c.chip;
    }
}

TEST_F(GenerationTabTest, LanguageChangeRefillsTheChipListAndChoosesQL5P4732) {
    ChooseChip(kQL5P4741);
    ClickTab(kComparator);
    ChooseLanguage(1);
    // The C list has 11 chips, one fewer than the assembler list, and QL5P4741 is its last entry.
    EXPECT_EQ(tab.m_chipCombo.GetCount(), 11);
    EXPECT_EQ(tab.m_chipCombo.GetLBText(10), L"QL5P4741");
    EXPECT_EQ(tab.m_chipCombo.GetWindowText(), L"QL5P4732");
    for (int id : {kAd, kTouch, kComparator}) EXPECT_FALSE(tab.GetDlgItem(id).HasVisibleStyle());
    // The tab agrees with what the list shows.
    EXPECT_EQ(g_nChipIndex, kQL5P4732);
    EXPECT_EQ(g_nCurrentPage, kPageIo);
    EXPECT_EQ(tab.GetDlgItemText(kTcc), L"TCC配置");
    EXPECT_EQ(ShownPages(), (std::vector<ConfigurationPage*>{&tab.m_dialog3}));

    // Back in assembler, the 12-entry list returns with QL5P4732 at the same index.
    ChooseLanguage(0);
    EXPECT_EQ(tab.m_chipCombo.GetCount(), 12);
    EXPECT_EQ(tab.m_chipCombo.GetCurSel(), kQL5P4732);
}

TEST_F(GenerationTabTest, GenerateAndSaveAddressTheRecordedKindAndTheChosenChip) {
    ClickTab(kTouch);  // hidden for this chip, so the user cannot press it: nothing shown
    ChooseChip(kQL5PT2171);
    ClickTab(kTouch);
    EXPECT_EQ(ShownPages(), (std::vector<ConfigurationPage*>{&tab.m_ql5pt2171Touch}));
    // A chip change sets the kind back to IO: the first-series IO text is generated.
    ChooseChip(kQL5P4732);
    ChooseLanguage(1);
    ClickTab(kGenerate);
    EXPECT_EQ(IoText().rfind(L"//端口不选择默认为输出低电平\r\nvoid IO_Init(){", 0), 0u);

    // "另存为" proposes the name of the language generated last, not the list's.
    ChooseLanguage(0);
    seams::CancelNextSaveDialog();
    ClickTab(kSave);
    ASSERT_EQ(seams::SaveDialogsShown().size(), 1u);
    EXPECT_EQ(seams::SaveDialogsShown()[0].defaultName, L"IO_Init.c");

    // Typing into the chip list leaves no chip: nothing is generated or saved.
    seams::TypeIntoCombo(tab.m_chipCombo, L"QL5");
    ClickTab(kGenerate);
    ClickTab(kSave);
    // The text is still the one generated before, and no second save dialog was shown.
    EXPECT_EQ(IoText().rfind(L"//端口不选择默认为输出低电平\r\nvoid IO_Init(){", 0), 0u);
    EXPECT_EQ(seams::SaveDialogsShown().size(), 1u);
}
