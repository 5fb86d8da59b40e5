/*
 * Holds the QL5P4724/QL5P4738 IO images and per-pin states as saved program state, describes how
 * each of the six pin groups maps to bits of those images, and builds IO_Init. The base IO page
 * edits the images through kSetup; Generate prints them and records the language, and OnSaveAs
 * hands that language to the save helper.
 */
#include "ql5p4724_io.h"

#include "program_state.h"
#include "register_rows.h"

int g_n4724Port6 = 0x00;
int g_n4724P6cr = 0x00;
int g_n4724Phcr = 0x00;
int g_n4724Pdcr0 = 0x00;
int g_n4724Pdcr1 = 0x00;
PinState g_a4724IoPins[6];
std::uint8_t g_b4724IoLanguage = 0;
PROGRAM_STATE(g_n4724Port6);
PROGRAM_STATE(g_n4724P6cr);
PROGRAM_STATE(g_n4724Phcr);
PROGRAM_STATE(g_n4724Pdcr0);
PROGRAM_STATE(g_n4724Pdcr1);
PROGRAM_STATE(g_a4724IoPins);
PROGRAM_STATE(g_b4724IoLanguage);

namespace {

// Each pin's pull-up is bit "bit" of PHCR, while its pull-down bit sits in PDCR0 or PDCR1 at a
// position of its own; for example Pin(0, &g_n4724Pdcr1, 4) gives P60 the PHCR mask 0x01 and the
// PDCR1 mask 0x10.
IoPin Pin(int bit, int* pullDownImage, int pullDownBit) {
    return {bit, {&g_n4724Phcr, 1 << bit}, {pullDownImage, 1 << pullDownBit}};
}

// The pin list follows the order of g_a4724IoPins (P60, P61, P62, P65, P64, P63), so the state
// array and this list must stay in step.
const IoPageSetup kSetup{&g_n4724Port6,
                         &g_n4724P6cr,
                         {Pin(0, &g_n4724Pdcr1, 4), Pin(1, &g_n4724Pdcr1, 5), Pin(2, &g_n4724Pdcr1, 6),
                          Pin(5, &g_n4724Pdcr0, 5), Pin(4, &g_n4724Pdcr0, 4), Pin(3, &g_n4724Pdcr1, 7)},
                         g_a4724IoPins,
                         false};

}  // namespace

GeneratedText Ql5p4724IoRoutine(const Ql5p4724IoImages& images, bool c) {
    if (c) {
        const RegisterRow rows[] = {
            {&images.port6, L"\tPORT6=0x", L";\t//数据"},
            {&images.p6cr, L"\tIOCP_W(P6CR,0x", L");\t//输入输出设置"},
            {&images.phcr, L"\tIOCP_W(PHCR,0x", L");\t//上拉寄存器，0：使能；1：禁止"},
            {&images.pdcr0, L"\tIOCP_W(PDCR0,0x", L");\t//下拉寄存器0，0：使能；1：禁止"},
            {&images.pdcr1, L"\tIOCP_W(PDCR1,0x", L");\t//下拉寄存器1，0：使能；1：禁止"},
        };
        return RegisterRoutine(L"//端口不选择默认为输出低电平\r\nvoid IO_Init(){", rows, L"\r\n}");
    }
    // The assembler form sets P6CR before PORT6, while the C form writes PORT6 first; each keeps
    // its own order.
    const RegisterRow rows[] = {
        {&images.p6cr, L"\tMOV\tA,@0x", L"\r\n\tMOV\tP6CR,A\t//输入输出设置"},
        {&images.port6, L"\tMOV\tA,@0x", L"\r\n\tMOV\tPORT6,A\t//数据"},
        {&images.phcr, L"\tMOV\tA,@0x", L"\r\n\tMOV\tPHCR,A\t//上拉寄存器，0：使能；1：禁止"},
        {&images.pdcr0, L"\tMOV\tA,@0x", L"\r\n\tMOV\tPDCR0,A\t//下拉寄存器0，0：使能；1：禁止"},
        {&images.pdcr1, L"\tMOV\tA,@0x", L"\r\n\tMOV\tPDCR1,A\t//下拉寄存器1，0：使能；1：禁止"},
    };
    return RegisterRoutine(L"//端口不选择默认为输出低电平\r\nIO_Init:", rows);
}

QL5P4724IO::QL5P4724IO() : Ql5IoPage(166, kSetup) {
    On(BN_CLICKED, 1000, [this] { OnGenerateAsm(); });
    On(BN_CLICKED, 1001, [this] { OnGenerateC(); });
    On(BN_CLICKED, 1003, [this] { OnSaveAs(); });
}

void QL5P4724IO::Generate(bool c) {
    SetText(Ql5p4724IoRoutine({g_n4724Port6, g_n4724P6cr, g_n4724Phcr, g_n4724Pdcr0, g_n4724Pdcr1}, c));
    g_b4724IoLanguage = c ? 1 : 0;
}

// Only a base name is given here; the helper is handed the stored language to choose the file
// form.
void QL5P4724IO::OnSaveAs() { SaveByLanguageForQl5p4724Chip(g_b4724IoLanguage, L"IO_Init"); }
