/*
 * Runs the PWM page of the first series. Three toggles set output bits of the shared PWMCON image.
 * A calculator turns a period in microseconds, or a frequency through its reciprocal, into the
 * period register and the PWM divider. The generators first copy the divider, period and duty
 * fields into shared texts and then print a C or assembler PWM_Init. The free functions take only
 * values, never controls. The globals are the state the complete programs also print, and
 * g_bPwmLangC records the language of the last generation for saving.
 */
#include "first_series_pwm.h"

#include "first_series_tcc.h"
#include "pin_rows.h"
#include "program_state.h"
#include "shared_state.h"
#include "text.h"

int g_nPwmCon = 0;
std::uint8_t g_bPwm3On = 0, g_bPwm2On = 0, g_bPwm1On = 0;
std::wstring g_strPwmPrd = L"0";
std::wstring g_strPwmPdc1 = L"0", g_strPwmPdc2 = L"0", g_strPwmPdc3 = L"0";
// Hex digits of PWMCON's high and low nibbles, refreshed by FormatPwmCon at init and each time the
// settings are taken.
std::wstring g_strPwmConHigh, g_strPwmConLow;
std::uint8_t g_bPwmLangC = 0;
PROGRAM_STATE(g_nPwmCon);
PROGRAM_STATE(g_bPwm3On);
PROGRAM_STATE(g_bPwm2On);
PROGRAM_STATE(g_bPwm1On);
PROGRAM_STATE(g_strPwmPrd);
PROGRAM_STATE(g_strPwmPdc1);
PROGRAM_STATE(g_strPwmPdc2);
PROGRAM_STATE(g_strPwmPdc3);
PROGRAM_STATE(g_strPwmConHigh);
PROGRAM_STATE(g_strPwmConLow);
PROGRAM_STATE(g_bPwmLangC);

namespace {
enum : int {
    kPwm3 = 1012, kPwm2 = 1013, kPwm1 = 1014, kClockCombo = 1087, kDividerCombo = 1088, kTextEdit = 1092,
    kHzEdit = 1094, kUsEdit = 1095, kPrdEdit = 1096, kPwmDividerEdit = 1097, kPdc1Edit = 1098, kPdc2Edit = 1099,
    kPdc3Edit = 1100, kCalcButton = 1004, kGenerateCButton = 1006, kGenerateAsmButton = 1007, kSaveButton = 1008,
};
const wchar_t* const kHead = L"//请输入和计算值，否则程序为默认值";
const wchar_t* const kApprox = L"大约";
}  // namespace

std::optional<PeriodResult> CalculatePwmPeriod(int periodUs, int clockIndex, int dividerIndex) {
    // The indexes go straight to At on the first-series clock and divider tables, so they must
    // follow the order in which FillFirstSeriesClockCombos fills the combos.
    return CalculatePeriod(periodUs, kClocks8M1M910K.At(clockIndex), kDividers32To2.At(dividerIndex), 256);
}

int Dialog5PrescalerNibble(int divider) { return PwmPrescalerNibble(divider).value_or(0xF); }

std::wstring PwmPeriodRegisterText(const PeriodResult& result, bool rightAligned) {
    return ApproxText(result.value, result.inexact, rightAligned ? L"%5d" : L"%d");
}

// The mark is stripped only as a prefix: "大约125" gives "125". A display without the mark comes
// back unchanged, and any padding spaces from "%5d" are kept.
std::wstring PwmPeriodOperand(const std::wstring& display) {
    const std::wstring mark = kApprox;
    return display.compare(0, mark.size(), mark) == 0 ? display.substr(mark.size()) : display;
}

GeneratedText PwmCText(const std::wstring& head, const PwmTexts& in) {
    GeneratedText text(head);
    // PWMCON is printed as two separate hex nibbles, so a value below 0x10 keeps its leading
    // digit: 0x05 prints as 0x05, not 0x5, and bits above 7 are dropped.
    text.Line(L"PWMCON = 0x", Format(L"%X", (in.pwmCon >> 4) & 0xF), Format(L"%X", in.pwmCon & 0xF), L";")
        .Line(L"PRD = ", in.prd, L";")
        .Line(L"PDC1 = ", in.pdc1, L";\t//PWM1-P62")
        .Line(L"PDC2 = ", in.pdc2, L";\t//PWM2-P61")
        .Line(L"PDC3 = ", in.pdc3, L";}\t//PWM3-P60");
    // The no-output note is added after the closing brace, outside the routine.
    if (!in.anyOutputOn) text.Line(L"//没有开启pwm");
    return text;
}

