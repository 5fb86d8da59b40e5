#pragma once
// IO page of QL5PT2171: the six port-6 pins, each an output (low or high) or
// an input with a pull-up, a pull-down or neither; an IO_init routine in C or
// assembler from the four register images.

#include <cstdint>

#include "ql5_io_page.h"

// Register images (bit n: pin P6n), read by the touch-application skeleton.
extern int g_n2171Port6;  // PORT6: output level (1 high)
extern int g_n2171P6cr;   // P6CR: direction (1 input)
extern int g_n2171P6hcr;  // P6HCR: pull-up (0 enabled)
extern int g_n2171P6dcr;  // P6DCR: pull-down (0 enabled)
extern PinState g_a2171IoPins[6];
extern std::uint8_t g_b2171IoLanguage;  // 1 after C, 0 after assembler

struct Ql5pt2171IoImages {
    int port6, p6cr, p6hcr, p6dcr;
};
// The routine in C (c) or assembler; both end with a line end.
GeneratedText Ql5pt2171IoRoutine(const Ql5pt2171IoImages& images, bool c);

class QL5PT2171IO : public Ql5IoPage {
public:
    QL5PT2171IO();

    void OnSaveAs() override;

private:
    void Generate(bool c) override;
};
