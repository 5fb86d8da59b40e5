#pragma once
// IO page of QL5E216E. Its settings and generators are still to come: it shows an
// empty text edit and ignores generate and save.

#include "configuration_page.h"

class QL5E216EIO : public ConfigurationPage {
public:
    QL5E216EIO() : ConfigurationPage(179, 1011) {}
};
