#pragma once
// TCC timer page of QL5E216E. Its settings and generators are still to come: it shows an
// empty text edit and ignores generate and save.

#include "configuration_page.h"

class QL5E216ETCC : public ConfigurationPage {
public:
    QL5E216ETCC() : ConfigurationPage(180, 1091) {}
};
