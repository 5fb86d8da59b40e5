/*
 * Handles the five buttons of one pin row for the QL5P2363 and QL5P2365 IO pages, keeping check
 * marks, the toggle array and the image bits in step. PinRules carry each chip's polarity, so the
 * same code writes a direction or pull bit as 1 or 0 as that chip needs. Choosing either direction
 * always switches both pulls off.
 */
#include "pin_rows.h"

#include "dialog.h"

namespace {

// The bit becomes 1 exactly when the requested state matches the polarity. With pullOneEnables
// false, enabling writes 0 and disabling writes 1.
void SetPull(const PinBit& bit, const PinRules& rules, bool enabled) { bit.Set(enabled == rules.pullOneEnables); }

void PullsOff(const Dialog& page, const PinRow& row, const PinRules& rules, std::uint8_t toggles[]) {
    page.CheckDlgButton(row.pullUp, BST_UNCHECKED);
    page.CheckDlgButton(row.pullDown, BST_UNCHECKED);
    SetPull(row.up, rules, false);
    SetPull(row.down, rules, false);
    toggles[kTogglePullUp] = 0;
    toggles[kTogglePullDown] = 0;
}

// One pull button: toggles its pull; switching it on switches its partner off.
void TogglePull(const Dialog& page, int id, int partnerId, const PinBit& bit, const PinBit& partnerBit,
                const PinRules& rules, std::uint8_t& state, std::uint8_t& partnerState) {
    // Turning a pull on clears its partner, so pull-up and pull-down are never on together.
    // Turning a pull off leaves the partner as it is.
    state = !state;
    page.CheckDlgButton(id, state ? BST_CHECKED : BST_UNCHECKED);
    SetPull(bit, rules, state);
    if (!state) return;
    page.CheckDlgButton(partnerId, BST_UNCHECKED);
    SetPull(partnerBit, rules, false);
    partnerState = 0;
}

}  // namespace

void PinOutput(const Dialog& page, const PinRow& row, const PinRules& rules, std::uint8_t toggles[]) {
    page.CheckDlgButton(row.input, BST_UNCHECKED);
    // Output hides the pull buttons, so the pulls are cleared first and no hidden pull stays
    // enabled.
    PullsOff(page, row, rules, toggles);
    page.GetDlgItem(row.high).ShowWindow(SW_SHOW);
    page.GetDlgItem(row.pullUp).ShowWindow(SW_HIDE);
    page.GetDlgItem(row.pullDown).ShowWindow(SW_HIDE);
    row.direction.Set(rules.directionOneIsOutput);
}

void PinInput(const Dialog& page, const PinRow& row, const PinRules& rules, std::uint8_t toggles[]) {
    page.CheckDlgButton(row.output, BST_UNCHECKED);
    page.GetDlgItem(row.high).ShowWindow(SW_HIDE);
    page.GetDlgItem(row.pullUp).ShowWindow(SW_SHOW);
    page.GetDlgItem(row.pullDown).ShowWindow(SW_SHOW);
    row.direction.Set(!rules.directionOneIsOutput);
    // The pulls are written off, so their buttons show off too.
    PullsOff(page, row, rules, toggles);
    // Only where this rule is set does choosing input also drop the level bit and uncheck "高".
    if (rules.inputClearsLevel) {
        page.CheckDlgButton(row.high, BST_UNCHECKED);
        row.level.Set(false);
        toggles[kToggleHigh] = 0;
    }
}

void PinHigh(const Dialog& page, const PinRow& row, std::uint8_t toggles[]) {
    std::uint8_t& high = toggles[kToggleHigh];
    high = !high;
    page.CheckDlgButton(row.high, high ? BST_CHECKED : BST_UNCHECKED);
    row.level.Set(high);
}

void PinPullUp(const Dialog& page, const PinRow& row, const PinRules& rules, std::uint8_t toggles[]) {
    TogglePull(page, row.pullUp, row.pullDown, row.up, row.down, rules, toggles[kTogglePullUp],
               toggles[kTogglePullDown]);
}

void PinPullDown(const Dialog& page, const PinRow& row, const PinRules& rules, std::uint8_t toggles[]) {
    TogglePull(page, row.pullDown, row.pullUp, row.down, row.up, rules, toggles[kTogglePullDown],
               toggles[kTogglePullUp]);
}
