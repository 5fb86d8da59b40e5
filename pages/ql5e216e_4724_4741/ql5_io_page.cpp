#include "ql5_io_page.h"

Ql5IoPage::Ql5IoPage(int templateId, const IoPageSetup& setup)
    : ConfigurationPage(templateId, 1011), m_setup(setup) {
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
    for (int g = 0; g < 6; ++g) {
        OnPinOutput(g);
        Mark(g, kOutput, true);
    }
    return true;
}

void Ql5IoPage::OnPinOutput(int group) {
    const IoPin& pin = m_setup.pins[group];
    IoPinFlags& flags = m_setup.flags[group];
    Mark(group, kPullUp, false);
    Mark(group, kPullDown, false);
    Show(group, kHigh, true);
    Show(group, kPullUp, false);
    Show(group, kPullDown, false);
    IoBit{m_setup.direction, 1 << pin.bit}.Set(false);
    if (!m_setup.outputKeepsPulls) {
        pin.up.Set(true);
        pin.down.Set(true);
    }
    flags.pullUp = 0;
    flags.pullDown = 0;
    if (m_setup.outputClearsLevel) {
        Mark(group, kInput, false);
        IoBit{m_setup.port6, 1 << pin.bit}.Set(false);
    }
}

void Ql5IoPage::OnPinInput(int group) {
    const IoPin& pin = m_setup.pins[group];
    Mark(group, kOutput, false);
    Mark(group, kHigh, false);
    m_setup.flags[group].level = 0;
    Show(group, kHigh, false);
    Show(group, kPullUp, true);
    Show(group, kPullDown, true);
    IoBit{m_setup.direction, 1 << pin.bit}.Set(true);
    pin.up.Set(true);
    pin.down.Set(true);
    if (!m_setup.outputClearsLevel) IoBit{m_setup.port6, 1 << pin.bit}.Set(false);
}

void Ql5IoPage::OnPinHigh(int group) {
    std::uint8_t& level = m_setup.flags[group].level;
    level = level ? 0 : 1;
    Mark(group, kHigh, level != 0);
    IoBit{m_setup.port6, 1 << m_setup.pins[group].bit}.Set(level != 0);
}

void Ql5IoPage::OnPinPullUp(int group) {
    const IoPin& pin = m_setup.pins[group];
    IoPinFlags& flags = m_setup.flags[group];
    TogglePull(group, kPullUp, pin.up, flags.pullUp, kPullDown, pin.down, flags.pullDown);
}

void Ql5IoPage::OnPinPullDown(int group) {
    const IoPin& pin = m_setup.pins[group];
    IoPinFlags& flags = m_setup.flags[group];
    TogglePull(group, kPullDown, pin.down, flags.pullDown, kPullUp, pin.up, flags.pullUp);
}

void Ql5IoPage::TogglePull(int group, Button pull, const IoBit& pullBit, std::uint8_t& pullFlag, Button other,
                           const IoBit& otherBit, std::uint8_t& otherFlag) {
    pullFlag = pullFlag ? 0 : 1;
    Mark(group, pull, pullFlag != 0);
    pullBit.Set(pullFlag == 0);  // 0 enables the pull
    // The button's own mark decides: enabling one pull disables the other.
    if (IsDlgButtonChecked(ButtonId(group, pull)) == BST_CHECKED) {
        Mark(group, other, false);
        otherBit.Set(true);
        otherFlag = 0;
    }
}
