/*
 * Holds the QL5E216E IO images and pin states and sets the shared IO page up for them. The images
 * start with every direction bit set (input) and both pull images at all ones (disabled). Generate
 * reads the four images when it is called and writes a C or assembler routine through the shared
 * register-row helper, and the recorded language picks the saved file's name.
 */
#include "ql5e216e_io.h"

#include "program_state.h"
#include "register_rows.h"

int g_n216EPort6 = 0x3F;
int g_n216EP6con = 0xFF;
int g_n216EP6ph = 0xFF;
int g_n216EP6pd = 0xFF;
PinState g_a216EIoPins[6];
std::uint8_t g_b216EIoLanguage = 0;
PROGRAM_STATE(g_n216EPort6);
PROGRAM_STATE(g_n216EP6con);
PROGRAM_STATE(g_n216EP6ph);
PROGRAM_STATE(g_n216EP6pd);
PROGRAM_STATE(g_a216EIoPins);
PROGRAM_STATE(g_b216EIoLanguage);

namespace {

// A pin's pull-up and pull-down bits sit at its own bit number in P6PH and P6PD.
IoPin Pin(int bit) { return {bit, {&g_n216EP6ph, 1 << bit}, {&g_n216EP6pd, 1 << bit}}; }

// Group order maps to bits 5, 4, 3, 0, 1, 2, so group 0 (ids 1012-1016) drives bit 5. The final
// true selects the rule where 输出 clears the level.
const IoPageSetup kSetup{&g_n216EPort6, &g_n216EP6con, {Pin(5), Pin(4), Pin(3), Pin(0), Pin(1), Pin(2)},
                         g_a216EIoPins, true};

}  // namespace

GeneratedText Ql5e216eIoRoutine(const Ql5e216eIoImages& images, bool c) {
    if (c) {
        const RegisterRow rows[] = {
            {&images.p6con, L"\tP6CON=0x", L";\t//输入输出设置"},
            {&images.port6, L"\tPORT6=0x", L";\t//数据"},
            {&images.p6ph, L"\tP6PH=0x", L";\t//上拉寄存器，0：使能；1：禁止"},
            {&images.p6pd, L"\tP6PD=0x", L";\t//下拉寄存器，0：使能；1：禁止"},
        };
        // The C routine gets a closing brace; the assembler one below gets no closing text.
        return RegisterRoutine(L"//端口不选择默认为输出低电平\r\nvoid IO_Init(){", rows, L"\r\n}");
    }
    const RegisterRow rows[] = {
        {&images.p6con, L"\tMOV\tA,@0x", L"\r\n\tMOV\tP6CON,A\t//输入输出设置"},
        {&images.port6, L"\tMOV\tA,@0x", L"\r\n\tMOV\tPORT6,A\t//数据"},
        {&images.p6ph, L"\tMOV\tA,@0x", L"\r\n\tMOV\tP6PH,A\t//上拉寄存器，0：使能；1：禁止"},
        {&images.p6pd, L"\tMOV\tA,@0x", L"\r\n\tMOV\tP6PD,A\t//下拉寄存器，0：使能；1：禁止"},
    };
    return RegisterRoutine(L"//端口不选择默认为输出低电平\r\nIO_Init:", rows);
}

QL5E216EIO::QL5E216EIO() : Ql5IoPage(179, kSetup) {
    On(BN_CLICKED, 1000, [this] { OnGenerateAsm(); });
    On(BN_CLICKED, 1001, [this] { OnGenerateC(); });
    On(BN_CLICKED, 1003, [this] { OnSaveAs(); });
}

void QL5E216EIO::Generate(bool c) {
    // The images are read from the globals at generation time, in the order port6, p6con, p6ph,
    // p6pd.
    SetText(Ql5e216eIoRoutine({g_n216EPort6, g_n216EP6con, g_n216EP6ph, g_n216EP6pd}, c));
    g_b216EIoLanguage = c ? 1 : 0;
}

// The file names keep the spelling "QL5P216E" users' files already carry.
void QL5E216EIO::OnSaveAs() { SaveByLanguage(g_b216EIoLanguage, L"QL5P216EIO_Init.c", L"QL5P216EIO_Init.asm"); }
