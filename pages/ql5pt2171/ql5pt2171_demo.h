#pragma once
// Touch-application skeleton of QL5PT2171. Its settings and generators are still to come: it shows an
// empty text edit and ignores generate and save.

#include "configuration_page.h"

class QL5PT2171DEMO : public ConfigurationPage {
public:
    QL5PT2171DEMO() : ConfigurationPage(161, 1011) {}
};
