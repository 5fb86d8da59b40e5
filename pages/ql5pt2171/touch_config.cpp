/*
 * Builds the touch library's configuration text from a table of rows, one table per form, where
 * each row is fixed text optionally followed by one setting text or one flag digit. Build walks a
 * table from its first row and turns each row into one line through LineText, which reads the
 * row's slot from TouchSettings. Both tables carry the same settings and flags in the same order;
 * the header wraps them in an include guard and #define lines, while the include writes name ==
 * value lines and gets a final line end. DefaultTouchSettings supplies the demo values the page
 * shows at start and on restore.
 */
#include "touch_config.h"

#include "shared_state.h"

namespace {

// What ends a line of the file: nothing, the text of a setting edit, or the
// digit of an option flag.
struct Slot {
    // kind defaults to kFixed and index to 0, so a row given only its text takes no value.
    enum Kind { kFixed, kText, kDigit } kind = kFixed;
    int index = 0;
};
// Both helpers store the enum's number as the index, and the kind says whether it indexes
// TouchSettings::texts or TouchSettings::flags, so a flag number is never read from the texts.
constexpr Slot Text(TouchSetting setting) { return {Slot::kText, setting}; }
constexpr Slot Digit(TouchFlag flag) { return {Slot::kDigit, flag}; }

// One table row: text starts the line and value names what follows it.
struct ConfigLine {
    const wchar_t* text;
    Slot value{};
};

// The header form row by row: a row with empty text becomes an empty line, and the last row,
// #endif, ends the text with no line end after it. The derived lines at the end compute their
// values from the EnTk and TKLPGroup defines, so only those digits and the setting texts change
// from one generation to the next.
const ConfigLine kHeaderLines[] = {
    {L"#ifndef __PT2170_TOUCH_LIB_CFG_H_"},
    {L"#define __PT2170_TOUCH_LIB_CFG_H_"},
    {L""},
    {L""},
    {L""},
    {L"//触摸系统设置"},
    {L"//设置CDC通道使能 0：禁止  1：使能"},
    {L"#define\tEnTk0\t", Digit(kEnTk0)},
    {L"#define\tEnTk1\t", Digit(kEnTk1)},
    {L"#define\tEnTk2\t", Digit(kEnTk2)},
    {L"#define\tEnTk3\t", Digit(kEnTk3)},
    {L"#define\tEnTk4\t", Digit(kEnTk4)},
    {L"#define\tEnTk5\t", Digit(kEnTk5)},
    {L""},
    {L""},
    {L"// 设置触摸消抖次数\t(1 <= value <= 255)"},
    {L"// 消抖时间 = TKLib_Debounce_TIME * BASE_TIME * TKLib_OPENED_TK_AMOUNT"},
    {L"// 其中BASE_TIME为触摸扫描间隔"},
    {L"#define\tTKLib_Debounce_TIME\t", Text(kDebounceTime)},
    {L""},
    {L"// 设置手指触摸最长有效时间\t(0<= value<=15)\t\t  "},
    {L"//时间 = value*4S，偏差4S"},
    {L"// 0:屏蔽此功能\t1:禁止配置\t\t有效设置范围:2~15\t"},
    {L"#define\tTKLib_LONG_TOUCH_TIME\t", Text(kLongTouchTime)},
    {L""},
    {L"// 设置向上自动校准速度\t(1<= value <=7)\t\t"},
    {L"//值越小，校准速度越快"},
    {L"// 例如手指先触摸后上电，则需等待一段时间校准完成后才能按，设置该值，可调节等待时间"},
    {L"#define\tTKLib_Up_Calibration_Rate\t", Text(kUpCalibrationRate)},
    {L""},
    {L"// 设置向下自动校准速度\t(1<= value <=7)\t\t"},
    {L"//值越小，校准越快"},
    {L"// 例如手指慢慢靠近触摸，系统会强制校准保护，设置该值，可调节靠近保护时间"},
    {L"// 如果设置该值还不无法达到想要的效果，可配合设置后面的TKLib_CaliBaseTime "},
    {L"#define\tTKLib_Down_Calibration_Rate\t", Text(kDownCalibrationRate)},
    {L""},
    {L"// 设置手指有效触摸检测次数\t(1<= value <=15)\t  "},
    {L"//一般不建议修改"},
    {L"#define\tTKLib_EFFECTIVE_TOUCH_TIME\t", Text(kEffectiveTouchTime)},
    {L""},
    {L"// 设置手指无效触摸检测次数(1<= value<=15)\t\t  "},
    {L"//一般不需要修改"},
    {L"#define\tTKLib_INVALID_TOUCH_TIME\t", Text(kInvalidTouchTime)},
    {L""},
    {L"// 设置允许响应触摸按键数量上限 (1 <= value <= TKLib_OPENED_TK_AMOUNT)"},
    {L"#define\tTKLib_TOUCH_NUM\t", Text(kTouchNum)},
    {L""},
    {L"// 设置当被响应触摸按键超过允许响应数量上限时，是否复位触摸系统     "},
    {L"// 0:不复位触摸系统\t1:复位触摸系统"},
    {L"// 一般不建议修改"},
    {L"#define\tTKLib_Multi_TOUCH_RST\t", Digit(kMultiTouchReset)},
    {L""},
    {L"// 设置校准基准时基\t(1<= value <=254)//可根据实际需求调整时基"},
    {L"// 校准基准时基 = TKLib_CaliBaseTime * 调用时基，调用时基为1ms"},
    {L"#define\tTKLib_CaliBaseTime\t", Text(kCaliBaseTime)},
    {L""},
    {L"// 设置长按保护检测基准时基\t(1<= value <=254)//可根据实际需求调整时基"},
    {L"// 长按保护检测基准时基 = TKLib_LongKeyBaseTime * 校准基准时基"},
    {L"#define\tTKLib_LongKeyBaseTime\t", Text(kLongKeyBaseTime)},
    {L""},
    {L"// 触摸阈值： 取值需具体应用环境决定，最小6，最大255，值越小越灵敏"},
    {L"#define\tTKLib_TK0_F_THRESHOLD\t", Text(kThreshold0)},
    {L"#define\tTKLib_TK1_F_THRESHOLD\t", Text(kThreshold1)},
    {L"#define\tTKLib_TK2_F_THRESHOLD\t", Text(kThreshold2)},
    {L"#define\tTKLib_TK3_F_THRESHOLD\t", Text(kThreshold3)},
    {L"#define\tTKLib_TK4_F_THRESHOLD\t", Text(kThreshold4)},
    {L"#define\tTKLib_TK5_F_THRESHOLD\t", Text(kThreshold5)},
    {L""},
    {L""},
    {L""},
    {L"// 硬件寄存器参数设置"},
    {L"// 设置触摸工作模式\t0: 电荷转移模式(TKCOM需外接电容)，建议使用电荷转移模式"},
    {L"//\t1: 振荡模式(TKCOM无需外接电容)"},
    {L"#define\tTKLib_TKMODE\t", Text(kTkMode)},
    {L""},
    {L"// 设置CDC计数器时钟选择位"},
    {L"// 0：P60作为TKCOM口"},
    {L"// 1：P65作为TKCOM口"},
    {L"#define\tTKLib_TKCOMS\t", Text(kTkComs)},
    {L""},
    {L"// 设置CDC转换时钟分频选择 (0<= value<=7)\t\t"},
    {L"// FTK = Fosc/(2^TKLib_TKCKS)\t0为Fosc\t//一般不建议修改"},
    {L"#define\tTKLib_TKCKS\t", Text(kTkCks)},
    {L""},
    {L"// 触摸充电电压选择\t(0<= value <=4)\t // 0->VDD, 1->4V, 2->3V, 3->2V，4->1.5V   "},
    {L"// 必需保证芯片供电VDD > 设置充电电压 + 0.5V"},
    {L"// 电荷转移模式:\t设置值越小，灵敏度越低"},
    {L"// 振荡模式:\t  设置值越小，灵敏度越高"},
    {L"#define\tTKLib_TK_VCHG\t", Text(kTkVchg)},
    {L""},
    {L"// 触摸参考电压选择(电荷转移模式) (0<= value <=3)// 0->1.2V, 1->0.5*VCHG, 2->0.75*VCHG, 3->0.9*VCHG  "},
    {L"// 触摸参考振荡频率选择(振荡模式)\t\t  (1<= value <=3)\t\t// 1->低, 2->中, 3->高"},
    {L"// 触摸灵敏度\t设置值越大，灵敏度越高"},
    {L"#define\tTKLib_TK_VCS\t", Text(kTkVcs)},
    {L""},
    {L""},
    {L""},
    {L""},
    {L"// 触摸低功耗模式设定"},
    {L"// 设置触摸低功耗模式使能\t0:禁止\t1:使能"},
    {L"#define\tTKLib_TouchLowerPower\t", Text(kTouchLowerPower)},
    {L""},
    {L"// 无触摸下超时低功耗检测次数，无触摸下超时低功耗时间 = 次数*10ms"},
    {L"#define\tT_GOTOLOWPOWERMODE_C_Init_DF\t", Text(kGotoLowPowerCount)},
    {L""},
    {L"// 设置低功耗模式下检测的组合通道使能 0:禁止 1:使能"},
    {L"#define\tTKLPGroup0\t", Digit(kLpGroup0)},
    {L"#define\tTKLPGroup1\t", Digit(kLpGroup1)},
    {L""},
    {L"// 低功耗模式下触摸通道分组设置，若触摸按键较多时，建议分组检测"},
    {L"// 分组原则要求需要检测的组通道数应相同，减少不同组之间的检测差异"},
    {L"// 例：程序TK0~TK3使能，则通道分为2个一组, 第一组TKLib_TKLPGroup0_MASK = 0x03， 第二组TKLib_TKLPGroup1_MASK = 0x0C"},
    {L"#define\tTKLib_TKLPGroup0_MASK\t", Text(kLpGroup0Mask)},
    {L"#define\tTKLib_TKLPGroup1_MASK\t", Text(kLpGroup1Mask)},
    {L""},
    {L"// 低功耗模式下触摸唤醒灵敏度: 取值需具体应用环境决定，最小10，最大255，值越小越灵敏"},
    {L"#define\tTKlib_Sleep_Wake_Up_Rate\t", Text(kSleepWakeUpRate)},
    {L""},
    {L"// 低功耗模式下触摸阈值: 取值需具体应用环境决定，最小3，最大255，值越小越灵敏"},
    {L"#define\tTKLib_Sleep_F_THRESHOLD\t", Text(kSleepThreshold)},
    {L""},
    {L"// 以下参数不可修改"},
    {L"//开启通道数量"},
    {L"#define\t\tTKLib_OPENED_TK_AMOUNT\t\t(EnTk0+EnTk1+EnTk2+EnTk3+EnTk4+EnTk5)\t\t"},
    {L"#define\t\tTKLib_TK_EN_MASK\t\t\t((EnTk0*0x01)|(EnTk1*0x02)|(EnTk2*0x04)|(EnTk3*0x08)|(EnTk4*0x10)|(EnTk5*0x20))            "},
    {L"//开启低功耗模式下组通道数量"},
    {L"#define\t\tTKLib_LP_OPENEDGROUP_AMOUNT\t(TKLPGroup0+TKLPGroup1)\t\t\t\t\t\t"},
    {L"#define\t\tTKLib_LP_TKLPGROUP_MASK\t\t((TKLPGroup0*0x01)|(TKLPGroup1*0x02))           "},
    {L"#endif"},
};

// The assembler form, set out like the header's rows but in name == value form, without the
// include guard, and with some notes joined onto one line.
const ConfigLine kIncludeLines[] = {
    {L"//触摸系统设置"},
    {L"//设置CDC通道使能 0：禁止  1：使能"},
    {L"EnTk0\t==\t", Digit(kEnTk0)},
    {L"EnTk1\t==\t", Digit(kEnTk1)},
    {L"EnTk2\t==\t", Digit(kEnTk2)},
    {L"EnTk3\t==\t", Digit(kEnTk3)},
    {L"EnTk4\t==\t", Digit(kEnTk4)},
    {L"EnTk5\t==\t", Digit(kEnTk5)},
    {L""},
    {L""},
    {L"// 设置触摸消抖次数\t(1 <= value <= 255)"},
    {L"// 消抖时间 = TKLib_Debounce_TIME * BASE_TIME * TKLib_OPENED_TK_AMOUNT"},
    {L"// 其中BASE_TIME为触摸扫描间隔"},
    {L"TKLib_Debounce_TIME\t==\t", Text(kDebounceTime)},
    {L""},
    {L"// 设置手指触摸最长有效时间\t(0<= value<=15)\t//时间 = value*4S，偏差4S"},
    {L"// 0:屏蔽此功能\t1:禁止配置\t有效设置范围:2~15\t"},
    {L"TKLib_LONG_TOUCH_TIME\t\t==\t", Text(kLongTouchTime)},
    {L""},
    {L"// 设置向上自动校准速度\t(1<= value <=7)\t//值越小，校准速度越快"},
    {L"// 例如手指先触摸后上电，则需等待一段时间校准完成后才能按，设置该值，可调节等待时间"},
    {L"TKLib_Up_Calibration_Rate\t==\t", Text(kUpCalibrationRate)},
    {L""},
    {L"// 设置向下自动校准速度\t(1<= value <=7)\t//值越小，校准越快"},
    {L"// 例如手指慢慢靠近触摸，系统会强制校准保护，设置该值，可调节靠近保护时间"},
    {L"// 如果设置该值还不无法达到想要的效果，可配合设置后面的TKLib_CaliBaseTime "},
    {L"TKLib_Down_Calibration_Rate\t==\t", Text(kDownCalibrationRate)},
    {L""},
    {L"// 设置手指有效触摸检测次数\t(1<= value <=15)\t//一般不建议修改"},
    {L"TKLib_EFFECTIVE_TOUCH_TIME\t==\t", Text(kEffectiveTouchTime)},
    {L""},
    {L"// 设置手指无效触摸检测次数\t(1<= value<=15)\t//一般不需要修改"},
    {L"TKLib_INVALID_TOUCH_TIME\t==\t", Text(kInvalidTouchTime)},
    {L""},
    {L"// 设置允许响应触摸按键数量上限\t(1 <= value <= TKLib_OPENED_TK_AMOUNT)"},
    {L"TKLib_TOUCH_NUM\t==\t", Text(kTouchNum)},
    {L""},
    {L"// 设置当被响应触摸按键超过允许响应数量上限时，是否复位触摸系统\t"},
    {L"// 0:不复位触摸系统\t1:复位触摸系统\t//一般不建议修改"},
    {L"TKLib_Multi_TOUCH_RST\t==\t", Digit(kMultiTouchReset)},
    {L""},
    {L"// 设置校准基准时基\t(1<= value <=254)\t//可根据实际需求调整时基"},
    {L"// 校准基准时基 = TKLib_CaliBaseTime * 调用时基，调用时基为1ms"},
    {L"TKLib_CaliBaseTime\t==\t", Text(kCaliBaseTime)},
    {L""},
    {L"// 设置长按保护检测基准时基\t(1<= value <=254)\t//可根据实际需求调整时基"},
    {L"// 长按保护检测基准时基 = TKLib_LongKeyBaseTime * 校准基准时基"},
    {L"TKLib_LongKeyBaseTime\t==\t", Text(kLongKeyBaseTime)},
    {L""},
    {L"// 触摸阈值： 取值需具体应用环境决定，最小6，最大255，值越小越灵敏"},
    {L"TKLib_TK0_F_THRESHOLD\t==\t", Text(kThreshold0)},
    {L"TKLib_TK1_F_THRESHOLD\t==\t", Text(kThreshold1)},
    {L"TKLib_TK2_F_THRESHOLD\t==\t", Text(kThreshold2)},
    {L"TKLib_TK3_F_THRESHOLD\t==\t", Text(kThreshold3)},
    {L"TKLib_TK4_F_THRESHOLD\t==\t", Text(kThreshold4)},
    {L"TKLib_TK5_F_THRESHOLD\t==\t", Text(kThreshold5)},
    {L""},
    {L""},
    {L""},
    {L"// 硬件寄存器参数设置"},
    {L"// 设置触摸工作模式"},
    {L"// 0: 电荷转移模式(TKCOM需外接电容)，建议使用电荷转移模式"},
    {L"// 1: 振荡模式(TKCOM无需外接电容)"},
    {L"TKLib_TKMODE\t==\t", Text(kTkMode)},
    {L""},
    {L"// 设置CDC计数器时钟选择位"},
    {L"//\t0：P60作为TKCOM口"},
    {L"//\t1：P65作为TKCOM口"},
    {L"TKLib_TKCOMS\t==\t", Text(kTkComs)},
    {L""},
    {L"// 设置CDC转换时钟分频选择 (0<= value<=7)"},
    {L"// FTK = Fosc/(2^TKLib_TKCKS)\t0为Fosc //一般不建议修改"},
    {L"TKLib_TKCKS\t==\t", Text(kTkCks)},
    {L""},
    {L"// 触摸充电电压选择\t(0<= value <=4)"},
    {L"// 0->VDD, 1->4V, 2->3V, 3->2V，4->1.5V   "},
    {L"// 必需保证芯片供电VDD > 设置充电电压 + 0.5V"},
    {L"// 电荷转移模式:\t设置值越小，灵敏度越低"},
    {L"// 振荡模式:\t  设置值越小，灵敏度越高"},
    {L"TKLib_TK_VCHG\t==\t", Text(kTkVchg)},
    {L""},
    {L"// 触摸参考电压选择(电荷转移模式)\t(0<= value <=3)"},
    {L"// 0->1.2V, 1->0.5*VCHG, 2->0.75*VCHG, 3->0.9*VCHG  "},
    {L"// 触摸参考振荡频率选择(振荡模式)\t(1<= value <=3)\t// 1->低, 2->中, 3->高"},
    {L"// 触摸灵敏度\t设置值越大，灵敏度越高"},
    {L"TKLib_TK_VCS\t==\t", Text(kTkVcs)},
    {L""},
    {L""},
    {L""},
    {L""},
    {L"// 触摸低功耗模式设定"},
    {L"// 设置触摸低功耗模式使能\t0:禁止\t1:使能"},
    {L"TKLib_TouchLowerPower\t==\t", Text(kTouchLowerPower)},
    {L""},
    {L"// 无触摸下超时低功耗检测次数，无触摸下超时低功耗时间 = 次数*10ms"},
    {L"T_GOTOLOWPOWERMODE_C_Init_DF\t==\t", Text(kGotoLowPowerCount)},
    {L""},
    {L"// 设置低功耗模式下检测的组合通道使能\t0:禁止\t1:使能"},
    {L"TKLPGroup0\t==\t", Digit(kLpGroup0)},
    {L"TKLPGroup1\t==\t", Digit(kLpGroup1)},
    {L""},
    {L"// 低功耗模式下触摸通道分组设置，若触摸按键较多时，建议分组检测"},
    {L"// 分组原则要求需要检测的组通道数应相同，减少不同组之间的检测差异"},
    {L"// 例：程序TK0~TK3使能，则通道分为2个一组, 第一组TKLib_TKLPGroup0_MASK = 0x03， 第二组TKLib_TKLPGroup1_MASK = 0x0C"},
    {L"TKLib_TKLPGroup0_MASK\t==\t", Text(kLpGroup0Mask)},
    {L"TKLib_TKLPGroup1_MASK\t==\t", Text(kLpGroup1Mask)},
    {L""},
    {L"// 低功耗模式下触摸唤醒灵敏度: 取值需具体应用环境决定，最小10，最大255，值越小越灵敏"},
    {L"TKlib_Sleep_Wake_Up_Rate\t==\t", Text(kSleepWakeUpRate)},
    {L""},
    {L"// 低功耗模式下触摸阈值: 取值需具体应用环境决定，最小3，最大255，值越小越灵敏"},
    {L"TKLib_Sleep_F_THRESHOLD\t==\t", Text(kSleepThreshold)},
    {L""},
    {L"// 以下参数不可修改"},
    {L"//开启通道数量"},
    {L"TKLib_OPENED_TK_AMOUNT\t\t==\t(EnTk0+EnTk1+EnTk2+EnTk3+EnTk4+EnTk5)\t\t"},
    {L"TKLib_TK_EN_MASK\t\t\t==\t((EnTk0*0x01)|(EnTk1*0x02)|(EnTk2*0x04)|(EnTk3*0x08)|(EnTk4*0x10)|(EnTk5*0x20))            "},
    {L"//开启低功耗模式下组通道数量"},
    {L"TKLib_LP_OPENEDGROUP_AMOUNT\t==\t(TKLPGroup0+TKLPGroup1)\t\t\t\t\t\t"},
    {L"TKLib_LP_TKLPGROUP_MASK\t\t==\t((TKLPGroup0*0x01)|(TKLPGroup1*0x02))    "},
};

// The row's text is copied and the slot's value appended with nothing between them, so the table
// text carries its own separator: the TKLib_TOUCH_NUM row with the text "2" gives #define, tab,
// TKLib_TOUCH_NUM, tab, 2. An empty setting text leaves the line ending in its tab.
std::wstring LineText(const ConfigLine& line, const TouchSettings& settings) {
    std::wstring text = line.text;
    switch (line.value.kind) {
    case Slot::kFixed:
        break;
    case Slot::kText:
        // Setting texts go in as the edits hold them, with no check here.
        text += settings.texts[line.value.index];
        break;
    case Slot::kDigit:
        // A flag is 0 or 1: its low hex digit is the digit written.
        ByteToHexDigits(settings.flags[line.value.index]);
        text += g_strHexLow;
        break;
    }
    return text;
}

// N comes from the table itself, so rows can be added or removed without keeping a count; a table
// needs at least one row, which starts the text, and each further row goes through Line in table
// order.
template <size_t N>
GeneratedText Build(const ConfigLine (&lines)[N], const TouchSettings& settings) {
    GeneratedText text(LineText(lines[0], settings));
    for (size_t i = 1; i < N; ++i) text.Line(LineText(lines[i], settings));
    return text;
}

}  // namespace

