/*
 * Holds the TC0 timer images of QL5P4741 and writes a TCC_Init routine in C or assembler. The
 * routine also enables the interrupt through INTE and clears INTF. Generate copies the
 * calculator's result fields into the images before rendering.
 */
#include "ql5p4741_tcc.h"

#include "program_state.h"
#include "ql5p4724_tcc.h"
#include "register_rows.h"

// 0x3F puts 3 in bits 7-4, which the header keeps fixed. The generators replace only the prescaler
// code in bits 3-0.
int g_n4741Contw = 0x3F;
int g_n4741Tc0c = 0;
std::uint8_t g_b4741TccLanguage = 0;
PROGRAM_STATE(g_n4741Contw);
PROGRAM_STATE(g_n4741Tc0c);
PROGRAM_STATE(g_b4741TccLanguage);

GeneratedText Ql5p4741TccRoutine(const Ql5p4741TccImages& images, bool c) {
    if (c) {
        const RegisterRow rows[] = {
            {&images.contw, L"\tcontw(0x", L");\t\t\t//TCC分频"},
            {&images.tc0c, L"\tTC0C=0x", L";\t\t\t\t//TCC的值"},
        };
        return RegisterRoutine(L"void TCC_Init(){", rows,
                               L"\r\n\tIOCP_W(INTE,0x01);\t\t//中断使能控制寄存器 \r\n\tINTF = 0x00;\r\n}");
    }
    const RegisterRow rows[] = {
        {&images.contw, L"\tmov\ta,@0x", L"\r\n\tctw\t\t\t//TCC分频"},
        {&images.tc0c, L"\tmov\ta,@0x", L"\r\n\tmov\tTC0C,a\t\t//TCC的值"},
    };
    return RegisterRoutine(L"TCC_Init:", rows,
                           L"\r\n\tmov\ta,@0x01\r\n\tiw\tINTE\t\t//中断使能控制寄存器 \r\n\tclr\tINTF\r\n\tret");
}

QL5P4741TCC::QL5P4741TCC()
    : Ql5TccPage({186, 1089, kTccValueField, kTccPrescalerField, kClocks8M1M910K, {}}) {
    On(BN_CLICKED, 1000, [this] { OnGenerateC(); });
    On(BN_CLICKED, 1001, [this] { OnGenerateAsm(); });
    On(BN_CLICKED, 1003, [this] { OnSaveAs(); });
}

void QL5P4741TCC::Generate(bool c) {
    g_n4741Tc0c = ReadNumber(kTccValueField);
    // The previous CONTW image is passed in, so only the prescaler code is taken from the field
    // and the rest of the register carries over.
    g_n4741Contw = ContwWithPrescaler(g_n4741Contw, ReadNumber(kTccPrescalerField));
    SetText(Ql5p4741TccRoutine({g_n4741Contw, g_n4741Tc0c}, c));
    g_b4741TccLanguage = c ? 1 : 0;
}

void QL5P4741TCC::OnSaveAs() { SaveByLanguage(g_b4741TccLanguage, L"QL5P4741TCC_Init.c", L"QL5P4741TCC_Init.asm"); }
