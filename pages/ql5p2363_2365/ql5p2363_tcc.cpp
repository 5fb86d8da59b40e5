/*
 * Handles the timer page: on/off switches for TC0, TC1 and TC2, a TC0 time calculator, a TC1/TC2
 * period calculator and the 确认 step. It turns the timer images into a TCC_Init routine in C or
 * assembler. Switching TC1 or TC2 toggles bit 0x80 of its control image. 确认 splits the TC1/TC2
 * count fields into high and low images and stores their prescalers. The TC0 prescaler reaches
 * TC0CON only when the TC0 time field loses focus, and TC0C is filled only when the page
 * generates.
 */
#include "ql5p2363_tcc.h"

#include "calculator.h"
#include "combo_lists.h"
#include "pin_rows.h"
#include "program_state.h"
#include "register_rows.h"
#include "shared_state.h"
#include "text.h"

std::uint8_t g_b2363Tc0On = 0, g_b2363Tc1On = 0, g_b2363Tc2On = 0;
std::uint8_t g_b2363TccLangC = 0;
PROGRAM_STATE(g_b2363Tc0On);
PROGRAM_STATE(g_b2363Tc1On);
PROGRAM_STATE(g_b2363Tc2On);
PROGRAM_STATE(g_b2363TccLangC);

QL5P2363TccImages Current2363TccImages() {
    return {g_n2363Tc0con, g_n2363Tc0c, g_n2363Tc1con, g_n2363Tc1ch,
            g_n2363Tc1cl,  g_n2363Tc2con, g_n2363Tc2ch, g_n2363Tc2cl};
}

GeneratedText GenerateQL5P2363TccC(const QL5P2363TccImages& i) {
    // Unlike the IO and PWM routines, these lines have no spaces around "=" and each carries its
    // own comment.
    const RegisterRow rows[] = {
        {&i.tc0con, L"\tTC0CON=0x", L";\t\t\t//TCC分频"},      {&i.tc0c, L"\tTC0C=0x", L";\t\t\t//TCC的值"},
        {&i.tc1con, L"\tTC1CON=0x", L";\t\t\t//TC1使能、分频"}, {&i.tc1ch, L"\tTC1CH=0x", L";\t\t\t//TC1高位值"},
        {&i.tc1cl, L"\tTC1CL=0x", L";\t\t\t//TC1低位值"},       {&i.tc2con, L"\tTC2CON=0x", L";\t\t\t//TC2使能、分频"},
        {&i.tc2ch, L"\tTC2CH=0x", L";\t\t\t//TC2高位值"},       {&i.tc2cl, L"\tTC2CL=0x", L";\t\t\t//TC2低位值"},
    };
    return RegisterRoutine(L"void TCC_Init(){", rows, L"\r\n}");
}

GeneratedText GenerateQL5P2363TccAsm(const QL5P2363TccImages& i) {
    // Each row loads the immediate into A, adds a comment, then moves A into the register. No
    // closing text is passed.
    const RegisterRow rows[] = {
        {&i.tc0con, L"\tMOV\tA,@0x", L"\t//TCC分频\r\n\tMOV\tTC0CON,A"},
        {&i.tc0c, L"\tMOV\tA,@0x", L"\t//TCC值\r\n\tMOV\tTC0C,A"},
        {&i.tc1con, L"\tMOV\tA,@0x", L"\t//TC1使能、分频\r\n\tMOV\tTC1CON,A"},
        {&i.tc1ch, L"\tMOV\tA,@0x", L"\t//TC1高位值\r\n\tMOV\tTC1CH,A"},
        {&i.tc1cl, L"\tMOV\tA,@0x", L"\t//TC1低位值\r\n\tMOV\tTC1CL,A"},
        {&i.tc2con, L"\tMOV\tA,@0x", L"\t//TC2使能、分频\r\n\tMOV\tTC2CON,A"},
        {&i.tc2ch, L"\tMOV\tA,@0x", L"\t//TC2高位值\r\n\tMOV\tTC2CH,A"},
        {&i.tc2cl, L"\tMOV\tA,@0x", L"\t//TC2低位值\r\n\tMOV\tTC2CL,A"},
    };
    return RegisterRoutine(L"//请输入和计算值，否则程序为默认值\r\nTCC_Init:", rows);
}

QL5P2363TCC::QL5P2363TCC() : ConfigurationPage(175, 1098) {
    // Button ids differ from the IO, PWM and demo pages. Here 1000 is 确认, 1003 generates C and
    // 1004 saves; 1001 still generates assembler.
    for (int n = 0; n < 3; ++n) On(BN_CLICKED, 1012 + n, [this, n] { OnToggleTc(n); });
    On(EN_KILLFOCUS, 1011, [this] { OnKillFocusTc12Time(); });
    On(BN_CLICKED, 1000, [this] { OnConfirm(); });
    On(EN_KILLFOCUS, 1097, [this] { OnKillFocusTc0Time(); });
    On(BN_CLICKED, 1001, [this] { OnGenerateAsm(); });
    On(BN_CLICKED, 1003, [this] { OnGenerateC(); });
    On(BN_CLICKED, 1004, [this] { OnSaveAs(); });
}

