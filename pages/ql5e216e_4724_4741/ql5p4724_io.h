#pragma once
// IO page of QL5P4724 and QL5P4738 (one page and one set of images for both
// chips): the six port-6 pins of the eight-pin package.

#include <cstdint>

#include "generated_text.h"
#include "ql5_io_page.h"

extern int g_n4724Port6;  // PORT6: bit n output level of P6n
extern int g_n4724P6cr;   // P6CR: bit n direction of P6n (1 input)
extern int g_n4724Phcr;   // PHCR: bit n pull-up of P6n (0 enabled)
extern int g_n4724Pdcr0;  // PDCR0: bits 4, 5 pull-down of P64, P65 (0 enabled)
extern int g_n4724Pdcr1;  // PDCR1: bits 4-7 pull-down of P60-P63 (0 enabled)
extern PinState g_a4724IoPins[6];       // by pin group: P60, P61, P62, P65, P64, P63
extern std::uint8_t g_b4724IoLanguage;  // language of the page's last text: 1 C, 0 assembler

struct Ql5p4724IoImages {
    int port6, p6cr, phcr, pdcr0, pdcr1;
};
// IO_Init in C (c) or assembler; the same text serves QL5P4738.
GeneratedText Ql5p4724IoRoutine(const Ql5p4724IoImages& images, bool c);

class QL5P4724IO : public Ql5IoPage {
public:
    QL5P4724IO();

    void OnSaveAs() override;

private:
    void Generate(bool c) override;
};
