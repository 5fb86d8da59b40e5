/*
 * Handles the PWM page's pin checkboxes and turns the TC1/TC2 PWM images into a PWM_init routine
 * in C or assembler. Each checkbox maps to an output's enable bit in TC1CON or TC2CON and to that
 * output's pin-select bit in PWMIS. The checkboxes are paired so that only one pin of an output
 * stays checked. The period calculator converts between the microsecond and hertz fields and shows
 * a prescaler and a count, but writes no image. Only 确认 (OnConfirm), which Generate also runs
 * first, takes the period, prescaler and duty fields into the images.
 */
#include "ql5p2363_pwm.h"

#include "calculator.h"
#include "combo_lists.h"
#include "pin_rows.h"
#include "program_state.h"
#include "register_rows.h"
#include "shared_state.h"
#include "text.h"

// One on/off byte per checkbox, in kCheckboxes order, so index i belongs to checkbox 1012 + i.
std::uint8_t g_b2363PwmPinToggle[k2363PwmPinCount];
std::uint8_t g_b2363PwmLangC = 0;
PROGRAM_STATE(g_b2363PwmPinToggle);
PROGRAM_STATE(g_b2363PwmLangC);

namespace {

// One pin checkbox: the output's enable bit in its control image and its
// pin-select bit in PWMIS with the value this pin selects. Checkboxes come in
// pairs (1012/1013, 1014/1015, ...), the partner being the other pin of the output.
struct PinCheckbox {
    // Bit shared by both pins of the output, switched by ToggleOnOff.
    ImageBit enable;
    // PWMIS bit that chooses which of the two pins carries the output.
    ImageBit select;
    // Value written to the select bit when this pin is on. The two partners hold opposite values,
    // so writing one or the other moves the output between them.
    bool selectValue;
};
// Entries 2k and 2k+1 are partners: they share the enable and select bits and have opposite select
// values. OnPinCheckbox finds the partner as index ^ 1, so reordering rows would break the
// pairing.
const PinCheckbox kCheckboxes[k2363PwmPinCount] = {
    {{&g_n2363Tc1con, 0x08}, {&g_n2363Pwmis, 0x01}, 0},  // PWM1/P60
    {{&g_n2363Tc1con, 0x08}, {&g_n2363Pwmis, 0x01}, 1},  // PWM1/P52
    {{&g_n2363Tc1con, 0x10}, {&g_n2363Pwmis, 0x02}, 1},  // IPWM1/P64
    {{&g_n2363Tc1con, 0x10}, {&g_n2363Pwmis, 0x02}, 0},  // IPWM1/P66
    {{&g_n2363Tc2con, 0x08}, {&g_n2363Pwmis, 0x04}, 0},  // PWM2/P61
    {{&g_n2363Tc2con, 0x08}, {&g_n2363Pwmis, 0x04}, 1},  // PWM2/P53
    {{&g_n2363Tc2con, 0x10}, {&g_n2363Pwmis, 0x08}, 1},  // IPWM2/P65
    {{&g_n2363Tc2con, 0x10}, {&g_n2363Pwmis, 0x08}, 0},  // IPWM2/P67
    {{&g_n2363Tc1con, 0x20}, {&g_n2363Pwmis, 0x10}, 0},  // PWM3/P62
    {{&g_n2363Tc1con, 0x20}, {&g_n2363Pwmis, 0x10}, 1},  // PWM3/P54
    {{&g_n2363Tc1con, 0x40}, {&g_n2363Pwmis, 0x20}, 0},  // IPWM3/P50
    {{&g_n2363Tc1con, 0x40}, {&g_n2363Pwmis, 0x20}, 1},  // IPWM3/P61
    {{&g_n2363Tc2con, 0x20}, {&g_n2363Pwmis, 0x40}, 0},  // PWM4/P63
    {{&g_n2363Tc2con, 0x20}, {&g_n2363Pwmis, 0x40}, 1},  // PWM4/P55
    {{&g_n2363Tc2con, 0x40}, {&g_n2363Pwmis, 0x80}, 0},  // IPWM4/P51
    {{&g_n2363Tc2con, 0x40}, {&g_n2363Pwmis, 0x80}, 1},  // IPWM4/P62
};

}  // namespace

QL5P2363PwmImages Current2363PwmImages() {
    return {g_n2363Tc1con, g_n2363Tc1prdth, g_n2363Tc1prdl, g_n2363Pwm1dtl, g_n2363Pwm3dth,
            g_n2363Pwm3dtl, g_n2363Tc2con,   g_n2363Tc2prdth, g_n2363Tc2prdl, g_n2363Pwm2dtl,
            g_n2363Pwm4dth, g_n2363Pwm4dtl,  g_n2363Pwmis};
}

