#pragma once
// TCC timer page of QL5P4724 and QL5P4738. Its controls and generators are still to come; its register images
// are in place for the complete-program pages that read them.

#include <cstdint>

#include "configuration_page.h"

extern int g_n4724Contw;  // CONTW: bits 3-0 prescaler code, stored by the generators
extern int g_n4724Tcc;  // TCC: register value as last generated
extern std::uint8_t g_b4724TccLanguage;  // language of the page's last text: 1 C, 0 assembler

class QL5P4724TCC : public ConfigurationPage {
public:
    QL5P4724TCC() : ConfigurationPage(168, 1089) {}
};
