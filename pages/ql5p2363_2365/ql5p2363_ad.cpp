/*
 * Holds the QL5P2363 AD register images and updates them from the channel buttons and the
 * reference and clock combos. It writes an AD_Init routine in C or assembler that ends with a
 * fixed ADCON1 value. Each selector rewrites only its own bits, so they can be used in any order.
 * Generate records the language for OnSaveAs.
 */
#include "ql5p2363_ad.h"

#include "combo_lists.h"
#include "program_state.h"
#include "register_rows.h"
#include "shared_state.h"

int g_n2363P5ade = 0;
int g_n2363P6ade = 0;
int g_n2363Adis = 0;
int g_n2363Adcon0 = 0;
std::uint8_t g_b2363AdLangC = 0;
PROGRAM_STATE(g_n2363P5ade);
PROGRAM_STATE(g_n2363P6ade);
PROGRAM_STATE(g_n2363Adis);
PROGRAM_STATE(g_n2363Adcon0);
PROGRAM_STATE(g_b2363AdLangC);

QL5P2363AdImages Current2363AdImages() { return {g_n2363P5ade, g_n2363P6ade, g_n2363Adis, g_n2363Adcon0}; }

void Select2363AdChannel(int channel) {
    // Channels 0-5 set one bit of P5ADE, channels 6-13 set one bit of P6ADE, and channel 14 sets
    // neither; ADIS takes the channel in bits 7-4. For example, channel 7 gives P5ADE 0, P6ADE
    // 0x02 and ADIS 0x70.
    if (channel < 0 || channel > 14) return;
    g_n2363P5ade = channel <= 5 ? 1 << channel : 0;
    g_n2363P6ade = channel >= 6 && channel <= 13 ? 1 << (channel - 6) : 0;
    g_n2363Adis = channel << 4;
}

void Select2363AdReference(int selection) {
    // The reference replaces bits 3-0 and keeps bits 7-4. A selection of -1, which GetCurSel
    // returns when nothing is selected, or any value above 4 changes nothing.
    if (selection >= 0 && selection <= 4) g_n2363Adcon0 = (g_n2363Adcon0 & 0xF0) | selection;
}

void Select2363AdClock(int selection) {
    // The clock goes into bits 7-6 while bits 3-0 are kept; for example, selection 2 sets 0x80.
    // The 0x0F mask also clears bits 5-4.
    if (selection >= 0 && selection <= 3) g_n2363Adcon0 = (g_n2363Adcon0 & 0x0F) | (selection << 6);
}

GeneratedText GenerateQL5P2363AdC(const QL5P2363AdImages& images) {
    const RegisterRow rows[] = {
        {&images.p5ade, L"\tP5ADE = 0x", L";\t//P5AD通道设置"},
        {&images.p6ade, L"\tP6ADE = 0x", L";\t//P6AD通道设置"},
        {&images.adis, L"\tADIS = 0x", L";\t//通道设置"},
        {&images.adcon0, L"\tADCON0 = 0x", L";\t//AD参数设置"},
    };
    return RegisterRoutine(L"void AD_Init(){", rows, L"\r\n\tADCON1 = 0x40;\t//AD参数设置\r\n}");
}

GeneratedText GenerateQL5P2363AdAsm(const QL5P2363AdImages& images) {
    const RegisterRow rows[] = {
        {&images.p5ade, L"\tMOV\tA,@0x", L"\r\n\tMOV\tP5ADE,A\t\t//P5AD通道设置"},
        {&images.p6ade, L"\tMOV\tA,@0x", L"\r\n\tMOV\tP6ADE,A\t\t//P6AD通道设置"},
        {&images.adis, L"\tMOV\tA,@0x", L"\r\n\tMOV\tADIS,A\t\t//通道设置"},
        {&images.adcon0, L"\tMOV\tA,@0x", L"\r\n\tMOV\tADCON0,A\t//AD参数设置"},
    };
    return RegisterRoutine(L"AD_Init:", rows, L"\r\n\tMOV\tA,@0x40\r\n\tMOV\tADCON1,A\t//AD参数设置");
}

QL5P2363AD::QL5P2363AD() : ConfigurationPage(183, 1011) {
    // Buttons 1012 to 1026 map to channels 0 to 14 by their offset from 1012.
    for (int channel = 0; channel <= 14; ++channel)
        On(BN_CLICKED, 1012 + channel, [channel] { Select2363AdChannel(channel); });
    On(CBN_SELCHANGE, 1086, [this] { Select2363AdReference(m_vrefCombo.GetCurSel()); });
    On(CBN_SELCHANGE, 1087, [this] { Select2363AdClock(m_clockCombo.GetCurSel()); });
    On(BN_CLICKED, 1000, [this] { OnGenerateC(); });
    On(BN_CLICKED, 1001, [this] { OnGenerateAsm(); });
    On(BN_CLICKED, 1003, [this] { OnSaveAs(); });
}

void QL5P2363AD::DoDataExchange(DataExchange& dx) {
    ConfigurationPage::DoDataExchange(dx);
    DDX_Control(dx, 1086, m_vrefCombo);
    DDX_Control(dx, 1087, m_clockCombo);
}

bool QL5P2363AD::OnInitDialog() {
    ConfigurationPage::OnInitDialog();
    FillCombo(m_vrefCombo, kAdReferenceCaptions, 0);
    FillCombo(m_clockCombo, kAdClockCaptions, 0);
    return true;
}

void QL5P2363AD::Generate(bool c) {
    const QL5P2363AdImages images = Current2363AdImages();
    SetText(c ? GenerateQL5P2363AdC(images) : GenerateQL5P2363AdAsm(images));
    g_b2363AdLangC = c ? 1 : 0;
}

void QL5P2363AD::OnSaveAs() { SaveByLanguage(g_b2363AdLangC, L"QL5P2363AD_Init.c", L"QL5P2363AD_Init.asm"); }
