/*
 * IO page for the six port-6 pins of QL5PT2171, built on Ql5IoPage with a fixed setup. Pin edits
 * change the four register images. Generating prints IO_init from those images in C or assembler
 * and records the language, so that Save As picks the matching file name.
 */
#include "ql5pt2171_io.h"

#include "program_state.h"
#include "register_rows.h"

int g_n2171Port6 = 0x00;
int g_n2171P6cr = 0x00;
int g_n2171P6hcr = 0x00;
int g_n2171P6dcr = 0x00;
PinState g_a2171IoPins[6];
std::uint8_t g_b2171IoLanguage = 0;
PROGRAM_STATE(g_n2171Port6);
PROGRAM_STATE(g_n2171P6cr);
PROGRAM_STATE(g_n2171P6hcr);
PROGRAM_STATE(g_n2171P6dcr);
PROGRAM_STATE(g_a2171IoPins);
PROGRAM_STATE(g_b2171IoLanguage);

namespace {

// The pull bits of a pin are its port bit in both pull images.
IoPin Pin(int bit) { return {bit, {&g_n2171P6hcr, 1 << bit}, {&g_n2171P6dcr, 1 << bit}}; }

// Groups: P65, P64, P63 on the left, P60, P61, P62 on the right.
const IoPageSetup kSetup{&g_n2171Port6, &g_n2171P6cr, {Pin(5), Pin(4), Pin(3), Pin(0), Pin(1), Pin(2)},
                         g_a2171IoPins, false, true};

}  // namespace

GeneratedText Ql5pt2171IoRoutine(const Ql5pt2171IoImages& images, bool c) {
    if (c) {
        const RegisterRow rows[] = {
            {&images.port6, L"\tPORT6 = 0x", L";"},
            {&images.p6cr, L"\tP6CR = 0x", L";"},
            {&images.p6hcr, L"\tP6HCR = 0x", L";"},
            {&images.p6dcr, L"\tP6DCR = 0x", L";"},
        };
        // The C form gives one assignment per register, in the order PORT6, P6CR, P6HCR, P6DCR.
        return RegisterRoutine(L"//端口不选择默认输出低电平\r\nIO_init(void){", rows, L"\r\n}\r\n");
    }
    // The assembler form keeps the same order. Each row loads A with the value and then stores it
    // to the register.
    const RegisterRow rows[] = {
        {&images.port6, L"\tMOV\tA,@0x", L"\r\n\tMOV\tPORT6,A"},
        {&images.p6cr, L"\tMOV\tA,@0x", L"\r\n\tMOV\tP6CR,A"},
        {&images.p6hcr, L"\tMOV\tA,@0x", L"\r\n\tMOV\tP6HCR,A"},
        {&images.p6dcr, L"\tMOV\tA,@0x", L"\r\n\tMOV\tP6DCR,A"},
    };
    return RegisterRoutine(L"//端口不选择默认输出低电平\r\nIO_init:", rows, L"\r\n");
}

QL5PT2171IO::QL5PT2171IO() : Ql5IoPage(162, kSetup) {
    On(BN_CLICKED, 1000, [this] { OnGenerateC(); });
    On(BN_CLICKED, 1001, [this] { OnGenerateAsm(); });
    On(BN_CLICKED, 1003, [this] { OnSaveAs(); });
}

void QL5PT2171IO::Generate(bool c) {
    // The four images are copied into the struct at the moment of generation.
    SetText(Ql5pt2171IoRoutine({g_n2171Port6, g_n2171P6cr, g_n2171P6hcr, g_n2171P6dcr}, c));
    // Recorded after the text is set, so Save As follows the last routine generated.
    g_b2171IoLanguage = c ? 1 : 0;
}

// A flag of 1 saves the .c name; any other value saves the .asm name.
void QL5PT2171IO::OnSaveAs() { SaveByLanguage(g_b2171IoLanguage, L"QL5PT2171IO_Init.c", L"QL5PT2171IO_Init.asm"); }
