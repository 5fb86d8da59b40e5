/*
 * Implements the TCC pages' time calculator and two helpers that place a prescaler code in a
 * control register. When the time edit loses the focus, the page reads it and takes the clock and
 * divider from the lists. It then finds the prescaler and a register value below 256, shows them
 * in the fields the setup names, and passes them to StoreResult.
 */
#include "ql5_tcc_page.h"

#include "combo_lists.h"
#include "text.h"

std::optional<Prescaled> CalculateQl5Tcc(int timeUs, double clockMHz, double divider) {
    const std::optional<PeriodResult> found = CalculatePeriod(timeUs, clockMHz, divider, 256);
    if (!found) return std::nullopt;
    return Prescaled{found->prescaler, found->value};
}

int Ql5e216eTc0con(int tc0con, int prescaler) {
    const std::optional<int> code = PrescalerCode(prescaler);
    // A prescaler with a code gives 0x80 plus the code. One without a code keeps only bits 6-4:
    // for example, tc0con 0xFF with no code gives 0x70.
    return (tc0con & 0x70) | (code ? 0x80 | *code : 0);
}

// Example: contw 0xA5 with prescaler 2, whose code is 0, gives 0xA0.
int ContwWithPrescaler(int contw, int prescaler) { return (contw & ~0x0F) | PrescalerCode(prescaler).value_or(0); }

Ql5TccPage::Ql5TccPage(const TccPageSetup& setup) : ConfigurationPage(setup.templateId, setup.textEditId), m_setup(setup) {
    On(EN_KILLFOCUS, kTimeEdit, [this] { OnKillFocusTime(); });
}

void Ql5TccPage::DoDataExchange(DataExchange& dx) {
    ConfigurationPage::DoDataExchange(dx);
    DDX_Control(dx, kClockCombo, m_comboClock);
    DDX_Control(dx, kDividerCombo, m_comboDivider);
}

bool Ql5TccPage::OnInitDialog() {
    ConfigurationPage::OnInitDialog();
    FillCombo(m_comboClock, kClockCaptions8M1M910K, 0);
    FillCombo(m_comboDivider, kDividerCaptions32To2, 3);
    for (int id : m_setup.zeroFields) SetDlgItemText(id, L"0");
    return true;
}

int Ql5TccPage::ReadNumber(int id) const { return WToI(GetDlgItemText(id)); }

void Ql5TccPage::OnKillFocusTime() {
    // While the focus stays on the time edit, nothing is calculated.
    if (FocusStaysOn(kTimeEdit)) return;
    const ClockDivider clock =
        TakeClockAndDivider(m_comboClock.GetCurSel(), m_comboDivider.GetCurSel(), m_setup.clocks, kDividers32To2);
    const std::optional<Prescaled> result = CalculateQl5Tcc(ReadNumber(kTimeEdit), clock.clockMHz, clock.divider);
    // On failure the fields keep their text and StoreResult is not called.
    if (!result) return;
    SetDlgItemText(m_setup.prescalerField, Format(L"%d", result->prescaler));
    SetDlgItemText(m_setup.valueField, Format(L"%d", result->value));
    StoreResult(*result);
}
