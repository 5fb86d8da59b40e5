#pragma once
// The QL5E216E, QL5P4724/QL5P4738 and QL5P4741 pages inside the generation
// tab, driven as the user drives them.

#include <initializer_list>
#include <string>

#include "generation_tab_fixture.h"
#include "line_texts.h"
#include "text.h"

class Ql5PagesTest : public GenerationTabTest {
protected:
    // Chooses the chip and the page kind's button, as the user does first.
    void Open(int chip, int pageButton) {
        m_chip = chip;
        m_pageButton = pageButton;
        ChooseChip(chip);
        ClickTab(pageButton);
    }
    // A language change brings the chip list back to its first chip, so the
    // chip and the page are chosen again before "生成程序".
    void Generate(int language) { GenerateOn(language, m_chip, m_pageButton); }
    void GenerateC() { Generate(1); }
    void GenerateAsm() { Generate(0); }

    int m_chip = kQL5P4732;
    int m_pageButton = kIo;
};
