/*
 * Implements the PWM page shared by three chips. Its toggles switch output bits in a control image
 * kept outside the page. Its period/frequency calculator rewrites that image's prescaler nibble
 * and hands the count to StorePeriod. The setup decides the limit, the handling of inexact and
 * over-range results, the lists and the start values.
 */
#include "ql5_pwm_page.h"

#include "combo_lists.h"
#include "pin_rows.h"
#include "text.h"

std::optional<PwmCalculation> CalculatePwm(const PwmCalculatorRule& rule, int periodUs, double clockMHz,
                                           double divider, int control) {
    const std::optional<PeriodResult> found = CalculatePeriod(periodUs, clockMHz, divider, rule.limit);
    if (!found) return std::nullopt;
    // Both numbers become texts, and the count is also kept as a number for StorePeriod.
    PwmCalculation result{Format(L"%d", found->prescaler), Format(L"%d", found->value), control, found->value};
    if (found->inexact && rule.inexactEmptiesPeriod) result.periodText.clear();
    // A prescaler that has a nibble replaces bits 3-0 of the control image. One without a nibble
    // clears them, unless keepsCodeBeyond256 is set, in which case the image stays as passed.
    if (const std::optional<int> nibble = PwmPrescalerNibble(found->prescaler))
        result.control = (control & ~0x0F) | *nibble;
    else if (!rule.keepsCodeBeyond256)
        result.control = control & ~0x0F;
    return result;
}

// Example: period 0x2A0 and duty 0x150 give 2*16 + 1 = 0x21.
int PwmHighBits(int period, int duty) { return (period >> 8) * 16 + (duty >> 8); }

Ql5PwmPage::Ql5PwmPage(const PwmPageSetup& setup) : ConfigurationPage(setup.templateId, setup.textEditId), m_setup(setup) {
    for (int i = 0; i < static_cast<int>(m_setup.toggles.size()); ++i)
        On(BN_CLICKED, m_setup.toggles[static_cast<std::size_t>(i)].id, [this, i] { OnToggle(i); });
    On(EN_KILLFOCUS, kPeriodEdit, [this] { OnKillFocusUs(); });
    On(EN_KILLFOCUS, kFrequencyEdit, [this] { OnKillFocusHz(); });
}

void Ql5PwmPage::DoDataExchange(DataExchange& dx) {
    ConfigurationPage::DoDataExchange(dx);
    DDX_Control(dx, kClockCombo, m_comboClock);
    DDX_Control(dx, kDividerCombo, m_comboDivider);
}

bool Ql5PwmPage::OnInitDialog() {
    ConfigurationPage::OnInitDialog();
    FillCombo(m_comboClock, kClockCaptions8M1M910K, 0);
    FillCombo(m_comboDivider, kDividerCaptions32To2, m_setup.dividerSelection);
    if (m_setup.zeroEntries) {
        SetDlgItemText(kPeriodEdit, L"0");
        SetDlgItemText(kFrequencyEdit, L"0");
    }
    return true;
}

int Ql5PwmPage::ReadNumber(int id) const { return WToI(GetDlgItemText(id)); }

void Ql5PwmPage::OnToggle(int index) {
    const PwmToggle& toggle = m_setup.toggles[static_cast<std::size_t>(index)];
    // The enable bits are ORed in only when ToggleOnOff returns true, which marks the switch-on
    // case.
    if (ToggleOnOff(*this, toggle.id, *toggle.state, {m_setup.control, toggle.outputBit}))
        *m_setup.control |= toggle.enableBits;
}

void Ql5PwmPage::Calculate(int lostFocus, int other) {
    // Period and frequency are each other's reciprocal; 0 has none, and the
    // page then calculates nothing and keeps its fields.
    if (TakeReciprocal(lostFocus, other) != Reciprocal::kWritten) return;
    const ClockDivider clock = TakeClockAndDivider(m_comboClock.GetCurSel(), m_comboDivider.GetCurSel(),
                                                   m_setup.clocks, m_setup.dividers);
    const std::optional<PwmCalculation> result =
        CalculatePwm(m_setup.rule, ReadNumber(kPeriodEdit), clock.clockMHz, clock.divider, *m_setup.control);
    // On failure, both fields and the control image all stay unchanged.
    if (!result) return;
    SetDlgItemText(kPrescalerField, result->prescalerText);
    SetDlgItemText(kPeriodField, result->periodText);
    *m_setup.control = result->control;
    StorePeriod(result->period);
}
