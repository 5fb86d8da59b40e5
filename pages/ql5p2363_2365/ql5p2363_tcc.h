#pragma once
// TCC timer page of QL5P2363. Its settings and generators are still to come: it shows an
// empty text edit and ignores generate and save.

#include "configuration_page.h"

class QL5P2363TCC : public ConfigurationPage {
public:
    QL5P2363TCC() : ConfigurationPage(175, 1098) {}
};