GeneratedText PwmAsmText(const PwmTexts& in) {
    GeneratedText text(std::wstring(kHead) + L"\r\nPWM_Init:");
    text.Line(L"\tMOV  a,@0x", Format(L"%X", (in.pwmCon >> 4) & 0xF), Format(L"%X", in.pwmCon & 0xF))
        .Line(L"\tMOV PWMCON,a")
        .Line(L"\tMOV a,@", in.prd)
        .Line(L"\tMOV PRD,a")
        .Line(L"\tMOV a,@", in.pdc1, L";\t//PWM1-P62")
        .Line(L"\tMOV PDC1,a")
        .Line(L"\tMOV a,@", in.pdc2, L";\t//PWM2-P61")
        .Line(L"\tMOV PDC2,a")
        .Line(L"\tMOV a,@", in.pdc3, L";\t//PWM3-P60")
        .Line(L"\tMOV PDC3,a");
    if (!in.anyOutputOn) text.Line(L"//没有开启pwm");
    return text;
}

DIALOG5::DIALOG5() : ConfigurationPage(140, kTextEdit) {
    On(BN_CLICKED, kPwm3, [this] { OnTogglePwm3(); });
    On(BN_CLICKED, kPwm2, [this] { OnTogglePwm2(); });
    On(BN_CLICKED, kPwm1, [this] { OnTogglePwm1(); });
    On(BN_CLICKED, kCalcButton, [this] { OnCalcPeriod(); });
    On(EN_KILLFOCUS, kHzEdit, [this] { OnKillFocusHz(); });
    On(EN_KILLFOCUS, kUsEdit, [this] { OnKillFocusUs(); });
    On(BN_CLICKED, kGenerateCButton, [this] { OnGenerateC(); });
    On(BN_CLICKED, kGenerateAsmButton, [this] { OnGenerateAsm(); });
    On(BN_CLICKED, kSaveButton, [this] { OnSaveAs(); });
}

void DIALOG5::DoDataExchange(DataExchange& dx) {
    ConfigurationPage::DoDataExchange(dx);
    DDX_Control(dx, kClockCombo, m_clockCombo);
    DDX_Control(dx, kDividerCombo, m_dividerCombo);
    DDX_Control(dx, kTextEdit, m_textEdit);
    DDX_Control(dx, kHzEdit, m_hzEdit);
    DDX_Control(dx, kUsEdit, m_usEdit);
    DDX_Control(dx, kPdc1Edit, m_pdc1Edit);
    DDX_Control(dx, kPdc2Edit, m_pdc2Edit);
    DDX_Control(dx, kPdc3Edit, m_pdc3Edit);
    DDX_Control(dx, kPrdEdit, m_prdEdit);
    DDX_Control(dx, kPwmDividerEdit, m_pwmDividerEdit);
}

bool DIALOG5::OnInitDialog() {
    ConfigurationPage::OnInitDialog();
    FillFirstSeriesClockCombos(m_clockCombo, m_dividerCombo);
    // The combos start from the TCC page's last calculation indexes; those selections are then
    // handed to StoreCalculatorIndexes.
    m_clockCombo.SetCurSel(g_nTccClockIndex);
    m_dividerCombo.SetCurSel(g_nTccDividerIndex);
    // 200 µs is the period of 5000 Hz, so the two default fields agree.
    m_hzEdit.SetWindowText(L"5000");
    m_usEdit.SetWindowText(L"200");
    for (const Edit* duty : {&m_pdc1Edit, &m_pdc2Edit, &m_pdc3Edit}) duty->SetWindowText(L"0");
    StoreCalculatorIndexes(m_clockCombo.GetCurSel(), m_dividerCombo.GetCurSel());
    FormatPwmCon();
    // The first text is built from the globals as they stand, without TakeSettings, and carries
    // the default-program remark.
    SetText(PwmCText(std::wstring(L"//当前为默认初始化程序\r\n") + kHead + L"\r\nvoid PWM_Init(){", Texts()));
    // Set to 1 to match the C text just shown, the same value Generate sets for C.
    g_bPwmLangC = 1;
    return true;
}

