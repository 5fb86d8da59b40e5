#pragma once
// TCC timer page of QL5P4741. Its settings and generators are still to come: it shows an
// empty text edit and ignores generate and save.

#include "configuration_page.h"

class QL5P4741TCC : public ConfigurationPage {
public:
    QL5P4741TCC() : ConfigurationPage(186, 1089) {}
};