// The texts follow TouchSetting: debounce 3, long touch 3, up and down calibration 4, effective
// touch 5, invalid touch 2, touch number 2, base times 100 and 40, every threshold 15, then mode
// 0, TKCOM 1, TKCKS 3, VCHG 3, VCS 0, low power 1, low-power count 200, group masks 0x03 and 0x0C,
// wake rate 70 and sleep threshold 10.
TouchSettings DefaultTouchSettings() {
    TouchSettings settings;
    settings.texts = {L"3",  L"3",  L"4",  L"4",  L"5", L"2", L"2", L"100", L"40",   L"15",   L"15", L"15", L"15",
                      L"15", L"15", L"0",  L"1",  L"3", L"3", L"0", L"1",   L"200", L"0x03", L"0x0C", L"70", L"10"};
    // The flags follow TouchFlag: channels EnTk0 and EnTk1 on and the rest off, multi-touch reset
    // on, low-power group 0 on and group 1 off. With two channels on, the touch number of 2 sits
    // at the highest value the page's range check allows.
    settings.flags = {1, 1, 0, 0, 0, 0, 1, 1, 0};
    return settings;
}

// The header's last row supplies no line end, so the text ends at #endif.
GeneratedText TouchConfigHeader(const TouchSettings& settings) { return Build(kHeaderLines, settings); }

GeneratedText TouchConfigInclude(const TouchSettings& settings) {
    GeneratedText text = Build(kIncludeLines, settings);
    // Build leaves the last row without a line end; this CRLF gives the include's last line one,
    // so every line ends alike.
    text.Append(L"\r\n");
    return text;
}
