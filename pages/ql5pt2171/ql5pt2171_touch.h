#pragma once
// Touch-library configuration page of QL5PT2171. Its settings and generators are still to come: it shows an
// empty text edit and ignores generate and save.

#include "configuration_page.h"

class QL5PT2171TOUCH : public ConfigurationPage {
public:
    QL5PT2171TOUCH() : ConfigurationPage(165, 1166) {}
};
