/*
 * Shows and downloads a whole program for the first-series chip chosen elsewhere.
 * CurrentFirstSeriesProgramInput gathers the IO, TCC, PWM and ADC images that the other pages keep
 * as program state. Generate renders that input as C or assembler into the page and
 * g_strDemoFileText, and Save As downloads the stored text into the chip's template.
 */
#include "first_series_complete.h"

#include "first_series_adc.h"
#include "first_series_io.h"
#include "first_series_pwm.h"
#include "program_state.h"
#include "ql5p2157_io.h"
#include "ql5p2157_pwm.h"
#include "shared_state.h"

std::uint8_t g_bDemoLangC = 1;
std::wstring g_strDemoFileText;
PROGRAM_STATE(g_bDemoLangC);
PROGRAM_STATE(g_strDemoFileText);

FirstSeriesProgramInput CurrentFirstSeriesProgramInput() {
    FirstSeriesProgramInput in;
    in.chip = g_nChipIndex;
    in.io3 = {g_nIo3Port5, g_nIo3P5cr, g_nIo3Port6, g_nIo3P6cr, g_nIo3Phdcr, g_nIo3Pdcr, g_nIo3Phcr};
    // The QL5P2157 IO images come from their own page's helper; the other chips use the
    // first-series IO page's seven images.
    in.io2 = CurrentIo2Images();
    in.tccPrescaleHex = g_strTccPrescaleHex;
    in.tccValueHex = g_strTccValueHex;
    in.pwmCon = g_nPwmCon;
    in.pwmPrd = g_strPwmPrd;
    in.pwmPdc1 = g_strPwmPdc1;
    in.pwmPdc2 = g_strPwmPdc2;
    in.pwmPdc3 = g_strPwmPdc3;
    for (int n = 0; n < 5; ++n) {
        in.pwm2157Con[n] = g_aPwm2157Con[n];
        in.pwm2157Channel[n] = g_aPwm2157Channel[n];
    }
    in.adcAdps = g_nAdcAdps;
    in.adcAdcvs = g_nAdcAdcvs;
    return in;
}

DIALOG6::DIALOG6() : ConfigurationPage(141, 1011) {
    On(BN_CLICKED, 1004, [this] { OnGenerateC(); });
    On(BN_CLICKED, 1006, [this] { OnGenerateAsm(); });
    On(BN_CLICKED, 1007, [this] { OnSaveAs(); });
}

void DIALOG6::Generate(bool c) {
    // The language is recorded before the chip test, so a chip past kQL5P4736 changes the flag but
    // shows nothing.
    g_bDemoLangC = c ? 1 : 0;
    if (g_nChipIndex > kQL5P4736) return;
    const FirstSeriesProgramInput input = CurrentFirstSeriesProgramInput();
    ShowProgram(c ? FirstSeriesCProgram(input) : FirstSeriesAsmProgram(input), g_strDemoFileText);
}

void DIALOG6::OnSaveAs() {
    if (g_nChipIndex > kQL5P4736) return;
    // Downloads the text and language of the last generation; changes made on other pages since
    // then reach it only when Generate runs again.
    DownloadProgram(ChipModel(g_nChipIndex), g_bDemoLangC, g_strDemoFileText);
}
