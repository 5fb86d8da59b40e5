/*
 * Runs the QL5P2157 IO page. A table of pin rows ties each pin's buttons to bits of twelve
 * register images; m_pins, built on that table and on g_aIo2PinStates, binds the buttons and keeps
 * a state per pin. Only the port-6 rows carry a sixth button id and a P6ODCR bit. One register can
 * hold bits of two columns for the same pin: PHDCR0 takes 0x01 and 0x10 for one port-7 pin, and
 * 0x02 and 0x20 for the other. Generation copies the images into an Io2Images and prints IO_Init
 * through the line builders the complete programs share.
 */
#include "ql5p2157_io.h"

#include "program_state.h"
#include "shared_state.h"

int g_nIo2Port5 = 0, g_nIo2Port6 = 0, g_nIo2Port7 = 0;
int g_nIo2P5cr = 0, g_nIo2P6cr = 0, g_nIo2P7cr = 0;
int g_nIo2P6odcr = 0;
// The drive and pull images start at 0xFF; the ports, control registers and P6ODCR start at 0,
// matching the Io2Images defaults.
int g_nIo2Phdcr0 = 0xFF, g_nIo2Phdcr1 = 0xFF, g_nIo2Phdcr2 = 0xFF, g_nIo2Pdcr = 0xFF, g_nIo2P6phcr = 0xFF;
std::uint8_t g_bIo2LangC = 0;
// One state per kPins row, kept as program state alongside the register images.
PinState g_aIo2PinStates[kIo2PinCount];
PROGRAM_STATE(g_nIo2Port5);
PROGRAM_STATE(g_nIo2Port6);
PROGRAM_STATE(g_nIo2Port7);
PROGRAM_STATE(g_nIo2P5cr);
PROGRAM_STATE(g_nIo2P6cr);
PROGRAM_STATE(g_nIo2P7cr);
PROGRAM_STATE(g_nIo2P6odcr);
PROGRAM_STATE(g_nIo2Phdcr0);
PROGRAM_STATE(g_nIo2Phdcr1);
PROGRAM_STATE(g_nIo2Phdcr2);
PROGRAM_STATE(g_nIo2Pdcr);
PROGRAM_STATE(g_nIo2P6phcr);
PROGRAM_STATE(g_bIo2LangC);
PROGRAM_STATE(g_aIo2PinStates);

namespace {

// Indexed by Io2Pin.
const PinRow kPins[kIo2PinCount] = {
    {1012, 1013, 1014, 1015, 1016, kNoButton, {&g_nIo2P7cr, 0x01}, {&g_nIo2Port7, 0x01}, {&g_nIo2Phdcr0, 0x01}, {&g_nIo2Phdcr0, 0x10}, {}},
    {1017, 1018, 1019, 1020, 1021, kNoButton, {&g_nIo2P5cr, 0x04}, {&g_nIo2Port5, 0x04}, {&g_nIo2Phdcr1, 0x04}, {&g_nIo2Pdcr, 0x04}, {}},
    {1022, 1023, 1024, 1025, 1026, kNoButton, {&g_nIo2P5cr, 0x08}, {&g_nIo2Port5, 0x08}, {&g_nIo2Phdcr1, 0x08}, {&g_nIo2Pdcr, 0x08}, {}},
    {1027, 1028, 1029, 1030, 1031, kNoButton, {&g_nIo2P5cr, 0x10}, {&g_nIo2Port5, 0x10}, {&g_nIo2Phdcr2, 0x01}, {&g_nIo2Phdcr2, 0x10}, {}},
    {1032, 1033, 1034, 1035, kNoButton, kNoButton, {&g_nIo2P5cr, 0x80}, {&g_nIo2Port5, 0x80}, {&g_nIo2Phdcr2, 0x08}, {}, {}},
    {1036, 1037, 1038, 1039, 1040, 1164, {&g_nIo2P6cr, 0x01}, {&g_nIo2Port6, 0x01}, {&g_nIo2P6phcr, 0x01}, {&g_nIo2Pdcr, 0x10}, {&g_nIo2P6odcr, 0x01}},
    {1041, 1042, 1043, 1044, 1045, 1165, {&g_nIo2P6cr, 0x02}, {&g_nIo2Port6, 0x02}, {&g_nIo2P6phcr, 0x02}, {&g_nIo2Pdcr, 0x20}, {&g_nIo2P6odcr, 0x02}},
    {1046, 1047, 1048, 1049, 1050, 1166, {&g_nIo2P6cr, 0x04}, {&g_nIo2Port6, 0x04}, {&g_nIo2P6phcr, 0x04}, {&g_nIo2Pdcr, 0x40}, {&g_nIo2P6odcr, 0x04}},
    {1051, 1052, 1053, 1054, 1055, 1167, {&g_nIo2P6cr, 0x08}, {&g_nIo2Port6, 0x08}, {&g_nIo2P6phcr, 0x08}, {&g_nIo2Pdcr, 0x80}, {&g_nIo2P6odcr, 0x08}},
    {1056, 1057, 1058, 1059, 1060, kNoButton, {&g_nIo2P7cr, 0x02}, {&g_nIo2Port7, 0x02}, {&g_nIo2Phdcr0, 0x02}, {&g_nIo2Phdcr0, 0x20}, {}},
    {1061, 1062, 1063, 1064, 1065, kNoButton, {&g_nIo2P5cr, 0x02}, {&g_nIo2Port5, 0x02}, {&g_nIo2Phdcr1, 0x02}, {&g_nIo2Pdcr, 0x02}, {}},
    {1066, 1067, 1068, 1069, 1070, kNoButton, {&g_nIo2P5cr, 0x01}, {&g_nIo2Port5, 0x01}, {&g_nIo2Phdcr1, 0x01}, {&g_nIo2Pdcr, 0x01}, {}},
    {1074, 1075, 1073, 1152, 1153, kNoButton, {&g_nIo2P5cr, 0x40}, {&g_nIo2Port5, 0x40}, {&g_nIo2Phdcr2, 0x04}, {&g_nIo2Phdcr2, 0x40}, {}},
    {1076, 1077, 1078, 1154, 1155, kNoButton, {&g_nIo2P5cr, 0x20}, {&g_nIo2Port5, 0x20}, {&g_nIo2Phdcr2, 0x02}, {&g_nIo2Phdcr2, 0x20}, {}},
    {1079, 1080, 1081, 1156, 1157, 1171, {&g_nIo2P6cr, 0x80}, {&g_nIo2Port6, 0x80}, {&g_nIo2P6phcr, 0x80}, {&g_nIo2Phdcr1, 0x80}, {&g_nIo2P6odcr, 0x80}},
    {1082, 1083, 1084, 1158, 1159, 1170, {&g_nIo2P6cr, 0x40}, {&g_nIo2Port6, 0x40}, {&g_nIo2P6phcr, 0x40}, {&g_nIo2Phdcr1, 0x40}, {&g_nIo2P6odcr, 0x40}},
    {1085, 1086, 1087, 1160, 1161, 1169, {&g_nIo2P6cr, 0x20}, {&g_nIo2Port6, 0x20}, {&g_nIo2P6phcr, 0x20}, {&g_nIo2Phdcr1, 0x20}, {&g_nIo2P6odcr, 0x20}},
    {1088, 1089, 1090, 1162, 1163, 1168, {&g_nIo2P6cr, 0x10}, {&g_nIo2Port6, 0x10}, {&g_nIo2P6phcr, 0x10}, {&g_nIo2Phdcr1, 0x10}, {&g_nIo2P6odcr, 0x10}},
};

const wchar_t* const kHead = L"//端口不选择默认为输出低电平";

}  // namespace

