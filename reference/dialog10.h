#pragma once
// The tab "基础示例": example routines by chip, language and topic.

#include "dialog.h"

class DIALOG10 : public Dialog {
public:
    DIALOG10() : Dialog(151) {}
};
