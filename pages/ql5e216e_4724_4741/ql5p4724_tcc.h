#pragma once
// TCC timer page of QL5P4724 and QL5P4738. Its settings and generators are still to come: it shows an
// empty text edit and ignores generate and save.

#include "configuration_page.h"

class QL5P4724TCC : public ConfigurationPage {
public:
    QL5P4724TCC() : ConfigurationPage(168, 1089) {}
};
