#pragma once
// IO page of QL5P4724 and QL5P4738 (one page and one set of images for both). Its controls and generators are still to come; its register images
// are in place for the complete-program pages that read them.

#include <cstdint>

#include "configuration_page.h"

extern int g_n4724Port6;  // PORT6: bit n output level of P6n
extern int g_n4724P6cr;  // P6CR: bit n direction of P6n (1 input)
extern int g_n4724Phcr;  // PHCR: bit n pull-up of P6n (0 enabled)
extern int g_n4724Pdcr0;  // PDCR0: bits 4, 5 pull-down of P64, P65 (0 enabled)
extern int g_n4724Pdcr1;  // PDCR1: bits 4-7 pull-down of P60-P63 (0 enabled)

class QL5P4724IO : public ConfigurationPage {
public:
    QL5P4724IO() : ConfigurationPage(166, 1011) {}
};
