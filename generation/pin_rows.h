#pragma once
// Pin rows: the buttons beside each IO pin of a package drawing ("输出",
// "输入", "高", "上拉", "下拉", "开漏") and what a click on each does to the
// pin's register bits, its on/off states and the other buttons of its row.
// One mechanism for every IO page; a page gives its rows (ids and bits) and
// its rules (polarity and the points where its buttons differ). Their marks
// are on/off buttons (ToggleOnOff), the same the other pages' switches use.

#include <cstdint>
#include <functional>
#include <span>

class Dialog;

// One bit of a register image; an empty bit (no image) ignores writes.
struct ImageBit {
    int* image = nullptr;
    int mask = 0;

    void Set(bool one) const;
    bool IsSet() const { return image && (*image & mask) != 0; }
};

// An on/off button of a page: flips its on/off byte, shows it as the button's
// check mark and writes it into bit (an empty bit writes nothing). Returns the
// new state, for a switch that writes more than one bit.
bool ToggleOnOff(const Dialog& page, int button, std::uint8_t& on, const ImageBit& bit = {});

// On/off state of a pin's toggling buttons; the check marks always show them.
struct PinState {
    std::uint8_t high = 0;
    std::uint8_t pullUp = 0;
    std::uint8_t pullDown = 0;
    std::uint8_t openDrain = 0;
};

// Stands for a button the pin does not have.
inline constexpr int kNoButton = -1;

// One pin: its button ids and the bits they write.
struct PinRow {
    int output, input, high, pullUp, pullDown, openDrain;
    ImageBit direction, level, up, down, drain;
};

// Where the IO pages differ.
struct PinRules {
    enum class InputLevel {
        kKeep,           // "高" keeps state, mark and data bit while hidden
        kClear,          // "高" unchecked, state 0, data bit low
        kClearMarkOnly,  // "高" unchecked, state 0, the data bit stays
    };
    bool directionInputIsOne = true;       // direction bit: 1 input (QL5P2365: 1 output)
    bool pullEnabledIsOne = false;         // pull bits: 0 enabled (QL5P2365: 1 enabled)
    InputLevel inputLevel = InputLevel::kKeep;
    enum class InputPulls {
        kKeep,     // "输入" leaves the pull bits (output already switched them off)
        kBitsOff,  // "输入" writes both pulls off; marks and states stay
        kOff,      // "输入" switches both pulls off: bits, marks and states
    };
    InputPulls inputPulls = InputPulls::kKeep;
    bool outputSwitchesPullsOff = true;    // "输出" writes both pulls off (QL5PT2171: it keeps them)
    bool outputClearsLevel = false;        // "输出" writes the data bit low (QL5E216E)
};

enum class PinButton { kOutput, kInput, kHigh, kPullUp, kPullDown, kOpenDrain };

class PinRows {
public:
    // rows and states are parallel (states[i] belongs to rows[i]) and outlive this object.
    PinRows(Dialog& page, std::span<const PinRow> rows, std::span<PinState> states, PinRules rules = {});

    // Binds every button of every row to its operation through on (the page's
    // message map, e.g. [this](int id, auto h) { On(BN_CLICKED, id, h); });
    // afterClick, when given, runs after each operation a click started.
    using ClickBinder = std::function<void(int id, std::function<void()> handler)>;
    void Bind(const ClickBinder& on, std::function<void(int pin, PinButton button)> afterClick = {});

    // The operations of the six buttons of pin (an index into rows).
    void Output(int pin);
    void Input(int pin);
    void High(int pin);
    void PullUp(int pin);
    void PullDown(int pin);
    void OpenDrain(int pin);

    // Start state of pages that reach it by code: each pin's "输出"
    // operation, then its "输出" checked, in row order.
    void StartAsOutputs();

    bool IsInput(int pin) const;
    const PinRow& Row(int pin) const { return m_rows[static_cast<std::size_t>(pin)]; }
    PinState& State(int pin) const { return m_states[static_cast<std::size_t>(pin)]; }
    int Count() const { return static_cast<int>(m_rows.size()); }

private:
    void Check(int id, bool on) const;
    void Show(int id, bool shown) const;
    void SetPull(const ImageBit& bit, bool enabled) const { bit.Set(enabled == m_rules.pullEnabledIsOne); }
    // Toggles one pull of a pin; switching it on switches the other pull off
    // where the pin has a button for it.
    void TogglePull(std::uint8_t& on, int button, const ImageBit& bit, std::uint8_t& otherOn, int otherButton,
                    const ImageBit& otherBit) const;
    void SetDirection(const PinRow& row, bool input) const { row.direction.Set(input == m_rules.directionInputIsOne); }

    Dialog& m_page;
    std::span<const PinRow> m_rows;
    std::span<PinState> m_states;
    PinRules m_rules;
};
