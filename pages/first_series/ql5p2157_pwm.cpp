/*
 * Holds the QL5P2157 PWM page's program-state images and turns them into an initialisation routine
 * in C or assembler. Clicks on the pin buttons flip bits of the five control images through
 * TogglePin. On Generate, ComputeChannels first reads each channel's period, duty and divider
 * edits into the channel images and into the low nibble of its control image; only then are the
 * texts built from both arrays. The period and frequency edits feed a separate calculator, which
 * fills result fields and writes no image. The language of the last generation picks the file name
 * on save.
 */
#include "ql5p2157_pwm.h"

#include "first_series_tcc.h"
#include "pin_rows.h"
#include "program_state.h"
#include "shared_state.h"
#include "text.h"

int g_aPwm2157Con[5] = {};
Pwm2157ChannelImage g_aPwm2157Channel[5];
// One byte per pin button 1012-1029, indexed by id minus kFirstPin, so the 18 entries match the 18
// ids.
std::uint8_t g_bPwm2157PinOn[18] = {};
std::uint8_t g_bPwm2157LangC = 0;
PROGRAM_STATE(g_aPwm2157Con);
PROGRAM_STATE(g_aPwm2157Channel);
PROGRAM_STATE(g_bPwm2157PinOn);
PROGRAM_STATE(g_bPwm2157LangC);

namespace {
enum : int {
    kTextEdit = 1011, kClockCombo = 1086, kDividerCombo = 1087, kUsEdit = 1089, kHzEdit = 1084, kCountEdit = 1091,
    kDividerResultEdit = 1090, kFirstPin = 1012, kLastPin = 1029,
};

// Per channel: its PWM pin, its IPWM pins and its period, divider and duty edits.
struct ChannelControls {
    int pwmPin;
    int ipwmPins[3];  // 0: none
    int period, divider, duty;
};
// A zero in ipwmPins marks an unused slot: channels 3 and 4 have only two IPWM choices, and every
// loop over the slots skips it.
const ChannelControls kChannels[5] = {
    {1012, {1013, 1014, 1015}, 1092, 1094, 1095},
    {1016, {1017, 1018, 1019}, 1096, 1097, 1098},
    {1020, {1021, 1022, 1023}, 1099, 1100, 1101},
    {1024, {1025, 1026, 0}, 1102, 1103, 1104},
    {1027, {1028, 1029, 0}, 1105, 1106, 1107},
};

// Finds, by linear search, the channel whose IPWM slots hold the button id. It returns -1 for an
// id no slot holds, such as the PWM pin 1016.
int ChannelOfIpwm(int buttonId) {
    for (int n = 0; n < 5; ++n)
        for (int pin : kChannels[n].ipwmPins)
            if (pin == buttonId) return n;
    return -1;
}

}  // namespace

// A divider that PwmPrescalerNibble has no code for gives 0.
int Pwm2157DividerCode(int divider) { return PwmPrescalerNibble(divider).value_or(0x0); }

Pwm2157ChannelImage Pwm2157Channel(int period, int duty) {
    // prdch packs period bits 11-8 into its high nibble and duty bits 11-8 into its low nibble.
    // Example: period 0x3A5 and duty 0x1C2 give (0x3A5>>4)&0xF0 = 0x30 plus (0x1C2>>8)&0x0F =
    // 0x01, so prdch is 0x31.
    return {((period >> 4) & 0xF0) + ((duty >> 8) & 0x0F), period, duty};
}

std::optional<PeriodResult> CalculatePwm2157(int periodUs, double clockMHz, double divider) {
    // 256 is the limit the count must stay below.
    return CalculatePeriod(periodUs, clockMHz, divider, 256);
}

