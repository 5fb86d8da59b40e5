#pragma once
// IO page of QL5P4741: the six port-6 pins of the eight-pin package.

#include <cstdint>

#include "generated_text.h"
#include "ql5_io_page.h"

extern int g_n4741Port6;  // PORT6 (P6 in assembler): bit n output level of P6n
extern int g_n4741P6con;  // P6CON: bit n direction of P6n (1 input)
extern int g_n4741P6ph;   // P6PH: bit n pull-up of P6n (0 enabled)
extern int g_n4741P6pd;   // P6PD: bit n pull-down of P6n (0 enabled)
extern PinState g_a4741IoPins[6];       // by pin group: P65, P64, P63, P62, P61, P60
extern std::uint8_t g_b4741IoLanguage;  // language of the page's last text: 1 C, 0 assembler

struct Ql5p4741IoImages {
    int port6, p6con, p6ph, p6pd;
};
// IO_Init in C (c) or assembler.
GeneratedText Ql5p4741IoRoutine(const Ql5p4741IoImages& images, bool c);

class QL5P4741IO : public Ql5IoPage {
public:
    QL5P4741IO();

    void OnSaveAs() override;

private:
    void Generate(bool c) override;
};
