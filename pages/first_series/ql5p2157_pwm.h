#pragma once
// PWM page of QL5P2157. Its settings and generators are still to come: it shows an
// empty text edit and ignores generate and save.

#include "configuration_page.h"

class QL5P2157PWM : public ConfigurationPage {
public:
    QL5P2157PWM() : ConfigurationPage(160, 1011) {}
};
