/*
 * Builds the QL5E216E complete program from the images that the IO, TCC and PWM pages keep in
 * program state. The page shows the program and keeps its text and language for the download.
 */
#include "ql5e216e_demo.h"

#include "program_state.h"
#include "ql5e216e_io.h"
#include "ql5e216e_pwm.h"
#include "ql5e216e_tcc.h"

std::wstring g_strDemo216EFileText;
int g_bDemo216ELangC = 0;
PROGRAM_STATE(g_strDemo216EFileText);
PROGRAM_STATE(g_bDemo216ELangC);

QL5E216EProgramInput CurrentQL5E216EProgramInput(bool languageC) {
    // Reads the globals at call time, so each generation reflects whatever the other pages last
    // set.
    return {{g_n216EPort6, g_n216EP6con, g_n216EP6ph, g_n216EP6pd, g_n216ETc0con, g_n216ETc0c, g_n216ETc1con,
             g_n216ETc1prd, g_n216EPwm1dt, g_n216EPwm2dt, g_n216EPwm3dt},
            languageC};
}

QL5E216EDEMO::QL5E216EDEMO() : ConfigurationPage(182, 1011) {
    On(BN_CLICKED, 1000, [this] { OnGenerateAsm(); });
    On(BN_CLICKED, 1001, [this] { OnGenerateC(); });
    On(BN_CLICKED, 1003, [this] { OnSaveAs(); });
}

// This page keeps the dialog's font in its edit until it first generates.
bool QL5E216EDEMO::OnInitDialog() { return Dialog::OnInitDialog(); }

void QL5E216EDEMO::Generate(bool languageC) {
    // The font is created once, on the first generation, and later generations reuse it.
    if (!m_fontProgram.IsCreated()) m_fontProgram.CreatePointFont(110, L"宋体");
    GetTextEdit().SetFont(m_fontProgram, true);
    // g_strDemo216EFileText is passed to ShowProgram. OnSaveAs later downloads it with the
    // language recorded next.
    ShowProgram(BuildQL5E216EProgram(CurrentQL5E216EProgramInput(languageC)), g_strDemo216EFileText);
    g_bDemo216ELangC = languageC ? 1 : 0;
}

void QL5E216EDEMO::OnSaveAs() {
    DownloadProgram(L"QL5E216E", g_bDemo216ELangC, g_strDemo216EFileText);
}
