/*
 * PWM page of QL5PT2171, where three outputs share one period. The output buttons set their own
 * bits in the PWMCON image and keep bit 7 on while any output is on. The period and frequency
 * edits are kept reciprocal, and a calculation writes the prescaler and period fields, the low
 * nibble of PWMCON and PRD. Generating reads the duty edits, stores them as integers for the
 * skeleton and prints PWM_Init from the images. The touch skeleton reads the same globals.
 */
#include "ql5pt2171_pwm.h"

#include "calculator.h"
#include "combo_lists.h"
#include "pin_rows.h"
#include "program_state.h"
#include "shared_state.h"
#include "text.h"

int g_n2171Pwmcon = 0;
int g_n2171Prd = 0;
int g_n2171Pdc1 = 0;
int g_n2171Pdc2 = 0;
int g_n2171Pdc3 = 0;
std::uint8_t g_b2171Pwm3On = 0;
std::uint8_t g_b2171Pwm2On = 0;
std::uint8_t g_b2171Pwm1On = 0;
std::uint8_t g_b2171PwmLanguage = 0;
PROGRAM_STATE(g_n2171Pwmcon);
PROGRAM_STATE(g_n2171Prd);
PROGRAM_STATE(g_n2171Pdc1);
PROGRAM_STATE(g_n2171Pdc2);
PROGRAM_STATE(g_n2171Pdc3);
PROGRAM_STATE(g_b2171Pwm3On);
PROGRAM_STATE(g_b2171Pwm2On);
PROGRAM_STATE(g_b2171Pwm1On);
PROGRAM_STATE(g_b2171PwmLanguage);

namespace {
enum : int {
    // Control ids of this page's dialog. Unlike the IO page, button 1000 generates assembler and
    // 1001 generates C.
    kPwm3Button = 1012, kPwm2Button = 1013, kPwm1Button = 1014, kClockCombo = 1086, kDividerCombo = 1087,
    kPeriodEdit = 1011, kFrequencyEdit = 1089, kPeriodField = 1090, kPrescalerField = 1091,
    kDuty1Edit = 1084, kDuty2Edit = 1092, kDuty3Edit = 1094, kTextEdit = 1095,
};
// Counts must stay below 256.
constexpr int kCountLimit = 256;  // 8-bit period
}  // namespace

// The duty texts are printed exactly as typed, while the period and PWMCON are printed as two hex
// digits.
GeneratedText Ql5pt2171PwmRoutine(int pwmcon, int prd, const std::array<std::wstring, 3>& duties, bool c) {
    if (c) {
        GeneratedText text(L"//PWM初始化");
        text.Line(L"void PWM_Init(void){")
            .Line(L"\tPWMCON=0x", Hex2(pwmcon), L";\t//PWM0使能、分频")
            .Line(L"\tPRD=0x", Hex2(prd), L";\t//PWM周期")
            .Line(L"\tPDC1=", duties[0], L";\t\t//PWM1占空比")
            .Line(L"\tPDC2=", duties[1], L";\t\t//PWM2占空比")
            .Line(L"\tPDC3=", duties[2], L";\t\t//PWM3占空比")
            .Line(L"}");
        return text;
    }
    // The assembler form loads A and stores it to the register, once for each of the five
    // registers.
    GeneratedText text(L"//PWM初始化");
    text.Line(L"PWM_Init:")
        .Line(L"\tMOV\tA,@0x", Hex2(pwmcon))
        .Line(L"\tMOV\tPWMCON,A\t//PWM0使能、分频")
        .Line(L"\tMOV\tA,@0x", Hex2(prd))
        .Line(L"\tMOV\tPRD,A\t\t//PWM周期")
        .Line(L"\tMOV\tA,@", duties[0])
        .Line(L"\tMOV\tPDC1,A\t\t//PWM1占空比")
        .Line(L"\tMOV\tA,@", duties[1])
        .Line(L"\tMOV\tPDC2,A\t\t//PWM2占空比")
        .Line(L"\tMOV\tA,@", duties[2])
        .Line(L"\tMOV\tPDC3,A\t\t//PWM3占空比");
    return text;
}

QL5PT2171PWM::QL5PT2171PWM() : ConfigurationPage(163, kTextEdit) {
    On(BN_CLICKED, kPwm3Button, [this] { OnPwm3(); });
    On(BN_CLICKED, kPwm2Button, [this] { OnPwm2(); });
    On(BN_CLICKED, kPwm1Button, [this] { OnPwm1(); });
    On(EN_KILLFOCUS, kPeriodEdit, [this] { OnKillFocusUs(); });
    On(EN_KILLFOCUS, kFrequencyEdit, [this] { OnKillFocusHz(); });
    On(BN_CLICKED, 1000, [this] { OnGenerateAsm(); });
    On(BN_CLICKED, 1001, [this] { OnGenerateC(); });
    On(BN_CLICKED, 1003, [this] { OnSaveAs(); });
}

