#pragma once
// Complete-program page of QL5P4724 and QL5P4738. Its settings and generators are still to come: it shows an
// empty text edit and ignores generate and save.

#include "configuration_page.h"

class QL5P4724DEMO : public ConfigurationPage {
public:
    QL5P4724DEMO() : ConfigurationPage(169, 1011) {}
};
