#pragma once
// TCC timer page of the first series: a calculator turns a time in
// microseconds into the TCC prescaler and reload value, kept as the shared
// TCC texts that the complete programs also print.

#include <cstdint>
#include <string>

#include "calculator.h"
#include "configuration_page.h"
#include "controls.h"
#include "generated_text.h"

extern int g_nTccClockIndex;    // clock index of the last calculation, initially 0
extern int g_nTccDividerIndex;  // divider index of the last calculation, initially 3
extern int g_nTccPrescaleCode;  // log2 of the prescaler of the last in-range calculation, initially 1
extern std::uint8_t g_bTccLangC;

// The first-series clock and divider lists ("8M", "1M", "910K"; "32 Clock"
// to "2 Clock") as the combos show them.
void FillFirstSeriesClockCombos(const ComboBox& clock, const ComboBox& divider);

// The page's reload calculation at the clock and divider of the lists; a
// reload beyond the int range is out of range.
TccReload CalculateTcc(int timeUs, int clockIndex, int dividerIndex);

// The TCC_Init routine; the C head may carry the default-text remark.
GeneratedText TccCText(const std::wstring& head, const std::wstring& prescaleHex, const std::wstring& valueHex);
GeneratedText TccAsmText(const std::wstring& prescaleHex, const std::wstring& valueHex);

class DIALOG4 : public ConfigurationPage {
public:
    DIALOG4();

    void OnSaveAs() override;

    void OnKillFocusTime();
    void OnCalcTcc();

protected:
    bool OnInitDialog() override;
    void DoDataExchange(DataExchange& dx) override;

private:
    void Generate(bool c) override;

    Edit m_textEdit;
    Edit m_timeEdit;
    ComboBox m_clockCombo;
    ComboBox m_dividerCombo;
    Edit m_reloadEdit;
};
