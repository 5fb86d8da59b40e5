#include "ql5_io_page.h"

namespace {

std::array<PinRow, 6> Rows(const IoPageSetup& setup) {
    std::array<PinRow, 6> rows{};
    for (int g = 0; g < 6; ++g) {
        const IoPin& pin = setup.pins[static_cast<std::size_t>(g)];
        auto id = [g](Ql5IoPage::Button button) { return Ql5IoPage::ButtonId(g, button); };
        rows[static_cast<std::size_t>(g)] = {id(Ql5IoPage::kOutput), id(Ql5IoPage::kInput), id(Ql5IoPage::kHigh),
                                             id(Ql5IoPage::kPullUp), id(Ql5IoPage::kPullDown), kNoButton,
                                             {setup.direction, 1 << pin.bit}, {setup.port6, 1 << pin.bit},
                                             pin.up, pin.down, {}};
    }
    return rows;
}

// Every page writes both pulls off on 输入 without touching their marks.
// QL5E216E: 输出 clears the level and 输入 keeps it (while unmarking 高);
// the others: 输入 clears the level and 输出 leaves it.
PinRules Rules(const IoPageSetup& setup) {
    PinRules rules;
    rules.inputPulls = PinRules::InputPulls::kBitsOff;
    rules.inputLevel = setup.outputClearsLevel ? PinRules::InputLevel::kClearMarkOnly : PinRules::InputLevel::kClear;
    rules.outputClearsLevel = setup.outputClearsLevel;
    rules.outputSwitchesPullsOff = !setup.outputKeepsPulls;
    return rules;
}

}  // namespace

Ql5IoPage::Ql5IoPage(int templateId, const IoPageSetup& setup)
    : ConfigurationPage(templateId, 1011),
      m_setup(setup),
      m_rows(Rows(m_setup)),
      m_pins(*this, m_rows, std::span<PinState>(m_setup.flags, 6), Rules(m_setup)) {
    for (int g = 0; g < 6; ++g) {
        On(BN_CLICKED, ButtonId(g, kOutput), [this, g] { OnPinOutput(g); });
        On(BN_CLICKED, ButtonId(g, kInput), [this, g] { OnPinInput(g); });
        On(BN_CLICKED, ButtonId(g, kHigh), [this, g] { OnPinHigh(g); });
        On(BN_CLICKED, ButtonId(g, kPullUp), [this, g] { OnPinPullUp(g); });
        On(BN_CLICKED, ButtonId(g, kPullDown), [this, g] { OnPinPullDown(g); });
    }
}

bool Ql5IoPage::OnInitDialog() {
    ConfigurationPage::OnInitDialog();
    m_pins.StartAsOutputs();
    return true;
}

void Ql5IoPage::OnPinOutput(int group) { m_pins.Output(group); }
void Ql5IoPage::OnPinInput(int group) { m_pins.Input(group); }
void Ql5IoPage::OnPinHigh(int group) { m_pins.High(group); }
void Ql5IoPage::OnPinPullUp(int group) { m_pins.PullUp(group); }
void Ql5IoPage::OnPinPullDown(int group) { m_pins.PullDown(group); }
