#pragma once
// TCC timer page of QL5P4724 and QL5P4738 (one page and one set of images for
// both chips): the calculator fills the result fields, and the generators
// store the images from them.

#include <cstdint>

#include "generated_text.h"
#include "ql5_tcc_page.h"

extern int g_n4724Contw;  // CONTW: bits 3-0 prescaler code, stored by the generators
extern int g_n4724Tcc;    // TCC: register value as last generated
extern std::uint8_t g_b4724TccLanguage;  // language of the page's last text: 1 C, 0 assembler

struct Ql5p4724TccImages {
    int contw, tcc;
};
// TCC_Init in C (c) or assembler; the same text serves QL5P4738.
GeneratedText Ql5p4724TccRoutine(const Ql5p4724TccImages& images, bool c);

// The result fields of the QL5P4724 and QL5P4741 TCC pages.
enum : int { kTccValueField = 1090, kTccPrescalerField = 1091 };

class QL5P4724TCC : public Ql5TccPage {
public:
    QL5P4724TCC();

    void OnSaveAs() override;

private:
    void Generate(bool c) override;
};
