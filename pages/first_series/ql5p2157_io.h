#pragma once
// IO page of QL5P2157. Its settings and generators are still to come: it shows an
// empty text edit and ignores generate and save.

#include "configuration_page.h"

class DIALOG2 : public ConfigurationPage {
public:
    DIALOG2() : ConfigurationPage(130, 1011) {}
};
