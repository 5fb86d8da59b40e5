/*
 * Holds the ADC page's ADPS and ADCVS images and turns them into an ADC_Init routine in C or
 * assembler. A channel button presets both images. The reference and clock combos are folded into
 * ADCVS on every generation. The generated text and its language flag are what Save As passes on.
 * The images are program state, which is how the complete-program page prints the same values.
 */
#include "first_series_adc.h"

#include "combo_lists.h"
#include "first_series_tcc.h"
#include "program_state.h"
#include "shared_state.h"

int g_nAdcAdps = 0xFF;
int g_nAdcAdcvs = 0xFF;
std::uint8_t g_bAdcLangC = 0;
PROGRAM_STATE(g_nAdcAdps);
PROGRAM_STATE(g_nAdcAdcvs);
PROGRAM_STATE(g_bAdcLangC);

namespace {
enum : int {
    kVdd = 1012, kAd0 = 1013, kAd1 = 1014, kAd2 = 1015, kAd3 = 1016, kClockCombo = 1086, kDividerCombo = 1087,
    kReferenceCombo = 1088, kAdcClockCombo = 1151, kTextEdit = 1011,
};
const wchar_t* const kHead = L"//请输入和计算值，否则程序为默认值";
}  // namespace

// The first step keeps bits 7-3 and puts the reference index in bits 2-0. The second keeps bits
// 5-0 and puts the clock index in bits 7-6. For 0xC7 with reference 2 and clock 1: 0xC0|2 gives
// 0xC2, then 0x02|0x40 gives 0x42. Because both fields are replaced, the all-ones clock and
// reference bits of a channel preset never survive a fold.
int FoldAdcCombos(int adcvs, int referenceIndex, int clockIndex) {
    adcvs = (adcvs & 0xF8) | (referenceIndex >= 1 && referenceIndex <= 4 ? referenceIndex : 0);
    adcvs = (adcvs & 0x3F) | (clockIndex >= 1 && clockIndex <= 3 ? clockIndex << 6 : 0);
    return adcvs;
}

GeneratedText AdcCText(int adps, int adcvs) {
    GeneratedText text(std::wstring(kHead) + L"\r\nvoid ADC_Init(){");
    // ADPS 0xFF, the value before any channel is chosen, writes ADCON off; any other ADPS enables
    // the converter.
    text.Line(L"\tIOCP_W(ADPS,0x", Hex2(adps), L");")
        .Line(L"\tIOCP_W(ADCVS,0x", Hex2(adcvs), L");")
        .Line(L"\tIOCP_W(WDTCR,0x00);")
        .Line(adps == 0xFF ? L"\tADCON=0x00;\t//ADC关闭\r\n}" : L"\tADCON=0x40;\t//ADC使能\r\n}");
    return text;
}

GeneratedText AdcAsmText(int adps, int adcvs) {
    GeneratedText text(std::wstring(kHead) + L"\r\nADC_Init:");
    // ADCON is cleared before ADPS and ADCVS are written. The last line clears or sets ADPD by the
    // same 0xFF test.
    text.Line(L"\tMOV A,@0x00\r\n\tMOV ADCON,A")
        .Line(L"\tMOV A,@0x", Hex2(adps), L"\r\n\tMOV ADPS,A")
        .Line(L"\tMOV A,@0x", Hex2(adcvs), L"\r\n\tMOV ADCVS,A")
        .Line(adps == 0xFF ? L"\tbtc VFOE\t//(控制位用于启用Vref Out)\r\n\tbtc ADPD\t//关闭adc\r\n"
                           : L"\tbtc VFOE\t//(控制位用于启用Vref Out)\r\n\tbts ADPD\t//使能adc\r\n");
    return text;
}

DIALOG1::DIALOG1() : ConfigurationPage(129, kTextEdit) {
    On(BN_CLICKED, kVdd, [this] { OnChannelVdd(); });
    On(BN_CLICKED, kAd0, [this] { OnChannelAd0(); });
    On(BN_CLICKED, kAd1, [this] { OnChannelAd1(); });
    On(BN_CLICKED, kAd2, [this] { OnChannelAd2(); });
    On(BN_CLICKED, kAd3, [this] { OnChannelAd3(); });
    On(BN_CLICKED, 1000, [this] { OnGenerateC(); });
    On(BN_CLICKED, 1003, [this] { OnGenerateAsm(); });
    On(BN_CLICKED, 1001, [this] { OnSaveAs(); });
}

void DIALOG1::DoDataExchange(DataExchange& dx) {
    ConfigurationPage::DoDataExchange(dx);
    DDX_Control(dx, kClockCombo, m_clockCombo);
    DDX_Control(dx, kDividerCombo, m_dividerCombo);
    DDX_Control(dx, kReferenceCombo, m_referenceCombo);
    DDX_Control(dx, kAdcClockCombo, m_adcClockCombo);
    DDX_Control(dx, kTextEdit, m_textEdit);
}

bool DIALOG1::OnInitDialog() {
    ConfigurationPage::OnInitDialog();
    // The clock and divider only show the TCC page's lists; nothing reads them.
    FillFirstSeriesClockCombos(m_clockCombo, m_dividerCombo);
    m_clockCombo.SetCurSel(g_nTccClockIndex);
    m_dividerCombo.SetCurSel(g_nTccDividerIndex);
    FillCombo(m_referenceCombo, kAdReferenceCaptions, 0);
    FillCombo(m_adcClockCombo, kAdClockCaptions, 0);
    return true;
}

void DIALOG1::OnChannel(int buttonId, int adcvs, int adps) {
    // Acts only when the click leaves the button checked; otherwise both images keep their
    // previous values.
    if (IsDlgButtonChecked(buttonId) != BST_CHECKED) return;
    g_nAdcAdcvs = adcvs;
    g_nAdcAdps = adps;
}

// Each preset puts the channel in ADCVS bits 5-3 (Vdd 100, AD0 000 up to AD3 011), with clock and
// reference bits all ones until the next fold. ADPS becomes 0x00 for Vdd, or bit 4, 5, 6 or 7 for
// AD0 to AD3.
void DIALOG1::OnChannelVdd() { OnChannel(kVdd, 0xE7, 0x00); }
void DIALOG1::OnChannelAd0() { OnChannel(kAd0, 0xC7, 0x10); }
void DIALOG1::OnChannelAd1() { OnChannel(kAd1, 0xCF, 0x20); }
void DIALOG1::OnChannelAd2() { OnChannel(kAd2, 0xD7, 0x40); }
void DIALOG1::OnChannelAd3() { OnChannel(kAd3, 0xDF, 0x80); }

void DIALOG1::FoldCombos() {
    g_nAdcAdcvs = FoldAdcCombos(g_nAdcAdcvs, m_referenceCombo.GetCurSel(), m_adcClockCombo.GetCurSel());
}

void DIALOG1::Generate(bool c) {
    // The fold writes back into g_nAdcAdcvs, so other pages see the combos as of the last
    // generation here; folding the same selections twice gives the same value.
    FoldCombos();
    SetText(c ? AdcCText(g_nAdcAdps, g_nAdcAdcvs) : AdcAsmText(g_nAdcAdps, g_nAdcAdcvs));
    // Stored after the text, so Save As passes SaveByLanguage the language of the text now shown
    // together with both file names.
    g_bAdcLangC = c ? 1 : 0;
}

void DIALOG1::OnSaveAs() { SaveByLanguage(g_bAdcLangC, L"ADC_Init.c", L"ADC_Init.asm"); }
