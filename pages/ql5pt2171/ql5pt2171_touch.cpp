/*
 * Edits the touch library's settings: 26 setting edits, nine option buttons whose state lives in
 * the g_bTouch globals, and range checks that run when a checked edit loses the focus.
 * ShowSettings writes a TouchSettings into the edits, the globals and the button marks, and
 * ReadSettings reads the same places back, so the globals and the marks change together. Generate
 * builds the header or the include from ReadSettings, shows it, records the language and the text,
 * and writes it into the chip's template folder; OnSaveAs names its file by the recorded language.
 */
#include "ql5pt2171_touch.h"

#include <algorithm>

#include "program_state.h"
#include "shared_state.h"
#include "page_files.h"
#include "text.h"

// All start at 0; OnInitDialog replaces them with the defaults, which turn on EnTk0, EnTk1, the
// multi-touch reset and low-power group 0.
int g_bTouchEnTk0 = 0;
int g_bTouchEnTk1 = 0;
int g_bTouchEnTk2 = 0;
int g_bTouchEnTk3 = 0;
int g_bTouchEnTk4 = 0;
int g_bTouchEnTk5 = 0;
int g_bTouchMultiRst = 0;
int g_bTouchLpGroup0 = 0;
int g_bTouchLpGroup1 = 0;
int g_bTouchLangC = 0;
std::wstring g_strTouchCfgFileText;
PROGRAM_STATE(g_bTouchEnTk0);
PROGRAM_STATE(g_bTouchEnTk1);
PROGRAM_STATE(g_bTouchEnTk2);
PROGRAM_STATE(g_bTouchEnTk3);
PROGRAM_STATE(g_bTouchEnTk4);
PROGRAM_STATE(g_bTouchEnTk5);
PROGRAM_STATE(g_bTouchMultiRst);
PROGRAM_STATE(g_bTouchLpGroup0);
PROGRAM_STATE(g_bTouchLpGroup1);
PROGRAM_STATE(g_bTouchLangC);
PROGRAM_STATE(g_strTouchCfgFileText);

// Indexed by TouchSetting, so the order must match that enum; the first 19 ids are the edits in
// kTouchRangeChecks, and the last seven have no check.
const int kTouchSettingEditIds[kTouchSettingCount] = {
    1011, 1089, 1090, 1091, 1084, 1092, 1094, 1095, 1096,  // settings 1 to 9
    1097, 1167, 1168, 1169, 1170, 1171,                    // thresholds of P60 to P65
    1098, 1099, 1100, 1101, 1102, 1103, 1104,              // settings 11 to 17
    1105, 1106, 1107, 1165,                                // group masks, settings 20 and 21
};

namespace {

// By TouchFlag; the buttons are 1012 to 1020 in the same order.
int* const kFlags[kTouchFlagCount] = {&g_bTouchEnTk0, &g_bTouchEnTk1, &g_bTouchEnTk2,   &g_bTouchEnTk3,  &g_bTouchEnTk4,
                                      &g_bTouchEnTk5, &g_bTouchMultiRst, &g_bTouchLpGroup0, &g_bTouchLpGroup1};
constexpr int kFirstOptionButton = 1012;
constexpr int kRestoreButton = 1003;
constexpr int kTouchNumEdit = 1094;

const wchar_t* const kThresholdTip = L"输入6~255\r\n值越小越灵敏";
const wchar_t* const kCalibrationTip = L"输入1~7的整数\r\n值越小，校准速度越快";
const wchar_t* const kDetectionTip = L"输入1~15的整数\r\n值越小，校准速度越快";

// Each flag is 0 or 1, so the sum counts the enabled channels, from 0 to 6.
int EnabledChannels() {
    return g_bTouchEnTk0 + g_bTouchEnTk1 + g_bTouchEnTk2 + g_bTouchEnTk3 + g_bTouchEnTk4 + g_bTouchEnTk5;
}

// With fewer than two channels "2" would itself be refused and the field
// could never be left: the bound stays at least 1 and the value put back
// within it.
int TouchNumUpperBound() { return std::max(1, EnabledChannels()); }
// Three channels on give a bound of 3 and "2" put back; one channel or none give a bound of 1 and
// "1".
const wchar_t* TouchNumPutBack() { return TouchNumUpperBound() < 2 ? L"1" : L"2"; }

}  // namespace

