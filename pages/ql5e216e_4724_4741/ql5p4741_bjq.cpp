/*
 * Comparator page of QL5P4741. Radio-style option buttons edit CMPCON1 bit fields directly, two
 * trim bits and a 0-15 list edit the trim image, and the page shows a trim resistance and a
 * theoretical threshold voltage computed from the marked inputs and the supply edit. Generate
 * derives P6PA from the marked inputs and prints P6PA, the trim image (as CMPCON0) and CMPCON1.
 * The free functions do the arithmetic without touching the dialog.
 */
#include "ql5p4741_bjq.h"

#include <algorithm>
#include <vector>

#include "pin_rows.h"
#include "program_state.h"
#include "register_rows.h"
#include "text.h"

int g_n4741Cmpcon1 = 0;
int g_n4741CmpTrim = 0;
int g_n4741P6pa = 0;
double g_d4741CmpVoltage = 0;
std::uint8_t g_b4741BjqLanguage = 0;
PROGRAM_STATE(g_n4741Cmpcon1);
PROGRAM_STATE(g_n4741CmpTrim);
PROGRAM_STATE(g_n4741P6pa);
PROGRAM_STATE(g_d4741CmpVoltage);
PROGRAM_STATE(g_b4741BjqLanguage);

namespace {

// The option groups and the marked-input lookups share these lists, so their order decides which
// id MarkedOf finds first; ids must be nonzero, since 0 means none marked.
const std::vector<int>& PositiveInputs() {
    static const std::vector<int> ids{kBjqPlusDivider, kBjqPlusCin0, kBjqPlusCin1};
    return ids;
}
const std::vector<int>& NegativeInputs() {
    static const std::vector<int> ids{kBjqMinusCin0, kBjqMinusCin1, kBjqMinusCin2,
                                      kBjqMinusCin3, kBjqMinusDivider, kBjqMinusVbg};
    return ids;
}

}  // namespace

// Index plus 8 per set bit: index 5 with both bits gives 21, with one bit 13.
int ComparatorTrimValue(int index, bool bit5, bool bit4) { return index + 8 * (int(bit5) + int(bit4)); }

// n1 runs 1 to 16 for indices 0 to 15. Any positive input against kBjqMinusVbg gives 1.26 divided
// by the ratio k; for example index 7 with no bits gives k = 8 * 0.03125 + 0.25 = 0.5, so 2.52 V.
// Otherwise only divider-against-pin or pin-against-divider pairs give a value, Vdd times the same
// ratio; any other pair returns nullopt.
std::optional<double> ComparatorVoltage(int positive, int negative, int index, bool bit5, bool bit4, double vdd) {
    const double n1 = index + 1;
    const bool somePositive = positive != 0;
    if (somePositive && negative == kBjqMinusVbg) {
        double k;
        if (!bit5 && !bit4)
            k = n1 * 0.03125 + 0.25;
        else if (!bit5)
            k = n1 / 24;
        else if (!bit4)
            k = n1 / 40 + 0.2;
        else
            k = n1 * 0.03125;
        return 1.26 / k;
    }
    const bool dividerAgainstPin = positive == kBjqPlusDivider && negative >= kBjqMinusCin0 && negative <= kBjqMinusCin3;
    const bool pinAgainstDivider = (positive == kBjqPlusCin0 || positive == kBjqPlusCin1) && negative == kBjqMinusDivider;
    if (!dividerAgainstPin && !pinAgainstDivider) return std::nullopt;
    // Vdd times the divider ratio, term by term.
    if (!bit5 && !bit4) return n1 * 0.03125 * vdd + vdd * 0.25;
    if (!bit5) return n1 / 24 * vdd;
    if (!bit4) return n1 / 40 * vdd + vdd / 5;
    return n1 * 0.03125 * vdd;
}

// Each marked input that uses a pin sets its P6PA bit: CIN0 as plus and CIN1 as minus share 0x02,
// CIN1 as plus and CIN2 as minus share 0x10, CIN0 as minus sets 0x04 and CIN3 as minus 0x20.
// Divider and Vbg inputs add nothing, so plus CIN1 against the minus divider gives 0x10.
int ComparatorAnaloguePins(int positive, int negative) {
    int pins = 0;
    if (positive == kBjqPlusCin0 || negative == kBjqMinusCin1) pins |= 0x02;
    if (negative == kBjqMinusCin0) pins |= 0x04;
    if (positive == kBjqPlusCin1 || negative == kBjqMinusCin2) pins |= 0x10;
    if (negative == kBjqMinusCin3) pins |= 0x20;
    return pins;
}

