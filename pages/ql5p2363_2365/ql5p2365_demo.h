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

// The register images the program prints, from the IO, AD, PWM and timer
// pages: per timer its mode, PWM period, duty and start value.
struct QL5P2365ProgramInput {
    int p0m, p0, p0ur, p0pd, p4m, p4, p4ur, p4pd, p5m, p5, p5ur, p5pd;
    int adm, adr, vrefh, p4con;
    int tcm0, tcm1, tcm2, tom;
    int tcpr0, tcpr1, tcpr2, tcr0, tcr1, tcr2, tcc0, tcc1, tcc2;
};
QL5P2365ProgramInput Current2365ProgramInput();

CompleteProgramText BuildQL5P2365Program(const QL5P2365ProgramInput& input);

class QL5P2365DEMO : public ConfigurationPage {
public:
    QL5P2365DEMO();

    void OnGenerateAsm() override;
    void OnSaveAs() override;
};
