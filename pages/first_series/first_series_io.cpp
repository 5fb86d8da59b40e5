/*
 * The first-series IO page keeps seven register images and per-pin button states, and writes
 * IO_Init in C or assembler from the images. The shared PinRows helper maps each button to an
 * image bit through kPins. This page adds the option-remark bookkeeping after each click and the
 * switch between the 14-pin and 8-pin layouts, which hides six rows and moves the rest. Images,
 * pin states, remark flags and the row position are program state, so a page opened again starts
 * from them.
 */
#include "first_series_io.h"

#include <algorithm>

#include "program_state.h"
#include "shared_state.h"

// Defaults: every pin is an output (direction bits 0) at level low, with every pull disabled (pull
// bits 1).
int g_nIo3Port5 = 0;
int g_nIo3Port6 = 0;
int g_nIo3P5cr = 0;
int g_nIo3P6cr = 0;
int g_nIo3Phdcr = 0xFF;
int g_nIo3Pdcr = 0xFF;
int g_nIo3Phcr = 0xFF;
Io3PinState g_aIo3PinStates[kIo3PinCount];
std::uint8_t g_bIo3RemarkFlags[kIo3RemarkCount];
std::uint8_t g_bIo3LangC = 0;
// Starts at 1, the 14-pin position, so the first raise moves the rows.
std::uint8_t g_bIoRowsLowered = 1;
PROGRAM_STATE(g_nIo3Port5);
PROGRAM_STATE(g_nIo3Port6);
PROGRAM_STATE(g_nIo3P5cr);
PROGRAM_STATE(g_nIo3P6cr);
PROGRAM_STATE(g_nIo3Phdcr);
PROGRAM_STATE(g_nIo3Pdcr);
PROGRAM_STATE(g_nIo3Phcr);
PROGRAM_STATE(g_aIo3PinStates);
PROGRAM_STATE(g_bIo3RemarkFlags);
PROGRAM_STATE(g_bIo3LangC);
PROGRAM_STATE(g_bIoRowsLowered);

