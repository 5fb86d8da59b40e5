#pragma once
// Complete-program page of QL5P4724 and QL5P4738 (one page for both; the chip
// index chooses the model's lines and template folder): the whole program
// from the images of the IO, TCC and PWM pages, shown read-only and
// downloaded as the main file of the model's project template folder.

#include <string>

#include "configuration_page.h"
#include "ql5p4724_program.h"

extern std::wstring g_strDemo4724FileText;  // the last program with LF line ends
extern int g_bDemo4724LangC;                // language of the last program: 1 C, 0 assembler

// The generator's input as the pages and the chip list hold it now.
QL5P4724ProgramInput CurrentQL5P4724ProgramInput(bool languageC);

class QL5P4724DEMO : public ConfigurationPage {
public:
    QL5P4724DEMO();

    void OnSaveAs() override;

private:
    void Generate(bool languageC) override;
};
