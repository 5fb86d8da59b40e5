#pragma once
// TC0 timer page of QL5P4741: the calculator fills the result fields, and the
// generators store the images from them.

#include <cstdint>

#include "generated_text.h"
#include "ql5_tcc_page.h"

extern int g_n4741Contw;  // CONTW: bits 3-0 prescaler code, stored by the generators; bits 7-4 stay 3
extern int g_n4741Tc0c;   // TC0C: register value as last generated
extern std::uint8_t g_b4741TccLanguage;  // language of the page's last text: 1 C, 0 assembler

struct Ql5p4741TccImages {
    int contw, tc0c;
};
// TCC_Init in C (c) or assembler.
GeneratedText Ql5p4741TccRoutine(const Ql5p4741TccImages& images, bool c);

class QL5P4741TCC : public Ql5TccPage {
public:
    QL5P4741TCC();

    void OnSaveAs() override;

private:
    void Generate(bool c) override;
};