// Each toggle owns one PWMCON bit: PWM3 0x40, PWM2 0x20, PWM1 0x10. The low nibble is left to
// TakeSettings.
void DIALOG5::OnTogglePwm3() { ToggleOnOff(*this, kPwm3, g_bPwm3On, {&g_nPwmCon, 0x40}); }
void DIALOG5::OnTogglePwm2() { ToggleOnOff(*this, kPwm2, g_bPwm2On, {&g_nPwmCon, 0x20}); }
void DIALOG5::OnTogglePwm1() { ToggleOnOff(*this, kPwm1, g_bPwm1On, {&g_nPwmCon, 0x10}); }

void DIALOG5::CalculatePeriod(bool rightAligned) {
    // StoreCalculatorIndexes runs before the shared g_nClockIndex and g_nDividerIndex are read on
    // the next line. The µs field is the only input; the Hz field reaches the calculation only
    // through the reciprocal written on focus loss.
    StoreCalculatorIndexes(m_clockCombo.GetCurSel(), m_dividerCombo.GetCurSel());
    const auto result = CalculatePwmPeriod(WToI(m_usEdit.GetWindowText()), g_nClockIndex, g_nDividerIndex);
    if (!result) return;  // beyond any register: the results stay as they are
    // TakeSettings later turns this prescaler number into PWMCON's low nibble.
    m_pwmDividerEdit.SetWindowText(Format(L"%d", result->prescaler));
    m_prdEdit.SetWindowText(PwmPeriodRegisterText(*result, rightAligned));
}

void DIALOG5::OnCalcPeriod() { CalculatePeriod(false); }

// A frequency or period of 0 has no reciprocal: the other field keeps its
// value and the calculation runs all the same.
void DIALOG5::OnKillFocusHz() {
    if (TakeReciprocal(kHzEdit, kUsEdit) != Reciprocal::kFocusStays) CalculatePeriod(false);
}

void DIALOG5::OnKillFocusUs() {
    // Leaving the µs field right-aligns the period register: 125 shows as "  125". Leaving the Hz
    // field or pressing the button uses plain "%d".
    if (TakeReciprocal(kUsEdit, kHzEdit) != Reciprocal::kFocusStays) CalculatePeriod(true);
}

void DIALOG5::FormatPwmCon() {
    // Example: g_nPwmCon 0x7A gives "7" and "A".
    g_strPwmConHigh = Format(L"%X", (g_nPwmCon >> 4) & 0xF);
    g_strPwmConLow = Format(L"%X", g_nPwmCon & 0xF);
}

void DIALOG5::TakeSettings() {
    StoreCalculatorIndexes(m_clockCombo.GetCurSel(), m_dividerCombo.GetCurSel());
    // The toggle bits of the high nibble are kept and bits 3-0 replaced. With g_nPwmCon 0x30 and a
    // divider whose nibble is 0xA the image becomes 0x3A; a divider the table lacks gives 0x3F.
    g_nPwmCon = (g_nPwmCon & 0xF0) | Dialog5PrescalerNibble(WToI(m_pwmDividerEdit.GetWindowText()));
    // The period passes through PwmPeriodOperand so the code gets a bare number. The duty fields
    // are taken as typed.
    g_strPwmPrd = PwmPeriodOperand(m_prdEdit.GetWindowText());
    g_strPwmPdc1 = m_pdc1Edit.GetWindowText();
    g_strPwmPdc2 = m_pdc2Edit.GetWindowText();
    g_strPwmPdc3 = m_pdc3Edit.GetWindowText();
    FormatPwmCon();
}

PwmTexts DIALOG5::Texts() const {
    // anyOutputOn is true when any one of the three toggles is on; with all off, the generators
    // add the no-PWM note.
    return {g_nPwmCon, g_strPwmPrd, g_strPwmPdc1, g_strPwmPdc2, g_strPwmPdc3,
            g_bPwm1On != 0 || g_bPwm2On != 0 || g_bPwm3On != 0};
}

void DIALOG5::Generate(bool c) {
    // TakeSettings runs first, so both the printed text and the shared globals match the fields on
    // screen.
    TakeSettings();
    SetText(c ? PwmCText(std::wstring(kHead) + L"\r\nvoid PWM_Init(){", Texts()) : PwmAsmText(Texts()));
    g_bPwmLangC = c ? 1 : 0;
}

void DIALOG5::OnSaveAs() { SaveByLanguage(g_bPwmLangC, L"PWM_Init.c", L"PWM_Init.asm"); }
