/*
 * Builds the complete QL5P4741 program from the current register images of the IO, TCC and PWM
 * pages and shows it. It can then download it in the language it was last built in. Generate must
 * run before OnSaveAs, because the download uses the stored text and language flag.
 */
#include "ql5p4741_demo.h"

#include "program_state.h"
#include "ql5p4741_io.h"
#include "ql5p4741_pwm.h"
#include "ql5p4741_tcc.h"

std::wstring g_strDemo4741FileText;
int g_bDemo4741LangC = 0;
PROGRAM_STATE(g_strDemo4741FileText);
PROGRAM_STATE(g_bDemo4741LangC);

QL5P4741ProgramInput CurrentQL5P4741ProgramInput(bool languageC) {
    return {{g_n4741Port6, g_n4741P6con, g_n4741P6ph, g_n4741P6pd, g_n4741Tc1con, g_n4741Tc1prdl, g_n4741Pwmdtl,
             g_n4741Tc1prdth, g_n4741Contw, g_n4741Tc0c},
            languageC};
}

QL5P4741DEMO::QL5P4741DEMO() : ConfigurationPage(188, 1011) {
    On(BN_CLICKED, 1000, [this] { OnGenerateC(); });
    On(BN_CLICKED, 1001, [this] { OnGenerateAsm(); });
    On(BN_CLICKED, 1003, [this] { OnSaveAs(); });
}

void QL5P4741DEMO::Generate(bool languageC) {
    ShowProgram(BuildQL5P4741Program(CurrentQL5P4741ProgramInput(languageC)), g_strDemo4741FileText);
    // The flag is set with the text, so OnSaveAs downloads in the language of the program shown.
    g_bDemo4741LangC = languageC ? 1 : 0;
}

void QL5P4741DEMO::OnSaveAs() {
    DownloadProgram(L"QL5P4741", g_bDemo4741LangC, g_strDemo4741FileText);
}
