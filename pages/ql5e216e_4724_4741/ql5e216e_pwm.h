#pragma once
// PWM page of QL5E216E. Its settings and generators are still to come: it shows an
// empty text edit and ignores generate and save.

#include "configuration_page.h"

class QL5E216EPWM : public ConfigurationPage {
public:
    QL5E216EPWM() : ConfigurationPage(181, 1095) {}
};
