#pragma once
// AD page of QL5P2365 (assembler only): the channel (VDD or ADC0-ADC4 on
// P40-P44), the reference voltage and the converter clock.

#include "configuration_page.h"
#include "generated_text.h"

extern int g_n2365Adm;     // ADM: 0x10 + n for ADCn, 0x15 for VDD
extern int g_n2365Adr;     // ADR: bits 7-4 the converter clock
extern int g_n2365Vrefh;   // VREFH: reference index 0 "2.0V" .. 3 "VDD"
extern int g_n2365P4con;   // P4CON: bits 7-5 set, bit n for ADCn

struct QL5P2365AdImages {
    int adm, adr, vrefh, p4con;
};
QL5P2365AdImages Current2365AdImages();

// Image updates of the channel radios (channel 0-4 = ADCn, 5 = VDD) and the combos.
void Select2365AdChannel(int channel);
void Select2365AdReference(int selection);
void Select2365AdClock(int selection);

// AD_Init in the QL5P2365 dialect.
GeneratedText GenerateQL5P2365AdAsm(const QL5P2365AdImages& images);

class QL5P2365AD : public ConfigurationPage {
public:
    QL5P2365AD();

    void OnGenerateAsm() override;
    void OnSaveAs() override;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(DataExchange& dx) override;

private:
    ComboBox m_vrefCombo;
    ComboBox m_clockCombo;
};