GeneratedText GenerateQL5P2363PwmC(const QL5P2363PwmImages& i) {
    // PWMCON is always written as 0x00. Rows that start with CRLF leave blank lines between the
    // TC1/PWM1, PWM3, TC2/PWM2, PWM4 and PWMIS groups.
    GeneratedText text(L"//端口不选择默认输出低电平");
    text.Line(L"PWM_init(void){").Line(L"\tPWMCON = 0x00;");
    const RegisterRow tc1[] = {{&i.tc1con, L"\tTC1CON = 0x", L";"},
                               {&i.tc1prdth, L"\tTC1PRDTH = 0x", L";"},
                               {&i.tc1prdl, L"\tTC1PRDL = 0x", L";"},
                               {&i.pwm1dtl, L"\tPWM1DTL = 0x", L";"},
                               {&i.pwm3dth, L"\r\n\tPWM3DTH = 0x", L";"},
                               {&i.pwm3dtl, L"\tPWM3DTL = 0x", L";"},
                               {&i.tc2con, L"\r\n\tTC2CON = 0x", L";"},
                               {&i.tc2prdth, L"\tTC2PRDTH = 0x", L";"},
                               {&i.tc2prdl, L"\tTC2PRDL = 0x", L";"},
                               {&i.pwm2dtl, L"\tPWM2DTL = 0x", L";"},
                               {&i.pwm4dth, L"\r\n\tPWM4DTH = 0x", L";"},
                               {&i.pwm4dtl, L"\tPWM4DTL = 0x", L";"},
                               {&i.pwmis, L"\r\n\tPWMIS = 0x", L";"}};
    AppendRegisterRows(text, tc1);
    text.Line(L"}").Append(L"\r\n");
    return text;
}

GeneratedText GenerateQL5P2363PwmAsm(const QL5P2363PwmImages& i) {
    GeneratedText text(L"//端口不选择默认输出低电平");
    text.Line(L"PWM_init:").Line(L"\tMOV\tA,@0x00").Line(L"\tMOV\tPWMCON,A");
    // Same registers in the same order as the C routine. Each is a MOV of the immediate into A,
    // then a MOV into the register, with no blank lines between groups.
    const RegisterRow rows[] = {{&i.tc1con, L"\tMOV\tA,@0x", L"\r\n\tMOV\tTC1CON,A"},
                                {&i.tc1prdth, L"\tMOV\tA,@0x", L"\r\n\tMOV\tTC1PRDTH,A"},
                                {&i.tc1prdl, L"\tMOV\tA,@0x", L"\r\n\tMOV\tTC1PRDL,A"},
                                {&i.pwm1dtl, L"\tMOV\tA,@0x", L"\r\n\tMOV\tPWM1DTL,A"},
                                {&i.pwm3dth, L"\tMOV\tA,@0x", L"\r\n\tMOV\tPWM3DTH,A"},
                                {&i.pwm3dtl, L"\tMOV\tA,@0x", L"\r\n\tMOV\tPWM3DTL,A"},
                                {&i.tc2con, L"\tMOV\tA,@0x", L"\r\n\tMOV\tTC2CON,A"},
                                {&i.tc2prdth, L"\tMOV\tA,@0x", L"\r\n\tMOV\tTC2PRDTH,A"},
                                {&i.tc2prdl, L"\tMOV\tA,@0x", L"\r\n\tMOV\tTC2PRDL,A"},
                                {&i.pwm2dtl, L"\tMOV\tA,@0x", L"\r\n\tMOV\tPWM2DTL,A"},
                                {&i.pwm4dth, L"\tMOV\tA,@0x", L"\r\n\tMOV\tPWM4DTH,A"},
                                {&i.pwm4dtl, L"\tMOV\tA,@0x", L"\r\n\tMOV\tPWM4DTL,A"},
                                {&i.pwmis, L"\tMOV\tA,@0x", L"\r\n\tMOV\tPWMIS,A"}};
    AppendRegisterRows(text, rows);
    text.Append(L"\r\n");
    return text;
}

QL5P2363PWM::QL5P2363PWM() : ConfigurationPage(174, 1100) {
    // Each lambda captures index by value, so it keeps its own 0-15. The ids 1011 and 1089 are the
    // microsecond and hertz fields, and their focus loss drives the calculator.
    for (int index = 0; index < k2363PwmPinCount; ++index)
        On(BN_CLICKED, 1012 + index, [this, index] { OnPinCheckbox(index); });
    On(EN_KILLFOCUS, 1011, [this] { OnKillFocusUs(); });
    On(EN_KILLFOCUS, 1089, [this] { OnKillFocusHz(); });
    On(BN_CLICKED, 1004, [this] { OnConfirm(); });
    On(BN_CLICKED, 1000, [this] { OnGenerateC(); });
    On(BN_CLICKED, 1001, [this] { OnGenerateAsm(); });
    On(BN_CLICKED, 1003, [this] { OnSaveAs(); });
}

