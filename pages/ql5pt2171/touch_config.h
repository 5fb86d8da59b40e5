#pragma once
// The touch library's configuration file, built from the settings of the
// touch-library page: the C header "PT2170_TOUCH_LIB_CFG.H" or the assembler
// include "PT2170_TOUCH_LIB_CFG.ASH". Pure functions over plain values; the
// page reads its edits and flags into TouchSettings and calls them.

#include <array>
#include <string>

#include "generated_text.h"

// The 26 setting edits, in the order of the page's numbered labels.
enum TouchSetting : int {
    kDebounceTime,         // 1011  TKLib_Debounce_TIME
    kLongTouchTime,        // 1089  TKLib_LONG_TOUCH_TIME
    kUpCalibrationRate,    // 1090  TKLib_Up_Calibration_Rate
    kDownCalibrationRate,  // 1091  TKLib_Down_Calibration_Rate
    kEffectiveTouchTime,   // 1084  TKLib_EFFECTIVE_TOUCH_TIME
    kInvalidTouchTime,     // 1092  TKLib_INVALID_TOUCH_TIME
    kTouchNum,             // 1094  TKLib_TOUCH_NUM
    kCaliBaseTime,         // 1095  TKLib_CaliBaseTime
    kLongKeyBaseTime,      // 1096  TKLib_LongKeyBaseTime
    kThreshold0,           // 1097  TKLib_TK0_F_THRESHOLD (P60)
    kThreshold1,           // 1167
    kThreshold2,           // 1168
    kThreshold3,           // 1169
    kThreshold4,           // 1170
    kThreshold5,           // 1171  TKLib_TK5_F_THRESHOLD (P65)
    kTkMode,               // 1098  TKLib_TKMODE
    kTkComs,               // 1099  TKLib_TKCOMS
    kTkCks,                // 1100  TKLib_TKCKS
    kTkVchg,               // 1101  TKLib_TK_VCHG
    kTkVcs,                // 1102  TKLib_TK_VCS
    kTouchLowerPower,      // 1103  TKLib_TouchLowerPower
    kGotoLowPowerCount,    // 1104  T_GOTOLOWPOWERMODE_C_Init_DF
    kLpGroup0Mask,         // 1105  TKLib_TKLPGroup0_MASK
    kLpGroup1Mask,         // 1106  TKLib_TKLPGroup1_MASK
    kSleepWakeUpRate,      // 1107  TKlib_Sleep_Wake_Up_Rate
    kSleepThreshold,       // 1165  TKLib_Sleep_F_THRESHOLD
    kTouchSettingCount
};

// The nine option buttons, each written as one digit.
enum TouchFlag : int {
    kEnTk0, kEnTk1, kEnTk2, kEnTk3, kEnTk4, kEnTk5,  // channels P60 to P65
    kMultiTouchReset,                                 // TKLib_Multi_TOUCH_RST
    kLpGroup0, kLpGroup1,                             // TKLPGroup0, TKLPGroup1
    kTouchFlagCount
};

struct TouchSettings {
    std::array<std::wstring, kTouchSettingCount> texts;  // taken as they stand, empty allowed
    std::array<int, kTouchFlagCount> flags{};            // 0 or 1
};

// The page's settings as "恢复为demo默认值" and the page's creation leave them.
TouchSettings DefaultTouchSettings();

// The C header: 129 lines, no line end after the last ("#endif").
GeneratedText TouchConfigHeader(const TouchSettings& settings);
// The assembler include: 120 lines, each with its line end.
GeneratedText TouchConfigInclude(const TouchSettings& settings);

// The name each form is written under, in the chip's C or assembler template
// folder (ProgramTemplateFolder(L"QL5PT2171", ...)).
inline const wchar_t* const kTouchConfigHeaderName = L"PT2170_TOUCH_LIB_CFG.H";
inline const wchar_t* const kTouchConfigIncludeName = L"PT2170_TOUCH_LIB_CFG.ASH";
