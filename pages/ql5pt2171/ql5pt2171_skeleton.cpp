/*
 * Produces the whole QL5PT2171 touch program, in C or in assembler, from fixed line tables. Some
 * lines carry a value slot that is filled from TouchSkeletonInput. Each builder returns two texts:
 * the edit text with CRLF line ends and the file text with LF. The C builder ends every line,
 * including the last, with a line end and adds blank lines to the edit text only. The assembler
 * builder puts line ends only between lines.
 */
#include "ql5pt2171_skeleton.h"

#include "shared_state.h"

namespace {

// The value a line prints between its head and its tail.
enum Value { kNoValue, kPort6, kP6cr, kP6hcr, kP6dcr, kPwmcon, kPrd, kPdc1, kPdc2, kPdc3, kTccPrescale, kTccValue };

// A line prints its head, then its value, then its tail. An entry with one string has a head only,
// and {} gives an empty line.
struct SkeletonLine {
    const wchar_t* head = L"";
    Value value = kNoValue;
    const wchar_t* tail = L"";
};

// The table's order is the output order. Value slots appear in IO_Init, in TCC_Init, in PWM_Init
// and in the TCC reload inside the interrupt. The prescale text is appended after "0x0" as it is.
const SkeletonLine kCLines[] = {
    {L"#include\t\"QL5PT2170.h\""},
    {L"#include\t\"QV_DEFINE.H\""},
    {L"#include\t\"QL5PT2170_TOUCH_LIB.H\""},
    {L"#include\t\"QL5PT2170_TOUCH_LIB_CFG.H\""},
    {},
    {},
    {L"volatile __at(0x10) unsigned char A_BUFF;\t\t\t\t//中断ACC保护RAM"},
    {L"volatile __at(0x11) unsigned char R3_BUFF;\t\t\t\t//中断STATUS保护RAM"},
    {L"volatile __at(0x12) unsigned char Reg_1MS_Count;\t\t\t//1ms计数RAM"},
    {L"volatile __at(0x13) unsigned char Reg_10MS_Count;\t\t\t//10ms计数RAM"},
    {L"volatile __at(0x14) unsigned char R_GOTOLOWPOWERMODE_COUNT;\t//超时低功耗计数RAM"},
    {},
    {},
    {L"__at(0x15)\tob8\t\t\tReg_Bit1;"},
    {L"#define\t\tBit_1MS\t\tReg_Bit1.b0"},
    {L"#define\t\tBit_10MS\tReg_Bit1.b1"},
    {},
    {},
    {L"//==================================================================== "},
    {L"//以下不可修改,若未使能串口调试，则释放该地址RAM"},
    {L"#if TKLib_UartDebugSwitch\t\t==\t1"},
    {L"\tunsigned char R_UART_TX_BUF;"},
    {L"\tunsigned char R_UART_TX_CNT;"},
    {L"\tunsigned char R_UART_TX_DELAY;"},
    {L"#endif"},
    {L"//==================================================================== "},
    {},
    {},
    {},
    {L"#if\t(TKLib_OPENED_TK_AMOUNT == 1)"},
    {L"\textern unsigned char RTkGBuff0[6];"},
    {L"#endif"},
    {L"#if\t(TKLib_OPENED_TK_AMOUNT == 2)"},
    {L"\textern unsigned char RTkGBuff0[6];"},
    {L"\textern unsigned char RTkGBuff1[6];"},
    {L"#endif"},
    {L"#if\t(TKLib_OPENED_TK_AMOUNT == 3)"},
    {L"\textern unsigned char RTkGBuff0[6];"},
    {L"\textern unsigned char RTkGBuff1[6];"},
    {L"\textern unsigned char RTkGBuff2[6];"},
    {L"#endif"},
    {L"#if\t(TKLib_OPENED_TK_AMOUNT == 4)"},
    {L"\textern unsigned char RTkGBuff0[6];"},
    {L"\textern unsigned char RTkGBuff1[6];"},
    {L"\textern unsigned char RTkGBuff2[6];"},
    {L"\textern unsigned char RTkGBuff3[6];"},
    {L"#endif"},
    {L"#if\tTKLib_TouchLowerPower"},
    {L"\textern unsigned char RTkLPGBuff0[4];"},
    {L"#endif"},
    {},
    {},
    {L"void CLR_RAM(void);"},
    {L"void IO_Init(void);"},
    {L"void TCC_Init(void);"},
    {L"void TK_BASETIMER(void);"},
    {L"void WDT_WakeUp_Handle(void);"},
    {},
    {},
    {L"//清RAM"},
    {L"void CLR_RAM()"},
    {L"{"},
    {L"\tfor(RSR=0x90;RSR<0xDF;RSR++)\t//清零 BANK0 RAM"},
    {L"\t{IAR = 0;}"},
    {L"\tIAR\t= 0;"},
    {L"}"},
    {},
    {},
    {L"void IO_Init(void){"},
    {L"\tPORT6 = 0x", kPort6, L";"},
    {L"\tP6CR = 0x", kP6cr, L";"},
    {L"\tP6HCR = 0x", kP6hcr, L";"},
    {L"\tP6DCR = 0x", kP6dcr, L";"},
    {L"}"},
    {},
    {},
    {L"void TCC_Init(void){"},
    {L"\tCONT=0x0", kTccPrescale, L";\t//TCC分频"},
    {L"\tTCC=0x", kTccValue, L";\t//TCC值"},
    {L"\tIMR=0x11;\t//使能TCC、CDC中断"},
    {L"\tISR=0;\t\t//清中断标志"},
    {L"}"},
    {},
    {},
    {L"//PWM初始化"},
    {L"void PWM_Init(void){"},
    {L"\tPWMCON=0x", kPwmcon, L";\t\t//PWM0使能、分频"},
    {L"\tPRD=0x", kPrd, L";\t\t//PWM周期"},
    {L"\tPDC1=0x", kPdc1, L";\t\t//PWM1占空比"},
    {L"\tPDC2=0x", kPdc2, L";\t\t//PWM2占空比"},
    {L"\tPDC3=0x", kPdc3, L";\t\t//PWM3占空比"},
    {L"}"},
    {},
    {},
    {L"//中断服务"},
    {L"void int_isr(void) __interrupt "},
    {L"{    \t"},
    {L"\t__asm__(\"org 0x08\");"},
    {L"\tPUSH(_A_BUFF,_R3_BUFF);\t\t\t//中断入栈保护"},
    {L"\t//============================================================================ "},
    {L"\tif(TCIF == 1)\t\t\t\t\t//TCC中断"},
    {L"\t{"},
    {L"\t\tTCC += 0x", kTccValue, L";\t\t\t\t\t//公式：1/IRC频率 * 预分频 * （256-初值）\t\t\t\t\t\t\t"},
    {L"\t\tISR = 0xfe;\t\t\t\t\t//清TC0中断标志位\t"},
    {L"\t}"},
    {L"\tif(TKIF == 1)\t\t\t\t\t//CDC中断"},
    {L"\t{"},
    {L"\t\tISR = 0xEF;\t"},
    {L"\t}"},
    {L"\t\t"},
    {L"\t//============================================================================ "},
    {L"\tPOP(_A_BUFF,_R3_BUFF);\t\t\t//中断出栈保护恢复"},
    {L"}"},
    {},
    {},
    {L"//MAIN主程序"},
    {L"void main(void) "},
    {L"{    \t"},
    {L"\t\tIO_Init();"},
    {L"\tCLR_RAM();"},
    {L"\tTkInit();\t\t\t\t\t\t//[仿真时单步执行该语句较慢，可用Step Over执行]"},
    {L"\tTCC_Init();"},
    {L"\tEI();\t\t\t\t\t\t\t//打开总中断"},
    {L"\t#if TKLib_TouchLowerPower"},
    {L"\t\tR_GOTOLOWPOWERMODE_COUNT = T_GOTOLOWPOWERMODE_C_Init_DF;"},
    {L"\t#endif"},
    {L"\twhile(1)"},
    {L"\t{"},
    {L"\t}"},
    {L"}"},
    {},
    {},
    {},
    {},
    {L"//功能：校准和长按时钟"},
    {L"//说明：触摸库需要的时基，不可删除，但可以调整位置，即只需要产生下列时基即可\t\t"},
    {L"void TK_BASETIMER(void)"},
    {L"{"},
    {L"\tif(++RTK_CaliBaseTime_Cnt >= TKLib_CaliBaseTime)"},
    {L"\t{"},
    {L"\t\tRTK_CaliBaseTime_Cnt = 0;"},
    {L"\t\tRTkCBTFlag = TKLib_TK_EN_MASK;"},
    {L"\t\tif(++RTK_LongKeyBaseTime_Cnt >= TKLib_LongKeyBaseTime)"},
    {L"\t\t{"},
    {L"\t\t\tRTK_LongKeyBaseTime_Cnt = 0;"},
    {L"\t\t\tRTkLBTFlag = TKLib_TK_EN_MASK;"},
    {L"\t\t}\t\t"},
    {L"\t}"},
    {L"}"},
    {},
    {},
    {},
    {L"//功能：此程序是在触摸低功耗模式下，需要处理的操作，如有需要可增加操作程序 "},
    {L"//说明：如有外部按键需退出触摸低功耗模式，可在此处增加相关程序确定是否需要退出触摸低功耗模式"},
    {L"//\t\t可根据需求，判断系统是否需要强制唤醒(清Bit_LowPowerModeRun，强制唤醒系统)"},
    {L"void WDT_WakeUp_Handle(void)"},
    {L"{"},
    {L"\t#if TKLib_TouchLowerPower"},
    {},
    {},
    {},
    {L"\t#endif"},
    {L"}"},
};

// The edit shows these extra empty lines after this many file lines.
constexpr int kCEditGapAfterLine = 16;
// Used only for the edit text. After the 16th line, "#define Bit_10MS", the edit shows three extra
// blank lines that the file does not contain.
constexpr int kCEditGapLines = 3;

// Only the IO images and the two TCC texts fill slots here, and the TCC value appears twice: in
// the interrupt reload and in INIT. The PWM values are used only by the C table.
const SkeletonLine kAsmLines[] = {
    {L"include\t\"QL5PT2170.ASH\""},
    {L"include\t\"QV_Define.ASH\""},
    {},
    {},
    {L"\tORG\t0x00"},
    {L"\tJMP\tINIT"},
    {L"\tORG\t0x08"},
    {L"\tJMP\tINT"},
    {L"//中断服务"},
    {L"INT:"},
    {L"\t\tMOV\t\tA_BUFF,A\t"},
    {L"\t\tSWAP\tA_BUFF\t\t"},
    {L"\t\tSWAPA\tR3\t\t"},
    {L"\t\tMOV\t\tR3_BUFF,A\t\t//中断入栈保护\t"},
    {L"TCIF_INT:\t\t\t\t\t\t//tcc中断"},
    {L"\t\tjbts\tTCIF"},
    {L"\t\tjmp\t\tTKIF_INT"},
    {L"\t\tmov\t\ta,@0xfe"},
    {L"\t\tmov\t\tisr,a"},
    {L"\t\tMOV\t\tA,@0x", kTccValue, L"\t\t//公式：1/IRC频率 * 预分频 * （256-初值）\t"},
    {L"\t\tADD\t\tTCC,A\t\t"},
    {L"TKIF_INT:\t"},
    {L"\t\tjbts\tTKIF"},
    {L"\t\tjmp\t\tEND"},
    {L"\t\tmov\t\ta,@0x0f"},
    {L"\t\tmov\t\tisr,a"},
    {L"END:"},
    {L"\t\tSWAPA\tR3_BUFF\t"},
    {L"\t\tMOV\t\tR3,A\t\t"},
    {L"\t\tSWAPA\tA_BUFF\t\t\t//中断出栈保护恢复"},
    {L"\t\tRETI\t"},
    {L"//初始化"},
    {L"INIT:"},
    {L"\t\tDI"},
    {L"\t\tM2170CLRRAMBANK\t\t//清0所有RAM，此段宏在头文件里面"},
    {L"\t\tMOV\t\tA,@0x", kTccValue, L"\t\t//TCC赋初值"},
    {L"\t\tMOV\t\tTCC,A"},
    {L"\t\tMOV\t\tA,@0x0", kTccPrescale, L"\t\t//设置TCC 2分频"},
    {L"\t\tMOV\t\tCONT,A"},
    {L"\t\tCWDT\t\t\t\t\t//清狗"},
    {L"\t\tBTS\t\tWDTE\t\t\t//打开看门狗\t"},
    {L"\t\tMOV\tA,@0x", kPort6},
    {L"\t\tMOV\tPORT6,A"},
    {L"\t\tMOV\tA,@0x", kP6cr},
    {L"\t\tMOV\tP6CR,A"},
    {L"\t\tMOV\tA,@0x", kP6hcr},
    {L"\t\tMOV\tP6HCR,A"},
    {L"\t\tMOV\tA,@0x", kP6dcr},
    {L"\t\tMOV\tP6DCR,A"},
    {},
    {L"\t\tMOVI\tR_GOTOLOWPOWERMODE_COUNT,T_GOTOLOWPOWERMODE_C_Init_DF"},
    {L"\t\tCALL    _TkInit"},
    {L"\t\tMOV\t\tA,@0X11\t\t\t//使能TCC定时中断"},
    {L"\t\tMOV\t\tIMR,A\t\t\t\t"},
    {L"\t\tEI\t\t\t\t\t\t//使能总中断\t"},
    {L"\t\tJMP\t\tMAIN\t\t\t//跳转到主程序"},
    {L"//MAIN主程序"},
    {L"MAIN:"},
    {L"\t\tCALL\t_TKScanAndSignalHandle\t\t\t//触摸主函数扫描，主循环间隔时间不宜过长，否则影响触摸响应时间\t\t"},
    {L"\t\tJMP\t\tMAIN"},
    {L"//功能：校准和长按时钟"},
    {L"//说明：触摸库需要的时基，不可删除，但可以调整位置，即只需要产生下列时基即可"},
    {L"TK_BASETIMER:"},
    {L"\t\tINC\t\tRTK_CaliBaseTime_Cnt"},
    {L"\t\tMOV\t\tA,@TKLib_CaliBaseTime"},
    {L"\t\tSUB\t\tA,RTK_CaliBaseTime_Cnt"},
    {L"\t\tJBTS\tC"},
    {L"\t\tJMP\t\tFile_CBT_LBT_End"},
    {L"\t\tCLR\t\tRTK_CaliBaseTime_Cnt"},
    {L"\t\tMOVI\t_RTKCBTFlag,TKLib_TK_EN_MASK"},
    {L"\t\tINC\t\tRTK_LongKeyBaseTime_Cnt"},
    {L"\t\tMOV\t\tA,@TKLib_LongKeyBaseTime"},
    {L"\t\tSUB\t\tA,RTK_LongKeyBaseTime_Cnt"},
    {L"\t\tJBTS\tC"},
    {L"\t\tJMP\t\tFile_CBT_LBT_End"},
    {L"\t\tCLR\t\tRTK_LongKeyBaseTime_Cnt"},
    {L"\t\tMOVI\t_RTKLBTFlag,TKLib_TK_EN_MASK"},
    {L"File_CBT_LBT_End:"},
    {L"\t\tRET"},
    {L"//功能：此程序是在触摸低功耗模式下，需要处理的操作，如有需要可增加操作程序 "},
    {L"//说明：如有外部按键需退出触摸低功耗模式，可在此处增加相关程序确定是否需要退出触摸低功耗模式"},
    {L"//\t\t可根据需    求，判断系统是否需要强制唤醒(清Bit_LowPowerModeRun，强制唤醒系统)"},
    {L"_WDT_WakeUp_Handle:"},
    {L"\t\tRET"},
    {},
    {},
    {},
    {L"include\t\"5PT2170_TOUCH_LIB_D ATA.ASH\""},
    {L"include\t\"5PT2170_TOUCH_LIB.ASH\""},
    {L"include\t\"5PT2170_TOUCH_LIB_CFG.ASH\""},
    {L"include\t\"QL5PT2170_TOUCH_LIB_V103_lib.SFG\""},
    {L"\t\tORG 0X400"},
    {L"//其他功能程序区"},
};

// Register images print their low byte as two hex digits; the TCC texts go in
// as they are.
std::wstring ValueText(Value value, const TouchSkeletonInput& in) {
    switch (value) {
    case kNoValue: return {};
    case kPort6: return Hex2(in.port6);
    case kP6cr: return Hex2(in.p6cr);
    case kP6hcr: return Hex2(in.p6hcr);
    case kP6dcr: return Hex2(in.p6dcr);
    case kPwmcon: return Hex2(in.pwmcon);
    case kPrd: return Hex2(in.prd);
    case kPdc1: return Hex2(in.pdc1);
    case kPdc2: return Hex2(in.pdc2);
    case kPdc3: return Hex2(in.pdc3);
    case kTccPrescale: return in.tccPrescaleHex;
    case kTccValue: return in.tccValueHex;
    }
    // Reached only by a value outside the enumerators, which prints nothing.
    return {};
}

std::wstring LineText(const SkeletonLine& line, const TouchSkeletonInput& in) {
    // A line with every member at its default gives an empty string.
    return line.head + ValueText(line.value, in) + line.tail;
}

}  // namespace

SkeletonTexts TouchSkeletonC(const TouchSkeletonInput& input) {
    SkeletonTexts texts;
    int number = 0;
    for (const SkeletonLine& line : kCLines) {
        const std::wstring text = LineText(line, input);
        // Each line ends with CRLF in the edit and LF in the file, so both texts end with a line
        // end.
        texts.edit += text + L"\r\n";
        texts.file += text + L"\n";
        // The counter counts table lines, so the gap always follows the same source line, whatever
        // values fill the slots.
        if (++number == kCEditGapAfterLine)
            for (int i = 0; i < kCEditGapLines; ++i) texts.edit += L"\r\n";
    }
    return texts;
}

SkeletonTexts TouchSkeletonAsm(const TouchSkeletonInput& input) {
    SkeletonTexts texts;
    bool first = true;
    for (const SkeletonLine& line : kAsmLines) {
        const std::wstring text = LineText(line, input);
        // The separator goes before every line but the first, so neither text ends with a line
        // end.
        if (!first) {
            texts.edit += L"\r\n";
            texts.file += L"\n";
        }
        first = false;
        texts.edit += text;
        texts.file += text;
    }
    return texts;
}
