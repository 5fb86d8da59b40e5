/*
 * Holds the QL5E216E PWM page's register images and toggle states as saved program state, builds
 * PWM_Init from them and wires the page's buttons. The period arrives through the StorePeriod
 * override, and the three toggles described in Setup switch TC1CON bits. Generate then reads the
 * three duty fields, prints the five images in C or assembler, and records the language that
 * OnSaveAs uses to pick the file name.
 */
#include "ql5e216e_pwm.h"

#include "program_state.h"
#include "register_rows.h"

int g_n216ETc1con = 0;
int g_n216ETc1prd = 0;
int g_n216EPwm1dt = 0;
int g_n216EPwm2dt = 0;
int g_n216EPwm3dt = 0;
std::uint8_t g_b216EPwm1On = 0;
std::uint8_t g_b216EPwm2On = 0;
std::uint8_t g_b216EPwm3On = 0;
std::uint8_t g_b216EPwmLanguage = 0;
PROGRAM_STATE(g_n216ETc1con);
PROGRAM_STATE(g_n216ETc1prd);
PROGRAM_STATE(g_n216EPwm1dt);
PROGRAM_STATE(g_n216EPwm2dt);
PROGRAM_STATE(g_n216EPwm3dt);
PROGRAM_STATE(g_b216EPwm1On);
PROGRAM_STATE(g_b216EPwm2On);
PROGRAM_STATE(g_b216EPwm3On);
PROGRAM_STATE(g_b216EPwmLanguage);

const PwmCalculatorRule kQl5e216ePwmRule{256, true, true};

namespace {

enum : int { kPwm2DutyEdit = 1092, kPwm3DutyEdit = 1094, kTextEdit = 1095 };

// Toggle 0 drives TC1CON bit 4, toggle 1 bit 5 and toggle 2 bit 6, matching OnPwm1 to OnPwm3,
// which pass indices 0 to 2.
PwmPageSetup Setup() {
    // Switching an output on also sets bit 7; switching off leaves it.
    return {181, kTextEdit, &g_n216ETc1con,
            {{1012, &g_b216EPwm1On, 0x10, 0x80}, {1013, &g_b216EPwm2On, 0x20, 0x80}, {1014, &g_b216EPwm3On, 0x40, 0x80}},
            kQl5e216ePwmRule,
            // Without a selection the clock and divider of the last calculation stay.
            kClocks8M1M910K.KeepingPrevious(), kDividers32To2.KeepingPrevious(), 2, true};
}

}  // namespace

// Both forms print the same five images in the same order; the C form closes the function brace,
// while the assembler form ends with the last register move.
GeneratedText Ql5e216ePwmRoutine(const Ql5e216ePwmImages& images, bool c) {
    if (c) {
        const RegisterRow rows[] = {
            {&images.tc1con, L"\tTC1CON=0x", L";\t//PWM设置"},
            {&images.tc1prd, L"\tTC1PRD=0x", L";\t//PWM周期"},
            {&images.pwm1dt, L"\tPWM1DT=0x", L";\t//PWM1占空比"},
            {&images.pwm2dt, L"\tPWM2DT=0x", L";\t//PWM2占空比"},
            {&images.pwm3dt, L"\tPWM3DT=0x", L";\t//PWM3占空比"},
        };
        return RegisterRoutine(L"void PWM_Init(){", rows, L"\r\n}");
    }
    const RegisterRow rows[] = {
        {&images.tc1con, L"\tMOV\tA,@0x", L"\r\n\tMOV\tTC1CON,A\t//PWM设置"},
        {&images.tc1prd, L"\tMOV\tA,@0x", L"\r\n\tMOV\tTC1PRD,A\t//PWM周期"},
        {&images.pwm1dt, L"\tMOV\tA,@0x", L"\r\n\tMOV\tPWM1DT,A\t//PWM1占空比"},
        {&images.pwm2dt, L"\tMOV\tA,@0x", L"\r\n\tMOV\tPWM2DT,A\t//PWM2占空比"},
        {&images.pwm3dt, L"\tMOV\tA,@0x", L"\r\n\tMOV\tPWM3DT,A\t//PWM3占空比"},
    };
    return RegisterRoutine(L"PWM_Init:", rows);
}

QL5E216EPWM::QL5E216EPWM() : Ql5PwmPage(Setup()) {
    On(BN_CLICKED, 1000, [this] { OnGenerateAsm(); });
    On(BN_CLICKED, 1001, [this] { OnGenerateC(); });
    On(BN_CLICKED, 1003, [this] { OnSaveAs(); });
}

void QL5E216EPWM::StorePeriod(int period) { g_n216ETc1prd = period; }

void QL5E216EPWM::Generate(bool c) {
    // The first duty comes from the base page's duty field, the other two from this page's own
    // edits. Duties are read only here, so the stored images hold the fields as they were at the
    // last generation.
    g_n216EPwm1dt = ReadNumber(kDutyEdit);
    g_n216EPwm2dt = ReadNumber(kPwm2DutyEdit);
    g_n216EPwm3dt = ReadNumber(kPwm3DutyEdit);
    SetText(Ql5e216ePwmRoutine({g_n216ETc1con, g_n216ETc1prd, g_n216EPwm1dt, g_n216EPwm2dt, g_n216EPwm3dt}, c));
    // Recorded after SetText, so OnSaveAs chooses the .c or .asm name by the text now shown.
    g_b216EPwmLanguage = c ? 1 : 0;
}

// The file names keep the spelling "QL5P216E" users' files already carry.
void QL5E216EPWM::OnSaveAs() { SaveByLanguage(g_b216EPwmLanguage, L"QL5P216EPWM_Init.c", L"QL5P216EPWM_Init.asm"); }
