#pragma once
// First-series IO page (QL5P4731, QL5P4732, QL5P2350, QL5P4736): the 14-pin
// package with its twelve IO pins; the 8-pin chips use the lower four rows.

#include <cstdint>
#include <string>

#include "configuration_page.h"
#include "pin_rows.h"

// Register images (first-series polarity: direction 1 input, pulls 0 enabled).
extern int g_nIo3Port5;   // PORT5: bits 3-0 output level of P53-P50
extern int g_nIo3Port6;   // PORT6: output level of P67-P60
extern int g_nIo3P5cr;    // P5CR: direction of P53-P50
extern int g_nIo3P6cr;    // P6CR: direction of P67-P60
extern int g_nIo3Phdcr;   // PHDCR: bits 7-4 pull-down of P67-P64, bits 3-0 pull-up of P53-P50
extern int g_nIo3Pdcr;    // PDCR: bits 6-4 pull-down of P62-P60, bits 3-0 pull-down of P53-P50
extern int g_nIo3Phcr;    // PHCR: pull-up of P67-P60

// On/off state of a pin's toggling buttons; the check marks always show them.
using Io3PinState = PinState;
enum Io3Pin { kP50, kP67, kP66, kP65, kP64, kP63, kP51, kP52, kP53, kP60, kP61, kP62, kIo3PinCount };
extern Io3PinState g_aIo3PinStates[kIo3PinCount];

// Option remarks: a pull that the chip's option bits also govern.
enum Io3Remark { kRemarkP50Up, kRemarkP51Up, kRemarkP52Up, kRemarkP63Up, kRemarkP64Down, kRemarkP65Down,
                 kRemarkP66Down, kRemarkP67Down, kRemarkP53Pulls, kIo3RemarkCount };
extern std::uint8_t g_bIo3RemarkFlags[kIo3RemarkCount];

extern std::uint8_t g_bIo3LangC;        // language of the page's last text: 1 C, 0 assembler
extern std::uint8_t g_bIoRowsLowered;   // 1 while the lower rows stand where the 14-pin layout has them

class DIALOG3 : public ConfigurationPage {
public:
    DIALOG3();

    void OnSaveAs() override;

    // The 8-pin package: P50-P53, P66 and P67 disappear, are reset to output
    // low without pulls, and the lower rows move up.
    void ShowEightPinPackage();
    // The 14-pin package: the six upper pins come back as their images say.
    void ShowFourteenPinPackage();

    void RaisePinRows();
    void LowerPinRows();

protected:
    bool OnInitDialog() override;
    void DoDataExchange(DataExchange& dx) override;

private:
    void Generate(bool c) override;
    void MovePinRows(int dy);
    // Writes the option remark flag a click on a pull button or "输出" sets.
    void AfterPinClick(int pin, PinButton button);

    Button m_hiddenAsmButton;
    PinRows m_pins;
};
