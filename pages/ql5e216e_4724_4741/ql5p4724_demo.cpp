/*
 * Complete-program page for QL5P4724 and QL5P4738. Generate gathers the IO, TCC and PWM images
 * plus the chip index, builds the whole program, and keeps its text and language in saved state
 * for OnSaveAs. Here the C button is 1000 and the assembler button 1001.
 */
#include "ql5p4724_demo.h"

#include "program_state.h"
#include "ql5p4724_io.h"
#include "ql5p4724_pwm.h"
#include "ql5p4724_tcc.h"
#include "shared_state.h"

std::wstring g_strDemo4724FileText;
int g_bDemo4724LangC = 0;
PROGRAM_STATE(g_strDemo4724FileText);
PROGRAM_STATE(g_bDemo4724LangC);

// Images are listed in the QL5P4724Images field order (contw, tcc, port6 and so on); reordering
// the struct without this list would swap registers in the program.
QL5P4724ProgramInput CurrentQL5P4724ProgramInput(bool languageC) {
    return {{g_n4724Contw, g_n4724Tcc, g_n4724Port6, g_n4724P6cr, g_n4724Phcr, g_n4724Pdcr0, g_n4724Pdcr1,
             g_n4724Pwmcon, g_n4724Period, g_n4724Duty, g_n4724Prdch},
            languageC,
            g_nChipIndex};
}

QL5P4724DEMO::QL5P4724DEMO() : ConfigurationPage(169, 1011) {
    On(BN_CLICKED, 1000, [this] { OnGenerateC(); });
    On(BN_CLICKED, 1001, [this] { OnGenerateAsm(); });
    On(BN_CLICKED, 1003, [this] { OnSaveAs(); });
}

void QL5P4724DEMO::Generate(bool languageC) {
    ShowProgram(BuildQL5P4724Program(CurrentQL5P4724ProgramInput(languageC)), g_strDemo4724FileText);
    g_bDemo4724LangC = languageC ? 1 : 0;
}

// The folder follows the chip chosen now, the text the last generation.
void QL5P4724DEMO::OnSaveAs() {
    // Saving is refused unless one of the two chips this page serves is selected, even when text
    // was generated earlier for one of them.
    if (g_nChipIndex != kQL5P4724 && g_nChipIndex != kQL5P4738) return;
    DownloadProgram(ChipModel(g_nChipIndex), g_bDemo4724LangC, g_strDemo4724FileText);
}
