#pragma once
// The complete program of QL5P4724 and QL5P4738 (one page set for both), in C
// or assembler, from the register images of the IO, TCC and PWM pages. The
// chip index chooses the include lines and the RAM-clearing macro.

#include "complete_program_lines.h"

struct QL5P4724Images {
    int contw;   // CONTW (the assembler's ctw)
    int tcc;     // TCC: initial value and the reload in the interrupt routine
    int port6;   // PORT6
    int p6cr;    // P6CR
    int phcr;    // PHCR
    int pdcr0;   // PHDCR in the program
    int pdcr1;   // PDCR in the program
    int pwmcon;  // PWMCON
    int period;  // PRDL
    int duty;    // PDCL
    int prdch;   // PRDCH
};

struct QL5P4724ProgramInput {
    QL5P4724Images images;
    bool languageC;  // true: the C program; false: the assembler program
    int chipIndex;   // kQL5P4738 writes the QL5P4738 lines, any other the QL5P4724 lines
};

CompleteProgramText BuildQL5P4724Program(const QL5P4724ProgramInput& input);
