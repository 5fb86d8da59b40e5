#pragma once
// IO page of QL5E216E. Its controls and generators are still to come; its register images
// are in place for the complete-program pages that read them.

#include <cstdint>

#include "configuration_page.h"

extern int g_n216EPort6;  // PORT6: bit n output level of P6n
extern int g_n216EP6con;  // P6CON: bit n direction of P6n (1 input)
extern int g_n216EP6ph;  // P6PH: bit n pull-up of P6n (0 enabled)
extern int g_n216EP6pd;  // P6PD: bit n pull-down of P6n (0 enabled)

class QL5E216EIO : public ConfigurationPage {
public:
    QL5E216EIO() : ConfigurationPage(179, 1011) {}
};