namespace {

// Indexed by Io3Pin. First-series polarity: direction 1 input, pulls 0 enabled.
const PinRow kPins[kIo3PinCount] = {
    {1012, 1013, 1035, 1014, 1015, kNoButton, {&g_nIo3P5cr, 0x01}, {&g_nIo3Port5, 0x01}, {&g_nIo3Phdcr, 0x01}, {&g_nIo3Pdcr, 0x01}, {}},
    {1016, 1017, 1060, 1018, 1019, kNoButton, {&g_nIo3P6cr, 0x80}, {&g_nIo3Port6, 0x80}, {&g_nIo3Phcr, 0x80}, {&g_nIo3Phdcr, 0x80}, {}},
    {1020, 1021, 1061, 1022, 1023, kNoButton, {&g_nIo3P6cr, 0x40}, {&g_nIo3Port6, 0x40}, {&g_nIo3Phcr, 0x40}, {&g_nIo3Phdcr, 0x40}, {}},
    {1024, 1025, 1062, 1026, 1027, kNoButton, {&g_nIo3P6cr, 0x20}, {&g_nIo3Port6, 0x20}, {&g_nIo3Phcr, 0x20}, {&g_nIo3Phdcr, 0x20}, {}},
    {1028, 1029, 1063, 1030, 1031, kNoButton, {&g_nIo3P6cr, 0x10}, {&g_nIo3Port6, 0x10}, {&g_nIo3Phcr, 0x10}, {&g_nIo3Phdcr, 0x10}, {}},
    {1032, 1033, 1064, 1034, kNoButton, kNoButton, {&g_nIo3P6cr, 0x08}, {&g_nIo3Port6, 0x08}, {&g_nIo3Phcr, 0x08}, {}, {}},
    {1036, 1037, 1065, 1038, 1039, kNoButton, {&g_nIo3P5cr, 0x02}, {&g_nIo3Port5, 0x02}, {&g_nIo3Phdcr, 0x02}, {&g_nIo3Pdcr, 0x02}, {}},
    {1040, 1041, 1066, 1042, 1043, kNoButton, {&g_nIo3P5cr, 0x04}, {&g_nIo3Port5, 0x04}, {&g_nIo3Phdcr, 0x04}, {&g_nIo3Pdcr, 0x04}, {}},
    {1044, 1045, 1067, 1046, 1047, kNoButton, {&g_nIo3P5cr, 0x08}, {&g_nIo3Port5, 0x08}, {&g_nIo3Phdcr, 0x08}, {&g_nIo3Pdcr, 0x08}, {}},
    {1048, 1049, 1068, 1050, 1051, kNoButton, {&g_nIo3P6cr, 0x01}, {&g_nIo3Port6, 0x01}, {&g_nIo3Phcr, 0x01}, {&g_nIo3Pdcr, 0x10}, {}},
    {1052, 1053, 1069, 1054, 1055, kNoButton, {&g_nIo3P6cr, 0x02}, {&g_nIo3Port6, 0x02}, {&g_nIo3Phcr, 0x02}, {&g_nIo3Pdcr, 0x20}, {}},
    {1056, 1057, 1070, 1058, 1059, kNoButton, {&g_nIo3P6cr, 0x04}, {&g_nIo3Port6, 0x04}, {&g_nIo3Phcr, 0x04}, {&g_nIo3Pdcr, 0x40}, {}},
};

constexpr int kNone = -1;

// What only this page has per pin: label, lead, remark flags of its pull
// buttons, and whether the 8-pin package lacks it. Indexed by Io3Pin.
struct PinLayout {
    int label, lead;
    int upRemark, downRemark;  // kNone: the button writes no remark flag
    bool upper;                // missing from the 8-pin package
};
// P53's two pull buttons share one flag, and P60-P62 write none. The six pins marked upper are
// P50-P53, P66 and P67.
const PinLayout kLayout[kIo3PinCount] = {
    {1102, 1101, kRemarkP50Up, kNone, true},        {1104, 1103, kNone, kRemarkP67Down, true},
    {1106, 1105, kNone, kRemarkP66Down, true},      {1116, 1113, kNone, kRemarkP65Down, false},
    {1119, 1117, kNone, kRemarkP64Down, false},     {1120, 1118, kRemarkP63Up, kNone, false},
    {1107, 1005, kRemarkP51Up, kNone, true},        {1109, 1108, kRemarkP52Up, kNone, true},
    {1111, 1110, kRemarkP53Pulls, kRemarkP53Pulls, true}, {1123, 1122, kNone, kNone, false},
    {1125, 1124, kNone, kNone, false},              {1127, 1126, kNone, kNone, false},
};

// The VDD and GND rows move with the lower pin rows.
const int kPowerRowControls[] = {1112, 1114, 1115, 1121};
// Distance between the two layouts; raising applies it upward, lowering downward.
constexpr int kRowMovePixels = 150;

// True when any remark flag is set; both routines then end with the option remark lines.
bool AnyRemark() {
    return std::any_of(std::begin(g_bIo3RemarkFlags), std::end(g_bIo3RemarkFlags), [](auto flag) { return flag != 0; });
}

// Only these two chips get PORT5 and P5CR lines when this page generates; the others write port 6
// and the pull registers.
bool HasPort5(int chip) { return chip == kQL5P4732 || chip == kQL5P2350; }

// The register lines of IO_Init in C, its closing brace and the option remark.
void AppendCRoutineBody(GeneratedText& text, bool port5) {
    // Data registers come before the directions, then the three pull registers. The brace closes
    // the routine before the remark, so the remark stands after it.
    if (port5) text.Line(L"PORT5 = 0x", Hex2(g_nIo3Port5), L";");
    text.Line(L"PORT6 = 0x", Hex2(g_nIo3Port6), L";");
    if (port5) text.Line(L"P5CR = 0x", Hex2(g_nIo3P5cr), L";");
    text.Line(L"P6CR = 0x", Hex2(g_nIo3P6cr), L";")
        .Line(L"PHDCR = 0x", Hex2(g_nIo3Phdcr), L";")
        .Line(L"PDCR = 0x", Hex2(g_nIo3Pdcr), L";")
        .Line(L"PHCR = 0x", Hex2(g_nIo3Phcr), L";")
        .Line(L"}");
    if (AnyRemark()) text.Line(L"//option中P5、P6上下拉控制   使能");
}

// The register lines of IO_Init in assembler, a load and a store each, and the option remarks.
void AppendAsmRoutineBody(GeneratedText& text, bool port5) {
    // Each image becomes an immediate load into A followed by its store line; unlike the C body,
    // no closing line is written.
    auto load = [&text](int image, const wchar_t* store) { text.Line(L"\tMOV a,@0x", Hex2(image)).Line(store); };
    if (port5) load(g_nIo3Port5, L"\tMOV PORT5,a");
    load(g_nIo3Port6, L"\tMOV PORT6,a");
    if (port5) load(g_nIo3P5cr, L"\tIW P5CR");
    load(g_nIo3P6cr, L"\tIW P6CR");
    load(g_nIo3Phdcr, L"\tIW PHDCR");
    load(g_nIo3Pdcr, L"\tIW PDCR");
    load(g_nIo3Phcr, L"\tIW PHCR");
    if (AnyRemark())
        text.Line(L"//option中P5、P6上下拉控制   使能，代码可控").Line(L"//", L"或option复位端口上拉\t开启，代码不可控");
}

}  // namespace

