#pragma once
// The QL5PT2171 touch-application skeleton as a pure function of the values
// it prints: the chip's IO and PWM register images and the two TCC texts.

#include <string>

#include "complete_program_lines.h"

struct TouchSkeletonInput {
    int port6 = 0, p6cr = 0, p6hcr = 0, p6dcr = 0;     // IO images
    int pwmcon = 0, prd = 0, pdc1 = 0, pdc2 = 0, pdc3 = 0;  // PWM images (the C skeleton only)
    std::wstring tccPrescaleHex = L"0";                // inserted unchanged
    std::wstring tccValueHex = L"0";
};

// 163 lines in the file, each with its line end; the edit shows three more
// empty lines after the bit definitions.
CompleteProgramText TouchSkeletonC(const TouchSkeletonInput& input);
// 93 lines, no line end after the last; edit and file hold the same lines.
CompleteProgramText TouchSkeletonAsm(const TouchSkeletonInput& input);
