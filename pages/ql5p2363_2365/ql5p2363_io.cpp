/*
 * Keeps the port 5 and port 6 register images behind the fourteen pin rows and turns them into an
 * IO_init routine in C or assembler. A PinRows object is given the row table, the per-pin toggle
 * states and the rules; it owns the pin controls, and each row binds them to one bit of four
 * images. Generate snapshots the images, formats them and records the language, which OnSaveAs
 * then uses to choose between the .c and .asm file names.
 */
#include "ql5p2363_io.h"

#include "program_state.h"
#include "register_rows.h"
#include "shared_state.h"

int g_n2363Port5 = 0, g_n2363P5con = 0, g_n2363P5ph = 0, g_n2363P5pd = 0;
int g_n2363Port6 = 0, g_n2363P6con = 0, g_n2363P6ph = 0, g_n2363P6pd = 0;
PinState g_b2363PinToggle[k2363PinCount];
std::uint8_t g_b2363IoLangC = 0;
PROGRAM_STATE(g_n2363Port5);
PROGRAM_STATE(g_n2363P5con);
PROGRAM_STATE(g_n2363P5ph);
PROGRAM_STATE(g_n2363P5pd);
PROGRAM_STATE(g_n2363Port6);
PROGRAM_STATE(g_n2363P6con);
PROGRAM_STATE(g_n2363P6ph);
PROGRAM_STATE(g_n2363P6pd);
PROGRAM_STATE(g_b2363PinToggle);
PROGRAM_STATE(g_b2363IoLangC);

namespace {

// Direction 1 input, pulls 0 enabled. "输入" keeps the level, so "高" keeps
// showing it, and switches both pulls off, buttons included.
constexpr PinRules kRules{.directionInputIsOne = true,
                          .pullEnabledIsOne = false,
                          .inputLevel = PinRules::InputLevel::kKeep,
                          .inputPulls = PinRules::InputPulls::kOff};

// Binds one pin's five control ids to the same bit of four images: direction (PxCON), level
// (PORTx), pull-up (PxPH) and pull-down (PxPD). Any port other than 5 selects the port 6 images.
// Example: Row(1057, ..., 5, 0) uses mask 1 << 0 = 0x01 in P5CON, PORT5, P5PH and P5PD.
PinRow Row(int output, int input, int high, int up, int down, int port, int bit) {
    const bool five = port == 5;
    const int mask = 1 << bit;
    return {output, input, high, up, down, kNoButton, {five ? &g_n2363P5con : &g_n2363P6con, mask},
            {five ? &g_n2363Port5 : &g_n2363Port6, mask}, {five ? &g_n2363P5ph : &g_n2363P6ph, mask},
            {five ? &g_n2363P5pd : &g_n2363P6pd, mask}, {}};
}

// P65, P64, P63, P62, P61, P60, P55 (left), P66, P67, P50, P51, P52, P53, P54 (right).
const PinRow kRows[k2363PinCount] = {
    Row(1012, 1013, 1014, 1015, 1016, 6, 5), Row(1017, 1018, 1019, 1020, 1021, 6, 4),
    Row(1022, 1023, 1024, 1025, 1026, 6, 3), Row(1027, 1028, 1029, 1030, 1031, 6, 2),
    Row(1032, 1033, 1034, 1035, 1036, 6, 1), Row(1037, 1038, 1039, 1040, 1041, 6, 0),
    Row(1042, 1043, 1044, 1045, 1046, 5, 5), Row(1047, 1048, 1049, 1050, 1051, 6, 6),
    Row(1052, 1053, 1054, 1055, 1056, 6, 7), Row(1057, 1058, 1059, 1060, 1061, 5, 0),
    Row(1062, 1063, 1064, 1065, 1066, 5, 1), Row(1067, 1068, 1069, 1070, 1074, 5, 2),
    Row(1075, 1073, 1152, 1153, 1076, 5, 3), Row(1077, 1078, 1154, 1155, 1079, 5, 4),
};

}  // namespace

