#pragma once
// The tab "基础资料": the chip catalogue.

#include "dialog.h"

class DIALOG7 : public Dialog {
public:
    DIALOG7() : Dialog(142) {}
};
