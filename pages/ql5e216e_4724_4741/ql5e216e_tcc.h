#pragma once
// TC0 timer page of QL5E216E: its calculator writes the register images, and
// the generators print them.

#include <cstdint>

#include "generated_text.h"
#include "ql5_tcc_page.h"

extern int g_n216ETc0con;  // TC0CON: bit 7 prescaler in use, bits 2-0 prescaler code; written by the calculator
extern int g_n216ETc0c;    // TC0C: register value of the last calculation
extern std::uint8_t g_b216ETccLanguage;  // language of the page's last text: 1 C, 0 assembler

struct Ql5e216eTccImages {
    int tc0con, tc0c;
};
// TCC_Init in C (c) or assembler.
GeneratedText Ql5e216eTccRoutine(const Ql5e216eTccImages& images, bool c);

class QL5E216ETCC : public Ql5TccPage {
public:
    QL5E216ETCC();

    void OnSaveAs() override;

protected:
    void StoreResult(const Prescaled& result) override;

private:
    void Generate(bool c) override;
};
