/*
 * Drives the rows of pin buttons on a page. Each row names its output, input, high, pull-up,
 * pull-down and open-drain buttons and the ImageBits that mirror them, and each pin has a PinState
 * of on/off flags. Bind connects each present button to one PinRows operation, followed by an
 * optional callback with the pin and button. The operations keep check marks, visibility, state
 * flags and bits in step. PinRules decides per page what Output and Input reset, and
 * StartAsOutputs puts every row into output.
 */
#include "pin_rows.h"

#include "dialog.h"

void ImageBit::Set(bool one) const {
    // A bit with no image does nothing, so rows lacking that bit can use the same calls.
    if (!image) return;
    *image = one ? (*image | mask) : (*image & ~mask);
}

bool ToggleOnOff(const Dialog& page, int button, std::uint8_t& on, const ImageBit& bit) {
    // The flag flips first and then drives both the mark and the bit, so all three agree. For
    // example, 0 becomes 1, the button is checked and the bit is set.
    on = !on;
    page.CheckDlgButton(button, on ? BST_CHECKED : BST_UNCHECKED);
    bit.Set(on);
    return on;
}

PinRows::PinRows(Dialog& page, std::span<const PinRow> rows, std::span<PinState> states, PinRules rules)
    : m_page(page), m_rows(rows), m_states(states), m_rules(rules) {}

void PinRows::Bind(const ClickBinder& on, std::function<void(int pin, PinButton button)> afterClick) {
    for (int pin = 0; pin < Count(); ++pin) {
        const PinRow& row = Row(pin);
        // Each stored handler keeps this, so the PinRows must live as long as the bindings. It
        // copies pin, button, operation and afterClick, not row.
        auto bind = [&](int id, PinButton button, void (PinRows::*operation)(int)) {
            // A button the row lacks is kNoButton and gets no handler.
            if (id == kNoButton) return;
            on(id, [this, pin, button, operation, afterClick] {
                (this->*operation)(pin);
                // afterClick runs after the operation, so it sees the new flags and bits.
                if (afterClick) afterClick(pin, button);
            });
        };
        bind(row.output, PinButton::kOutput, &PinRows::Output);
        bind(row.input, PinButton::kInput, &PinRows::Input);
        bind(row.high, PinButton::kHigh, &PinRows::High);
        bind(row.pullUp, PinButton::kPullUp, &PinRows::PullUp);
        bind(row.pullDown, PinButton::kPullDown, &PinRows::PullDown);
        bind(row.openDrain, PinButton::kOpenDrain, &PinRows::OpenDrain);
    }
}

void PinRows::Check(int id, bool on) const {
    if (id != kNoButton) m_page.CheckDlgButton(id, on ? BST_CHECKED : BST_UNCHECKED);
}

void PinRows::Show(int id, bool shown) const {
    if (id != kNoButton) m_page.GetDlgItem(id).ShowWindow(shown ? SW_SHOW : SW_HIDE);
}

void PinRows::Output(int pin) {
    const PinRow& row = Row(pin);
    PinState& state = State(pin);
    Check(row.input, false);
    // Output hides the pull buttons and clears their flags and marks, so a later Input shows them
    // unchecked.
    for (int id : {row.pullUp, row.pullDown}) {
        Check(id, false);
        Show(id, false);
    }
    state.pullUp = 0;
    state.pullDown = 0;
    if (m_rules.outputSwitchesPullsOff) {
        SetPull(row.up, false);
        SetPull(row.down, false);
    }
    // "高" and "开漏" come back with their state, mark and bit.
    Show(row.high, true);
    Show(row.openDrain, true);
    if (m_rules.outputClearsLevel) row.level.Set(false);
    SetDirection(row, false);
}

void PinRows::Input(int pin) {
    const PinRow& row = Row(pin);
    PinState& state = State(pin);
    Check(row.output, false);
    Show(row.high, false);
    // With kKeep the high flag, mark and level bit survive while the button is hidden. Otherwise
    // the flag and mark clear, and the level bit clears only for kClear.
    if (m_rules.inputLevel != PinRules::InputLevel::kKeep) {
        Check(row.high, false);
        state.high = 0;
        if (m_rules.inputLevel == PinRules::InputLevel::kClear) row.level.Set(false);
    }
    // A row without an open-drain button keeps its drain bit untouched.
    if (row.openDrain != kNoButton) {
        Check(row.openDrain, false);
        Show(row.openDrain, false);
        state.openDrain = 0;
        row.drain.Set(false);
    }
    // The pull buttons come back as output left them (unchecked, off).
    Show(row.pullUp, true);
    Show(row.pullDown, true);
    // Pull bits clear under any rule but kKeep, and the marks and flags clear only under kOff.
    if (m_rules.inputPulls != PinRules::InputPulls::kKeep) {
        SetPull(row.up, false);
        SetPull(row.down, false);
    }
    if (m_rules.inputPulls == PinRules::InputPulls::kOff) {
        Check(row.pullUp, false);
        Check(row.pullDown, false);
        state.pullUp = 0;
        state.pullDown = 0;
    }
    SetDirection(row, true);
}

void PinRows::High(int pin) { ToggleOnOff(m_page, Row(pin).high, State(pin).high, Row(pin).level); }

void PinRows::TogglePull(std::uint8_t& on, int button, const ImageBit& bit, std::uint8_t& otherOn, int otherButton,
                         const ImageBit& otherBit) const {
    on = !on;
    Check(button, on);
    SetPull(bit, on);
    // Turning one pull on turns the other off. Turning a pull off leaves the other as it is.
    if (on && otherButton != kNoButton) {
        otherOn = 0;
        Check(otherButton, false);
        SetPull(otherBit, false);
    }
}

void PinRows::PullUp(int pin) {
    const PinRow& row = Row(pin);
    PinState& state = State(pin);
    TogglePull(state.pullUp, row.pullUp, row.up, state.pullDown, row.pullDown, row.down);
}

void PinRows::PullDown(int pin) {
    const PinRow& row = Row(pin);
    PinState& state = State(pin);
    TogglePull(state.pullDown, row.pullDown, row.down, state.pullUp, row.pullUp, row.up);
}

void PinRows::OpenDrain(int pin) { ToggleOnOff(m_page, Row(pin).openDrain, State(pin).openDrain, Row(pin).drain); }

void PinRows::StartAsOutputs() {
    for (int pin = 0; pin < Count(); ++pin) {
        Output(pin);
        Check(Row(pin).output, true);
    }
}

// directionInputIsOne sets the polarity. When it is true a set direction bit means input, and when
// it is false a clear bit does.
bool PinRows::IsInput(int pin) const { return Row(pin).direction.IsSet() == m_rules.directionInputIsOne; }
