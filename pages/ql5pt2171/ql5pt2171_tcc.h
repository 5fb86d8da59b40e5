#pragma once
// TCC timer page of QL5PT2171. Its settings and generators are still to come: it shows an
// empty text edit and ignores generate and save.

#include "configuration_page.h"

class QL5PT2171TCC : public ConfigurationPage {
public:
    QL5PT2171TCC() : ConfigurationPage(164, 1091) {}
};
