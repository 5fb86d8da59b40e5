/*
 * Tests the example tab. ExampleFileEntry maps a language index, chip index and 1-based slot to a
 * path in the example tree, or to no entry. ExampleDisplayText turns a file's text into the text
 * the tab shows. The fixture creates DIALOG10 over a temporary program folder and drives its combo
 * boxes and topic buttons through the seams. Tests then check the shown text, the button captions
 * and the globals g_nExampleChip and g_nExampleLanguage that a topic click sets.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "example_tab.h"
#include "example_files.h"
#include "temp_folder.h"
#include "test_seams.h"

namespace {

// Indices in the language combo box: item 0 reads 汇编 and item 1 reads C, as the opening test
// checks.
constexpr int kAsm = 0;
constexpr int kC = 1;

}  // namespace

// Chips 11 and 12 have assembler entries only, since the C chip list holds 11 items. Chip -1
// stands for no selection. Slots 0 and 8 fall outside the seven buttons.
TEST(ExampleFiles, EntriesNameTheFilesOfTheTree) {
    struct Case {
        int language, chip, slot;
        std::optional<std::wstring> entry;
    };
    const Case cases[] = {
        {kC, 0, 1, L"//程序展示//4731//C-QL5P4731-PWM.txt"},
        {kAsm, 0, 5, L"//程序展示//4731//ASM-QL5P4731-DKBHHX.txt"},
        {kC, 0, 5, L"//程序展示//4731//C-QL5P4731-DKHX.txt"},
        {kAsm, 5, 1, L"//程序展示//2171//ASM-QL5PT2171-TCC+PWM.txt"},
        {kC, 5, 1, L"//程序展示//2171//C-QL5PT2171-PWM.txt"},
        {kAsm, 6, 6, L"//程序展示//4736//ASM-QL5P4736-interrupt.txt"},
        {kC, 7, 2, L"//程序展示//4724//C-QL5P4724-Interrupt.txt"},
        {kC, 8, 2, L"//程序展示//4738//C-QL5P4738-各中断模块.txt"},
        {kAsm, 1, 2, L"//程序展示//4732//ASM-QL5P4732-RTC中断.txt"},
        {kC, 10, 6, L"//程序展示//216//C-QL5E216E-E2.txt"},
        {kAsm, 11, 3, L"//程序展示//476//ASM-QL5E476E-WBZD.txt"},
        {kAsm, 12, 4, L"//程序展示//2365//ASM-QL5P2365-INT.txt"},
        {kAsm, 4, 1, L"//程序展示//4372//ASM-QL5P4372-PWM.txt"},
        // The two entries that name the other language's file.
        {kAsm, 2, 1, L"//程序展示//2350//C-QL5P2350-PWM.txt"},
        {kC, 4, 2, L"//程序展示//4372//ASM-QL5P4372-ADC.txt"},
        // Any language index but 0 reads the C entries.
        {7, 2, 3, L"//程序展示//2350//C-QL5P2350-IDLEHX.txt"},
        // No entry: hidden slots, chips of the 汇编 list only, no selection, no slot.
        {kAsm, 4, 4, std::nullopt},
        {kC, 11, 1, std::nullopt},
        {kC, 12, 1, std::nullopt},
        {kAsm, 13, 1, std::nullopt},
        {kAsm, -1, 1, std::nullopt},
        {kAsm, 0, 0, std::nullopt},
        {kAsm, 1, 8, std::nullopt},
    };
    // The streamed text names the failing case, because many cases share one EXPECT.
    for (const Case& c : cases)
        EXPECT_EQ(ExampleFileEntry(c.language, c.chip, c.slot), c.entry)
            << "language " << c.language << ", chip " << c.chip << ", slot " << c.slot;
}

// Ties the entry table to kExampleButtonLayout: a slot has a file exactly when its layout caption
// is non-null. Each language is checked over its own chip count.
TEST(ExampleFiles, EveryShownButtonHasAnExampleInEachLanguageOfItsChip) {
    for (int language : {kAsm, kC}) {
        const int chips = language == kAsm ? kExampleChipCountAsm : kExampleChipCountC;
        for (int chip = 0; chip < chips; ++chip)
            for (int slot = 1; slot <= kExampleSlotCount; ++slot)
                EXPECT_EQ(ExampleFileEntry(language, chip, slot).has_value(),
                          kExampleButtonLayout[chip][slot - 1] != nullptr)
                    << "language " << language << ", chip " << chip << ", slot " << slot;
    }
}

// Each LF or CR LF line end is dropped and every line is preceded by CR LF, so a final line end
// adds no empty line. For example, "a\r\nb\r\n" with the blank becomes " " + "\r\na" + "\r\nb".
// leadingBlank adds the space even to an empty file.
TEST(ExampleFiles, DisplayTextPutsEveryLineAfterCrLf) {
    struct Case {
        std::wstring file;
        bool leadingBlank;
        std::wstring shown;
    };
    const Case cases[] = {
        {L"", false, L""},
        {L"", true, L" "},
        {L"a\r\nb\r\n", true, L" \r\na\r\nb"},
        {L"a\nb", false, L"\r\na\r\nb"},
        {L"a\n\n\nb\n", false, L"\r\na\r\n\r\n\r\nb"},
        {L"\n", false, L"\r\n"},
        {L"a\r\n\r\nb", false, L"\r\na\r\n\r\nb"},
        // A CR that ends no line stays in it.
        {L"a\rb\r", false, L"\r\na\rb\r"},
    };
    for (const Case& c : cases) EXPECT_EQ(ExampleDisplayText(c.file, c.leadingBlank), c.shown);
}

class ExampleTabTest : public ::testing::Test {
protected:
    // The program folder is set before Create, so example files are read from the test's own
    // folder. seams::Reset first clears what earlier tests left behind.
    void SetUp() override {
        seams::Reset();
        tab.SetProgramFolder(folder.Path());
        tab.Create(151, seams::HostWindow());
        tab.ShowWindow(SW_SHOW);
    }

    void Choose(int language, int chip) {
        // The language is chosen only when it differs, because a language change refills the chip
        // list and empties the text.
        if (tab.m_comboLanguage.GetCurSel() != language) seams::ChooseComboItem(tab.m_comboLanguage, language);
        seams::ChooseComboItem(tab.m_comboChip, chip);
    }
    // The topic buttons by slot, left to right.
    static constexpr int kSlotIds[] = {1000, 1001, 1003, 1004, 1006, 1007, 1008};

    // Slot is 1-based: slot 7 clicks id 1008. The ids skip 1002 and 1005.
    void ClickSlot(int slot) { seams::Click(tab.GetDlgItem(kSlotIds[slot - 1])); }
    std::wstring Shown() const { return tab.m_editExample.GetWindowText(); }

    // The topic buttons as the user sees them: captions, "-" for a hidden one.
    std::wstring Buttons() const {
        std::wstring row;
        for (int id : kSlotIds) {
            const Wnd button = tab.GetDlgItem(id);
            // Hidden buttons read "-" and captions are joined by "|", giving a row like
            // "PWM|RTC|…|-".
            row += (row.empty() ? L"" : L"|") + (button.HasVisibleStyle() ? button.GetWindowText() : L"-");
        }
        return row;
    }
    std::vector<std::wstring> ChipItems() const {
        std::vector<std::wstring> items;
        for (int i = 0; i < tab.m_comboChip.GetCount(); ++i) items.push_back(tab.m_comboChip.GetLBText(i));
        return items;
    }

    // Declared before tab, so the folder is removed only after the tab is destroyed.
    TempFolder folder;
    DIALOG10 tab;
};

TEST_F(ExampleTabTest, OpensOnTheFirstChipInAssemblerWithTheDisclaimer) {
    EXPECT_EQ(ChipItems(), (std::vector<std::wstring>{L"QL5P4731", L"QL5P4732", L"QL5P2350", L"QL5P2157", L"QL5M4372",
                                                       L"QL5PT2171", L"QL5P4736", L"QL5P4724", L"QL5P4738", L"QL5P2363",
                                                       L"QL5E216E", L"QL5E476E", L"QL5P2365"}));
    EXPECT_EQ(tab.m_comboChip.GetCurSel(), 0);
    ASSERT_EQ(tab.m_comboLanguage.GetCount(), 2);
    EXPECT_EQ(tab.m_comboLanguage.GetLBText(0), L"汇编");
    EXPECT_EQ(tab.m_comboLanguage.GetLBText(1), L"C");
    EXPECT_EQ(tab.m_comboLanguage.GetCurSel(), 0);
    EXPECT_EQ(Buttons(), L"PWM|RTC|IDLE唤醒|WDT|端口唤醒|各模块中断|-");
    EXPECT_TRUE(tab.GetDlgItem(1009).HasVisibleStyle());
    // The disclaimer's header is "//", 43 stars, 免责声明, 43 stars and "//".
    const std::wstring stars(43, L'*');
    EXPECT_EQ(Shown(), L"//" + stars + L"免责声明" + stars +
                           L"//\r\n\r\n\r\n\r\n\r\n\r\n应用。本历程内容如有变动恕不另作通知，具体更新信息，请参考公司官方网站。");
}

TEST_F(ExampleTabTest, EachChipShowsItsTopicButtons) {
    const wchar_t* const rows[] = {
        L"PWM|RTC|IDLE唤醒|WDT|端口唤醒|各模块中断|-",
        L"PWM|RTC|IDLE唤醒|WDT|端口唤醒|各模块中断|LVD",
        L"PWM|ADC|IDLE唤醒|WDT|端口唤醒|各模块中断|-",
        L"PWM|RTC|IDLE唤醒|WDT|端口唤醒|各模块中断|LVD",
        L"PWM|ADC|lVD|-|-|-|-",
        L"TCC-PWM|TOUCH|端口唤醒|IDLE|WDT|-|-",
        L"PWM|RTC|IDLE唤醒|WDT|端口唤醒|各模块中断|-",
        L"PWM|各模块中断|IDLE唤醒|端口唤醒|-|-|-",
        L"PWM|各模块中断|IDLE唤醒|端口唤醒|-|-|-",
        L"PWM|各模块中断|IDLE唤醒|端口唤醒|ADC|-|-",
        L"PWM|各模块中断|IDLE唤醒|端口唤醒|RTC|EEPROM|WDT",
        L"PWM+tcc|RTC|外部中断|WDT|端口唤醒|-|-",
        L"PWM|RTC|ADC|多中断|SLEEP|-|-",
    };
    // Forwards and back again, so that every row also replaces a fuller one.
    for (int chip : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 11, 10, 4, 3, 7, 0}) {
        // Every chip is chosen in assembler, so after the first pass only the chip combo box
        // changes.
        Choose(kAsm, chip);
        EXPECT_EQ(Buttons(), rows[chip]) << "chip " << chip;
        EXPECT_TRUE(tab.GetDlgItem(1009).HasVisibleStyle());
    }
}

TEST_F(ExampleTabTest, ALanguageChangeReturnsToTheFirstChipAndEmptiesTheText) {
    Choose(kAsm, 4);
    // Switching to C refills the list with its 11 chips and selects chip 0. The text is emptied
    // even though only the language changed.
    seams::ChooseComboItem(tab.m_comboLanguage, kC);
    EXPECT_EQ(ChipItems().size(), 11u);
    EXPECT_EQ(ChipItems().back(), L"QL5E216E");
    EXPECT_EQ(tab.m_comboChip.GetCurSel(), 0);
    EXPECT_EQ(Buttons(), L"PWM|RTC|IDLE唤醒|WDT|端口唤醒|各模块中断|-");
    EXPECT_EQ(Shown(), L"");

    Choose(kC, 10);
    // The file is written after the chip is chosen, because choosing a chip empties the text. C
    // slot 7 of chip 10 reads C-QL5E216E-WDT.txt.
    folder.Write(L"程序展示/216/C-QL5E216E-WDT.txt", "x");
    ClickSlot(7);
    ASSERT_EQ(Shown(), L"\r\nx");
    seams::ChooseComboItem(tab.m_comboLanguage, kAsm);
    EXPECT_EQ(ChipItems().size(), 13u);
    EXPECT_EQ(tab.m_comboChip.GetCurSel(), 0);
    EXPECT_EQ(Buttons(), L"PWM|RTC|IDLE唤醒|WDT|端口唤醒|各模块中断|-");
    EXPECT_EQ(Shown(), L"");
    // Returning to assembler also resets the globals to chip 0 and language 0, not only the
    // controls.
    EXPECT_EQ(g_nExampleChip, 0);
    EXPECT_EQ(g_nExampleLanguage, kAsm);
}

TEST_F(ExampleTabTest, ATopicShowsItsFileDecodedFromTheChineseCodePage) {
    struct Case {
        int language, chip, slot;
        std::wstring file;  // below the program's folder
        std::string bytes;
        std::wstring shown;
    };
    const Case cases[] = {
        // "中文" in code page 936, CR LF line ends; slot 1 starts with a blank.
        {kAsm, 0, 1, L"程序展示/4731/ASM-QL5P4731-PWM.txt", "\xD6\xD0\xCE\xC4\r\nMOV A,@0x55\r\n",
         L" \r\n中文\r\nMOV A,@0x55"},
        // LF line ends, an empty line inside, no end after the last line.
        {kC, 10, 6, L"程序展示/216/C-QL5E216E-E2.txt", "; \xD6\xD0\n\n}", L"\r\n; 中\r\n\r\n}"},
        {kAsm, 5, 1, L"程序展示/2171/ASM-QL5PT2171-TCC+PWM.txt", "a\n", L" \r\na"},
        {kC, 8, 2, L"程序展示/4738/C-QL5P4738-各中断模块.txt", "b\r\n", L"\r\nb"},
        // Both languages show the one file that exists.
        {kAsm, 2, 1, L"程序展示/2350/C-QL5P2350-PWM.txt", "pwm", L" \r\npwm"},
        {kC, 4, 2, L"程序展示/4372/ASM-QL5P4372-ADC.txt", "adc", L"\r\nadc"},
        {kC, 7, 2, L"程序展示/4724/C-QL5P4724-Interrupt.txt", "int", L"\r\nint"},
        // An empty file.
        {kAsm, 3, 5, L"程序展示/2157/ASM-QL5P2157-SLEEP.txt", "", L""},
    };
    // Each case writes its file, then chooses the chip, which empties the text, so every case
    // starts from an empty edit.
    for (const Case& c : cases) {
        folder.Write(c.file, c.bytes);
        Choose(c.language, c.chip);
        ClickSlot(c.slot);
        EXPECT_EQ(Shown(), c.shown) << c.file;
        // A successful click records the chosen chip and language in the globals.
        EXPECT_EQ(g_nExampleChip, c.chip);
        EXPECT_EQ(g_nExampleLanguage, c.language);
    }
}

TEST_F(ExampleTabTest, WithoutAFileOrASelectionTheTextStaysAsItIs) {
    // A failed read leaves the disclaimer in place, not an empty text.
    const std::wstring disclaimer = Shown();
    ClickSlot(1);  // no file in the tree
    EXPECT_EQ(Shown(), disclaimer);

    folder.Write(L"程序展示/4731/ASM-QL5P4731-PWM.txt", "pwm\n");
    folder.Write(L"程序展示/4731/ASM-QL5P4731-RTC.txt", "rtc\n");
    ClickSlot(2);
    ASSERT_EQ(Shown(), L"\r\nrtc");
    ClickSlot(3);  // missing
    EXPECT_EQ(Shown(), L"\r\nrtc");
    // A directory carrying the file's name exists but cannot be read as a file, so the text stays.
    std::filesystem::create_directories(folder.Path() / "程序展示/4731/ASM-QL5P4731-WDT.txt");
    ClickSlot(4);  // a folder of the file's name cannot be read
    EXPECT_EQ(Shown(), L"\r\nrtc");

    // Typed text leaves the chip box without a selection: no entry.
    seams::TypeIntoCombo(tab.m_comboChip, L"QL5P4731");
    ClickSlot(1);
    EXPECT_EQ(Shown(), L"\r\nrtc");
    // Even with nothing shown, the click records -1 as the chip because the combo box has no
    // selection.
    EXPECT_EQ(g_nExampleChip, -1);
}

TEST_F(ExampleTabTest, ChoosingAChipEmptiesTheTextEvenForTheSameChip) {
    folder.Write(L"程序展示/4731/ASM-QL5P4731-WDT.txt", "wdt");
    ClickSlot(4);
    ASSERT_EQ(Shown(), L"\r\nwdt");
    // Choosing chip 0 while it is already selected still empties the text and lays out the buttons
    // again.
    Choose(kAsm, 0);
    EXPECT_EQ(Shown(), L"");
    EXPECT_EQ(Buttons(), L"PWM|RTC|IDLE唤醒|WDT|端口唤醒|各模块中断|-");
}

TEST_F(ExampleTabTest, TheCurveButtonRunsTheMonitorModallyAndLeavesTheTabAsItWas) {
    folder.Write(L"程序展示/2171/C-QL5PT2171-TOUCH.txt", "touch");
    Choose(kC, 5);
    ClickSlot(2);
    ASSERT_EQ(Shown(), L"\r\ntouch");
    int monitorTemplate = 0;
    // The handler is registered before the click that opens the dialog. It records the dialog's
    // template id and cancels it.
    seams::OnNextModal([&monitorTemplate](Dialog& monitor) {
        monitorTemplate = monitor.GetTemplateId();
        monitor.OnCancel();
    });
    seams::Click(tab.GetDlgItem(1009));
    // Clicking 1009 opened a modal dialog built from template 152. The checks after it show that
    // the text, buttons and both selections came through unchanged.
    EXPECT_EQ(monitorTemplate, 152);
    EXPECT_EQ(Shown(), L"\r\ntouch");
    EXPECT_EQ(Buttons(), L"TCC-PWM|TOUCH|端口唤醒|IDLE|WDT|-|-");
    EXPECT_EQ(tab.m_comboChip.GetCurSel(), 5);
    EXPECT_EQ(tab.m_comboLanguage.GetCurSel(), kC);
}