// The C function's closing brace travels in the last row's tail, so RegisterRoutine gets no
// closing argument here and that row must stay last.
GeneratedText Ql5p4741BjqRoutine(const Ql5p4741BjqImages& images, bool c) {
    if (c) {
        const RegisterRow rows[] = {
            {&images.p6pa, L"\tP6PA=0x", L";\t//P6模拟口使能"},
            {&images.trim, L"\tCMPCON0=0x", L";\t//使能CMP"},
            {&images.cmpcon1, L"\tIOCP_W(CMPCON1,0x", L");\t//比较器结构输出使能\r\n}"},
        };
        return RegisterRoutine(L"//比较器配置\r\nvoid BJQ_Init(){", rows);
    }
    const RegisterRow rows[] = {
        {&images.p6pa, L"\tMOV\tA,@0x", L"\r\n\tMOV\tP6PA,A\t//P6模拟口使能"},
        {&images.trim, L"\tMOV\tA,@0x", L"\r\n\tMOV\tCMPCON0,A\t//使能CMP"},
        {&images.cmpcon1, L"\tMOV\tA,@0x", L"\r\n\tIOW\tCMPCON1,A\t//比较器结构输出使能"},
    };
    return RegisterRoutine(L"//比较器配置\r\nBJQ_Init:", rows);
}

QL5P4741BJQ::QL5P4741BJQ() : ConfigurationPage(184, 1091) {
    struct Option {
        int id, mask, value;
        std::vector<int> set;
    };
    // Each option's mask and value select a CMPCON1 field: bit 5 for the divider source, bit 7
    // output, bit 6 inversion, bits 4-3 positive input and bits 2-0 negative input; set lists the
    // buttons unmarked together with it.
    const Option options[] = {
        {kBjqDividerP64, 0x20, 0x20, {kBjqDividerP64, kBjqDividerVdd}},
        {kBjqDividerVdd, 0x20, 0x00, {kBjqDividerP64, kBjqDividerVdd}},
        {kBjqOutputOn, 0x80, 0x80, {kBjqOutputOn, kBjqOutputOff}},
        {kBjqOutputOff, 0x80, 0x00, {kBjqOutputOn, kBjqOutputOff}},
        {kBjqInvert, 0x40, 0x40, {kBjqInvert, kBjqNoInvert}},
        {kBjqNoInvert, 0x40, 0x00, {kBjqInvert, kBjqNoInvert}},
        {kBjqPlusDivider, 0x18, 0x00, PositiveInputs()},
        {kBjqPlusCin0, 0x18, 0x08, PositiveInputs()},
        {kBjqPlusCin1, 0x18, 0x10, PositiveInputs()},
        {kBjqMinusCin0, 0x07, 0x00, NegativeInputs()},
        {kBjqMinusCin1, 0x07, 0x01, NegativeInputs()},
        {kBjqMinusCin2, 0x07, 0x02, NegativeInputs()},
        {kBjqMinusCin3, 0x07, 0x03, NegativeInputs()},
        {kBjqMinusDivider, 0x07, 0x04, NegativeInputs()},
        {kBjqMinusVbg, 0x07, 0x05, NegativeInputs()},
    };
    // option is captured by value, so each handler keeps its own copy of the set list after
    // options goes out of scope.
    for (const Option& option : options)
        On(BN_CLICKED, option.id, [this, option] { OnOption(option.id, option.set, option.mask, option.value); });
    On(BN_CLICKED, kBjqTrimBit5, [this] { OnTrimBit5(); });
    On(BN_CLICKED, kBjqTrimBit4, [this] { OnTrimBit4(); });
    On(CBN_SELCHANGE, kTrimCombo, [this] { OnSelChangeTrim(); });
    On(BN_CLICKED, 1000, [this] { OnGenerateAsm(); });
    On(BN_CLICKED, 1001, [this] { OnGenerateC(); });
    On(BN_CLICKED, 1003, [this] { OnSaveAs(); });
}