GeneratedText Pwm2157CText(const int (&con)[5], const Pwm2157ChannelImage (&channels)[5]) {
    GeneratedText text(L"//PWM初始化\r\nvoid PWM_Init(){");
    for (int n = 0; n < 5; ++n) {
        const std::wstring d = std::to_wstring(n);
        // Every channel after the first starts with an extra line break, which sets it apart from
        // the one before.
        text.Line(n == 0 ? L"" : L"\r\n", L"\tPWM", d, L"CON=0x", Hex2(con[n]), L";\t//PWM", d, L"使能、分频、时钟")
            .Line(L"\tIOCP_W(PRDCH", d, L",0x", Hex2(channels[n].prdch), L");\t//PWM", d, L"周期、占空比高四位")
            .Line(L"\tIOCP_W(PRDL", d, L",0x", Hex2(channels[n].prdl), L");\t//周期低八位")
            .Line(L"\tIOCP_W(PDCL", d, L",0x", Hex2(channels[n].pdcl), L");\t//占空比低八位");
    }
    text.Append(L"\r\n}");
    return text;
}

GeneratedText Pwm2157AsmText(const int (&con)[5], const Pwm2157ChannelImage (&channels)[5]) {
    GeneratedText text(L"//PWM初始化\r\nPWM_Init:");
    for (int n = 0; n < 5; ++n) {
        const std::wstring d = std::to_wstring(n);
        text.Line(n == 0 ? L"" : L"\r\n", L"\tMOV A,@0x", Hex2(con[n]), L"\r\n\tMOV PWM", d, L"CON,A\t//PWM", d,
                  L"使能、分频、时钟")
            .Line(L"\tMOV A,@0x", Hex2(channels[n].prdch), L"\r\n\tIW PRDCH", d, L"\t//PWM", d, L"周期、占空比高四位")
            .Line(L"\tMOV A,@0x", Hex2(channels[n].prdl), L"\r\n\tIW PRDL", d, L"\t//周期低八位")
            .Line(L"\tMOV A,@0x", Hex2(channels[n].pdcl), L"\r\n\tIW PDCL", d, L"\t//占空比低八位");
    }
    // The assembler routine ends after channel 4's last store, with no closing line such as the C
    // text's brace.
    return text;
}

// Each PWM pin and each non-zero IPWM slot gets its own click handler, which captures the channel
// or the id. Ids 1000, 1001 and 1003 generate assembler, generate C and save.
QL5P2157PWM::QL5P2157PWM() : ConfigurationPage(160, kTextEdit) {
    for (int n = 0; n < 5; ++n) {
        On(BN_CLICKED, kChannels[n].pwmPin, [this, n] { OnTogglePwm(n); });
        for (int pin : kChannels[n].ipwmPins)
            if (pin != 0) On(BN_CLICKED, pin, [this, pin] { OnSelectIpwm(pin); });
    }
    On(EN_KILLFOCUS, kUsEdit, [this] { OnKillFocusUs(); });
    On(EN_KILLFOCUS, kHzEdit, [this] { OnKillFocusHz(); });
    On(BN_CLICKED, 1000, [this] { OnGenerateAsm(); });
    On(BN_CLICKED, 1001, [this] { OnGenerateC(); });
    On(BN_CLICKED, 1003, [this] { OnSaveAs(); });
}

void QL5P2157PWM::DoDataExchange(DataExchange& dx) {
    ConfigurationPage::DoDataExchange(dx);
    DDX_Control(dx, kTextEdit, m_textEdit);
    DDX_Control(dx, kClockCombo, m_clockCombo);
    DDX_Control(dx, kDividerCombo, m_dividerCombo);
    DDX_Control(dx, kUsEdit, m_usEdit);
}

bool QL5P2157PWM::OnInitDialog() {
    ConfigurationPage::OnInitDialog();
    FillFirstSeriesClockCombos(m_clockCombo, m_dividerCombo);
    m_clockCombo.SetCurSel(g_nClockIndex);
    m_dividerCombo.SetCurSel(g_nDividerIndex);
    // The start values match: 5000 µs is 200 Hz.
    m_usEdit.SetWindowText(L"5000");
    SetDlgItemText(kHzEdit, L"200");
    return true;
}

