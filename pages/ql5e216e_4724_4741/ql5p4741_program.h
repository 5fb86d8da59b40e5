#pragma once
// The complete program of QL5P4741, in C or assembler, from the register
// images of the chip's IO, TCC and PWM pages.

#include "complete_program_lines.h"

struct QL5P4741Images {
    int port6;     // PORT6 (P6 in assembler)
    int p6con;     // P6CON
    int p6ph;      // P6PH
    int p6pd;      // P6PD
    int tc1con;    // TC1CON
    int tc1prdl;   // TC1PRDL
    int pwmdtl;    // PWMDTL
    int tc1prdth;  // TC1PRDTH
    int contw;     // CONTW (the assembler's ctw)
    int tc0c;      // TC0C: initial value and the reload in the interrupt routine
};

struct QL5P4741ProgramInput {
    QL5P4741Images images;
    bool languageC;  // true: the C program; false: the assembler program
};

CompleteProgramText BuildQL5P4741Program(const QL5P4741ProgramInput& input);
