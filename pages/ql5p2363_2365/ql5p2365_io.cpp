/*
 * Keeps the twelve port images of P0, P4 and P5 for QL5P2365 and ties each pin's buttons to bits
 * of them through PinRows. For each pin, kRows gives the button ids and the image bit. kRules says
 * which value of a bit means output, high or pull enabled, and g_b2365PinToggle holds the per-pin
 * toggle states. Generation reads the images as they stand.
 */
#include "ql5p2365_io.h"

#include "program_state.h"
#include "register_rows.h"

int g_n2365P0m = 0, g_n2365P4m = 0, g_n2365P5m = 0;
int g_n2365P0 = 0, g_n2365P4 = 0, g_n2365P5 = 0;
int g_n2365P0ur = 0, g_n2365P4ur = 0, g_n2365P5ur = 0;
int g_n2365P0pd = 0, g_n2365P4pd = 0, g_n2365P5pd = 0;
// Has one entry per row of kRows, in the same order.
PinState g_b2365PinToggle[k2365PinCount];
PROGRAM_STATE(g_n2365P0m);
PROGRAM_STATE(g_n2365P4m);
PROGRAM_STATE(g_n2365P5m);
PROGRAM_STATE(g_n2365P0);
PROGRAM_STATE(g_n2365P4);
PROGRAM_STATE(g_n2365P5);
PROGRAM_STATE(g_n2365P0ur);
PROGRAM_STATE(g_n2365P4ur);
PROGRAM_STATE(g_n2365P5ur);
PROGRAM_STATE(g_n2365P0pd);
PROGRAM_STATE(g_n2365P4pd);
PROGRAM_STATE(g_n2365P5pd);
PROGRAM_STATE(g_b2365PinToggle);

namespace {

// 1 output, pulls 1 enabled; "输入" drives the level low and switches the
// pulls off with their buttons, so no pull shows checked while it is off.
constexpr PinRules kRules{.directionInputIsOne = false,
                          .pullEnabledIsOne = true,
                          .inputLevel = PinRules::InputLevel::kClear,
                          .inputPulls = PinRules::InputPulls::kOff};

// Picks the four images of one port and applies the same mask to each, so a pin is one bit in P?M,
// P?, P?UR and P?PD. Any port other than 0 or 4 means P5. Example: Row(1027, ..., 5, 0x08) is P53,
// bit 3 of P5M, P5, P5UR and P5PD. The ids are given per row as output, input, high, up, down and
// need not be consecutive.
PinRow Row(int output, int input, int high, int up, int down, int port, int mask) {
    int* m = port == 0 ? &g_n2365P0m : port == 4 ? &g_n2365P4m : &g_n2365P5m;
    int* d = port == 0 ? &g_n2365P0 : port == 4 ? &g_n2365P4 : &g_n2365P5;
    int* u = port == 0 ? &g_n2365P0ur : port == 4 ? &g_n2365P4ur : &g_n2365P5ur;
    int* p = port == 0 ? &g_n2365P0pd : port == 4 ? &g_n2365P4pd : &g_n2365P5pd;
    return {output, input, high, up, down, kNoButton, {m, mask}, {d, mask}, {u, mask}, {p, mask}, {}};
}

// P03, P02, P04, P53, P54, P01, P05 (left), P44, P43, P42, P41, P40, P00, P06 (right).
const PinRow kRows[k2365PinCount] = {
    Row(1012, 1013, 1014, 1015, 1016, 0, 0x08), Row(1017, 1018, 1019, 1020, 1021, 0, 0x04),
    Row(1022, 1023, 1024, 1025, 1026, 0, 0x10), Row(1027, 1028, 1029, 1030, 1031, 5, 0x08),
    Row(1032, 1033, 1034, 1035, 1036, 5, 0x10), Row(1037, 1038, 1039, 1040, 1041, 0, 0x02),
    Row(1042, 1043, 1044, 1045, 1046, 0, 0x20), Row(1047, 1048, 1049, 1050, 1051, 4, 0x10),
    Row(1052, 1053, 1054, 1055, 1056, 4, 0x08), Row(1057, 1058, 1059, 1060, 1061, 4, 0x04),
    Row(1062, 1063, 1064, 1065, 1066, 4, 0x02), Row(1067, 1068, 1069, 1070, 1074, 4, 0x01),
    Row(1075, 1073, 1152, 1153, 1076, 0, 0x01), Row(1077, 1078, 1154, 1155, 1079, 0, 0x40),
};

}  // namespace

