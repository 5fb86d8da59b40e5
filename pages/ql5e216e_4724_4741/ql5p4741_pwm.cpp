/*
 * Holds the TC1 PWM register images of QL5P4741 and configures the shared PWM page with this
 * chip's toggles and calculator. It writes a PWM_Init routine in C or assembler. Generate reads
 * the period and duty fields, packs their high bits into TC1PRDTH, renders the routine and records
 * the language for OnSaveAs.
 */
#include "ql5p4741_pwm.h"

#include "program_state.h"
#include "ql5p4724_pwm.h"
#include "register_rows.h"

int g_n4741Tc1con = 0;
int g_n4741Tc1prdl = 0;
int g_n4741Pwmdtl = 0;
int g_n4741Tc1prdth = 0;
std::uint8_t g_b4741PwmOn = 0;
std::uint8_t g_b4741PwmComplementOn = 0;
std::uint8_t g_b4741PwmLanguage = 0;
PROGRAM_STATE(g_n4741Tc1con);
PROGRAM_STATE(g_n4741Tc1prdl);
PROGRAM_STATE(g_n4741Pwmdtl);
PROGRAM_STATE(g_n4741Tc1prdth);
PROGRAM_STATE(g_b4741PwmOn);
PROGRAM_STATE(g_b4741PwmComplementOn);
PROGRAM_STATE(g_b4741PwmLanguage);

GeneratedText Ql5p4741PwmRoutine(const Ql5p4741PwmImages& images, bool c) {
    if (c) {
        const RegisterRow rows[] = {
            {&images.tc1con, L"\tTC1CON = 0x", L";\t//PWM使能、分频、时钟"},
            {&images.tc1prdl, L"\tTC1PRDL = 0x", L";\t//PWM周期低八位"},
            {&images.pwmdtl, L"\tPWMDTL = 0x", L";\t//PWM0占空比低八位"},
            {&images.tc1prdth, L"\tTC1PRDTH = 0x", L";\t//PWM0周期占空比高位"},
        };
        return RegisterRoutine(L"//PWM初始化\r\nvoid PWM_Init(){", rows, L"\r\n}");
    }
    const RegisterRow rows[] = {
        {&images.tc1con, L"\tMOV\tA,@0x", L"\r\n\tMOV\tTC1CON,A\t//PWM0使能、分频、时钟"},
        {&images.tc1prdl, L"\tMOV\tA,@0x", L"\r\n\tMOV\tTC1PRDL,A\t\t//PWM0周期低八位"},
        {&images.pwmdtl, L"\tMOV\tA,@0x", L"\r\n\tMOV\tPWMDTL,A\t\t//PWM0占空比低八位"},
        {&images.tc1prdth, L"\tMOV\tA,@0x", L"\r\n\tMOV\tTC1PRDTH,A\t\t//PWM0周期占空比高位"},
    };
    return RegisterRoutine(L"//PWM初始化\r\nPWM_Init:", rows, L"\r\n");
}

// The two toggles set bit 0x08 (PWM) and bit 0x10 (complementary PWM) of TC1CON and keep their
// on/off states in the two flags.
QL5P4741PWM::QL5P4741PWM()
    : Ql5PwmPage({187, 1092, &g_n4741Tc1con,
                  {{1012, &g_b4741PwmOn, 0x08}, {1013, &g_b4741PwmComplementOn, 0x10}},
                  // The same calculator as QL5P4724's; without a selection 1 MHz.
                  kQl5p4724PwmRule, kClocks8M1M910K.WithFallback(1.0), kDividers32To2, 3, false}) {
    On(BN_CLICKED, 1000, [this] { OnGenerateC(); });
    On(BN_CLICKED, 1001, [this] { OnGenerateAsm(); });
    On(BN_CLICKED, 1003, [this] { OnSaveAs(); });
}

void QL5P4741PWM::Generate(bool c) {
    // The fields are read only at generation time, so the images hold whatever the calculator or
    // the user left in the fields when a generate button was pressed.
    g_n4741Tc1prdl = ReadNumber(kPeriodField);
    g_n4741Pwmdtl = ReadNumber(kDutyEdit);
    // As the header defines it, TC1PRDTH is (period >> 8) * 16 + (duty >> 8). For example, period
    // 0x3E8 and duty 0x1F4 give 3 * 16 + 1 = 0x31.
    g_n4741Tc1prdth = PwmHighBits(g_n4741Tc1prdl, g_n4741Pwmdtl);
    SetText(Ql5p4741PwmRoutine({g_n4741Tc1con, g_n4741Tc1prdl, g_n4741Pwmdtl, g_n4741Tc1prdth}, c));
    g_b4741PwmLanguage = c ? 1 : 0;
}

void QL5P4741PWM::OnSaveAs() { SaveByLanguage(g_b4741PwmLanguage, L"QL5P4741PWM_Init.c", L"QL5P4741PWM_Init.asm"); }
