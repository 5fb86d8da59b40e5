#pragma once
// ADC page of QL5P2350: input channel, reference voltage and converter clock,
// kept as the ADPS and ADCVS images that the complete programs also print.

#include <cstdint>

#include "configuration_page.h"
#include "controls.h"
#include "generated_text.h"

extern int g_nAdcAdps;   // ADPS image; 0xFF: no channel chosen, converter off
extern int g_nAdcAdcvs;  // ADCVS image: bits 7-6 clock, 5-3 channel, 2-0 reference
extern std::uint8_t g_bAdcLangC;

// ADCVS with the reference (combo index) and converter clock folded in; an
// index outside the lists counts as the first entry.
int FoldAdcCombos(int adcvs, int referenceIndex, int clockIndex);

GeneratedText AdcCText(int adps, int adcvs);
GeneratedText AdcAsmText(int adps, int adcvs);

class DIALOG1 : public ConfigurationPage {
public:
    DIALOG1();

    void OnSaveAs() override;

    void OnChannelVdd();
    void OnChannelAd0();
    void OnChannelAd1();
    void OnChannelAd2();
    void OnChannelAd3();

protected:
    bool OnInitDialog() override;
    void DoDataExchange(DataExchange& dx) override;

private:
    void Generate(bool c) override;
    void OnChannel(int buttonId, int adcvs, int adps);
    void FoldCombos();

    ComboBox m_clockCombo;
    ComboBox m_dividerCombo;
    ComboBox m_referenceCombo;
    ComboBox m_adcClockCombo;
    Edit m_textEdit;
};