void QL5P2363PWM::DoDataExchange(DataExchange& dx) {
    ConfigurationPage::DoDataExchange(dx);
    DDX_Control(dx, 1086, m_clockCombo);
    DDX_Control(dx, 1087, m_dividerCombo);
}

bool QL5P2363PWM::OnInitDialog() {
    ConfigurationPage::OnInitDialog();
    // Both combos start from the shared g_nClockIndex and g_nDividerIndex, which the TCC page also
    // uses.
    FillCombo(m_clockCombo, kClockCaptionsQl5p2363, g_nClockIndex);
    FillCombo(m_dividerCombo, kDividerCaptions32To2, g_nDividerIndex);
    // These six fields and the two prescaler fields 1092 and 1097 (which start at 2) are exactly
    // the eight inputs OnConfirm reads. A fresh page therefore gives 确认 numbers rather than empty
    // text.
    for (int id : {1084, 1096, 1094, 1095, 1098, 1099}) SetDlgItemText(id, L"0");
    for (int id : {1092, 1097}) SetDlgItemText(id, L"2");
    return true;
}

void QL5P2363PWM::OnPinCheckbox(int index) {
    // Example: index 2 gives partner 3, and index 3 gives partner 2.
    const int partner = index ^ 1;
    const PinCheckbox& box = kCheckboxes[index];
    const bool on = ToggleOnOff(*this, 1012 + index, g_b2363PwmPinToggle[index], box.enable);
    // The output's pin select follows the pin switched on; switched off, it
    // goes back to the partner. Only one pin of an output is on.
    box.select.Set(on ? box.selectValue : kCheckboxes[partner].selectValue);
    // Example: checking index 1 (P52) sets TC1CON bit 0x08 and PWMIS bit 0x01, and clears P60's
    // box and toggle. Unchecking it clears 0x08 and puts PWMIS bit 0x01 back to P60's value, 0.
    if (!on) return;
    // The partner is cleared directly rather than through ToggleOnOff, because the enable bit it
    // shares has to stay set.
    CheckDlgButton(1012 + partner, BST_UNCHECKED);
    g_b2363PwmPinToggle[partner] = 0;
}

// A period or frequency of 0 (or none) has no reciprocal: the fields keep their values.
void QL5P2363PWM::OnKillFocusUs() {
    // Period to frequency. The calculator runs only when the hertz field was actually rewritten.
    if (TakeReciprocal(1011, 1089) == Reciprocal::kWritten) Calculate();
}

void QL5P2363PWM::OnKillFocusHz() {
    // Frequency to period. The hertz value is first turned into microseconds in 1011, because
    // Calculate reads only 1011.
    if (TakeReciprocal(1089, 1011) == Reciprocal::kWritten) Calculate();
}

void QL5P2363PWM::Calculate() {
    const ClockDivider values = TakeClockAndDivider(m_clockCombo.GetCurSel(), m_dividerCombo.GetCurSel(),
                                                    kClocksQl5p2363, kDividers32To2);
    // Uses a limit of 1024, the same as the TCC page's TC1/TC2 calculator. When CalculatePeriod
    // gives no result, 1091 and 1090 keep their old text.
    const auto result = CalculatePeriod(WToI(GetDlgItemText(1011)), values.clockMHz, values.divider, 1024, true);
    if (!result) return;
    SetDlgItemText(1091, Format(L"%d", result->prescaler));
    // ApproxText marks the count when it could not be reached exactly.
    SetDlgItemText(1090, ApproxText(result->value, result->inexact));
}

void QL5P2363PWM::OnConfirm() {
    auto read = [this](int id) { return WToI(GetDlgItemText(id)); };
    // The braced list is positional, so the order of these eight ids is the order in which
    // Split2363PwmFields receives them.
    const PrescalersRefused refused = Split2363PwmFields(
        {read(1084), read(1092), read(1094), read(1095), read(1096), read(1097), read(1098), read(1099)});
    // On a refusal the TC1 or TC2 prescaler field is overwritten with k2363NoPrescaler, and that
    // is the text the next 确认 reads.
    if (refused.tc1) SetDlgItemText(1092, k2363NoPrescaler);
    if (refused.tc2) SetDlgItemText(1097, k2363NoPrescaler);
}

void QL5P2363PWM::Generate(bool c) {
    // 确认 runs before the snapshot, so the routine reflects the fields as they read now, not as
    // they were last confirmed.
    OnConfirm();
    const QL5P2363PwmImages images = Current2363PwmImages();
    SetText(c ? GenerateQL5P2363PwmC(images) : GenerateQL5P2363PwmAsm(images));
    g_b2363PwmLangC = c ? 1 : 0;
}

// The language flag left by the last Generate chooses the file name.
void QL5P2363PWM::OnSaveAs() { SaveByLanguage(g_b2363PwmLangC, L"QL5P2363PWM_Init.c", L"QL5P2363PWM_Init.asm"); }
