#pragma once
// Comparator page of QL5P4741. Its controls and generators are still to come; its register images
// are in place for the complete-program pages that read them.

#include <cstdint>

#include "configuration_page.h"

extern int g_n4741Cmpcon1;  // CMPCON1: bit 7 output on P60, bit 6 inverted, bit 5 divider from P64, bits 4-3 positive input, bits 2-0 negative input
extern int g_n4741CmpTrim;  // CMPCON0: trim bits 5 and 4, trim index in bits 3-0
extern int g_n4741P6pa;  // P6PA: analogue pins of the chosen inputs, computed by the generators
extern double g_d4741CmpVoltage;  // last theoretical voltage
extern std::uint8_t g_b4741BjqLanguage;  // language of the page's last text: 1 C, 0 assembler

class QL5P4741BJQ : public ConfigurationPage {
public:
    QL5P4741BJQ() : ConfigurationPage(184, 1091) {}
};
