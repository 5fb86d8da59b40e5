#pragma once
// TC0 timer page of QL5P4741. Its controls and generators are still to come; its register images
// are in place for the complete-program pages that read them.

#include <cstdint>

#include "configuration_page.h"

extern int g_n4741Contw;  // CONTW: bits 3-0 prescaler code, stored by the generators; bits 7-4 stay 3
extern int g_n4741Tc0c;  // TC0C: register value as last generated
extern std::uint8_t g_b4741TccLanguage;  // language of the page's last text: 1 C, 0 assembler

class QL5P4741TCC : public ConfigurationPage {
public:
    QL5P4741TCC() : ConfigurationPage(186, 1089) {}
};
