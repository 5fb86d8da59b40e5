/*
 * Keeps the QL5E216E TC0 images and builds TCC_Init from them. The calculator's result goes
 * straight into the images through StoreResult, so Generate only prints TC0CON and TC0C and
 * records the language for OnSaveAs.
 */
#include "ql5e216e_tcc.h"

#include "program_state.h"
#include "register_rows.h"

// TC0CON starts at 0x0F rather than 0, so a generation before any calculation prints 0F.
int g_n216ETc0con = 0x0F;
int g_n216ETc0c = 0;
std::uint8_t g_b216ETccLanguage = 0;
PROGRAM_STATE(g_n216ETc0con);
PROGRAM_STATE(g_n216ETc0c);
PROGRAM_STATE(g_b216ETccLanguage);

namespace {

enum : int { kValueField = 1089, kPrescalerField = 1090, kTextEdit = 1091 };
const int kZeroFields[] = {Ql5TccPage::kTimeEdit, kValueField, kPrescalerField};

}  // namespace

GeneratedText Ql5e216eTccRoutine(const Ql5e216eTccImages& images, bool c) {
    if (c) {
        const RegisterRow rows[] = {
            {&images.tc0con, L"\tTC0CON=0x", L";\t\t\t//TCC分频设置"},
            {&images.tc0c, L"\tTC0C=0x", L";\t\t\t//TCC的值"},
        };
        return RegisterRoutine(L"void TCC_Init(){", rows, L"\r\n}");
    }
    const RegisterRow rows[] = {
        {&images.tc0con, L"\tMOV\tA,@0x", L"\r\n\tMOV\tTC0CON,A\t//TC0分频设置"},
        {&images.tc0c, L"\tMOV\tA,@0x", L"\r\n\tMOV\tTC0C,A\t\t//TC0值"},
    };
    return RegisterRoutine(L"TCC_Init:", rows);
}

// Without a clock selection the calculator counts with 0 MHz.
QL5E216ETCC::QL5E216ETCC()
    : Ql5TccPage({180, kTextEdit, kValueField, kPrescalerField, kClocks8M1M910K.WithFallback(0.0), kZeroFields}) {
    On(BN_CLICKED, 1000, [this] { OnGenerateAsm(); });
    On(BN_CLICKED, 1001, [this] { OnGenerateC(); });
    On(BN_CLICKED, 1003, [this] { OnSaveAs(); });
}

void QL5E216ETCC::StoreResult(const Prescaled& result) {
    g_n216ETc0c = result.value;
    // The current image is passed in alongside the prescaler, so the new TC0CON is derived from
    // the old one rather than built from zero.
    g_n216ETc0con = Ql5e216eTc0con(g_n216ETc0con, result.prescaler);
}

void QL5E216ETCC::Generate(bool c) {
    SetText(Ql5e216eTccRoutine({g_n216ETc0con, g_n216ETc0c}, c));
    g_b216ETccLanguage = c ? 1 : 0;
}

// The file names keep the spelling "QL5P216E" users' files already carry.
void QL5E216ETCC::OnSaveAs() { SaveByLanguage(g_b216ETccLanguage, L"QL5P216ETCC_Init.c", L"QL5P216ETCC_Init.asm"); }
