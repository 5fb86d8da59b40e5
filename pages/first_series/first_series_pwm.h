#pragma once
// PWM page of the first series. Its settings and generators are still to come: it shows an
// empty text edit and ignores generate and save.

#include "configuration_page.h"

class DIALOG5 : public ConfigurationPage {
public:
    DIALOG5() : ConfigurationPage(140, 1092) {}
};
