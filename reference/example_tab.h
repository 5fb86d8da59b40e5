#pragma once
// The tab "基础示例": the user picks a language and a chip, then a topic
// button, and the example routine's file from the tree "程序展示" beside the
// program is shown read-only. Which topic buttons stand, and their captions,
// depend on the chip. "曲线图" runs the touch-curve monitor.

#include <filesystem>

#include "dialog.h"
#include "font.h"

// The selection indexes of the tab's chip and language boxes as its handlers
// last read them; language 0 is "汇编", 1 "C".
extern int g_nExampleChip;
extern int g_nExampleLanguage;

class DIALOG10 : public Dialog {
public:
    DIALOG10();

    void OnLanguageChanged();
    void OnChipChanged();
    // One procedure for the seven topic buttons; slot 1 to 7 is the
    // button's place in the row.
    void OnExampleSlot(int slot);
    void OnShowCurve();

    // Where the tree "程序展示" is looked for: the program's folder unless a
    // test gives another.
    void SetProgramFolder(std::filesystem::path folder) { m_programFolder = std::move(folder); }

    ComboBox m_comboChip;
    ComboBox m_comboLanguage;
    Edit m_editExample;
    Font m_fontExample;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(DataExchange& dx) override;

private:
    void FillChipList(int language);
    void ApplyButtonLayout(int chip);

    std::filesystem::path m_programFolder;
};