// m_pins works on kPins and g_aIo3PinStates. Bind registers a click handler for every button
// through On and calls AfterPinClick after each one, so the remark flags follow the new pin
// states.
DIALOG3::DIALOG3() : ConfigurationPage(131, 1011), m_pins(*this, kPins, g_aIo3PinStates) {
    // "输入" keeps the level; the template starts the pull buttons hidden.
    m_pins.Bind([this](int id, std::function<void()> handler) { On(BN_CLICKED, id, std::move(handler)); },
                [this](int pin, PinButton button) { AfterPinClick(pin, button); });
    On(BN_CLICKED, 1000, [this] { OnGenerateC(); });
    On(BN_CLICKED, 1003, [this] { OnGenerateAsm(); });
    On(BN_CLICKED, 1001, [this] { OnSaveAs(); });
}

void DIALOG3::DoDataExchange(DataExchange& dx) {
    ConfigurationPage::DoDataExchange(dx);
    for (const PinRow& row : kPins) CheckDlgButton(row.output, BST_CHECKED);  // images already say output
    DDX_Control(dx, 1003, m_hiddenAsmButton);
}

bool DIALOG3::OnInitDialog() {
    ConfigurationPage::OnInitDialog();
    // The opening text includes port 5 whatever the chip, and the page's language is set to C to
    // match it.
    GeneratedText text(L"//当前为默认初始化程序\r\n//端口不选择默认为输出低电平\r\nvoid IO_Init(){");
    AppendCRoutineBody(text, true);
    SetText(text);
    g_bIo3LangC = 1;
    return true;
}

void DIALOG3::Generate(bool c) {
    // Unlike the opening text, port 5 lines here depend on the chip chosen now.
    const bool port5 = HasPort5(g_nChipIndex);
    GeneratedText text(L"//端口不选择默认为输出低电平");
    if (c) {
        text.Line(L"void IO_Init(){");
        AppendCRoutineBody(text, port5);
    } else {
        text.Line(L"IO_Init:");
        AppendAsmRoutineBody(text, port5);
    }
    SetText(text);
    g_bIo3LangC = c ? 1 : 0;
}

void DIALOG3::OnSaveAs() { SaveByLanguage(g_bIo3LangC, L"IO_Init.c", L"IO_Init.asm"); }

void DIALOG3::AfterPinClick(int pin, PinButton button) {
    // A flagged pull button writes its new state; a pull switched off as the
    // partner of the other keeps its flag. "输出" clears only P53's and P63's.
    const PinLayout& layout = kLayout[pin];
    const PinState& state = g_aIo3PinStates[pin];
    // Only a button with a flag for its direction writes one, copying the pin's new pull state
    // into it.
    if (button == PinButton::kPullUp && layout.upRemark != kNone) g_bIo3RemarkFlags[layout.upRemark] = state.pullUp;
    if (button == PinButton::kPullDown && layout.downRemark != kNone)
        g_bIo3RemarkFlags[layout.downRemark] = state.pullDown;
    // For P53 this clears the shared pull flag, for P63 its pull-up flag; other pins keep their
    // flags when switched to output.
    if (button == PinButton::kOutput && (pin == kP53 || pin == kP63)) g_bIo3RemarkFlags[layout.upRemark] = 0;
}

