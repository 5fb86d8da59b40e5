/*
 * Holds the port-6 register images of QL5P4741 and lets the shared IO page edit them through a pin
 * table. It turns the images into an IO_Init routine in C or assembler. Generate stores the
 * language with the text, so OnSaveAs picks the matching file name.
 */
#include "ql5p4741_io.h"

#include "program_state.h"
#include "register_rows.h"

int g_n4741Port6 = 0x00;
int g_n4741P6con = 0x00;
// P6PH and P6PD start at 0xFF. Since 0 enables a pull, this leaves every pull-up and pull-down
// disabled at first.
int g_n4741P6ph = 0xFF;
int g_n4741P6pd = 0xFF;
PinState g_a4741IoPins[6];
std::uint8_t g_b4741IoLanguage = 0;
PROGRAM_STATE(g_n4741Port6);
PROGRAM_STATE(g_n4741P6con);
PROGRAM_STATE(g_n4741P6ph);
PROGRAM_STATE(g_n4741P6pd);
PROGRAM_STATE(g_a4741IoPins);
PROGRAM_STATE(g_b4741IoLanguage);

namespace {

// Pin n maps its pull-up and pull-down to bit n of P6PH and P6PD; for example Pin(3) uses mask
// 0x08 in both.
IoPin Pin(int bit) { return {bit, {&g_n4741P6ph, 1 << bit}, {&g_n4741P6pd, 1 << bit}}; }

const IoPageSetup kSetup{&g_n4741Port6, &g_n4741P6con, {Pin(5), Pin(4), Pin(3), Pin(2), Pin(1), Pin(0)},
                         g_a4741IoPins, false};

}  // namespace

GeneratedText Ql5p4741IoRoutine(const Ql5p4741IoImages& images, bool c) {
    if (c) {
        const RegisterRow rows[] = {
            {&images.p6con, L"\tIOCP_W(P6CON,0x", L");\t//输入输出设置"},
            {&images.port6, L"\tPORT6=0x", L";\t//数据"},
            {&images.p6ph, L"\tIOCP_W(P6PH,0x", L");\t//上拉寄存器，0：使能；1：禁止"},
            {&images.p6pd, L"\tIOCP_W(P6PD,0x", L");\t//下拉寄存器，0：使能；1：禁止"},
        };
        return RegisterRoutine(L"//端口不选择默认为输出低电平\r\nvoid IO_Init(){", rows, L"\r\n}");
    }
    // Each assembler row loads the image into A and then moves A into the register, so each row
    // spans two output lines.
    const RegisterRow rows[] = {
        {&images.p6con, L"\tMOV\tA,@0x", L"\r\n\tMOV\tP6CON,A\t//输入输出设置"},
        {&images.port6, L"\tMOV\tA,@0x", L"\r\n\tMOV\tP6,A\t//数据"},
        {&images.p6ph, L"\tMOV\tA,@0x", L"\r\n\tMOV\tP6PH,A\t//上拉寄存器，0：使能；1：禁止"},
        {&images.p6pd, L"\tMOV\tA,@0x", L"\r\n\tMOV\tP6PD,A\t//下拉寄存器，0：使能；1：禁止"},
    };
    return RegisterRoutine(L"//端口不选择默认为输出低电平\r\nIO_Init:", rows, L"\r\n");
}

QL5P4741IO::QL5P4741IO() : Ql5IoPage(185, kSetup) {
    On(BN_CLICKED, 1000, [this] { OnGenerateAsm(); });
    On(BN_CLICKED, 1001, [this] { OnGenerateC(); });
    On(BN_CLICKED, 1003, [this] { OnSaveAs(); });
}

void QL5P4741IO::Generate(bool c) {
    SetText(Ql5p4741IoRoutine({g_n4741Port6, g_n4741P6con, g_n4741P6ph, g_n4741P6pd}, c));
    g_b4741IoLanguage = c ? 1 : 0;
}

void QL5P4741IO::OnSaveAs() { SaveByLanguage(g_b4741IoLanguage, L"QL5P4741IO_Init.c", L"QL5P4741IO_Init.asm"); }
