#pragma once
// The program-generation tab created as the main window creates it, driven
// through its controls as the user drives it.

#include <gtest/gtest.h>

#include "generation_tab.h"
#include "program_state.h"
#include "shared_state.h"
#include "test_seams.h"

class GenerationTabTest : public ::testing::Test {
protected:
    void SetUp() override {
        seams::Reset();
        tab.Create(150, seams::HostWindow());
        tab.ShowWindow(SW_SHOW);
    }

    void ChooseChip(int chip) { seams::ChooseComboItem(tab.m_chipCombo, chip); }
    void ChooseLanguage(int language) { seams::ChooseComboItem(tab.m_languageCombo, language); }
    void ClickTab(int id) { seams::Click(tab.GetDlgItem(id)); }
    void ClickIo(int id) { seams::Click(tab.m_dialog3.GetDlgItem(id)); }
    bool IoChecked(int id) { return tab.m_dialog3.IsDlgButtonChecked(id) == BST_CHECKED; }
    bool IoShown(int id) { return tab.m_dialog3.GetDlgItem(id).HasVisibleStyle(); }
    std::wstring IoText() { return tab.m_dialog3.GetText(); }

    // A language change refills the chip list (its first chip chosen), so the
    // user chooses the language first, then the chip, then the page.
    void ShowPage(int language, int chip, int pageButton) {
        ChooseLanguage(language);
        ChooseChip(chip);
        ClickTab(pageButton);
    }
    // The same, then "生成程序".
    void GenerateOn(int language, int chip, int pageButton) {
        ShowPage(language, chip, pageButton);
        ClickTab(kGenerate);
    }
    // "生成程序" on the page a chip shows first, after the language change.
    void GenerateFor(int language, int chip) {
        ChooseLanguage(language);
        ChooseChip(chip);
        ClickTab(kGenerate);
    }

    // A page's controls, driven and read as the user does.
    static void Click(const Dialog& page, int id) { seams::Click(page.GetDlgItem(id)); }
    static void Type(const Dialog& page, int id, const std::wstring& text) {
        seams::TypeText(page.GetDlgItem(id), text);
    }
    static void Choose(const Dialog& page, int comboId, int index) {
        seams::ChooseComboItem(ComboBox(page.GetDlgItem(comboId).GetSafeHwnd()), index);
    }
    static std::wstring Field(const Dialog& page, int id) { return page.GetDlgItemText(id); }
    static bool Checked(const Dialog& page, int id) { return page.IsDlgButtonChecked(id) == BST_CHECKED; }
    static bool Shown(const Dialog& page, int id) { return page.GetDlgItem(id).HasVisibleStyle(); }
    // Types into an edit and leaves it for the page's text edit, so its kill-focus runs.
    static void TypeAndLeave(const ConfigurationPage& page, int id, const std::wstring& text) {
        Type(page, id, text);
        seams::MoveFocusTo(page.GetTextEdit());
    }
    // The name the save of the shown page proposes; its dialog is cancelled.
    std::wstring ProposedName() {
        seams::CancelNextSaveDialog();
        ClickTab(kSave);
        return seams::SaveDialogsShown().back().defaultName;
    }

    std::vector<ConfigurationPage*> ShownPages() {
        std::vector<ConfigurationPage*> shown;
        for (ConfigurationPage* page : tab.Pages())
            if (page->HasVisibleStyle()) shown.push_back(page);
        return shown;
    }

    enum TabButton { kIo = 1000, kTcc = 1001, kPwm = 1003, kComplete = 1004, kAd = 1005, kGenerate = 1006,
                     kSave = 1007, kTouch = 1008, kComparator = 1009 };
    // Every test starts from a freshly started program: the program-wide
    // state goes back to its start values before the tab is even constructed.
    struct FreshProgram {
        FreshProgram() { ResetProgramState(); }
    } freshProgram;
    DIALOG9 tab;
};
