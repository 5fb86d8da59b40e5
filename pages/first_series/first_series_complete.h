#pragma once
// Complete-program page of the first series (QL5P4731, QL5P4732, QL5P2350,
// QL5P2157, QL5P4736): shows a whole program and downloads it as the main
// file of the chip's project template folder.

#include <cstdint>
#include <string>

#include "configuration_page.h"
#include "first_series_programs.h"

extern std::uint8_t g_bDemoLangC;          // language of the last program: 1 C, 0 assembler
extern std::wstring g_strDemoFileText;     // the last program with LF line ends

class DIALOG6 : public ConfigurationPage {
public:
    DIALOG6();

    void OnSaveAs() override;

private:
    void Generate(bool c) override;
};
