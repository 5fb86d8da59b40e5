#pragma once
// AD page of QL5P2363: one of fifteen channels (AD0-AD5 on P50-P55, AD6-AD13
// on P60-P67, AD14 the internal reference), the reference and the clock.

#include <cstdint>

#include "configuration_page.h"
#include "generated_text.h"

extern int g_n2363P5ade;    // P5ADE: bit n = P5n is ADn
extern int g_n2363P6ade;    // P6ADE: bit n = P6n is AD(n+6)
extern int g_n2363Adis;     // ADIS: channel number in bits 7-4
extern int g_n2363Adcon0;   // ADCON0: bits 7-6 clock, bits 3-0 reference
extern std::uint8_t g_b2363AdLangC;

struct QL5P2363AdImages {
    int p5ade, p6ade, adis, adcon0;
};
QL5P2363AdImages Current2363AdImages();

// Image updates of the channel radios (0-14) and the two combos.
void Select2363AdChannel(int channel);
void Select2363AdReference(int selection);
void Select2363AdClock(int selection);

GeneratedText GenerateQL5P2363AdC(const QL5P2363AdImages& images);
GeneratedText GenerateQL5P2363AdAsm(const QL5P2363AdImages& images);

class QL5P2363AD : public ConfigurationPage {
public:
    QL5P2363AD();

    void OnSaveAs() override;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(DataExchange& dx) override;

private:
    void Generate(bool c) override;

    ComboBox m_vrefCombo;
    ComboBox m_clockCombo;
};
