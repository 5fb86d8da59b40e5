#pragma once
// The pin rows of the QL5P2363 and QL5P2365 IO pages: per pin the buttons
// "输出", "输入", "高", "上拉", "下拉" (each a group of its own, so the handlers
// check and uncheck them) and the bits of the pin in its port's images. The
// two chips differ in polarity and in what "输入" does to the level; the check
// mark of every "高", "上拉" and "下拉" always equals its toggle state.

#include <cstdint>

class Dialog;

struct PinBit {
    int* image;
    int mask;
    void Set(bool one) const { *image = one ? (*image | mask) : (*image & ~mask); }
};

struct PinRow {
    int output, input, high, pullUp, pullDown;  // button ids
    PinBit direction, level, up, down;
};

// Toggle states of a pin's "高", "上拉", "下拉" buttons (1 = checked by the page).
enum PinToggle { kToggleHigh, kTogglePullUp, kTogglePullDown, kPinToggleCount };

struct PinRules {
    bool directionOneIsOutput;  // QL5P2365: 1 output; QL5P2363: 1 input
    bool pullOneEnables;        // QL5P2365: 1 enabled; QL5P2363: 0 enabled
    bool inputClearsLevel;      // QL5P2365: "输入" drives the level low
};

// The five handlers of one pin; page is the IO page holding the buttons.
void PinOutput(const Dialog& page, const PinRow& row, const PinRules& rules, std::uint8_t toggles[kPinToggleCount]);
void PinInput(const Dialog& page, const PinRow& row, const PinRules& rules, std::uint8_t toggles[kPinToggleCount]);
void PinHigh(const Dialog& page, const PinRow& row, std::uint8_t toggles[kPinToggleCount]);
void PinPullUp(const Dialog& page, const PinRow& row, const PinRules& rules, std::uint8_t toggles[kPinToggleCount]);
void PinPullDown(const Dialog& page, const PinRow& row, const PinRules& rules, std::uint8_t toggles[kPinToggleCount]);
