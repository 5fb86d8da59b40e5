/*
 * Keeps the QL5P2365 converter register images, updates them from the page's radios and combos,
 * and prints AD_Init from a snapshot of them. The click handlers call the Select functions, which
 * change the globals at once. Generation reads the globals only when its button is pressed.
 */
#include "ql5p2365_ad.h"

#include "combo_lists.h"
#include "program_state.h"
#include "register_rows.h"

int g_n2365Adm = 0;
int g_n2365Adr = 0;
int g_n2365Vrefh = 0;
int g_n2365P4con = 0;
PROGRAM_STATE(g_n2365Adm);
PROGRAM_STATE(g_n2365Adr);
PROGRAM_STATE(g_n2365Vrefh);
PROGRAM_STATE(g_n2365P4con);

namespace {
constexpr int kVddChannel = 5;
}

QL5P2365AdImages Current2365AdImages() { return {g_n2365Adm, g_n2365Adr, g_n2365Vrefh, g_n2365P4con}; }

void Select2365AdChannel(int channel) {
    // VDD sets only bits 7-5 of P4CON. ADCn keeps those bits, replaces the rest with bit n and
    // makes ADM 0x10 + n. For example, channel 3 from 0xE0 gives P4CON 0xE8 and ADM 0x13. Values
    // outside 0-5 change nothing.
    if (channel == kVddChannel) {
        g_n2365P4con = 0xE0;
        g_n2365Adm = 0x15;
        return;
    }
    if (channel < 0 || channel > 4) return;
    g_n2365P4con = (g_n2365P4con & 0xE0) | (1 << channel);
    g_n2365Adm = 0x10 + channel;
}

void Select2365AdReference(int selection) {
    if (selection >= 0 && selection <= 3) g_n2365Vrefh = selection;
}

void Select2365AdClock(int selection) {
    static const int kClockBits[] = {0x00, 0x10, 0x40, 0x50};
    // The combo order maps to bits 7-4, so selection 2 "Fcpu" puts 0x40 in the high nibble. The
    // low nibble stays, and -1 (no selection) leaves the image as it is.
    if (selection >= 0 && selection <= 3) g_n2365Adr = (g_n2365Adr & 0x0F) | kClockBits[selection];
}

GeneratedText GenerateQL5P2365AdAsm(const QL5P2365AdImages& images) {
    const RegisterRow rows[] = {
        {&images.adm, L"\tMOV\tA,#", L"H\r\n\tMOV\tADM,A\t//设置AD通道口"},
        {&images.adr, L"\tMOV\tA,#", L"H\r\n\tMOV\tADR,A\t//设置ADC时钟"},
        {&images.vrefh, L"\tMOV\tA,#", L"H\r\n\tMOV\tVREFH,A\t//设置ADC内部参考电压"},
        {&images.p4con, L"\tMOV\tA,#", L"H\r\n\tMOV\tP4CON,A\t//设置AD模拟输入口"},
    };
    return RegisterRoutine(L"AD_Init:", rows, L"\r\n\tbset\tFADENB\t//使能ADC模块");
}

QL5P2365AD::QL5P2365AD() : ConfigurationPage(178, 1011) {
    On(BN_CLICKED, 1012, [] { Select2365AdChannel(kVddChannel); });
    for (int channel = 0; channel < 5; ++channel)
        On(BN_CLICKED, 1013 + channel, [channel] { Select2365AdChannel(channel); });
    On(CBN_SELCHANGE, 1086, [this] { Select2365AdReference(m_vrefCombo.GetCurSel()); });
    On(CBN_SELCHANGE, 1087, [this] { Select2365AdClock(m_clockCombo.GetCurSel()); });
    On(BN_CLICKED, 1000, [this] { OnGenerateAsm(); });
    On(BN_CLICKED, 1001, [this] { OnSaveAs(); });
}

void QL5P2365AD::DoDataExchange(DataExchange& dx) {
    ConfigurationPage::DoDataExchange(dx);
    DDX_Control(dx, 1086, m_vrefCombo);
    DDX_Control(dx, 1087, m_clockCombo);
}

bool QL5P2365AD::OnInitDialog() {
    ConfigurationPage::OnInitDialog();
    // "VDD" shows checked, so the images hold the VDD channel from the start.
    CheckDlgButton(1012, BST_CHECKED);
    // This must run before any channel click so that bits 7-5 of P4CON are set, because an ADCn
    // selection only keeps them. The zero starting images already match index 0 of both combos.
    Select2365AdChannel(kVddChannel);
    FillCombo(m_vrefCombo, {L"2.0V", L"3.0V", L"4.0V", L"VDD"}, 0);
    FillCombo(m_clockCombo, {L"Fcpu/16", L"Fcpu/8", L"Fcpu", L"Fcpu/2"}, 0);
    return true;
}

void QL5P2365AD::OnGenerateAsm() { SetText(GenerateQL5P2365AdAsm(Current2365AdImages())); }

void QL5P2365AD::OnSaveAs() { SaveText(L"QL5P2365AD_Init.asm"); }
