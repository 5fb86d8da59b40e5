/*
 * Turns a time typed in microseconds into a TCC reload value for the clock and divider chosen in
 * two lists, and prints a TCC_Init routine in C or assembler. When the time edit loses the focus,
 * OnKillFocusTime stores both list indexes, runs CalculateTccReload and writes the results to the
 * value field, the prescaler field and the two shared TCC texts. Generate prints whatever those
 * shared texts hold at that moment and records the language that OnSaveAs later uses to pick the
 * file name.
 */
#include "ql5pt2171_tcc.h"

#include "calculator.h"
#include "combo_lists.h"
#include "program_state.h"
#include "shared_state.h"
#include "text.h"

std::uint8_t g_b2171TccLanguage = 1;
PROGRAM_STATE(g_b2171TccLanguage);

namespace {
// kPrescalerField has no control member and is written only through SetDlgItemText; kTextEdit is
// handed to the base page.
enum : int { kClockCombo = 1086, kDividerCombo = 1087, kTimeEdit = 1011, kValueField = 1089, kPrescalerField = 1090,
             kTextEdit = 1091 };
}  // namespace

// The prescale text follows "0x0" and the value text follows "0x": prescaleHex "3" and valueHex
// "9C" give CONT=0x03 and TCC=0x9C in C, or MOV A,@0x03 and MOV A,@0x9C in assembler.
GeneratedText Ql5pt2171TccRoutine(const std::wstring& prescaleHex, const std::wstring& valueHex, bool c) {
    if (c) {
        GeneratedText text(L"//请输入和计算值，否则程序为默认值\r\nvoid TCC_Init(void){");
        text.Line(L"\tCONT=0x0", prescaleHex, L";\t//TCC分频")
            .Line(L"\tTCC=0x", valueHex, L";\t//TCC值")
            .Append(L"\r\n", L"\tIMR=0x01;\t//使能TCC中断\r\n\tISR=0;\t//清中断标志\r\n}");
        return text;
    }
    GeneratedText text(L"//请输入和计算值，否则程序为默认值\r\nTCC_Init:");
    text.Line(L"\tMOV\tA,@0x0", prescaleHex, L"\t//TCC分频\r\n\tMOV\tCONT,A")
        .Line(L"\tMOV\tA,@0x", valueHex, L"\t//TCC值\r\n\tMOV\tTCC,A")
        .Append(L"\r\n", L"\tMOV\tA,@0x01\t//使能TCC中断\r\n\tMOV\tIMR,A\r\n\tCLR\tISR");
    return text;
}

QL5PT2171TCC::QL5PT2171TCC() : ConfigurationPage(164, kTextEdit) {
    On(EN_KILLFOCUS, kTimeEdit, [this] { OnKillFocusTime(); });
    // On this page 1000 prints assembler and 1001 prints C.
    On(BN_CLICKED, 1000, [this] { OnGenerateAsm(); });
    On(BN_CLICKED, 1001, [this] { OnGenerateC(); });
    On(BN_CLICKED, 1003, [this] { OnSaveAs(); });
}

void QL5PT2171TCC::DoDataExchange(DataExchange& dx) {
    ConfigurationPage::DoDataExchange(dx);
    DDX_Control(dx, kClockCombo, m_comboClock);
    DDX_Control(dx, kDividerCombo, m_comboDivider);
    DDX_Control(dx, kTimeEdit, m_editTime);
    DDX_Control(dx, kValueField, m_editValue);
    DDX_Control(dx, kTextEdit, m_editText);
}

bool QL5PT2171TCC::OnInitDialog() {
    ConfigurationPage::OnInitDialog();
    FillCombo(m_comboClock, kClockCaptionsQl5pt2171, g_nClockIndex);
    FillCombo(m_comboDivider, kDividerCaptionsQl5pt2171, g_nDividerIndex);
    m_editTime.SetWindowText(L"0");
    return true;
}

void QL5PT2171TCC::OnKillFocusTime() {
    const int clockIndex = m_comboClock.GetCurSel();
    const int dividerIndex = m_comboDivider.GetCurSel();
    // The indexes are stored before the selection check, so a list with no selection stores its -1
    // as well.
    StoreCalculatorIndexes(clockIndex, dividerIndex);
    // A list without a selection has no value to compute with: nothing changes.
    const int clockCount = m_comboClock.GetCount();
    const int dividerCount = m_comboDivider.GetCount();
    if (clockIndex < 0 || clockIndex >= clockCount || dividerIndex < 0 || dividerIndex >= dividerCount) return;
    // A reload beyond any field leaves the results as they were.
    const TccReload result = CalculateTccReload(WToI(m_editTime.GetWindowText()), kClocksQl5pt2171.At(clockIndex),
                                                kDividersQl5pt2171.At(dividerIndex), TccReload::Outcome::kUnchanged);
    if (result.outcome == TccReload::Outcome::kUnchanged) return;
    // The reload field is written for an out-of-range result too, while the shared texts and the
    // prescaler field are left alone.
    m_editValue.SetWindowText(result.reloadField);
    // Out of range the shared TCC texts keep what was last written there, by
    // this page or the first-series TCC page.
    if (result.outcome == TccReload::Outcome::kOutOfRange) return;
    g_strTccPrescaleHex = result.prescaleHex;
    g_strTccValueHex = result.valueHex;
    SetDlgItemText(kPrescalerField, Format(L"%d", result.prescaler));
}

void QL5PT2171TCC::Generate(bool c) {
    SetText(Ql5pt2171TccRoutine(g_strTccPrescaleHex, g_strTccValueHex, c));
    g_b2171TccLanguage = c ? 1 : 0;
}

void QL5PT2171TCC::OnSaveAs() {
    SaveByLanguage(g_b2171TccLanguage, L"QL5PT2171TCC_Init.c", L"QL5PT2171TCC_Init.asm");
}
