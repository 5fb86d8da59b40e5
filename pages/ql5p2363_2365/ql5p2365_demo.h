#pragma once
// Complete-program page of QL5P2365 (assembler only): a whole program built
// from the chip's IO, AD, PWM and timer images, downloaded into the template
// folder "QL5P2365_ASM".

#include <string>

#include "configuration_page.h"
#include "complete_program_lines.h"
#include "ql5p2365_ad.h"
#include "ql5p2365_io.h"

extern std::wstring g_strDemo2365FileText;  // the last program with LF line ends

struct QL5P2365ProgramInput {
    QL5P2365Ports ports;
    QL5P2365AdImages ad;
    int tcm[3], tom, tcpr[3], tcr[3], tcc[3];
};
QL5P2365ProgramInput Current2365ProgramInput();

CompleteProgramText BuildQL5P2365Program(const QL5P2365ProgramInput& input);

class QL5P2365DEMO : public ConfigurationPage {
public:
    QL5P2365DEMO();

    void OnGenerateAsm() override;
    void OnSaveAs() override;
};
