/*
 * Holds the complete QL5P4741 program as two fixed line tables, one in C and one in assembler.
 * Some lines splice a register image between a text prefix and a suffix. The TC0C image appears
 * twice in each table: once as the timer's initial value and once as the amount added to TC0C in
 * the interrupt routine. Adding rather than assigning keeps any counts already past the overflow.
 * In both programs the start-up sequence clears RAM, initialises the port and timer registers,
 * sets up PWM, and only then enables interrupts, so the interrupt routine runs only after the
 * timers are configured.
 */
#include "ql5p4741_program.h"

namespace {
using Line = ProgramLine<QL5P4741Images>;

// The file text's reload in the interrupt routine carries one tab more than
// the edit shows.
const Line kCProgram[] = {
    {L"\t\t#include\t\"QL5P4741.h\""},
    {L"\t\t#include\t\"QV_Define.h\""},
    {L""},
    {L""},
    {L"void file_clrRam(void);"},
    {L"void file_init(void);"},
    {L"void file_PWM_init(void);"},
    {L""},
    {L"//初始化RAM:10H~3FH"},
    {L"void file_clrRam()"},  // 10
    {L"{"},
    {L"\tfor(RSR=0xD0;RSR<0xFF;RSR++)\t //清零 BANK0 RAM  IAR-R0,RSR-R4"},
    {L"\t{IAR = 0;}"},
    {L"\t IAR = 0;"},
    {L"}"},
    {L""},
    {L"//端口初始化"},
    {L"void file_init(void){"},
    {L"\tCONTW(0x", &QL5P4741Images::contw, L");\t\t//TCC分频"},
    {L"\tTC0C=0x", &QL5P4741Images::tc0c, L";\t\t\t//TCC的值"},  // 20
    {L"\tPORT6=0x", &QL5P4741Images::port6, L";\t\t//数据"},
    {L"\tIOCP_W(P6CON,0x", &QL5P4741Images::p6con, L");\t//输入输出设置"},
    {L"\tIOCP_W(P6PH,0x", &QL5P4741Images::p6ph, L");\t//上拉寄存器，0：使能；1：禁止"},
    {L"\tIOCP_W(P6PD,0x", &QL5P4741Images::p6pd, L");\t//下拉寄存器0，0：使能；1：禁止"},
    {L"\tIOCP_W(INTE,0x01);\t//中断使能控制寄存器 "},
    {L"\tINTF = 0x00;"},
    {L"}"},
    {L""},
    {L"//端口初始化"},
    {L"void file_PWM_init(void){"},  // 30
    {L"\tTC1CON = 0x", &QL5P4741Images::tc1con, L";\t//PWM0使能、分频、时钟"},
    {L"\tTC1PRDL = 0x", &QL5P4741Images::tc1prdl, L";\t//PWM0周期低八位"},
    {L"\tPWMDTL = 0x", &QL5P4741Images::pwmdtl, L";\t//PWM0占空比低八位"},
    {L"\tTC1PRDTH = 0x", &QL5P4741Images::tc1prdth, L";\t//PWM0周期占空比高位"},
    {L"}"},
    {L""},
    {L"//MAIN主程序"},
    {L"void main()"},
    {L"{"},
    {L"\tfile_clrRam();\t\t\t\t\t//清RAM"},  // 40
    {L"\tfile_init();\t\t\t\t\t//io寄存器初始化"},
    {L"\tfile_PWM_init();\t\t\t\t//程序所需功能设置"},
    {L"\tEI();\t\t\t\t\t\t\t//打开总中断"},
    {L"\twhile(1)\t{"},
    {L"\t\tNOP();"},
    {L"\t\tNOP();"},
    {L"\t\tNOP();"},
    {L"\t}"},
    {L"}"},
    {L"//中断服务程序"},  // 50
    {L"void int_isr(void) __interrupt "},
    {L"{    \t"},
    {L"\t__asm__(\"org 0x08\");\t\t\t //中断入口地址\t\t\t"},
    {L"\tPUSH(_A_BUFF,_R3_BUFF);\t\t\t //中断入栈保护"},
    {L"//=========Tcc中断程序===============//"},
    {L"\tif(TC0IF)\t\t\t\t\t\t //判断TC0IF是否为1"},
    {L"\t{"},
    {L"\t\tTC0C\t+= 0x", &QL5P4741Images::tc0c, L";\t\t\t//1/2 * 8 * (256-6) = 1000us\t公式：1/IRC频率 * 预分频 * （256-初值）",
     nullptr, L";\t\t\t\t//1/2 * 8 * (256-6) = 1000us\t公式：1/IRC频率 * 预分频 * （256-初值）"},
    {L"\t\tINTF    = 0xfe;\t\t\t\t //清TC0中断标志位"},
    {L"\t}\t "},  // 60
    {L"//======== PWM周期中断程序===============//"},
    {L"\tif(TC1IF)\t\t\t\t\t\t //判断T1IF是否为1,pwm周期中断"},
    {L"\t{\t "},
    {L"\t\tINTF    = 0xf7;\t\t\t\t //INTF的bit3:T1IF清零"},
    {L"\t}"},
    {L"\tPOP(_A_BUFF,_R3_BUFF);\t\t\t //中断出栈保护恢复"},
    {L"}"},
};

// The assembler clears the interrupt flags with 0x0e and 0x07 where the C
// program writes 0xfe and 0xf7; its RAM clear is the chip include's
// M6041CLRRAMBANK macro.
const Line kAssemblerProgram[] = {
    {L"\t\tinclude\t\"QL5P4741.ASH\""},
    {L"\t\tinclude\t\"QV_Define.h\""},
    {L""},
    {L""},
    {L"\t\torg\t\t0x00"},
    {L"\t\tjmp\t\tfile_start\t\t\t//程序入口地址"},
    {L"\t\torg\t\t0x08\t\t\t"},
    {L"\t\tjmp\t\tfile_Interrupt\t\t//中断入口地址"},
    {L""},
    {L""},  // 10
    {L"//中断函数"},
    {L"file_Interrupt:"},
    {L"\t\tmov\t\tA_BUFF,A"},
    {L"\t\tswap\t\tA_BUFF"},
    {L"\t\tswapa\t\tR3"},
    {L"\t\tmov\t\tR3_BUFF,A\t\t//中断入栈保护"},
    {L"\t\tdi"},
    {L"\t\tjbtc\t\tTC1IF\t\t\t"},
    {L"\t\tjmp\t\tfile_intPWM"},
    {L"\t\tjbts\t\tTC0IF"},  // 20
    {L"\t\tjmp\t\tfile_Interrupt_ret"},
    {L"//---------TCC定时中断------------"},
    {L"file_intTCC:\t"},
    {L"\t\tmov\t\ta,@0x0e\t\t\t//ISR的bit0:TC0IF清零"},
    {L"\t\tmov\t\tintf,a"},
    {L"\t\tmov\t\t\ta,@0x", &QL5P4741Images::tc0c, L"\t\t//定时器重新赋值 "},
    {L"\t\tadd\t\ttc0c,a \t"},
    {L"\t\tjmp\t\tfile_Interrupt_ret\t "},
    {L"//---------PWM周期中断------------\t\t\t"},
    {L"file_intPWM:"},  // 30
    {L"\t\tmov\t\ta,@0x07\t\t\t//ISR的bit3:T1IF清零"},
    {L"\t\tmov\t\tintf,a \t\t"},
    {L"file_Interrupt_ret:"},
    {L"\t\tswapa\t\tR3_BUFF"},
    {L"\t\tmov\t\tR3,A"},
    {L"\t\tswapa\t\tA_BUFF\t\t\t//中断出栈保护恢复"},
    {L"\t\treti"},
    {L"//初始化函数"},
    {L"file_init:"},
    {L"\t\tmov\t\ta,@0x", &QL5P4741Images::contw},  // 40
    {L"\t\tctw\t\t\t\t\t//TC0C分频"},
    {L"\t\tmov\t\ta,@0x", &QL5P4741Images::tc0c},
    {L"\t\tmov\t\ttc0c,a\t\t\t//TC0C的值"},
    {L"\t\tmov\t\tA,@0x", &QL5P4741Images::p6con},
    {L"\t\tmov\t\tP6CON,A\t\t\t//输入输出设置"},
    {L"\t\tmov\t\tA,@0x", &QL5P4741Images::port6},
    {L"\t\tmov\t\tP6,A\t\t\t//数据"},
    {L"\t\tmov\t\tA,@0x", &QL5P4741Images::p6ph},
    {L"\t\tmov\t\tP6PH,A\t\t\t//上拉寄存器，0：使能；1：禁止"},
    {L"\t\tmov\t\tA,@0x", &QL5P4741Images::p6pd},  // 50
    {L"\t\tmov\t\tP6PD,A\t\t\t//下拉寄存器0，0：使能；1：禁止"},
    {L"\t\tmov\t\ta,@0x01"},
    {L"\t\tiw\t\tinte\t\t\t//中断使能控制寄存器 "},
    {L"\t\tclr\t\tintf"},
    {L"\t\tret"},
    {L"file_pwmSet:"},
    {L"\t\tMOV\t\tA,@0x", &QL5P4741Images::tc1con},
    {L"\t\tMOV\t\tTC1CON,A\t\t//PWM0使能、分频、时钟"},
    {L"\t\tMOV\t\tA,@0x", &QL5P4741Images::tc1prdl},
    {L"\t\tMOV\t\tTC1PRDL,A\t\t\t//PWM0周期低八位"},  // 60
    {L"\t\tMOV\t\tA,@0x", &QL5P4741Images::pwmdtl},
    {L"\t\tMOV\t\tPWMDTL,A\t\t\t//PWM0占空比低八位"},
    {L"\t\tMOV\t\tA,@0x", &QL5P4741Images::tc1prdth},
    {L"\t\tMOV\t\tTC1PRDTH,A\t\t\t//PWM0周期占空比高位"},
    {L"\t\tret"},
    {L"// 初始化程序 "},
    {L"file_start: "},
    {L"    \tM6041CLRRAMBANK\t\t\t//上电复位,清RAM"},
    {L"     \tcall\t\tfile_init\t\t\t//控制寄存器初始化"},
    {L"     \tcall\t\tfile_pwmSet\t\t//其他初始化"},  // 70
    {L"\t\tei\t\t\t\t\t//开总中断  "},
    {L"     \tjmp\t\tmain  "},
    {L"//主函数"},
    {L"main:"},
    {L"\t\tnop   "},
    {L"\t\tjmp\t\tmain\t\t\t//进入主函数  "},
};
}  // namespace

// Both tables take the same QL5P4741Images, so the C and assembler programs always carry the same
// register values. The two calls differ only in the table and the language flag. The images come
// from the caller as they are, so values the pages have not generated yet are written as they
// stand.
CompleteProgramText BuildQL5P4741Program(const QL5P4741ProgramInput& input) {
    // The C table is paired with true and the assembler table with false. BuildCompleteProgram
    // receives the language through this flag rather than from input.
    if (input.languageC) return BuildCompleteProgram<QL5P4741Images>(kCProgram, input.images, true);
    // Reached for every input whose languageC is false.
    return BuildCompleteProgram<QL5P4741Images>(kAssemblerProgram, input.images, false);
}
