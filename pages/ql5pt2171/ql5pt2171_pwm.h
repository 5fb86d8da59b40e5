#pragma once
// PWM page of QL5PT2171. Its settings and generators are still to come: it shows an
// empty text edit and ignores generate and save.

#include "configuration_page.h"

class QL5PT2171PWM : public ConfigurationPage {
public:
    QL5PT2171PWM() : ConfigurationPage(163, 1095) {}
};
