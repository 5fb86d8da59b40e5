#pragma once
// TCC timer page of QL5PT2171: the reload value of the up-counting 8-bit
// timer for a time in microseconds, kept in the two shared TCC texts, and a
// TCC_Init routine printing them.

#include <cstdint>
#include <string>

#include "configuration_page.h"

extern std::uint8_t g_b2171TccLanguage;  // 1 after C (and at start), 0 after assembler

// The routine with the two TCC texts inserted as they are; no final line end.
GeneratedText Ql5pt2171TccRoutine(const std::wstring& prescaleHex, const std::wstring& valueHex, bool c);

class QL5PT2171TCC : public ConfigurationPage {
public:
    QL5PT2171TCC();

    void OnSaveAs() override;

    void OnKillFocusTime();

protected:
    bool OnInitDialog() override;
    void DoDataExchange(DataExchange& dx) override;

private:
    void Generate(bool c) override;

    ComboBox m_comboClock;
    ComboBox m_comboDivider;
    Edit m_editTime;
    Edit m_editValue;
    Edit m_editText;
};
