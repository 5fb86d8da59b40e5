#pragma once
// Complete-program page of QL5P2363: a whole C or assembler program built
// from the chip's IO, TCC, PWM and AD images, downloaded into the template
// folder of the language generated last.

#include <cstdint>
#include <string>

#include "complete_program_lines.h"
#include "configuration_page.h"
#include "ql5p2363_ad.h"
#include "ql5p2363_io.h"
#include "ql5p2363_pwm.h"

extern std::wstring g_strDemo2363FileText;  // the last program with LF line ends
extern std::uint8_t g_b2363DemoLangC;       // its language: 1 C, 0 assembler

// The register images the program prints, from the TCC, IO, AD and PWM pages.
struct QL5P2363ProgramInput {
    int tc0con, tc0c;
    int port5, p5con, p5ph, p5pd, port6, p6con, p6ph, p6pd;
    int p5ade, p6ade, adis, adcon0;
    int tc1con, tc1prdth, tc1prdl, pwm1dtl, pwm3dth, pwm3dtl, tc2con, tc2prdth, tc2prdl, pwm2dtl, pwm4dth, pwm4dtl,
        pwmis;
};
QL5P2363ProgramInput Current2363ProgramInput();

// A few lines of the file differ in spacing from the edit.
CompleteProgramText BuildQL5P2363CProgram(const QL5P2363ProgramInput& input);
CompleteProgramText BuildQL5P2363AsmProgram(const QL5P2363ProgramInput& input);

class QL5P2363DEMO : public ConfigurationPage {
public:
    QL5P2363DEMO();

    void OnSaveAs() override;

private:
    void Generate(bool c) override;
};
