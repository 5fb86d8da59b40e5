#pragma once
// IO page of QL5P4741. Its controls and generators are still to come; its register images
// are in place for the complete-program pages that read them.

#include <cstdint>

#include "configuration_page.h"

extern int g_n4741Port6;  // PORT6 (P6 in assembler): bit n output level of P6n
extern int g_n4741P6con;  // P6CON: bit n direction of P6n (1 input)
extern int g_n4741P6ph;  // P6PH: bit n pull-up of P6n (0 enabled)
extern int g_n4741P6pd;  // P6PD: bit n pull-down of P6n (0 enabled)

class QL5P4741IO : public ConfigurationPage {
public:
    QL5P4741IO() : ConfigurationPage(185, 1011) {}
};
