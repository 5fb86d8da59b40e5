/*
 * Runs the first-series TCC page. A time in microseconds, at the selected clock and divider,
 * becomes a prescaler and a reload value, and a TCC_Init routine in C or assembler is printed from
 * the shared prescale and value hex texts. The page keeps its own clock, divider and prescale-code
 * globals, apart from the shared calculator indexes its combos start from. Only an in-range
 * calculation updates the stored code and texts. Generation rebuilds the prescale text from the
 * stored code and never recalculates.
 */
#include "first_series_tcc.h"

#include "calculator.h"
#include "combo_lists.h"
#include "program_state.h"
#include "shared_state.h"
#include "text.h"

int g_nTccClockIndex = 0;
int g_nTccDividerIndex = 3;
int g_nTccPrescaleCode = 1;
std::uint8_t g_bTccLangC = 0;
PROGRAM_STATE(g_nTccClockIndex);
PROGRAM_STATE(g_nTccDividerIndex);
PROGRAM_STATE(g_nTccPrescaleCode);
PROGRAM_STATE(g_bTccLangC);

namespace {
enum : int {
    kTextEdit = 1084, kTimeEdit = 1011, kClockCombo = 1086, kDividerCombo = 1087, kReloadEdit = 1089,
    kPrescalerEdit = 1092, kCalcButton = 1001, kGenerateCButton = 1000, kGenerateAsmButton = 1004,
    kSaveButton = 1008,
};
const wchar_t* const kHead = L"//请输入和计算值，否则程序为默认值";
}  // namespace

void FillFirstSeriesClockCombos(const ComboBox& clock, const ComboBox& divider) {
    // The selected index is passed straight to At on kClocks8M1M910K and kDividers32To2, so
    // caption order must follow those tables.
    FillCombo(clock, kClockCaptions8M1M910K);
    FillCombo(divider, {L"32 Clock", L"16 Clock", L"8 Clock", L"4 Clock", L"2 Clock"});
}

TccReload CalculateTcc(int timeUs, int clockIndex, int dividerIndex) {
    return CalculateTccReload(timeUs, kClocks8M1M910K.At(clockIndex), kDividers32To2.At(dividerIndex),
                              TccReload::Outcome::kOutOfRange);
}

GeneratedText TccCText(const std::wstring& head, const std::wstring& prescaleHex, const std::wstring& valueHex) {
    GeneratedText text(head);
    // The prescale hex is printed after "0x0", so a single digit 3 yields CONTW(0x03).
    text.Line(L"CONTW(0x0", prescaleHex, L");\t\t//TCC分频")
        .Line(L"IOCP_W(WDTCR,0x00);\t//清狗")
        .Line(L"IOCP_W(IMR,0x01);\t//使能TCC中断")
        .Line(L"TCC = 0x", valueHex, L" ;\t\t//TCC值")
        .Line(L"ISR = 0x00;\t\t//清TC0中断标志位\r\n}");
    return text;
}

GeneratedText TccAsmText(const std::wstring& prescaleHex, const std::wstring& valueHex) {
    GeneratedText text(std::wstring(kHead) + L"\r\nTCC_Init:");
    text.Line(L"mov a,@0x0", prescaleHex, L"\t//TCC分频")
        .Line(L"CTW")
        .Line(L"mov a,@0x00\t//清狗")
        .Line(L"IW IOCE")
        .Line(L"mov a,@0x01\t//使能TCC中断")
        .Line(L"IW IOCF")
        .Line(L"mov a,@0x", valueHex, L"\t//TCC值")
        .Line(L"mov TCC,a")
        .Line(L"EI\r\nclr isr");
    return text;
}

DIALOG4::DIALOG4() : ConfigurationPage(139, kTextEdit) {
    On(EN_KILLFOCUS, kTimeEdit, [this] { OnKillFocusTime(); });
    On(BN_CLICKED, kCalcButton, [this] { OnCalcTcc(); });
    On(BN_CLICKED, kGenerateCButton, [this] { OnGenerateC(); });
    On(BN_CLICKED, kGenerateAsmButton, [this] { OnGenerateAsm(); });
    On(BN_CLICKED, kSaveButton, [this] { OnSaveAs(); });
}

