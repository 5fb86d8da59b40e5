#pragma once
// IO page of QL5P2365. Its settings and generators are still to come: it shows an
// empty text edit and ignores generate and save.

#include "configuration_page.h"

class QL5P2365IO : public ConfigurationPage {
public:
    QL5P2365IO() : ConfigurationPage(170, 1011) {}
};
