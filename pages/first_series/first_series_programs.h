#pragma once
// The whole C and assembler programs of the first series, built from the
// register images of the chip's pages. Pure functions of the values they
// read, so that every chip's program can be checked on its own; the
// complete-program page fills the input from the pages' program-wide images.

#include <string>

#include "complete_program_lines.h"
#include "generated_text.h"

struct Pwm2157ChannelImage {
    int prdch = 0;  // period bits 11-8 in bits 7-4, duty bits 11-8 in bits 3-0
    int prdl = 0;   // period count as typed
    int pdcl = 0;   // duty count as typed
};

// The twelve register images of the QL5P2157 IO page.
struct Io2Images {
    int port5 = 0, port6 = 0, port7 = 0;
    int p5cr = 0, p6cr = 0, p7cr = 0;
    int phdcr0 = 0xFF, phdcr1 = 0xFF, phdcr2 = 0xFF, pdcr = 0xFF, p6phcr = 0xFF;
    int p6odcr = 0;
};

// The register images of the first-series IO page.
struct Io3Images {
    int port5 = 0, p5cr = 0, port6 = 0, p6cr = 0;
    int phdcr = 0xFF, pdcr = 0xFF, phcr = 0xFF;
};

struct FirstSeriesProgramInput {
    int chip = 1;  // chip index 0 to 4
    Io3Images io3;
    Io2Images io2;
    std::wstring tccPrescaleHex = L"0";
    std::wstring tccValueHex = L"0";
    int pwmCon = 0;
    std::wstring pwmPrd = L"0", pwmPdc1 = L"0", pwmPdc2 = L"0", pwmPdc3 = L"0";
    int pwm2157Con[5] = {};
    Pwm2157ChannelImage pwm2157Channel[5];
    int adcAdps = 0xFF;
    int adcAdcvs = 0xFF;
};

// A program as the page shows it (CR LF) and as its file holds it (LF).
using FirstSeriesProgramTexts = CompleteProgramText;

FirstSeriesProgramTexts FirstSeriesCProgram(const FirstSeriesProgramInput& in);
FirstSeriesProgramTexts FirstSeriesAsmProgram(const FirstSeriesProgramInput& in);

// The register lines of the QL5P2157 IO routine, shared by its page and by
// the programs: C statements, and assembler immediate loads with their stores.
void AppendIo2CLines(GeneratedText& text, const Io2Images& io);
void AppendIo2AsmLines(GeneratedText& text, const Io2Images& io);

// The input as the chip's pages hold it now.
FirstSeriesProgramInput CurrentFirstSeriesProgramInput();
