#pragma once
// Complete-program page of QL5E216E. Its settings and generators are still to come: it shows an
// empty text edit and ignores generate and save.

#include "configuration_page.h"

class QL5E216EDEMO : public ConfigurationPage {
public:
    QL5E216EDEMO() : ConfigurationPage(182, 1011) {}
};
