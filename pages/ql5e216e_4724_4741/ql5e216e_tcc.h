#pragma once
// TC0 timer page of QL5E216E. Its controls and generators are still to come; its register images
// are in place for the complete-program pages that read them.

#include <cstdint>

#include "configuration_page.h"

extern int g_n216ETc0con;  // TC0CON: bit 7 prescaler in use, bits 2-0 prescaler code; written by the calculator
extern int g_n216ETc0c;  // TC0C: register value of the last calculation
extern std::uint8_t g_b216ETccLanguage;  // language of the page's last text: 1 C, 0 assembler

class QL5E216ETCC : public ConfigurationPage {
public:
    QL5E216ETCC() : ConfigurationPage(180, 1091) {}
};