void QL5P4741BJQ::DoDataExchange(DataExchange& dx) {
    ConfigurationPage::DoDataExchange(dx);
    DDX_Control(dx, kTrimCombo, m_comboTrim);
}

bool QL5P4741BJQ::OnInitDialog() {
    ConfigurationPage::OnInitDialog();
    // Indices 0 to 15 fill the bits below bit 4 that UpdateTrim replaces.
    for (int i = 0; i < 16; ++i) m_comboTrim.AddString(Format(L"%d", i));
    m_comboTrim.SetCurSel(0);
    return true;
}

void QL5P4741BJQ::OnOption(int id, const std::vector<int>& set, int mask, int value) {
    // Marks id, unmarks the rest of its group, then rewrites only the masked field: kBjqMinusCin3
    // turns 0xA5 into (0xA5 & ~0x07) | 0x03 = 0xA3.
    for (int other : set) CheckDlgButton(other, other == id ? BST_CHECKED : BST_UNCHECKED);
    g_n4741Cmpcon1 = (g_n4741Cmpcon1 & ~mask) | value;
}

// The new state is the inverse of the image bit, and both the check mark and the image take it, so
// the two stay in step; the trim text and voltage are then refreshed.
void QL5P4741BJQ::OnTrimBit(int id, int bit) {
    const ImageBit trim{&g_n4741CmpTrim, bit};
    const bool on = !trim.IsSet();
    CheckDlgButton(id, on ? BST_CHECKED : BST_UNCHECKED);
    trim.Set(on);
    UpdateTrim();
}

// Typed text in the trim list selects no item; it then counts as index 0.
int QL5P4741BJQ::TrimIndex() const { return std::max(m_comboTrim.GetCurSel(), 0); }

// Returns the first checked id in list order, or 0 when none is checked, which ComparatorVoltage
// reads as no positive input and ComparatorAnaloguePins as no pin.
int QL5P4741BJQ::MarkedOf(const std::vector<int>& ids) const {
    for (int id : ids)
        if (IsDlgButtonChecked(id) == BST_CHECKED) return id;
    return 0;
}

void QL5P4741BJQ::UpdateTrim() {
    const int index = TrimIndex();
    // Bits 5 and 4 of the trim image are kept and the low bits replaced by the list index; image
    // 0x2F with index 3 becomes 0x23.
    g_n4741CmpTrim = (g_n4741CmpTrim & 0x30) | index;
    const bool bit5 = (g_n4741CmpTrim & 0x20) != 0;
    const bool bit4 = (g_n4741CmpTrim & 0x10) != 0;
    SetDlgItemText(kTrimValueField, Format(L"%lf", double(ComparatorTrimValue(index, bit5, bit4))) + L"R");
    UpdateTheoreticalVoltage();
}

void QL5P4741BJQ::UpdateTheoreticalVoltage() {
    // Trim bits come from the check marks, not the image; OnTrimBit sets both before UpdateTrim
    // calls this.
    const bool bit5 = IsDlgButtonChecked(kBjqTrimBit5) == BST_CHECKED;
    const bool bit4 = IsDlgButtonChecked(kBjqTrimBit4) == BST_CHECKED;
    const std::optional<double> voltage =
        ComparatorVoltage(MarkedOf(PositiveInputs()), MarkedOf(NegativeInputs()), TrimIndex(), bit5, bit4,
                          WToF(GetDlgItemText(kSupplyEdit)));
    // When the inputs give no formula, the last computed voltage stays and is shown again.
    if (voltage) g_d4741CmpVoltage = *voltage;
    SetDlgItemText(kVoltageField, Format(L"%lf", g_d4741CmpVoltage) + L"V");
}

void QL5P4741BJQ::Generate(bool c) {
    // P6PA is recomputed from the current marks on every generation, not stored when options
    // change.
    g_n4741P6pa = ComparatorAnaloguePins(MarkedOf(PositiveInputs()), MarkedOf(NegativeInputs()));
    SetText(Ql5p4741BjqRoutine({g_n4741P6pa, g_n4741CmpTrim, g_n4741Cmpcon1}, c));
    g_b4741BjqLanguage = c ? 1 : 0;
}

void QL5P4741BJQ::OnSaveAs() { SaveByLanguage(g_b4741BjqLanguage, L"QL5P4741BJQ_Init.c", L"QL5P4741BJQ_Init.asm"); }
