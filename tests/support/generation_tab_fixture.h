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