Io2Images CurrentIo2Images() {
    // The list is positional and must follow the Io2Images field order, with P6ODCR last after
    // P6PHCR. Otherwise registers would be silently swapped.
    return {g_nIo2Port5, g_nIo2Port6, g_nIo2Port7, g_nIo2P5cr, g_nIo2P6cr, g_nIo2P7cr,
            g_nIo2Phdcr0, g_nIo2Phdcr1, g_nIo2Phdcr2, g_nIo2Pdcr, g_nIo2P6phcr, g_nIo2P6odcr};
}

GeneratedText Io2CText(const Io2Images& io) {
    GeneratedText text(std::wstring(kHead) + L"\r\nvoid IO_Init(){");
    AppendIo2CLines(text, io);
    // The head opens "void IO_Init(){", and this brace closes it after the register lines.
    text.Line(L"}");
    return text;
}

GeneratedText Io2AsmText(const Io2Images& io) {
    GeneratedText text(std::wstring(kHead) + L"\r\nIO_Init:");
    AppendIo2AsmLines(text, io);
    text.Line();
    return text;
}

// Input clears the level (and, on port 6, open drain); output switches the pulls off.
DIALOG2::DIALOG2()
    : ConfigurationPage(130, 1011),
      m_pins(*this, kPins, g_aIo2PinStates, {.inputLevel = PinRules::InputLevel::kClear}) {
    // Bind hands each pin button id and its handler to On, so pin clicks go through the same
    // BN_CLICKED routing as the generate and save buttons.
    m_pins.Bind([this](int id, std::function<void()> handler) { On(BN_CLICKED, id, std::move(handler)); });
    On(BN_CLICKED, 1000, [this] { OnGenerateC(); });
    On(BN_CLICKED, 1001, [this] { OnGenerateAsm(); });
    On(BN_CLICKED, 1003, [this] { OnSaveAs(); });
}

void DIALOG2::DoDataExchange(DataExchange& dx) {
    ConfigurationPage::DoDataExchange(dx);
    // 1011 is the same text edit id given to ConfigurationPage in the constructor.
    DDX_Control(dx, 1011, m_textEdit);
}

bool DIALOG2::OnInitDialog() {
    ConfigurationPage::OnInitDialog();
    // Only the pins are set up here. Unlike the TCC and PWM pages, no text is shown until a
    // generator runs.
    m_pins.StartAsOutputs();
    return true;
}

void DIALOG2::Generate(bool c) {
    // The twelve globals are copied into the same struct the complete programs take, so this page
    // and those programs print the register lines from like inputs.
    const Io2Images images = CurrentIo2Images();
    SetText(c ? Io2CText(images) : Io2AsmText(images));
    // Records the language just generated, so OnSaveAs picks the .c or .asm name to match.
    g_bIo2LangC = c ? 1 : 0;
}

void DIALOG2::OnSaveAs() { SaveByLanguage(g_bIo2LangC, L"QL5P2157IO_Init.c", L"QL5P2157IO_Init.asm"); }

