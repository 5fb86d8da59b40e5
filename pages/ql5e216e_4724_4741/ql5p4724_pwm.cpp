/*
 * Keeps the QL5P4724/QL5P4738 PWM images and toggle states, builds PWM_Init and wires the page.
 * Two toggles switch PWMCON bits 3 and 4; Generate reads the period and duty fields, derives PRDCH
 * from their high bits, prints the four images and records the language for OnSaveAs.
 */
#include "ql5p4724_pwm.h"

#include "program_state.h"
#include "register_rows.h"

int g_n4724Pwmcon = 0;
int g_n4724Period = 0;
int g_n4724Duty = 0;
int g_n4724Prdch = 0;
std::uint8_t g_b4724PwmOn = 0;
std::uint8_t g_b4724PwmComplementOn = 0;
std::uint8_t g_b4724PwmLanguage = 0;
PROGRAM_STATE(g_n4724Pwmcon);
PROGRAM_STATE(g_n4724Period);
PROGRAM_STATE(g_n4724Duty);
PROGRAM_STATE(g_n4724Prdch);
PROGRAM_STATE(g_b4724PwmOn);
PROGRAM_STATE(g_b4724PwmComplementOn);
PROGRAM_STATE(g_b4724PwmLanguage);

const PwmCalculatorRule kQl5p4724PwmRule{4096, false, false};

GeneratedText Ql5p4724PwmRoutine(const Ql5p4724PwmImages& images, bool c) {
    if (c) {
        const RegisterRow rows[] = {
            {&images.pwmcon, L"\tPWMCON = 0x", L";\t//PWM0使能、分频、时钟"},
            {&images.period, L"\tPRDL = 0x", L";\t//PWM0周期低八位"},
            {&images.duty, L"\tPDCL = 0x", L";\t//PWM0占空比低八位"},
            {&images.prdch, L"\tPRDCH = 0x", L";\t//PWM0周期占空比高位"},
        };
        return RegisterRoutine(L"//PWM初始化\r\nvoid PWM_Init(){", rows, L"\r\n}");
    }
    const RegisterRow rows[] = {
        {&images.pwmcon, L"\tMOV\tA,@0x", L"\r\n\tMOV\tPWMCON,A\t//PWM0使能、分频、时钟"},
        {&images.period, L"\tMOV\tA,@0x", L"\r\n\tMOV\tPRDL,A\t\t//PWM0周期低八位"},
        {&images.duty, L"\tMOV\tA,@0x", L"\r\n\tMOV\tPDCL,A\t\t//PWM0占空比低八位"},
        {&images.prdch, L"\tMOV\tA,@0x", L"\r\n\tMOV\tPRDCH,A\t\t//PWM0周期占空比高位"},
    };
    // The assembler form ends with an extra line break after the last move.
    return RegisterRoutine(L"//PWM初始化\r\nPWM_Init:", rows, L"\r\n");
}

// The toggle masks are 0x08 for PWM and 0x10 for the complementary output, with no further bit
// given for switching on.
QL5P4724PWM::QL5P4724PWM()
    : Ql5PwmPage({167, 1092, &g_n4724Pwmcon,
                  {{1012, &g_b4724PwmOn, 0x08}, {1013, &g_b4724PwmComplementOn, 0x10}},
                  kQl5p4724PwmRule, kClocks8M1M910K, kDividers32To2, 2, true}) {
    On(BN_CLICKED, 1000, [this] { OnGenerateC(); });
    On(BN_CLICKED, 1001, [this] { OnGenerateAsm(); });
    On(BN_CLICKED, 1003, [this] { OnSaveAs(); });
}

bool QL5P4724PWM::OnInitDialog() {
    Ql5PwmPage::OnInitDialog();
    // Called after the base set-up, so the toggle acts on a dialog whose controls already exist.
    OnPwmEnable();  // PWM on P62 starts switched on
    return true;
}

void QL5P4724PWM::Generate(bool c) {
    g_n4724Period = ReadNumber(kPeriodField);
    g_n4724Duty = ReadNumber(kDutyEdit);
    // As the header describes PRDCH, period 1000 (0x3E8) and duty 500 (0x1F4) give 3 * 16 + 1 =
    // 0x31.
    g_n4724Prdch = PwmHighBits(g_n4724Period, g_n4724Duty);
    SetText(Ql5p4724PwmRoutine({g_n4724Pwmcon, g_n4724Period, g_n4724Duty, g_n4724Prdch}, c));
    g_b4724PwmLanguage = c ? 1 : 0;
}

void QL5P4724PWM::OnSaveAs() { SaveByLanguageForQl5p4724Chip(g_b4724PwmLanguage, L"PWM_Init"); }
