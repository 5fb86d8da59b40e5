#pragma once
// ADC page of QL5P2350. Its settings and generators are still to come: it shows an
// empty text edit and ignores generate and save.

#include "configuration_page.h"

class DIALOG1 : public ConfigurationPage {
public:
    DIALOG1() : ConfigurationPage(129, 1011) {}
};
