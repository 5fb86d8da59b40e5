/*
 * Builds the shared pin rows for a six-pin port-6 IO page from an IoPageSetup. Each group gets its
 * five button ids, its direction and level bits at the pin's bit, and its pull bits. A separate
 * set of rules decides what the 输入 and 输出 buttons do to the level and the pulls.
 */
#include "ql5_io_page.h"

namespace {

std::array<PinRow, 6> Rows(const IoPageSetup& setup) {
    std::array<PinRow, 6> rows;
    for (int g = 0; g < 6; ++g) {
        const IoPin& pin = setup.pins[static_cast<std::size_t>(g)];
        // The sixth button place holds kNoButton, since these pins have no 开漏 button.
        rows[static_cast<std::size_t>(g)] = {
            Ql5IoPage::ButtonId(g, Ql5IoPage::kOutput), Ql5IoPage::ButtonId(g, Ql5IoPage::kInput),
            Ql5IoPage::ButtonId(g, Ql5IoPage::kHigh),   Ql5IoPage::ButtonId(g, Ql5IoPage::kPullUp),
            Ql5IoPage::ButtonId(g, Ql5IoPage::kPullDown), kNoButton,
            {setup.direction, 1 << pin.bit}, {setup.port6, 1 << pin.bit}, pin.up, pin.down, {}};
    }
    return rows;
}

PinRules Rules(const IoPageSetup& setup) {
    PinRules rules;
    // 输入 always unmarks 高 and switches both pulls off in the images (their
    // marks stay); whether the level goes with it depends on the page.
    rules.inputLevel = setup.outputClearsLevel ? PinRules::InputLevel::kClearMarkOnly : PinRules::InputLevel::kClear;
    rules.inputPulls = PinRules::InputPulls::kBitsOff;
    rules.outputClearsLevel = setup.outputClearsLevel;
    rules.outputSwitchesPullsOff = !setup.outputKeepsPulls;
    return rules;
}

}  // namespace

Ql5IoPage::Ql5IoPage(int templateId, const IoPageSetup& setup)
    : ConfigurationPage(templateId, 1011),
      m_rows(Rows(setup)),
      m_pins(*this, m_rows, std::span<PinState>(setup.flags, 6), Rules(setup)) {
    // The rows' click handlers are registered through the page's own On, with one BN_CLICKED per
    // id.
    m_pins.Bind([this](int id, std::function<void()> handler) { On(BN_CLICKED, id, std::move(handler)); });
}

bool Ql5IoPage::OnInitDialog() {
    ConfigurationPage::OnInitDialog();
    // Every pin starts marked as an output.
    m_pins.StartAsOutputs();
    return true;
}
