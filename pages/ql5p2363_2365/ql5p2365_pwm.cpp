/*
 * Runs the PWM page of QL5P2365. It keeps the period in microseconds (1011) and the frequency in
 * Hz (1089) as reciprocals, shows the prescale and count for them from the clock and divider
 * combos, and toggles PWM0-PWM2. Generation first reads each channel's period, duty and prescaler
 * fields into the shared timer images. It then prints them with a per-channel error flag for any
 * prescaler that has no code.
 */
#include "ql5p2365_pwm.h"

#include "calculator.h"
#include "combo_lists.h"
#include "pin_rows.h"
#include "shared_state.h"
#include "text.h"

namespace {

// Period, divider and duty fields of PWM0-PWM2; the buttons 1012-1014.
const int kPeriodIds[] = {1092, 1096, 1099};
const int kDividerIds[] = {1094, 1097, 1100};
const int kDutyIds[] = {1095, 1098, 1101};
std::uint8_t* const kPwmOn[] = {&g_b2365Pwm0On, &g_b2365Pwm1On, &g_b2365Pwm2On};
std::uint8_t* const kPwmError[] = {&g_b2365Pwm0Error, &g_b2365Pwm1Error, &g_b2365Pwm2Error};

}  // namespace

// The selections go into shared indexes, so Fill2365TimerCombos starts both combos on them the
// next time a page fills them.
void On2365SelChangeClock(const ComboBox& combo) { g_nClockIndex = combo.GetCurSel(); }
void On2365SelChangeDivider(const ComboBox& combo) { g_nDividerIndex = combo.GetCurSel(); }

void Fill2365TimerCombos(const ComboBox& clock, const ComboBox& divider) {
    FillCombo(clock, {L"32M", L"16M", L"8M", L"1M"}, g_nClockIndex);
    FillCombo(divider, {L"128clock", L"64clock", L"32clock", L"16clock", L"8clock", L"4clock"}, g_nDividerIndex);
}

QL5P2365PWM::QL5P2365PWM() : ConfigurationPage(171, 1084) {
    On(EN_KILLFOCUS, 1011, [this] { OnKillFocusUs(); });
    On(EN_KILLFOCUS, 1089, [this] { OnKillFocusHz(); });
    for (int n = 0; n < 3; ++n) On(BN_CLICKED, 1012 + n, [this, n] { OnTogglePwm(n); });
    On(CBN_SELCHANGE, 1086, [this] { On2365SelChangeClock(m_clockCombo); });
    On(CBN_SELCHANGE, 1087, [this] { On2365SelChangeDivider(m_dividerCombo); });
    On(BN_CLICKED, 1000, [this] { OnGenerateAsm(); });
    On(BN_CLICKED, 1001, [this] { OnSaveAs(); });
}

void QL5P2365PWM::DoDataExchange(DataExchange& dx) {
    ConfigurationPage::DoDataExchange(dx);
    DDX_Control(dx, 1086, m_clockCombo);
    DDX_Control(dx, 1087, m_dividerCombo);
    DDX_Control(dx, 1011, m_periodEdit);
}

bool QL5P2365PWM::OnInitDialog() {
    ConfigurationPage::OnInitDialog();
    Fill2365TimerCombos(m_clockCombo, m_dividerCombo);
    // The two starting values agree: 5000 us is 200 Hz.
    SetDlgItemText(1011, L"5000");
    SetDlgItemText(1089, L"200");
    return true;
}

// A period or frequency of 0 has no reciprocal: the fields keep their values.
void QL5P2365PWM::OnKillFocusUs() {
    if (TakeReciprocal(1011, 1089) == Reciprocal::kWritten) Calculate();
}

void QL5P2365PWM::OnKillFocusHz() {
    if (TakeReciprocal(1089, 1011) == Reciprocal::kWritten) Calculate();
}

void QL5P2365PWM::Calculate() {
    const ClockDivider values = TakeClockAndDivider(m_clockCombo.GetCurSel(), m_dividerCombo.GetCurSel(),
                                                    kClocksQl5p2365, kDividersQl5p2365);
    const auto result = QL5P2365PwmCalculation(WToI(GetDlgItemText(1011)), values.clockMHz, values.divider);
    // When the calculation gives no result, fields 1091 and 1090 keep their previous text.
    if (!result) return;
    SetDlgItemText(1091, result->prescale);
    SetDlgItemText(1090, result->count);
}

void QL5P2365PWM::OnTogglePwm(int n) {
    Set2365PwmOn(n, ToggleOnOff(*this, 1012 + n, *kPwmOn[n]));
}

int QL5P2365PWM::DecodePrescale(int controlId) const {
    // The flag is global and reset on every call, so ReadChannels must copy it right after each
    // call or the next channel's result replaces it.
    g_b2365PrescaleInvalid = 0;
    const auto code = Ql5p2365PrescalerBits(WToI(GetDlgItemText(controlId)));
    if (code) return *code;
    g_b2365PrescaleInvalid = 1;
    return 0x00;
}

void QL5P2365PWM::ReadChannels() {
    for (int n = 0; n < 3; ++n) {
        Tc2365Period(n) = WToI(GetDlgItemText(kPeriodIds[n]));
        Tc2365Duty(n) = WToI(GetDlgItemText(kDutyIds[n]));
        // The mask 0x8F clears bits 6-4 and keeps bit 7 and bits 3-0, which include the run and
        // PWM bits the complete program tests. The prescaler code is then ORed in, and a refused
        // prescaler adds 0.
        Tc2365Mode(n) = (Tc2365Mode(n) & 0x8F) | DecodePrescale(kDividerIds[n]);
        *kPwmError[n] = g_b2365PrescaleInvalid;
    }
}

void QL5P2365PWM::OnGenerateAsm() {
    // Runs first so that the images and the three error flags match the fields at the moment of
    // generation.
    ReadChannels();
    const bool errors[3] = {g_b2365Pwm0Error != 0, g_b2365Pwm1Error != 0, g_b2365Pwm2Error != 0};
    SetText(GenerateQL5P2365PwmAsm(errors));
}

void QL5P2365PWM::OnSaveAs() { SaveText(L"QL5P2365PWM_Init.asm"); }