// Copies the eight images in QL5P2363Ports member order, which the positional braces require.
QL5P2363Ports Current2363Ports() {
    return {g_n2363Port5, g_n2363P5con, g_n2363P5ph, g_n2363P5pd,
            g_n2363Port6, g_n2363P6con, g_n2363P6ph, g_n2363P6pd};
}

GeneratedText GenerateQL5P2363IoC(const QL5P2363Ports& p) {
    // Port 6's first row starts with a CRLF, which leaves a blank line between the port 5 and port
    // 6 groups. The assembler version has no such break.
    const RegisterRow rows[] = {
        {&p.port5, L"\tPORT5 = 0x", L";"}, {&p.p5con, L"\tP5CON = 0x", L";"},
        {&p.p5ph, L"\tP5PH = 0x", L";"},   {&p.p5pd, L"\tP5PD = 0x", L";"},
        {&p.port6, L"\r\n\tPORT6 = 0x", L";"}, {&p.p6con, L"\tP6CON = 0x", L";"},
        {&p.p6ph, L"\tP6PH = 0x", L";"},   {&p.p6pd, L"\tP6PD = 0x", L";"},
    };
    return RegisterRoutine(L"//端口不选择默认输出低电平\r\nIO_init(void){", rows, L"\r\n}\r\n");
}

GeneratedText GenerateQL5P2363IoAsm(const QL5P2363Ports& p) {
    const RegisterRow rows[] = {
        {&p.port5, L"\tMOV\tA,@0x", L"\r\n\tMOV\tPORT5,A"}, {&p.p5con, L"\tMOV\tA,@0x", L"\r\n\tMOV\tP5CON,A"},
        {&p.p5ph, L"\tMOV\tA,@0x", L"\r\n\tMOV\tP5PH,A"},   {&p.p5pd, L"\tMOV\tA,@0x", L"\r\n\tMOV\tP5PD,A"},
        {&p.port6, L"\tMOV\tA,@0x", L"\r\n\tMOV\tPORT6,A"}, {&p.p6con, L"\tMOV\tA,@0x", L"\r\n\tMOV\tP6CON,A"},
        {&p.p6ph, L"\tMOV\tA,@0x", L"\r\n\tMOV\tP6PH,A"},   {&p.p6pd, L"\tMOV\tA,@0x", L"\r\n\tMOV\tP6PD,A"},
    };
    return RegisterRoutine(L"//端口不选择默认输出低电平\r\nIO_init:", rows, L"\r\n");
}

// Bind gives PinRows a way to register a click handler for each control id it owns. The page's own
// buttons 1000, 1001 and 1003 are C, assembler and Save As.
QL5P2363IO::QL5P2363IO() : ConfigurationPage(173, 1011), m_pins(*this, kRows, g_b2363PinToggle, kRules) {
    m_pins.Bind([this](int id, std::function<void()> handler) { On(BN_CLICKED, id, std::move(handler)); });
    On(BN_CLICKED, 1000, [this] { OnGenerateC(); });
    On(BN_CLICKED, 1001, [this] { OnGenerateAsm(); });
    On(BN_CLICKED, 1003, [this] { OnSaveAs(); });
}

bool QL5P2363IO::OnInitDialog() {
    // The base initialization runs before the pins are put in their starting state as outputs.
    ConfigurationPage::OnInitDialog();
    m_pins.StartAsOutputs();
    return true;
}

void QL5P2363IO::Generate(bool c) {
    const QL5P2363Ports ports = Current2363Ports();
    // The routine is rebuilt from the current images on each click, so the shown text matches the
    // pins at that moment.
    SetText(c ? GenerateQL5P2363IoC(ports) : GenerateQL5P2363IoAsm(ports));
    g_b2363IoLangC = c ? 1 : 0;
}

// The language flag chooses between the two file names. It is 0 until the page first generates.
void QL5P2363IO::OnSaveAs() { SaveByLanguage(g_b2363IoLangC, L"QL5P2363IO_Init.c", L"QL5P2363IO_Init.asm"); }
