#pragma once
// TCC page of QL5P2363: the TC0 calculator (which stores the TC0 prescaler),
// a TC1/TC2 calculator that only shows, the TC1/TC2 fields taken over by
// "确认", the three timer switches and TCC_Init.

#include <cstdint>

#include "configuration_page.h"
#include "generated_text.h"
#include "ql5p2363_timers.h"

extern std::uint8_t g_b2363Tc0On, g_b2363Tc1On, g_b2363Tc2On;
extern std::uint8_t g_b2363TccLangC;

struct QL5P2363TccImages {
    int tc0con, tc0c, tc1con, tc1ch, tc1cl, tc2con, tc2ch, tc2cl;
};
QL5P2363TccImages Current2363TccImages();

GeneratedText GenerateQL5P2363TccC(const QL5P2363TccImages& images);
GeneratedText GenerateQL5P2363TccAsm(const QL5P2363TccImages& images);

class QL5P2363TCC : public ConfigurationPage {
public:
    QL5P2363TCC();

    void OnSaveAs() override;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(DataExchange& dx) override;

private:
    void OnToggleTc(int n);
    void OnKillFocusTc0Time();
    void OnKillFocusTc12Time();
    void OnConfirm();
    // Shows the TC0 prescaler and value for the time in 1097; the prescaler
    // it found, or nothing when the time is beyond the calculator's range.
    std::optional<int> CalculateTc0();
    void Generate(bool c) override;

    ComboBox m_clockCombo;
    ComboBox m_dividerCombo;
};
