#pragma once
// Comparator page of QL5P4741: the comparator's inputs, output and polarity,
// the trim of its resistor divider, and the trim value and theoretical
// voltage that belong to them.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "configuration_page.h"
#include "generated_text.h"

extern int g_n4741Cmpcon1;  // CMPCON1: bit 7 output on P60, bit 6 inverted, bit 5 divider from P64, bits 4-3 positive input, bits 2-0 negative input
extern int g_n4741CmpTrim;  // CMPCON0: trim bits 5 and 4, trim index in bits 3-0
extern int g_n4741P6pa;     // P6PA: analogue pins of the chosen inputs, computed by the generators
extern double g_d4741CmpVoltage;         // last theoretical voltage
extern std::uint8_t g_b4741BjqLanguage;  // language of the page's last text: 1 C, 0 assembler

// The option buttons.
enum : int {
    kBjqDividerP64 = 1012, kBjqDividerVdd = 1013, kBjqTrimBit5 = 1014, kBjqTrimBit4 = 1015,
    kBjqOutputOn = 1018, kBjqOutputOff = 1019, kBjqInvert = 1020, kBjqNoInvert = 1021,
    kBjqPlusDivider = 1022, kBjqPlusCin0 = 1023, kBjqPlusCin1 = 1024,
    kBjqMinusCin0 = 1025, kBjqMinusCin1 = 1026, kBjqMinusCin2 = 1027, kBjqMinusCin3 = 1028,
    kBjqMinusDivider = 1029, kBjqMinusVbg = 1030,
};

// The trim value: the index plus 8 for each of the trim bits 4 and 5.
int ComparatorTrimValue(int index, bool bit5, bool bit4);

// The theoretical voltage of the chosen inputs (the marked positive and
// negative button ids, 0 when none is marked), the trim and the supply
// voltage; none for a combination that has no voltage.
std::optional<double> ComparatorVoltage(int positive, int negative, int index, bool bit5, bool bit4, double vdd);

// P6PA: the analogue pins of the marked inputs.
int ComparatorAnaloguePins(int positive, int negative);

struct Ql5p4741BjqImages {
    int p6pa, trim, cmpcon1;
};
// BJQ_Init in C (c) or assembler.
GeneratedText Ql5p4741BjqRoutine(const Ql5p4741BjqImages& images, bool c);

class QL5P4741BJQ : public ConfigurationPage {
public:
    QL5P4741BJQ();

    void OnSaveAs() override;

    void OnTrimBit5() { OnTrimBit(kBjqTrimBit5, 0x20); }
    void OnTrimBit4() { OnTrimBit(kBjqTrimBit4, 0x10); }
    void OnSelChangeTrim() { UpdateTrim(); }
    void UpdateTheoreticalVoltage();

    enum : int { kTrimCombo = 1086, kSupplyEdit = 1089, kTrimValueField = 1011, kVoltageField = 1090 };

protected:
    bool OnInitDialog() override;
    void DoDataExchange(DataExchange& dx) override;

private:
    // An option button: marks it, unmarks the others of its set, and puts
    // its value into the bits of CMPCON1 the set governs.
    void OnOption(int id, const std::vector<int>& set, int mask, int value);
    void OnTrimBit(int id, int bit);
    void UpdateTrim();
    int TrimIndex() const;
    int MarkedOf(const std::vector<int>& ids) const;
    void Generate(bool c) override;

    ComboBox m_comboTrim;
};