// The initializer is positional, so its order must follow QL5P2365Ports, whose fields
// Current2365ProgramInput also reads by name.
QL5P2365Ports Current2365Ports() {
    return {g_n2365P0m, g_n2365P0, g_n2365P0ur, g_n2365P0pd, g_n2365P4m, g_n2365P4,
            g_n2365P4ur, g_n2365P4pd, g_n2365P5m, g_n2365P5, g_n2365P5ur, g_n2365P5pd};
}

GeneratedText GenerateQL5P2365IoAsm(const QL5P2365Ports& p) {
    const RegisterRow rows[] = {
        {&p.p0m, L"\tMOV\tA,#", L"H\r\n\tMOV\tP0M,A\t//P0输入输出设置"},
        {&p.p0, L"\tMOV\tA,#", L"H\r\n\tMOV\tP0,A\t//P0数据"},
        {&p.p0ur, L"\tMOV\tA,#", L"H\r\n\tMOV\tP0UR,A\t//P0上拉寄存器，1：使能；0：禁止"},
        {&p.p0pd, L"\tMOV\tA,#", L"H\r\n\tMOV\tP0PD,A\t//P0下拉寄存器，1：使能；0：禁止"},
        {&p.p4m, L"\tMOV\tA,#", L"H\r\n\tMOV\tP4M,A\t//P4输入输出设置"},
        {&p.p4, L"\tMOV\tA,#", L"H\r\n\tMOV\tP4,A\t//P4数据"},
        {&p.p4ur, L"\tMOV\tA,#", L"H\r\n\tMOV\tP4UR,A\t//P4上拉寄存器，1：使能；0：禁止"},
        {&p.p4pd, L"\tMOV\tA,#", L"H\r\n\tMOV\tP4PD,A\t//P4下拉寄存器，1：使能；0：禁止"},
        {&p.p5m, L"\tMOV\tA,#", L"H\r\n\tMOV\tP5M,A\t//P5输入输出设置"},
        {&p.p5, L"\tMOV\tA,#", L"H\r\n\tMOV\tP5,A\t//P5数据"},
        {&p.p5ur, L"\tMOV\tA,#", L"H\r\n\tMOV\tP5UR,A\t//P5上拉寄存器，1：使能；0：禁止"},
        {&p.p5pd, L"\tMOV\tA,#", L"H\r\n\tMOV\tP5PD,A\t//P5下拉寄存器，1：使能；0：禁止"},
    };
    // Each row prints its image between the two strings. The rows run P0, P4, P5, and for each
    // port in the order mode, data, pull-up, pull-down.
    return RegisterRoutine(L"//端口不选择默认为输出低电平\r\nIO_Init:", rows);
}

// m_pins is built from the page, the pin table, the toggle states and the rules. Bind then gives
// it a way to register a click handler for each of its button ids through On.
QL5P2365IO::QL5P2365IO() : ConfigurationPage(170, 1011), m_pins(*this, kRows, g_b2365PinToggle, kRules) {
    m_pins.Bind([this](int id, std::function<void()> handler) { On(BN_CLICKED, id, std::move(handler)); });
    On(BN_CLICKED, 1000, [this] { OnGenerateAsm(); });
    On(BN_CLICKED, 1001, [this] { OnSaveAs(); });
}

bool QL5P2365IO::OnInitDialog() {
    ConfigurationPage::OnInitDialog();
    m_pins.StartAsOutputs();
    return true;
}

void QL5P2365IO::OnGenerateAsm() { SetText(GenerateQL5P2365IoAsm(Current2365Ports())); }

void QL5P2365IO::OnSaveAs() { SaveText(L"QL5P2365IO_Init.asm"); }