// One entry per checked edit, in the order of kTouchSettingEditIds. The TKLib_TOUCH_NUM entry
// lists 1 as its maximum but also names TouchNumUpperBound and TouchNumPutBack, which follow the
// option flags as they stand at the time of the check.
const RangeCheck kTouchRangeChecks[19] = {
    {1011, 1, 255, nullptr, L"输入1~255的整数", L"3"},
    {1089, 0, 15, nullptr, L"输入0~15的整数\r\n0:屏蔽 1:禁止 有效设置范围：2~15", L"3"},
    {1090, 1, 7, nullptr, kCalibrationTip, L"4"},
    {1091, 1, 7, nullptr, kCalibrationTip, L"4"},
    {1084, 1, 15, nullptr, kDetectionTip, L"4"},
    {1092, 1, 15, nullptr, kDetectionTip, L"4"},
    {kTouchNumEdit, 1, 1, TouchNumUpperBound, L"输入1~开启通道数量的整数\r\n", L"2", TouchNumPutBack},
    {1095, 1, 254, nullptr, L"输入1~254\r\n", L"100"},
    {1096, 1, 254, nullptr, L"输入1~254\r\n", L"40"},
    {1097, 6, 255, nullptr, kThresholdTip, L"15"},
    {1167, 6, 255, nullptr, kThresholdTip, L"15"},
    {1168, 6, 255, nullptr, kThresholdTip, L"15"},
    {1169, 6, 255, nullptr, kThresholdTip, L"15"},
    {1170, 6, 255, nullptr, L"输入6~255的整数\r\n值越小越灵敏", L"15"},
    {1171, 6, 255, nullptr, kThresholdTip, L"15"},
    {1098, 0, 1, nullptr, L"0：电荷转移模式（需外接电容） \r\n1：震荡模式（无需外接电容）", L"0"},
    {1099, 0, 1, nullptr, L"0：P60作为TKCOM口 \r\n1：P65作为TKCOM口", L"1"},
    {1100, 0, 7, nullptr, L"输入0~7的整数", L"3"},
    {1101, 0, 4, nullptr, L"输入", L"3"},
};

// Each option button gets its own handler with its flag captured by value; Bind then registers a
// kill-focus handler for each range-checked edit through the same On. Unlike the TCC page, 1000
// prints C here and 1001 prints assembler.
QL5PT2171TOUCH::QL5PT2171TOUCH() : ConfigurationPage(165, 1166), m_rangeChecks(*this, kTouchRangeChecks) {
    for (int flag = 0; flag < kTouchFlagCount; ++flag)
        On(BN_CLICKED, kFirstOptionButton + flag, [this, flag] { OnOptionButton(static_cast<TouchFlag>(flag)); });
    On(BN_CLICKED, 1000, [this] { OnGenerateC(); });
    On(BN_CLICKED, 1001, [this] { OnGenerateAsm(); });
    On(BN_CLICKED, kRestoreButton, [this] { OnRestoreDefaults(); });
    On(BN_CLICKED, 1004, [this] { OnSaveAs(); });
    m_rangeChecks.Bind([this](int id, std::function<void()> handler) { On(EN_KILLFOCUS, id, std::move(handler)); });
}

void QL5PT2171TOUCH::DoDataExchange(DataExchange& dx) {
    ConfigurationPage::DoDataExchange(dx);
    DDX_Control(dx, 1166, m_editText);
}

bool QL5PT2171TOUCH::OnInitDialog() {
    ConfigurationPage::OnInitDialog();
    // Every opening resets the edits and the flag globals to the defaults.
    ShowSettings(DefaultTouchSettings());
    return true;
}

void QL5PT2171TOUCH::ShowSettings(const TouchSettings& settings) {
    for (int s = 0; s < kTouchSettingCount; ++s) SetDlgItemText(kTouchSettingEditIds[s], settings.texts[s]);
    for (int f = 0; f < kTouchFlagCount; ++f) {
        *kFlags[f] = settings.flags[f];
        CheckDlgButton(kFirstOptionButton + f, settings.flags[f] ? BST_CHECKED : BST_UNCHECKED);
    }
}

void QL5PT2171TOUCH::OnRestoreDefaults() { ShowSettings(DefaultTouchSettings()); }

void QL5PT2171TOUCH::OnOptionButton(TouchFlag flag) {
    int& value = *kFlags[flag];
    // Any nonzero value counts as set and becomes 0.
    value = value ? 0 : 1;
    CheckDlgButton(kFirstOptionButton + flag, value ? BST_CHECKED : BST_UNCHECKED);
}

TouchSettings QL5PT2171TOUCH::ReadSettings() const {
    TouchSettings settings;
    for (int s = 0; s < kTouchSettingCount; ++s) settings.texts[s] = GetDlgItemText(kTouchSettingEditIds[s]);
    for (int f = 0; f < kTouchFlagCount; ++f) settings.flags[f] = *kFlags[f];
    return settings;
}

void QL5PT2171TOUCH::Generate(bool c) {
    const TouchSettings settings = ReadSettings();
    const GeneratedText text = c ? TouchConfigHeader(settings) : TouchConfigInclude(settings);
    SetText(text);
    // The language and the text are recorded before the write, so they hold even when the file
    // cannot be written.
    g_bTouchLangC = c ? 1 : 0;
    g_strTouchCfgFileText = text.FileText();
    // A file that cannot be written is reported once, like a failed save.
    WriteTemplateFolderFile(*this, ProgramTemplateFolder(L"QL5PT2171", c),
                            c ? kTouchConfigHeaderName : kTouchConfigIncludeName, g_strTouchCfgFileText);
}

// Before any generation g_bTouchLangC is 0, which picks the include's name.
void QL5PT2171TOUCH::OnSaveAs() { SaveByLanguage(g_bTouchLangC, kTouchConfigHeaderName, kTouchConfigIncludeName); }