void QL5P2363TCC::DoDataExchange(DataExchange& dx) {
    ConfigurationPage::DoDataExchange(dx);
    DDX_Control(dx, 1086, m_clockCombo);
    DDX_Control(dx, 1087, m_dividerCombo);
}

bool QL5P2363TCC::OnInitDialog() {
    ConfigurationPage::OnInitDialog();
    // The combos start from the same shared index globals as the PWM page.
    FillCombo(m_clockCombo, kClockCaptionsQl5p2363, g_nClockIndex);
    FillCombo(m_dividerCombo, kDividerCaptions32To2, g_nDividerIndex);
    for (int id : {1091, 1084, 1092, 1094, 1095, 1096}) SetDlgItemText(id, L"0");
    return true;
}

void QL5P2363TCC::OnToggleTc(int n) {
    std::uint8_t* const toggles[] = {&g_b2363Tc0On, &g_b2363Tc1On, &g_b2363Tc2On};
    const ImageBit switches[] = {{}, {&g_n2363Tc1con, 0x80}, {&g_n2363Tc2con, 0x80}};  // TC0 has no switch bit
    // n from 0 to 2 picks checkbox 1012 + n, its stored byte and its bit. For TC0 the empty
    // ImageBit leaves only the byte to change.
    ToggleOnOff(*this, 1012 + n, *toggles[n], switches[n]);
}

std::optional<int> QL5P2363TCC::CalculateTc0() {
    const ClockDivider values = TakeClockAndDivider(m_clockCombo.GetCurSel(), m_dividerCombo.GetCurSel(),
                                                    kClocksQl5p2363, kDividers32To2);
    // The limit of 256 fits TC0's eight-bit count.
    const auto result = CalculatePeriod(WToI(GetDlgItemText(1097)), values.clockMHz, values.divider, 256);
    if (!result) return std::nullopt;  // beyond the calculator's range: the fields keep their values
    SetDlgItemText(1084, Format(L"%d", result->prescaler));
    SetDlgItemText(1091, Format(L"%d", result->value));
    // The prescaler has gone to 1084 and the count to 1091. The prescaler is returned so the
    // caller can code it into TC0CON.
    return result->prescaler;
}

void QL5P2363TCC::OnKillFocusTc0Time() {
    // While focus stays on the field, nothing is calculated yet.
    if (FocusStaysOn(1097)) return;
    if (const auto prescaler = CalculateTc0())
        g_n2363Tc0con = (g_n2363Tc0con & 0xF0) | QL5P2363Tc0PrescalerCode(*prescaler);
}

void QL5P2363TCC::OnKillFocusTc12Time() {
    if (FocusStaysOn(1011)) return;
    const ClockDivider values = TakeClockAndDivider(m_clockCombo.GetCurSel(), m_dividerCombo.GetCurSel(),
                                                    kClocksQl5p2363, kDividers32To2);
    // Same calculation as the PWM page's, with a limit of 1024. Here the prescaler goes to 1090
    // and the count to 1089.
    const auto result = CalculatePeriod(WToI(GetDlgItemText(1011)), values.clockMHz, values.divider, 1024, true);
    if (!result) return;
    SetDlgItemText(1090, Format(L"%d", result->prescaler));
    SetDlgItemText(1089, ApproxText(result->value, result->inexact));
}

void QL5P2363TCC::OnConfirm() {
    // The TC1 count comes from 1092 and its prescaler from 1094; TC2 uses 1095 and 1096. A refused
    // prescaler replaces its field's text with k2363NoPrescaler.
    Split2363TenBits(WToI(GetDlgItemText(1092)), g_n2363Tc1cl, g_n2363Tc1ch, 0);
    if (!Set2363Prescaler(g_n2363Tc1con, WToI(GetDlgItemText(1094)), true)) SetDlgItemText(1094, k2363NoPrescaler);
    Split2363TenBits(WToI(GetDlgItemText(1095)), g_n2363Tc2cl, g_n2363Tc2ch, 0);
    if (!Set2363Prescaler(g_n2363Tc2con, WToI(GetDlgItemText(1096)), true)) SetDlgItemText(1096, k2363NoPrescaler);
    // This only refreshes 1084 and 1091. TC0CON's prescaler bits still change only when 1097 loses
    // focus.
    CalculateTc0();
}

void QL5P2363TCC::Generate(bool c) {
    // 确认 is not run here, so the TC1 and TC2 images stay as last confirmed. Field 1091 holds the
    // decimal count that CalculateTc0 wrote, or whatever was typed there.
    g_n2363Tc0c = WToI(GetDlgItemText(1091));  // the TC0 value as its field shows it
    const QL5P2363TccImages images = Current2363TccImages();
    SetText(c ? GenerateQL5P2363TccC(images) : GenerateQL5P2363TccAsm(images));
    g_b2363TccLangC = c ? 1 : 0;
}

// The language flag left by the last Generate chooses the file name.
void QL5P2363TCC::OnSaveAs() { SaveByLanguage(g_b2363TccLangC, L"QL5P2363TCC_Init.c", L"QL5P2363TCC_Init.asm"); }
