#pragma once
// The complete program of QL5E216E, in C or assembler, from the register
// images of the chip's IO, TCC and PWM pages. Every register line is written
// whatever the enable bits say; each image prints its low byte.

#include "complete_program_lines.h"

struct QL5E216EImages {
    int port6;   // PORT6
    int p6con;   // P6CON
    int p6ph;    // P6PH
    int p6pd;    // P6PD
    int tc0con;  // TC0CON
    int tc0c;    // TC0C: initial value and the reload in the interrupt routine
    int tc1con;  // TC1CON
    int tc1prd;  // TC1PRD
    int pwm1dt;  // PWM1DT
    int pwm2dt;  // PWM2DT
    int pwm3dt;  // PWM3DT
};

struct QL5E216EProgramInput {
    QL5E216EImages images;
    bool languageC;  // true: the C program; false: the assembler program
};

CompleteProgramText BuildQL5E216EProgram(const QL5E216EProgramInput& input);
