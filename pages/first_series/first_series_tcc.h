#pragma once
// TCC timer page of the first series. Its settings and generators are still to come: it shows an
// empty text edit and ignores generate and save.

#include "configuration_page.h"

class DIALOG4 : public ConfigurationPage {
public:
    DIALOG4() : ConfigurationPage(139, 1084) {}
};
