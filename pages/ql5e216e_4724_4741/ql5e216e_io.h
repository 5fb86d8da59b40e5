#pragma once
// IO page of QL5E216E: the six port-6 pins of the eight-pin package. Every pin
// button is a radio group of its own, so the handlers set every mark.

#include <cstdint>

#include "generated_text.h"
#include "ql5_io_page.h"

extern int g_n216EPort6;  // PORT6: bit n output level of P6n
extern int g_n216EP6con;  // P6CON: bit n direction of P6n (1 input)
extern int g_n216EP6ph;   // P6PH: bit n pull-up of P6n (0 enabled)
extern int g_n216EP6pd;   // P6PD: bit n pull-down of P6n (0 enabled)
extern PinState g_a216EIoPins[6];         // by pin group: OSCI/P65, OSCO/P64, RST/P63, P60, P61, P62
extern std::uint8_t g_b216EIoLanguage;    // language of the page's last text: 1 C, 0 assembler

struct Ql5e216eIoImages {
    int port6, p6con, p6ph, p6pd;
};
// IO_Init in C (c) or assembler.
GeneratedText Ql5e216eIoRoutine(const Ql5e216eIoImages& images, bool c);

class QL5E216EIO : public Ql5IoPage {
public:
    QL5E216EIO();

    void OnSaveAs() override;

private:
    void Generate(bool c) override;
};
