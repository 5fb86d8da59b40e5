/*
 * Keeps the QL5P4724/QL5P4738 TCC images and builds TCC_Init. The base page's calculator fills the
 * value and prescaler fields; only Generate turns them into images, so TCC and CONTW change when
 * text is generated, not when the calculator runs.
 */
#include "ql5p4724_tcc.h"

#include "program_state.h"
#include "register_rows.h"

int g_n4724Contw = 0;
int g_n4724Tcc = 0;
std::uint8_t g_b4724TccLanguage = 0;
PROGRAM_STATE(g_n4724Contw);
PROGRAM_STATE(g_n4724Tcc);
PROGRAM_STATE(g_b4724TccLanguage);

namespace {

const int kZeroFields[] = {Ql5TccPage::kTimeEdit};

}  // namespace

GeneratedText Ql5p4724TccRoutine(const Ql5p4724TccImages& images, bool c) {
    if (c) {
        const RegisterRow rows[] = {
            {&images.contw, L"\tcontw(0x", L");\t\t//TCC分频"},
            {&images.tcc, L"\tTCC=0x", L";\t\t\t//TCC的值"},
        };
        // Both forms end with the interrupt-mask write of 0x01 and the cleared ISR, the same steps
        // file_init takes in the complete program.
        return RegisterRoutine(L"void TCC_Init(){", rows,
                               L"\r\n\tIOCP_W(IMR,0x01);\t//中断使能控制寄存器 \r\n\tISR = 0x00;\r\n}");
    }
    const RegisterRow rows[] = {
        {&images.contw, L"\tmov\ta,@0x", L"\r\n\tctw\t\t//TCC分频"},
        {&images.tcc, L"\tmov\ta,@0x", L"\r\n\tmov\ttcc,a\t//TCC的值"},
    };
    return RegisterRoutine(L"TCC_Init:", rows, L"\r\n\tmov\ta,@0x01\r\n\tiw\tiocf\t//中断使能控制寄存器 \r\n\tclr\tisr\r\n\tret");
}

QL5P4724TCC::QL5P4724TCC()
    : Ql5TccPage({168, 1089, kTccValueField, kTccPrescalerField, kClocks8M1M910K, kZeroFields}) {
    On(BN_CLICKED, 1000, [this] { OnGenerateC(); });
    On(BN_CLICKED, 1001, [this] { OnGenerateAsm(); });
    On(BN_CLICKED, 1003, [this] { OnSaveAs(); });
}

void QL5P4724TCC::Generate(bool c) {
    g_n4724Tcc = ReadNumber(kTccValueField);
    // The previous CONTW goes in with the prescaler field, so the new image is derived from the
    // old rather than built from zero.
    g_n4724Contw = ContwWithPrescaler(g_n4724Contw, ReadNumber(kTccPrescalerField));
    SetText(Ql5p4724TccRoutine({g_n4724Contw, g_n4724Tcc}, c));
    g_b4724TccLanguage = c ? 1 : 0;
}

void QL5P4724TCC::OnSaveAs() { SaveByLanguageForQl5p4724Chip(g_b4724TccLanguage, L"TCC_Init"); }