void DIALOG3::ShowEightPinPackage() {
    for (int p = 0; p < kIo3PinCount; ++p) {
        const PinRow& row = kPins[p];
        // Only the six upper pins are touched: their button state is reset, and their seven
        // controls are unchecked and hidden.
        if (!kLayout[p].upper) continue;
        g_aIo3PinStates[p] = Io3PinState();
        for (int id : {row.output, row.input, row.pullUp, row.pullDown, row.high, kLayout[p].label, kLayout[p].lead}) {
            CheckDlgButton(id, BST_UNCHECKED);
            GetDlgItem(id).ShowWindow(SW_HIDE);
        }
    }
    RaisePinRows();
    // The missing pins become outputs at level low without pulls; the
    // remark flags keep their values.
    g_nIo3P5cr = 0;
    g_nIo3Port5 = 0;
    // The 0x3F masks clear direction and level of P67 and P66. PHDCR |= 0xCF sets bits 7-6 and
    // 3-0, disabling pull-down of P67 and P66 and pull-up of P53-P50. PDCR 0x0F and PHCR 0xC0 then
    // disable their remaining pulls.
    g_nIo3P6cr &= 0x3F;
    g_nIo3Port6 &= 0x3F;
    g_nIo3Phdcr |= 0xCF;
    g_nIo3Pdcr |= 0x0F;
    g_nIo3Phcr |= 0xC0;
}

void DIALOG3::ShowFourteenPinPackage() {
    for (int p = 0; p < kIo3PinCount; ++p) {
        const PinRow& row = kPins[p];
        if (!kLayout[p].upper) continue;
        // The row shows what its images say: never both directions checked.
        const bool input = m_pins.IsInput(p);
        const Io3PinState& state = g_aIo3PinStates[p];
        for (int id : {kLayout[p].label, kLayout[p].lead, row.output, row.input}) GetDlgItem(id).ShowWindow(SW_SHOW);
        CheckDlgButton(row.output, input ? BST_UNCHECKED : BST_CHECKED);
        CheckDlgButton(row.input, input ? BST_CHECKED : BST_UNCHECKED);
        // The level box shows only for outputs and the pull boxes only for inputs; each keeps its
        // stored check mark while hidden.
        GetDlgItem(row.high).ShowWindow(input ? SW_HIDE : SW_SHOW);
        CheckDlgButton(row.high, state.high);
        GetDlgItem(row.pullUp).ShowWindow(input ? SW_SHOW : SW_HIDE);
        CheckDlgButton(row.pullUp, state.pullUp);
        GetDlgItem(row.pullDown).ShowWindow(input ? SW_SHOW : SW_HIDE);
        CheckDlgButton(row.pullDown, state.pullDown);
    }
    LowerPinRows();
}

void DIALOG3::RaisePinRows() {
    // The flag keeps a second raise from moving the rows twice; a value other than 0 or 1 blocks
    // both raising and lowering.
    if (g_bIoRowsLowered != 1) return;
    MovePinRows(-kRowMovePixels);
    g_bIoRowsLowered = 0;
}

void DIALOG3::LowerPinRows() {
    if (g_bIoRowsLowered != 0) return;
    MovePinRows(kRowMovePixels);
    g_bIoRowsLowered = 1;
}

// Moves every control of the six lower pin rows and of the power rows by dy; the upper rows stay
// in place.
void DIALOG3::MovePinRows(int dy) {
    auto move = [this, dy](int id) {
        const Wnd control = GetDlgItem(id);
        // Ids that name no control are skipped.
        if (!control) return;
        // GetWindowRect gives screen coordinates, and MoveWindow places a child in its parent's
        // client area, so the rectangle is converted first.
        Rect rect = control.GetWindowRect();
        ScreenToClient(rect);
        rect.Offset(0, dy);
        control.MoveWindow(rect, true);
    };
    for (int p = 0; p < kIo3PinCount; ++p) {
        const PinRow& row = kPins[p];
        if (kLayout[p].upper) continue;
        for (int id : {row.output, row.input, row.pullUp, row.pullDown, row.high, kLayout[p].label, kLayout[p].lead})
            move(id);
    }
    for (int id : kPowerRowControls) move(id);
}