void DIALOG4::DoDataExchange(DataExchange& dx) {
    ConfigurationPage::DoDataExchange(dx);
    DDX_Control(dx, kTextEdit, m_textEdit);
    DDX_Control(dx, kTimeEdit, m_timeEdit);
    DDX_Control(dx, kClockCombo, m_clockCombo);
    DDX_Control(dx, kDividerCombo, m_dividerCombo);
    DDX_Control(dx, kReloadEdit, m_reloadEdit);
}

bool DIALOG4::OnInitDialog() {
    ConfigurationPage::OnInitDialog();
    FillFirstSeriesClockCombos(m_clockCombo, m_dividerCombo);
    // The combos start from the shared g_nClockIndex and g_nDividerIndex, while OnCalcTcc writes
    // its own g_nTccClockIndex and g_nTccDividerIndex.
    m_clockCombo.SetCurSel(g_nClockIndex);
    m_dividerCombo.SetCurSel(g_nDividerIndex);
    m_timeEdit.SetWindowText(L"100");
    // The prescale text is rebuilt from the stored code, while the value text is used as it
    // stands, so the first text shows the last in-range values or the initial ones.
    g_strTccPrescaleHex = TccPrescaleHex(g_nTccPrescaleCode);
    SetText(TccCText(std::wstring(L"//当前为默认初始化程序\r\n") + kHead + L"\r\nvoid TCC_Init(){",
                     g_strTccPrescaleHex, g_strTccValueHex));
    g_bTccLangC = 1;
    return true;
}

void DIALOG4::OnKillFocusTime() {
    // When FocusStaysOn reports that focus remains on the time field, no calculation runs.
    if (FocusStaysOn(kTimeEdit)) return;
    OnCalcTcc();
}

void DIALOG4::OnCalcTcc() {
    // The selections are stored even when the result turns out out of range.
    g_nTccClockIndex = m_clockCombo.GetCurSel();
    g_nTccDividerIndex = m_dividerCombo.GetCurSel();
    const TccReload result = CalculateTcc(WToI(m_timeEdit.GetWindowText()), g_nTccClockIndex, g_nTccDividerIndex);
    // The reload field is written for every outcome. An out-of-range result still shows its
    // reloadField there, while the code, the texts and the prescaler edit keep their last in-range
    // values.
    m_reloadEdit.SetWindowText(result.reloadField);
    if (result.outcome != TccReload::Outcome::kInRange) return;
    g_nTccPrescaleCode = result.exponent;
    g_strTccValueHex = result.valueHex;
    // The prescale text too, not only when this page generates: a complete
    // program generated next carries this reload value's prescaler, unless
    // the QL5PT2171 TCC page writes the shared texts in between.
    g_strTccPrescaleHex = result.prescaleHex;
    // kPrescalerEdit is not bound in DoDataExchange, so it is written by id.
    SetDlgItemText(kPrescalerEdit, Format(L"%d", result.prescaler));
}

void DIALOG4::Generate(bool c) {
    // Rebuilding from g_nTccPrescaleCode overwrites any prescale text another page left in the
    // shared global, so this page's routine carries its own last in-range prescaler. The value
    // text is not rebuilt.
    g_strTccPrescaleHex = TccPrescaleHex(g_nTccPrescaleCode);
    SetText(c ? TccCText(std::wstring(kHead) + L"\r\nvoid TCC_Init(){", g_strTccPrescaleHex, g_strTccValueHex)
              : TccAsmText(g_strTccPrescaleHex, g_strTccValueHex));
    g_bTccLangC = c ? 1 : 0;
}

void DIALOG4::OnSaveAs() { SaveByLanguage(g_bTccLangC, L"TCC_Init.c", L"TCC_Init.asm"); }
