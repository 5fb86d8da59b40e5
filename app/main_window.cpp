/*
 * Builds the main window's tab control with three pages, each created once inside it and sized to
 * the area below the headers. A tab switch only shows one page and hides the other two, so each
 * page keeps its state.
 */
#include "main_window.h"

DIALOG8::DIALOG8() : Dialog(149) { On(TCN_SELCHANGE, 1131, [this] { OnSelChangeTab(); }); }

void DIALOG8::DoDataExchange(DataExchange& dx) { DDX_Control(dx, 1131, m_tab); }

bool DIALOG8::OnInitDialog() {
    Dialog::OnInitDialog();
    m_tab.SetItemSize(160, 50);
    m_tab.InsertItem(0, L"基础示例");
    m_tab.InsertItem(1, L"程序生成");
    m_tab.InsertItem(2, L"基础资料");
    m_generationTab.Create(150, m_tab);
    m_examplesTab.Create(151, m_tab);
    m_catalogueTab.Create(142, m_tab);

    Rect page = m_tab.GetClientRect();
    page.left += 1;
    // The 50 matches the header height set by SetItemSize, so the pages start just below the tab
    // headers.
    page.top += 50;
    page.right -= 1;
    page.bottom -= 1;
    m_catalogueTab.MoveWindow(page);
    m_catalogueTab.ShowWindow(SW_HIDE);
    m_examplesTab.MoveWindow(page);
    // Tab 0 ("基础示例") is the one selected at start, so its page is the only one shown.
    m_examplesTab.ShowWindow(SW_SHOW);
    m_generationTab.MoveWindow(page);
    m_generationTab.ShowWindow(SW_HIDE);
    return true;
}

void DIALOG8::OnSelChangeTab() {
    const int selected = m_tab.GetCurSel();
    // A selection of -1 (no selection) or any index past 2 leaves every page as it is.
    if (selected < 0 || selected > 2) return;
    m_examplesTab.ShowWindow(selected == 0 ? SW_SHOW : SW_HIDE);
    m_generationTab.ShowWindow(selected == 1 ? SW_SHOW : SW_HIDE);
    m_catalogueTab.ShowWindow(selected == 2 ? SW_SHOW : SW_HIDE);
}