void QL5P2157PWM::TogglePin(int buttonId, int channel, int bit) {
    // The pin's on/off byte is found by its id offset, and the bit is switched in that channel's
    // control image.
    ToggleOnOff(*this, buttonId, g_bPwm2157PinOn[buttonId - kFirstPin], {&g_aPwm2157Con[channel], bit});
}

// The PWM pin switches bit 0x20 of its channel's control image.
void QL5P2157PWM::OnTogglePwm(int channel) { TogglePin(kChannels[channel].pwmPin, channel, 0x20); }

void QL5P2157PWM::OnSelectIpwm(int buttonId) {
    const int channel = ChannelOfIpwm(buttonId);
    if (channel < 0) return;
    TogglePin(buttonId, channel, 0x40);
    // At most one IPWM pin of a channel is on; they share the bit.
    for (int other : kChannels[channel].ipwmPins) {
        // The other slots only lose their byte and their check mark, so bit 0x40 stays as the
        // clicked pin's toggle left it.
        if (other == 0 || other == buttonId) continue;
        g_bPwm2157PinOn[other - kFirstPin] = 0;
        CheckDlgButton(other, BST_UNCHECKED);
    }
}

void QL5P2157PWM::Calculate() {
    const ClockDivider taken =
        TakeClockAndDivider(m_clockCombo.GetCurSel(), m_dividerCombo.GetCurSel(), kClocks8M1M910K, kDividers32To2);
    const auto result = CalculatePwm2157(WToI(m_usEdit.GetWindowText()), taken.clockMHz, taken.divider);
    if (!result) return;  // beyond any register: the results stay as they are
    // The prescaler goes to field 1090. The count goes to 1091, and ApproxText marks an inexact
    // one.
    SetDlgItemText(kDividerResultEdit, Format(L"%d", result->prescaler));
    SetDlgItemText(kCountEdit, ApproxText(result->value, result->inexact));
}

// A period or frequency of 0 has no reciprocal: the other field keeps its
// value and the calculation runs all the same.
void QL5P2157PWM::OnKillFocusUs() {
    if (TakeReciprocal(kUsEdit, kHzEdit) != Reciprocal::kFocusStays) Calculate();
}

void QL5P2157PWM::OnKillFocusHz() {
    if (TakeReciprocal(kHzEdit, kUsEdit) != Reciprocal::kFocusStays) Calculate();
}

// Reads the divider edit's number and maps it to its prescaler code.
int QL5P2157PWM::DividerCode(int editId) const { return Pwm2157DividerCode(WToI(GetDlgItemText(editId))); }

void QL5P2157PWM::ComputeChannels() {
    for (int n = 0; n < 5; ++n) {
        const ChannelControls& c = kChannels[n];
        g_aPwm2157Channel[n] = Pwm2157Channel(WToI(GetDlgItemText(c.period)), WToI(GetDlgItemText(c.duty)));
        // Bits 7-4, where the pin buttons' bits sit, are kept, and only the low nibble takes the
        // divider code. Regenerating therefore keeps the pin choices.
        g_aPwm2157Con[n] = (g_aPwm2157Con[n] & 0xF0) | DividerCode(c.divider);
    }
}

void QL5P2157PWM::Generate(bool c) {
    // ComputeChannels must run first, because both texts read the images it writes.
    ComputeChannels();
    SetText(c ? Pwm2157CText(g_aPwm2157Con, g_aPwm2157Channel) : Pwm2157AsmText(g_aPwm2157Con, g_aPwm2157Channel));
    // Recording the language lets OnSaveAs choose the .c or the .asm name.
    g_bPwm2157LangC = c ? 1 : 0;
}

void QL5P2157PWM::OnSaveAs() { SaveByLanguage(g_bPwm2157LangC, L"QL5P2157PWM_Init.c", L"QL5P2157PWM_Init.asm"); }
