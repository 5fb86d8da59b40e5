#pragma once
// The main window: three tabs, "基础示例", "程序生成" and "基础资料", each a
// page created once and only shown and hidden afterwards.

#include "dialog.h"
#include "example_tab.h"
#include "catalogue_tab.h"
#include "generation_tab.h"

class DIALOG8 : public Dialog {
public:
    DIALOG8();

    void OnSelChangeTab();

    DIALOG7 m_catalogueTab;
    DIALOG9 m_generationTab;
    DIALOG10 m_examplesTab;
    TabCtrl m_tab;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(DataExchange& dx) override;
};
