#pragma once
// IO page of QL5P4741. Its settings and generators are still to come: it shows an
// empty text edit and ignores generate and save.

#include "configuration_page.h"

class QL5P4741IO : public ConfigurationPage {
public:
    QL5P4741IO() : ConfigurationPage(185, 1011) {}
};
