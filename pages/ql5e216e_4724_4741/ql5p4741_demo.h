#pragma once
// Complete-program page of QL5P4741: the whole program from the images of the
// chip's IO, TCC and PWM pages, shown read-only and downloaded as the main
// file of the chip's project template folder.

#include <string>

#include "configuration_page.h"
#include "ql5p4741_program.h"

extern std::wstring g_strDemo4741FileText;  // the last program with LF line ends
extern int g_bDemo4741LangC;                // language of the last program: 1 C, 0 assembler

// The generator's input as the chip's pages hold it now.
QL5P4741ProgramInput CurrentQL5P4741ProgramInput(bool languageC);

class QL5P4741DEMO : public ConfigurationPage {
public:
    QL5P4741DEMO();

    void OnSaveAs() override;

private:
    void Generate(bool languageC) override;
};
