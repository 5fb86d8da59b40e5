#pragma once
// IO page of QL5P2157: the 20-pin package with its eighteen IO pins (P50-P57,
// P60-P67, P70, P71), each with a row of pin buttons; port-6 pins also have
// open drain.

#include <cstdint>

#include "configuration_page.h"
#include "controls.h"
#include "first_series_programs.h"
#include "generated_text.h"
#include "pin_rows.h"

// Register images (first-series polarity: direction 1 input, pulls 0 enabled,
// open drain 1 enabled).
extern int g_nIo2Port5, g_nIo2Port6, g_nIo2Port7;
extern int g_nIo2P5cr, g_nIo2P6cr, g_nIo2P7cr;
extern int g_nIo2P6odcr;
extern int g_nIo2Phdcr0, g_nIo2Phdcr1, g_nIo2Phdcr2, g_nIo2Pdcr, g_nIo2P6phcr;
extern std::uint8_t g_bIo2LangC;

Io2Images CurrentIo2Images();

GeneratedText Io2CText(const Io2Images& io);
GeneratedText Io2AsmText(const Io2Images& io);

enum Io2Pin { kIo2P70, kIo2P52, kIo2P53, kIo2P54, kIo2P57, kIo2P60, kIo2P61, kIo2P62, kIo2P63,
              kIo2P71, kIo2P51, kIo2P50, kIo2P56, kIo2P55, kIo2P67, kIo2P66, kIo2P65, kIo2P64, kIo2PinCount };

// On/off state of each pin's toggling buttons; the check marks always show them.
extern PinState g_aIo2PinStates[kIo2PinCount];

class DIALOG2 : public ConfigurationPage {
public:
    DIALOG2();

    void OnSaveAs() override;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(DataExchange& dx) override;

private:
    void Generate(bool c) override;

    Edit m_textEdit;
    PinRows m_pins;
};
