/*
 * Holds the expected generator outputs as vectors of lines, one string per line, each tagged with
 * its 1-based number so tests can name entries to replace through With. Tests turn a vector into
 * the text they compare by calling Join with CRLF for edit texts or LF for file texts. The
 * using-declaration makes the global Join reachable as golden::Join. The header and include
 * vectors carry the same settings in two syntaxes, and the two skeleton vectors are the C and
 * assembler forms of one program. Because the vectors are inline const, every translation unit
 * that includes this header shares one object of each.
 */
#pragma once
// Expected texts of the QL5PT2171 touch-library configuration files and the
// touch-application skeleton, line by line. The configuration files stand
// with the touch page's default settings; the skeletons with the values
// IO port 6 = 0x01, P6CR = 0x20, P6HCR = 0x00, P6DCR = 0x20, PWMCON = 0xCD,
// PRD = 0x9C, PDC1 = 0x64, PDC2 = 0x00, PDC3 = 0xFF, TCC prescaler text "2"
// and TCC value text "6".

#include <iterator>
#include <string>
#include <vector>

#include "line_texts.h"

namespace golden {

// Expected configuration header at default settings, 129 entries. Entries 1, 2 and 129 form the
// include guard. Each setting is one #define entry of name, tab, value, copied from the settings
// as they stand. Entries 124 to 128 derive counts and masks from the EnTk and TKLPGroup macros and
// do not change with the settings. The edited-settings test replaces entries 8 to 13, 19, 24, 46,
// 51, 66, 94, 107, 108, 114 and 120, so those numbers must stay in step with this list.
inline const std::vector<std::wstring> kTouchHeaderDefault = {
    L"#ifndef __PT2170_TOUCH_LIB_CFG_H_",  // 1
    L"#define __PT2170_TOUCH_LIB_CFG_H_",  // 2
    L"",  // 3
    L"",  // 4
    L"",  // 5
    L"//触摸系统设置",  // 6
    L"//设置CDC通道使能 0：禁止  1：使能",  // 7
    L"#define\tEnTk0\t1",  // 8
    L"#define\tEnTk1\t1",  // 9
    L"#define\tEnTk2\t0",  // 10
    L"#define\tEnTk3\t0",  // 11
    L"#define\tEnTk4\t0",  // 12
    L"#define\tEnTk5\t0",  // 13
    L"",  // 14
    L"",  // 15
    L"// 设置触摸消抖次数\t(1 <= value <= 255)",  // 16
    L"// 消抖时间 = TKLib_Debounce_TIME * BASE_TIME * TKLib_OPENED_TK_AMOUNT",  // 17
    L"// 其中BASE_TIME为触摸扫描间隔",  // 18
    L"#define\tTKLib_Debounce_TIME\t3",  // 19
    L"",  // 20
    L"// 设置手指触摸最长有效时间\t(0<= value<=15)\t\t  ",  // 21
    L"//时间 = value*4S，偏差4S",  // 22
    L"// 0:屏蔽此功能\t1:禁止配置\t\t有效设置范围:2~15\t",  // 23
    L"#define\tTKLib_LONG_TOUCH_TIME\t3",  // 24
    L"",  // 25
    L"// 设置向上自动校准速度\t(1<= value <=7)\t\t",  // 26
    L"//值越小，校准速度越快",  // 27
    L"// 例如手指先触摸后上电，则需等待一段时间校准完成后才能按，设置该值，可调节等待时间",  // 28
    L"#define\tTKLib_Up_Calibration_Rate\t4",  // 29
    L"",  // 30
    L"// 设置向下自动校准速度\t(1<= value <=7)\t\t",  // 31
    L"//值越小，校准越快",  // 32
    L"// 例如手指慢慢靠近触摸，系统会强制校准保护，设置该值，可调节靠近保护时间",  // 33
    L"// 如果设置该值还不无法达到想要的效果，可配合设置后面的TKLib_CaliBaseTime ",  // 34
    L"#define\tTKLib_Down_Calibration_Rate\t4",  // 35
    L"",  // 36
    L"// 设置手指有效触摸检测次数\t(1<= value <=15)\t  ",  // 37
    L"//一般不建议修改",  // 38
    L"#define\tTKLib_EFFECTIVE_TOUCH_TIME\t5",  // 39
    L"",  // 40
    L"// 设置手指无效触摸检测次数(1<= value<=15)\t\t  ",  // 41
    L"//一般不需要修改",  // 42
    L"#define\tTKLib_INVALID_TOUCH_TIME\t2",  // 43
    L"",  // 44
    L"// 设置允许响应触摸按键数量上限 (1 <= value <= TKLib_OPENED_TK_AMOUNT)",  // 45
    L"#define\tTKLib_TOUCH_NUM\t2",  // 46
    L"",  // 47
    L"// 设置当被响应触摸按键超过允许响应数量上限时，是否复位触摸系统     ",  // 48
    L"// 0:不复位触摸系统\t1:复位触摸系统",  // 49
    L"// 一般不建议修改",  // 50
    L"#define\tTKLib_Multi_TOUCH_RST\t1",  // 51
    L"",  // 52
    L"// 设置校准基准时基\t(1<= value <=254)//可根据实际需求调整时基",  // 53
    L"// 校准基准时基 = TKLib_CaliBaseTime * 调用时基，调用时基为1ms",  // 54
    L"#define\tTKLib_CaliBaseTime\t100",  // 55
    L"",  // 56
    L"// 设置长按保护检测基准时基\t(1<= value <=254)//可根据实际需求调整时基",  // 57
    L"// 长按保护检测基准时基 = TKLib_LongKeyBaseTime * 校准基准时基",  // 58
    L"#define\tTKLib_LongKeyBaseTime\t40",  // 59
    L"",  // 60
    L"// 触摸阈值： 取值需具体应用环境决定，最小6，最大255，值越小越灵敏",  // 61
    L"#define\tTKLib_TK0_F_THRESHOLD\t15",  // 62
    L"#define\tTKLib_TK1_F_THRESHOLD\t15",  // 63
    L"#define\tTKLib_TK2_F_THRESHOLD\t15",  // 64
    L"#define\tTKLib_TK3_F_THRESHOLD\t15",  // 65
    L"#define\tTKLib_TK4_F_THRESHOLD\t15",  // 66
    L"#define\tTKLib_TK5_F_THRESHOLD\t15",  // 67
    L"",  // 68
    L"",  // 69
    L"",  // 70
    L"// 硬件寄存器参数设置",  // 71
    L"// 设置触摸工作模式\t0: 电荷转移模式(TKCOM需外接电容)，建议使用电荷转移模式",  // 72
    L"//\t1: 振荡模式(TKCOM无需外接电容)",  // 73
    L"#define\tTKLib_TKMODE\t0",  // 74
    L"",  // 75
    L"// 设置CDC计数器时钟选择位",  // 76
    L"// 0：P60作为TKCOM口",  // 77
    L"// 1：P65作为TKCOM口",  // 78
    L"#define\tTKLib_TKCOMS\t1",  // 79
    L"",  // 80
    L"// 设置CDC转换时钟分频选择 (0<= value<=7)\t\t",  // 81
    L"// FTK = Fosc/(2^TKLib_TKCKS)\t0为Fosc\t//一般不建议修改",  // 82
    L"#define\tTKLib_TKCKS\t3",  // 83
    L"",  // 84
    L"// 触摸充电电压选择\t(0<= value <=4)\t // 0->VDD, 1->4V, 2->3V, 3->2V，4->1.5V   ",  // 85
    L"// 必需保证芯片供电VDD > 设置充电电压 + 0.5V",  // 86
    L"// 电荷转移模式:\t设置值越小，灵敏度越低",  // 87
    L"// 振荡模式:\t  设置值越小，灵敏度越高",  // 88
    L"#define\tTKLib_TK_VCHG\t3",  // 89
    L"",  // 90
    L"// 触摸参考电压选择(电荷转移模式) (0<= value <=3)// 0->1.2V, 1->0.5*VCHG, 2->0.75*VCHG, 3->0.9*VCHG  ",  // 91
    L"// 触摸参考振荡频率选择(振荡模式)\t\t  (1<= value <=3)\t\t// 1->低, 2->中, 3->高",  // 92
    L"// 触摸灵敏度\t设置值越大，灵敏度越高",  // 93
    L"#define\tTKLib_TK_VCS\t0",  // 94
    L"",  // 95
    L"",  // 96
    L"",  // 97
    L"",  // 98
    L"// 触摸低功耗模式设定",  // 99
    L"// 设置触摸低功耗模式使能\t0:禁止\t1:使能",  // 100
    L"#define\tTKLib_TouchLowerPower\t1",  // 101
    L"",  // 102
    L"// 无触摸下超时低功耗检测次数，无触摸下超时低功耗时间 = 次数*10ms",  // 103
    L"#define\tT_GOTOLOWPOWERMODE_C_Init_DF\t200",  // 104
    L"",  // 105
    L"// 设置低功耗模式下检测的组合通道使能 0:禁止 1:使能",  // 106
    L"#define\tTKLPGroup0\t1",  // 107
    L"#define\tTKLPGroup1\t0",  // 108
    L"",  // 109
    L"// 低功耗模式下触摸通道分组设置，若触摸按键较多时，建议分组检测",  // 110
    L"// 分组原则要求需要检测的组通道数应相同，减少不同组之间的检测差异",  // 111
    L"// 例：程序TK0~TK3使能，则通道分为2个一组, 第一组TKLib_TKLPGroup0_MASK = 0x03， 第二组TKLib_TKLPGroup1_MASK = 0x0C",  // 112
    L"#define\tTKLib_TKLPGroup0_MASK\t0x03",  // 113
    L"#define\tTKLib_TKLPGroup1_MASK\t0x0C",  // 114
    L"",  // 115
    L"// 低功耗模式下触摸唤醒灵敏度: 取值需具体应用环境决定，最小10，最大255，值越小越灵敏",  // 116
    L"#define\tTKlib_Sleep_Wake_Up_Rate\t70",  // 117
    L"",  // 118
    L"// 低功耗模式下触摸阈值: 取值需具体应用环境决定，最小3，最大255，值越小越灵敏",  // 119
    L"#define\tTKLib_Sleep_F_THRESHOLD\t10",  // 120
    L"",  // 121
    L"// 以下参数不可修改",  // 122
    L"//开启通道数量",  // 123
    L"#define\t\tTKLib_OPENED_TK_AMOUNT\t\t(EnTk0+EnTk1+EnTk2+EnTk3+EnTk4+EnTk5)\t\t",  // 124
    L"#define\t\tTKLib_TK_EN_MASK\t\t\t((EnTk0*0x01)|(EnTk1*0x02)|(EnTk2*0x04)|(EnTk3*0x08)|(EnTk4*0x10)|(EnTk5*0x20))            ",  // 125
    L"//开启低功耗模式下组通道数量",  // 126
    L"#define\t\tTKLib_LP_OPENEDGROUP_AMOUNT\t(TKLPGroup0+TKLPGroup1)\t\t\t\t\t\t",  // 127
    L"#define\t\tTKLib_LP_TKLPGROUP_MASK\t\t((TKLPGroup0*0x01)|(TKLPGroup1*0x02))           ",  // 128
    L"#endif",  // 129
};

// Expected include file at the same settings, 120 entries. It has no guard, and each setting is
// written as name, tab, ==, tab, value. Several header comment lines are merged here, so the
// numbers drift: debounce is entry 19 in the header but 14 here, and the sleep threshold is 120
// against 112. Among the settings, only the long-touch entry has two tabs before ==. The tests
// expect those tabs kept when its value is empty.
inline const std::vector<std::wstring> kTouchIncludeDefault = {
    L"//触摸系统设置",  // 1
    L"//设置CDC通道使能 0：禁止  1：使能",  // 2
    L"EnTk0\t==\t1",  // 3
    L"EnTk1\t==\t1",  // 4
    L"EnTk2\t==\t0",  // 5
    L"EnTk3\t==\t0",  // 6
    L"EnTk4\t==\t0",  // 7
    L"EnTk5\t==\t0",  // 8
    L"",  // 9
    L"",  // 10
    L"// 设置触摸消抖次数\t(1 <= value <= 255)",  // 11
    L"// 消抖时间 = TKLib_Debounce_TIME * BASE_TIME * TKLib_OPENED_TK_AMOUNT",  // 12
    L"// 其中BASE_TIME为触摸扫描间隔",  // 13
    L"TKLib_Debounce_TIME\t==\t3",  // 14
    L"",  // 15
    L"// 设置手指触摸最长有效时间\t(0<= value<=15)\t//时间 = value*4S，偏差4S",  // 16
    L"// 0:屏蔽此功能\t1:禁止配置\t有效设置范围:2~15\t",  // 17
    L"TKLib_LONG_TOUCH_TIME\t\t==\t3",  // 18
    L"",  // 19
    L"// 设置向上自动校准速度\t(1<= value <=7)\t//值越小，校准速度越快",  // 20
    L"// 例如手指先触摸后上电，则需等待一段时间校准完成后才能按，设置该值，可调节等待时间",  // 21
    L"TKLib_Up_Calibration_Rate\t==\t4",  // 22
    L"",  // 23
    L"// 设置向下自动校准速度\t(1<= value <=7)\t//值越小，校准越快",  // 24
    L"// 例如手指慢慢靠近触摸，系统会强制校准保护，设置该值，可调节靠近保护时间",  // 25
    L"// 如果设置该值还不无法达到想要的效果，可配合设置后面的TKLib_CaliBaseTime ",  // 26
    L"TKLib_Down_Calibration_Rate\t==\t4",  // 27
    L"",  // 28
    L"// 设置手指有效触摸检测次数\t(1<= value <=15)\t//一般不建议修改",  // 29
    L"TKLib_EFFECTIVE_TOUCH_TIME\t==\t5",  // 30
    L"",  // 31
    L"// 设置手指无效触摸检测次数\t(1<= value<=15)\t//一般不需要修改",  // 32
    L"TKLib_INVALID_TOUCH_TIME\t==\t2",  // 33
    L"",  // 34
    L"// 设置允许响应触摸按键数量上限\t(1 <= value <= TKLib_OPENED_TK_AMOUNT)",  // 35
    L"TKLib_TOUCH_NUM\t==\t2",  // 36
    L"",  // 37
    L"// 设置当被响应触摸按键超过允许响应数量上限时，是否复位触摸系统\t",  // 38
    L"// 0:不复位触摸系统\t1:复位触摸系统\t//一般不建议修改",  // 39
    L"TKLib_Multi_TOUCH_RST\t==\t1",  // 40
    L"",  // 41
    L"// 设置校准基准时基\t(1<= value <=254)\t//可根据实际需求调整时基",  // 42
    L"// 校准基准时基 = TKLib_CaliBaseTime * 调用时基，调用时基为1ms",  // 43
    L"TKLib_CaliBaseTime\t==\t100",  // 44
    L"",  // 45
    L"// 设置长按保护检测基准时基\t(1<= value <=254)\t//可根据实际需求调整时基",  // 46
    L"// 长按保护检测基准时基 = TKLib_LongKeyBaseTime * 校准基准时基",  // 47
    L"TKLib_LongKeyBaseTime\t==\t40",  // 48
    L"",  // 49
    L"// 触摸阈值： 取值需具体应用环境决定，最小6，最大255，值越小越灵敏",  // 50
    L"TKLib_TK0_F_THRESHOLD\t==\t15",  // 51
    L"TKLib_TK1_F_THRESHOLD\t==\t15",  // 52
    L"TKLib_TK2_F_THRESHOLD\t==\t15",  // 53
    L"TKLib_TK3_F_THRESHOLD\t==\t15",  // 54
    L"TKLib_TK4_F_THRESHOLD\t==\t15",  // 55
    L"TKLib_TK5_F_THRESHOLD\t==\t15",  // 56
    L"",  // 57
    L"",  // 58
    L"",  // 59
    L"// 硬件寄存器参数设置",  // 60
    L"// 设置触摸工作模式",  // 61
    L"// 0: 电荷转移模式(TKCOM需外接电容)，建议使用电荷转移模式",  // 62
    L"// 1: 振荡模式(TKCOM无需外接电容)",  // 63
    L"TKLib_TKMODE\t==\t0",  // 64
    L"",  // 65
    L"// 设置CDC计数器时钟选择位",  // 66
    L"//\t0：P60作为TKCOM口",  // 67
    L"//\t1：P65作为TKCOM口",  // 68
    L"TKLib_TKCOMS\t==\t1",  // 69
    L"",  // 70
    L"// 设置CDC转换时钟分频选择 (0<= value<=7)",  // 71
    L"// FTK = Fosc/(2^TKLib_TKCKS)\t0为Fosc //一般不建议修改",  // 72
    L"TKLib_TKCKS\t==\t3",  // 73
    L"",  // 74
    L"// 触摸充电电压选择\t(0<= value <=4)",  // 75
    L"// 0->VDD, 1->4V, 2->3V, 3->2V，4->1.5V   ",  // 76
    L"// 必需保证芯片供电VDD > 设置充电电压 + 0.5V",  // 77
    L"// 电荷转移模式:\t设置值越小，灵敏度越低",  // 78
    L"// 振荡模式:\t  设置值越小，灵敏度越高",  // 79
    L"TKLib_TK_VCHG\t==\t3",  // 80
    L"",  // 81
    L"// 触摸参考电压选择(电荷转移模式)\t(0<= value <=3)",  // 82
    L"// 0->1.2V, 1->0.5*VCHG, 2->0.75*VCHG, 3->0.9*VCHG  ",  // 83
    L"// 触摸参考振荡频率选择(振荡模式)\t(1<= value <=3)\t// 1->低, 2->中, 3->高",  // 84
    L"// 触摸灵敏度\t设置值越大，灵敏度越高",  // 85
    L"TKLib_TK_VCS\t==\t0",  // 86
    L"",  // 87
    L"",  // 88
    L"",  // 89
    L"",  // 90
    L"// 触摸低功耗模式设定",  // 91
    L"// 设置触摸低功耗模式使能\t0:禁止\t1:使能",  // 92
    L"TKLib_TouchLowerPower\t==\t1",  // 93
    L"",  // 94
    L"// 无触摸下超时低功耗检测次数，无触摸下超时低功耗时间 = 次数*10ms",  // 95
    L"T_GOTOLOWPOWERMODE_C_Init_DF\t==\t200",  // 96
    L"",  // 97
    L"// 设置低功耗模式下检测的组合通道使能\t0:禁止\t1:使能",  // 98
    L"TKLPGroup0\t==\t1",  // 99
    L"TKLPGroup1\t==\t0",  // 100
    L"",  // 101
    L"// 低功耗模式下触摸通道分组设置，若触摸按键较多时，建议分组检测",  // 102
    L"// 分组原则要求需要检测的组通道数应相同，减少不同组之间的检测差异",  // 103
    L"// 例：程序TK0~TK3使能，则通道分为2个一组, 第一组TKLib_TKLPGroup0_MASK = 0x03， 第二组TKLib_TKLPGroup1_MASK = 0x0C",  // 104
    L"TKLib_TKLPGroup0_MASK\t==\t0x03",  // 105
    L"TKLib_TKLPGroup1_MASK\t==\t0x0C",  // 106
    L"",  // 107
    L"// 低功耗模式下触摸唤醒灵敏度: 取值需具体应用环境决定，最小10，最大255，值越小越灵敏",  // 108
    L"TKlib_Sleep_Wake_Up_Rate\t==\t70",  // 109
    L"",  // 110
    L"// 低功耗模式下触摸阈值: 取值需具体应用环境决定，最小3，最大255，值越小越灵敏",  // 111
    L"TKLib_Sleep_F_THRESHOLD\t==\t10",  // 112
    L"",  // 113
    L"// 以下参数不可修改",  // 114
    L"//开启通道数量",  // 115
    L"TKLib_OPENED_TK_AMOUNT\t\t==\t(EnTk0+EnTk1+EnTk2+EnTk3+EnTk4+EnTk5)\t\t",  // 116
    L"TKLib_TK_EN_MASK\t\t\t==\t((EnTk0*0x01)|(EnTk1*0x02)|(EnTk2*0x04)|(EnTk3*0x08)|(EnTk4*0x10)|(EnTk5*0x20))            ",  // 117
    L"//开启低功耗模式下组通道数量",  // 118
    L"TKLib_LP_OPENEDGROUP_AMOUNT\t==\t(TKLPGroup0+TKLPGroup1)\t\t\t\t\t\t",  // 119
    L"TKLib_LP_TKLPGROUP_MASK\t\t==\t((TKLPGroup0*0x01)|(TKLPGroup1*0x02))    ",  // 120
};

// Expected C skeleton file for GoldenSkeletonInput, 163 entries. The input appears in IO_Init at
// entries 70 to 73, as CONT and TCC at 78 and 79, in PWM_Init at 87 to 91, and in the interrupt's
// TCC reload at 103, which repeats the value text. Every other entry is fixed. The edit form has
// three more empty lines after entry 16; the test adds them with CEditLines, and they are not held
// here.
inline const std::vector<std::wstring> kSkeletonC = {
    L"#include\t\"QL5PT2170.h\"",  // 1
    L"#include\t\"QV_DEFINE.H\"",  // 2
    L"#include\t\"QL5PT2170_TOUCH_LIB.H\"",  // 3
    L"#include\t\"QL5PT2170_TOUCH_LIB_CFG.H\"",  // 4
    L"",  // 5
    L"",  // 6
    L"volatile __at(0x10) unsigned char A_BUFF;\t\t\t\t//中断ACC保护RAM",  // 7
    L"volatile __at(0x11) unsigned char R3_BUFF;\t\t\t\t//中断STATUS保护RAM",  // 8
    L"volatile __at(0x12) unsigned char Reg_1MS_Count;\t\t\t//1ms计数RAM",  // 9
    L"volatile __at(0x13) unsigned char Reg_10MS_Count;\t\t\t//10ms计数RAM",  // 10
    L"volatile __at(0x14) unsigned char R_GOTOLOWPOWERMODE_COUNT;\t//超时低功耗计数RAM",  // 11
    L"",  // 12
    L"",  // 13
    L"__at(0x15)\tob8\t\t\tReg_Bit1;",  // 14
    L"#define\t\tBit_1MS\t\tReg_Bit1.b0",  // 15
    L"#define\t\tBit_10MS\tReg_Bit1.b1",  // 16
    L"",  // 17
    L"",  // 18
    L"//==================================================================== ",  // 19
    L"//以下不可修改,若未使能串口调试，则释放该地址RAM",  // 20
    L"#if TKLib_UartDebugSwitch\t\t==\t1",  // 21
    L"\tunsigned char R_UART_TX_BUF;",  // 22
    L"\tunsigned char R_UART_TX_CNT;",  // 23
    L"\tunsigned char R_UART_TX_DELAY;",  // 24
    L"#endif",  // 25
    L"//==================================================================== ",  // 26
    L"",  // 27
    L"",  // 28
    L"",  // 29
    L"#if\t(TKLib_OPENED_TK_AMOUNT == 1)",  // 30
    L"\textern unsigned char RTkGBuff0[6];",  // 31
    L"#endif",  // 32
    L"#if\t(TKLib_OPENED_TK_AMOUNT == 2)",  // 33
    L"\textern unsigned char RTkGBuff0[6];",  // 34
    L"\textern unsigned char RTkGBuff1[6];",  // 35
    L"#endif",  // 36
    L"#if\t(TKLib_OPENED_TK_AMOUNT == 3)",  // 37
    L"\textern unsigned char RTkGBuff0[6];",  // 38
    L"\textern unsigned char RTkGBuff1[6];",  // 39
    L"\textern unsigned char RTkGBuff2[6];",  // 40
    L"#endif",  // 41
    L"#if\t(TKLib_OPENED_TK_AMOUNT == 4)",  // 42
    L"\textern unsigned char RTkGBuff0[6];",  // 43
    L"\textern unsigned char RTkGBuff1[6];",  // 44
    L"\textern unsigned char RTkGBuff2[6];",  // 45
    L"\textern unsigned char RTkGBuff3[6];",  // 46
    L"#endif",  // 47
    L"#if\tTKLib_TouchLowerPower",  // 48
    L"\textern unsigned char RTkLPGBuff0[4];",  // 49
    L"#endif",  // 50
    L"",  // 51
    L"",  // 52
    L"void CLR_RAM(void);",  // 53
    L"void IO_Init(void);",  // 54
    L"void TCC_Init(void);",  // 55
    L"void TK_BASETIMER(void);",  // 56
    L"void WDT_WakeUp_Handle(void);",  // 57
    L"",  // 58
    L"",  // 59
    L"//清RAM",  // 60
    L"void CLR_RAM()",  // 61
    L"{",  // 62
    L"\tfor(RSR=0x90;RSR<0xDF;RSR++)\t//清零 BANK0 RAM",  // 63
    L"\t{IAR = 0;}",  // 64
    L"\tIAR\t= 0;",  // 65
    L"}",  // 66
    L"",  // 67
    L"",  // 68
    L"void IO_Init(void){",  // 69
    L"\tPORT6 = 0x01;",  // 70
    L"\tP6CR = 0x20;",  // 71
    L"\tP6HCR = 0x00;",  // 72
    L"\tP6DCR = 0x20;",  // 73
    L"}",  // 74
    L"",  // 75
    L"",  // 76
    L"void TCC_Init(void){",  // 77
    L"\tCONT=0x02;\t//TCC分频",  // 78
    L"\tTCC=0x6;\t//TCC值",  // 79
    L"\tIMR=0x11;\t//使能TCC、CDC中断",  // 80
    L"\tISR=0;\t\t//清中断标志",  // 81
    L"}",  // 82
    L"",  // 83
    L"",  // 84
    L"//PWM初始化",  // 85
    L"void PWM_Init(void){",  // 86
    L"\tPWMCON=0xCD;\t\t//PWM0使能、分频",  // 87
    L"\tPRD=0x9C;\t\t//PWM周期",  // 88
    L"\tPDC1=0x64;\t\t//PWM1占空比",  // 89
    L"\tPDC2=0x00;\t\t//PWM2占空比",  // 90
    L"\tPDC3=0xFF;\t\t//PWM3占空比",  // 91
    L"}",  // 92
    L"",  // 93
    L"",  // 94
    L"//中断服务",  // 95
    L"void int_isr(void) __interrupt ",  // 96
    L"{    \t",  // 97
    L"\t__asm__(\"org 0x08\");",  // 98
    L"\tPUSH(_A_BUFF,_R3_BUFF);\t\t\t//中断入栈保护",  // 99
    L"\t//============================================================================ ",  // 100
    L"\tif(TCIF == 1)\t\t\t\t\t//TCC中断",  // 101
    L"\t{",  // 102
    L"\t\tTCC += 0x6;\t\t\t\t\t//公式：1/IRC频率 * 预分频 * （256-初值）\t\t\t\t\t\t\t",  // 103
    L"\t\tISR = 0xfe;\t\t\t\t\t//清TC0中断标志位\t",  // 104
    L"\t}",  // 105
    L"\tif(TKIF == 1)\t\t\t\t\t//CDC中断",  // 106
    L"\t{",  // 107
    L"\t\tISR = 0xEF;\t",  // 108
    L"\t}",  // 109
    L"\t\t",  // 110
    L"\t//============================================================================ ",  // 111
    L"\tPOP(_A_BUFF,_R3_BUFF);\t\t\t//中断出栈保护恢复",  // 112
    L"}",  // 113
    L"",  // 114
    L"",  // 115
    L"//MAIN主程序",  // 116
    L"void main(void) ",  // 117
    L"{    \t",  // 118
    L"\t\tIO_Init();",  // 119
    L"\tCLR_RAM();",  // 120
    L"\tTkInit();\t\t\t\t\t\t//[仿真时单步执行该语句较慢，可用Step Over执行]",  // 121
    L"\tTCC_Init();",  // 122
    L"\tEI();\t\t\t\t\t\t\t//打开总中断",  // 123
    L"\t#if TKLib_TouchLowerPower",  // 124
    L"\t\tR_GOTOLOWPOWERMODE_COUNT = T_GOTOLOWPOWERMODE_C_Init_DF;",  // 125
    L"\t#endif",  // 126
    L"\twhile(1)",  // 127
    L"\t{",  // 128
    L"\t}",  // 129
    L"}",  // 130
    L"",  // 131
    L"",  // 132
    L"",  // 133
    L"",  // 134
    L"//功能：校准和长按时钟",  // 135
    L"//说明：触摸库需要的时基，不可删除，但可以调整位置，即只需要产生下列时基即可\t\t",  // 136
    L"void TK_BASETIMER(void)",  // 137
    L"{",  // 138
    L"\tif(++RTK_CaliBaseTime_Cnt >= TKLib_CaliBaseTime)",  // 139
    L"\t{",  // 140
    L"\t\tRTK_CaliBaseTime_Cnt = 0;",  // 141
    L"\t\tRTkCBTFlag = TKLib_TK_EN_MASK;",  // 142
    L"\t\tif(++RTK_LongKeyBaseTime_Cnt >= TKLib_LongKeyBaseTime)",  // 143
    L"\t\t{",  // 144
    L"\t\t\tRTK_LongKeyBaseTime_Cnt = 0;",  // 145
    L"\t\t\tRTkLBTFlag = TKLib_TK_EN_MASK;",  // 146
    L"\t\t}\t\t",  // 147
    L"\t}",  // 148
    L"}",  // 149
    L"",  // 150
    L"",  // 151
    L"",  // 152
    L"//功能：此程序是在触摸低功耗模式下，需要处理的操作，如有需要可增加操作程序 ",  // 153
    L"//说明：如有外部按键需退出触摸低功耗模式，可在此处增加相关程序确定是否需要退出触摸低功耗模式",  // 154
    L"//\t\t可根据需求，判断系统是否需要强制唤醒(清Bit_LowPowerModeRun，强制唤醒系统)",  // 155
    L"void WDT_WakeUp_Handle(void)",  // 156
    L"{",  // 157
    L"\t#if TKLib_TouchLowerPower",  // 158
    L"",  // 159
    L"",  // 160
    L"",  // 161
    L"\t#endif",  // 162
    L"}",  // 163
};

// Expected assembler skeleton for the same input, 93 entries, identical in edit and file form
// apart from line endings. The TCC value text appears twice, in the interrupt reload at 20 and the
// initial load at 36. The prescaler is at 38, and the four port images are MOV A,@value then MOV
// register,A pairs at 42 to 49. This form has no PWM entries, so the PWM values of the input are
// not printed in it.
inline const std::vector<std::wstring> kSkeletonAsm = {
    L"include\t\"QL5PT2170.ASH\"",  // 1
    L"include\t\"QV_Define.ASH\"",  // 2
    L"",  // 3
    L"",  // 4
    L"\tORG\t0x00",  // 5
    L"\tJMP\tINIT",  // 6
    L"\tORG\t0x08",  // 7
    L"\tJMP\tINT",  // 8
    L"//中断服务",  // 9
    L"INT:",  // 10
    L"\t\tMOV\t\tA_BUFF,A\t",  // 11
    L"\t\tSWAP\tA_BUFF\t\t",  // 12
    L"\t\tSWAPA\tR3\t\t",  // 13
    L"\t\tMOV\t\tR3_BUFF,A\t\t//中断入栈保护\t",  // 14
    L"TCIF_INT:\t\t\t\t\t\t//tcc中断",  // 15
    L"\t\tjbts\tTCIF",  // 16
    L"\t\tjmp\t\tTKIF_INT",  // 17
    L"\t\tmov\t\ta,@0xfe",  // 18
    L"\t\tmov\t\tisr,a",  // 19
    L"\t\tMOV\t\tA,@0x6\t\t//公式：1/IRC频率 * 预分频 * （256-初值）\t",  // 20
    L"\t\tADD\t\tTCC,A\t\t",  // 21
    L"TKIF_INT:\t",  // 22
    L"\t\tjbts\tTKIF",  // 23
    L"\t\tjmp\t\tEND",  // 24
    L"\t\tmov\t\ta,@0x0f",  // 25
    L"\t\tmov\t\tisr,a",  // 26
    L"END:",  // 27
    L"\t\tSWAPA\tR3_BUFF\t",  // 28
    L"\t\tMOV\t\tR3,A\t\t",  // 29
    L"\t\tSWAPA\tA_BUFF\t\t\t//中断出栈保护恢复",  // 30
    L"\t\tRETI\t",  // 31
    L"//初始化",  // 32
    L"INIT:",  // 33
    L"\t\tDI",  // 34
    L"\t\tM2170CLRRAMBANK\t\t//清0所有RAM，此段宏在头文件里面",  // 35
    L"\t\tMOV\t\tA,@0x6\t\t//TCC赋初值",  // 36
    L"\t\tMOV\t\tTCC,A",  // 37
    L"\t\tMOV\t\tA,@0x02\t\t//设置TCC 2分频",  // 38
    L"\t\tMOV\t\tCONT,A",  // 39
    L"\t\tCWDT\t\t\t\t\t//清狗",  // 40
    L"\t\tBTS\t\tWDTE\t\t\t//打开看门狗\t",  // 41
    L"\t\tMOV\tA,@0x01",  // 42
    L"\t\tMOV\tPORT6,A",  // 43
    L"\t\tMOV\tA,@0x20",  // 44
    L"\t\tMOV\tP6CR,A",  // 45
    L"\t\tMOV\tA,@0x00",  // 46
    L"\t\tMOV\tP6HCR,A",  // 47
    L"\t\tMOV\tA,@0x20",  // 48
    L"\t\tMOV\tP6DCR,A",  // 49
    L"",  // 50
    L"\t\tMOVI\tR_GOTOLOWPOWERMODE_COUNT,T_GOTOLOWPOWERMODE_C_Init_DF",  // 51
    L"\t\tCALL    _TkInit",  // 52
    L"\t\tMOV\t\tA,@0X11\t\t\t//使能TCC定时中断",  // 53
    L"\t\tMOV\t\tIMR,A\t\t\t\t",  // 54
    L"\t\tEI\t\t\t\t\t\t//使能总中断\t",  // 55
    L"\t\tJMP\t\tMAIN\t\t\t//跳转到主程序",  // 56
    L"//MAIN主程序",  // 57
    L"MAIN:",  // 58
    L"\t\tCALL\t_TKScanAndSignalHandle\t\t\t//触摸主函数扫描，主循环间隔时间不宜过长，否则影响触摸响应时间\t\t",  // 59
    L"\t\tJMP\t\tMAIN",  // 60
    L"//功能：校准和长按时钟",  // 61
    L"//说明：触摸库需要的时基，不可删除，但可以调整位置，即只需要产生下列时基即可",  // 62
    L"TK_BASETIMER:",  // 63
    L"\t\tINC\t\tRTK_CaliBaseTime_Cnt",  // 64
    L"\t\tMOV\t\tA,@TKLib_CaliBaseTime",  // 65
    L"\t\tSUB\t\tA,RTK_CaliBaseTime_Cnt",  // 66
    L"\t\tJBTS\tC",  // 67
    L"\t\tJMP\t\tFile_CBT_LBT_End",  // 68
    L"\t\tCLR\t\tRTK_CaliBaseTime_Cnt",  // 69
    L"\t\tMOVI\t_RTKCBTFlag,TKLib_TK_EN_MASK",  // 70
    L"\t\tINC\t\tRTK_LongKeyBaseTime_Cnt",  // 71
    L"\t\tMOV\t\tA,@TKLib_LongKeyBaseTime",  // 72
    L"\t\tSUB\t\tA,RTK_LongKeyBaseTime_Cnt",  // 73
    L"\t\tJBTS\tC",  // 74
    L"\t\tJMP\t\tFile_CBT_LBT_End",  // 75
    L"\t\tCLR\t\tRTK_LongKeyBaseTime_Cnt",  // 76
    L"\t\tMOVI\t_RTKLBTFlag,TKLib_TK_EN_MASK",  // 77
    L"File_CBT_LBT_End:",  // 78
    L"\t\tRET",  // 79
    L"//功能：此程序是在触摸低功耗模式下，需要处理的操作，如有需要可增加操作程序 ",  // 80
    L"//说明：如有外部按键需退出触摸低功耗模式，可在此处增加相关程序确定是否需要退出触摸低功耗模式",  // 81
    L"//\t\t可根据需    求，判断系统是否需要强制唤醒(清Bit_LowPowerModeRun，强制唤醒系统)",  // 82
    L"_WDT_WakeUp_Handle:",  // 83
    L"\t\tRET",  // 84
    L"",  // 85
    L"",  // 86
    L"",  // 87
    L"include\t\"5PT2170_TOUCH_LIB_D ATA.ASH\"",  // 88
    L"include\t\"5PT2170_TOUCH_LIB.ASH\"",  // 89
    L"include\t\"5PT2170_TOUCH_LIB_CFG.ASH\"",  // 90
    L"include\t\"QL5PT2170_TOUCH_LIB_V103_lib.SFG\"",  // 91
    L"\t\tORG 0X400",  // 92
    L"//其他功能程序区",  // 93
};

using ::Join;

// The lines with some replaced, by 1-based line number.
inline std::vector<std::wstring> With(std::vector<std::wstring> lines,
                                      std::initializer_list<std::pair<int, std::wstring>> changes) {
    // Lines are taken by value, so the caller's vector, such as a golden constant, stays
    // unchanged. Each change replaces the element at number - 1. at() throws std::out_of_range for
    // 0 or for a number past the last entry. Changes apply in order, so a later change to the same
    // number wins. Example: {70, L"\tPORT6 = 0x00;"} on kSkeletonC replaces element 69.
    for (const auto& [number, text] : changes) lines.at(number - 1) = text;
    return lines;
}

}  // namespace golden