void QL5PT2171PWM::DoDataExchange(DataExchange& dx) {
    ConfigurationPage::DoDataExchange(dx);
    DDX_Control(dx, kClockCombo, m_comboClock);
    DDX_Control(dx, kDividerCombo, m_comboDivider);
    DDX_Control(dx, kPeriodEdit, m_editPeriodUs);
    DDX_Control(dx, kTextEdit, m_editText);
    DDX_Control(dx, kFrequencyEdit, m_editFrequency);
    DDX_Control(dx, kDuty1Edit, m_editDuty1);
    DDX_Control(dx, kDuty2Edit, m_editDuty2);
    DDX_Control(dx, kDuty3Edit, m_editDuty3);
}

bool QL5PT2171PWM::OnInitDialog() {
    ConfigurationPage::OnInitDialog();
    // Both combos start at the shared indexes g_nClockIndex and g_nDividerIndex.
    FillCombo(m_comboClock, kClockCaptionsQl5pt2171, g_nClockIndex);
    FillCombo(m_comboDivider, kDividerCaptionsQl5pt2171, g_nDividerIndex);
    // The two defaults agree: a period of 5000 µs is a frequency of 200 Hz.
    SetDlgItemText(kPeriodEdit, L"5000");
    SetDlgItemText(kFrequencyEdit, L"200");
    for (int id : {kPeriodField, kPrescalerField, kDuty1Edit, kDuty2Edit, kDuty3Edit}) SetDlgItemText(id, L"0");
    return true;
}

void QL5PT2171PWM::Toggle(std::uint8_t& state, int buttonId, int bit, std::uint8_t otherA, std::uint8_t otherB) {
    // The channel's own PWMCON bit follows the toggled state.
    const bool on = ToggleOnOff(*this, buttonId, state, {&g_n2171Pwmcon, bit});
    // PWM0 is enabled while any output is on.
    ImageBit{&g_n2171Pwmcon, 0x80}.Set(on || otherA || otherB);
}

// PWM3, PWM2 and PWM1 use bits 0x40, 0x20 and 0x10. The other two flags are read at the time of
// the click, so bit 7 stays set when, say, PWM3 is turned off while PWM1 is on.
void QL5PT2171PWM::OnPwm3() { Toggle(g_b2171Pwm3On, kPwm3Button, 0x40, g_b2171Pwm2On, g_b2171Pwm1On); }
void QL5PT2171PWM::OnPwm2() { Toggle(g_b2171Pwm2On, kPwm2Button, 0x20, g_b2171Pwm3On, g_b2171Pwm1On); }
void QL5PT2171PWM::OnPwm1() { Toggle(g_b2171Pwm1On, kPwm1Button, 0x10, g_b2171Pwm3On, g_b2171Pwm2On); }

// The edit that lost focus is the source, and the other edit receives its reciprocal.
void QL5PT2171PWM::OnKillFocusUs() { Calculate(kPeriodEdit, kFrequencyEdit); }
void QL5PT2171PWM::OnKillFocusHz() { Calculate(kFrequencyEdit, kPeriodEdit); }

void QL5PT2171PWM::Calculate(int sourceId, int otherId) {
    // An entry of 0 has no period or frequency: nothing is calculated and
    // every field keeps its value.
    if (TakeReciprocal(sourceId, otherId) != Reciprocal::kWritten) return;
    const ClockDivider clock =
        TakeClockAndDivider(m_comboClock.GetCurSel(), m_comboDivider.GetCurSel(), kClocksQl5pt2171, kDividersQl5pt2171);
    const std::optional<PeriodResult> result =
        CalculatePeriod(WToI(m_editPeriodUs.GetWindowText()), clock.clockMHz, clock.divider, kCountLimit);
    if (!result) return;  // a count no field can show: the results stay as they were
    SetDlgItemText(kPrescalerField, Format(L"%d", result->prescaler));
    SetDlgItemText(kPeriodField, ApproxText(result->value, result->inexact));
    // Bits 7-4 are kept and only the prescaler nibble is replaced. For example, 0xF3 with nibble
    // 0x5 becomes 0xF5. A prescaler with no nibble writes 0.
    g_n2171Pwmcon = (g_n2171Pwmcon & ~0x0F) | PwmPrescalerNibble(result->prescaler).value_or(0);
    // PRD takes the count even when the field shows it as approximate.
    g_n2171Prd = result->value;
}

void QL5PT2171PWM::Generate(bool c) {
    const std::array<std::wstring, 3> duties = {m_editDuty1.GetWindowText(), m_editDuty2.GetWindowText(),
                                                m_editDuty3.GetWindowText()};
    // The integers are taken at generation time, so the skeleton sees the duties of the last
    // generation rather than the current edits.
    g_n2171Pdc1 = WToI(duties[0]);
    g_n2171Pdc2 = WToI(duties[1]);
    g_n2171Pdc3 = WToI(duties[2]);
    SetText(Ql5pt2171PwmRoutine(g_n2171Pwmcon, g_n2171Prd, duties, c));
    g_b2171PwmLanguage = c ? 1 : 0;
}

void QL5PT2171PWM::OnSaveAs() {
    SaveByLanguage(g_b2171PwmLanguage, L"QL5PT2171PWM_Init.c", L"QL5PT2171PWM_Init.asm");
}
