/*
 * Timer page for TC0-TC2 of QL5P2365. Each channel button flips its stored flag and bit 7 of that
 * channel's mode image. Losing focus on the microsecond edit turns the time, clock and divider
 * into a start value and a prescale. Generating copies every channel's start-value and divider
 * fields into the shared images, then prints TCC_Init. The combo handlers and the combo filling
 * are shared with the PWM page.
 */
#include "ql5p2365_tcc.h"

#include "ql5p2365_pwm.h"
#include "calculator.h"
#include "pin_rows.h"
#include "shared_state.h"
#include "text.h"

namespace {
// Indexed by channel 0-2, so the three tables must stay in the same channel order.
const int kStartIds[] = {1084, 1094, 1096};
const int kDividerIds[] = {1092, 1095, 1097};
std::uint8_t* const kTimerOn[] = {&g_b2365Tc0On, &g_b2365Tc1On, &g_b2365Tc2On};
}  // namespace

QL5P2365TCC::QL5P2365TCC() : ConfigurationPage(172, 1011) {
    // Buttons 1012, 1013 and 1014 map to channels 0, 1 and 2; the lambda captures n by value so
    // each handler keeps its own channel.
    for (int n = 0; n < 3; ++n) On(BN_CLICKED, 1012 + n, [this, n] { OnToggleTc(n); });
    On(EN_KILLFOCUS, 1089, [this] { OnKillFocusUs(); });
    On(CBN_SELCHANGE, 1086, [this] { On2365SelChangeClock(m_clockCombo); });
    On(CBN_SELCHANGE, 1087, [this] { On2365SelChangeDivider(m_dividerCombo); });
    On(BN_CLICKED, 1000, [this] { OnGenerateAsm(); });
    On(BN_CLICKED, 1001, [this] { OnSaveAs(); });
}

void QL5P2365TCC::DoDataExchange(DataExchange& dx) {
    ConfigurationPage::DoDataExchange(dx);
    DDX_Control(dx, 1086, m_clockCombo);
    DDX_Control(dx, 1087, m_dividerCombo);
    DDX_Control(dx, 1089, m_timeEdit);
}

bool QL5P2365TCC::OnInitDialog() {
    ConfigurationPage::OnInitDialog();
    Fill2365TimerCombos(m_clockCombo, m_dividerCombo);
    return true;
}

void QL5P2365TCC::OnToggleTc(int n) {
    // The state ToggleOnOff returns goes to Set2365TimerOn, which sets or clears bit 0x80 of
    // channel n's mode image.
    Set2365TimerOn(n, ToggleOnOff(*this, 1012 + n, *kTimerOn[n]));
}

void QL5P2365TCC::OnKillFocusUs() {
    if (FocusStaysOn(1089)) return;
    const ClockDivider values = TakeClockAndDivider(m_clockCombo.GetCurSel(), m_dividerCombo.GetCurSel(),
                                                    kClocksQl5p2365, kDividersQl5p2365);
    const auto result = QL5P2365TimerCalculation(WToI(m_timeEdit.GetWindowText()), values.clockMHz, values.divider);
    // No result leaves fields 1090 and 1091 showing their earlier text.
    if (!result) return;
    SetDlgItemText(1090, result->count);
    SetDlgItemText(1091, result->prescale);
}

void QL5P2365TCC::OnGenerateAsm() {
    for (int n = 0; n < 3; ++n) {
        // The start value is stored even when the divider text below yields no prescaler code.
        Tc2365Start(n) = WToI(GetDlgItemText(kStartIds[n]));
        if (const auto code = Ql5p2365PrescalerBits(WToI(GetDlgItemText(kDividerIds[n]))))
            Tc2365Mode(n) = (Tc2365Mode(n) & 0x8F) | *code;
    }
    SetText(GenerateQL5P2365TccAsm());
}

void QL5P2365TCC::OnSaveAs() { SaveText(L"QL5P2365TCC_Init.asm"); }
