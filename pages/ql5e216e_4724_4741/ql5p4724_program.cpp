/*
 * Builds the complete QL5P4724 or QL5P4738 program from line tables filled with the register
 * images. Program joins the images with a QL5P4738 flag; lines carrying a .when predicate are kept
 * only for the chip it accepts, and lines naming an image member get that image's value after
 * their head. BuildQL5P4724Program picks the C or assembler table by language and hands it, with
 * the Program, to BuildCompleteProgram.
 */
#include "ql5p4724_program.h"

#include "shared_state.h"

namespace {
// The images and the chip the lines are for.
struct Program : QL5P4724Images {
    // Program derives from QL5P4724Images, so the tables' pointers to QL5P4724Images members apply
    // to it directly. This flag is set from the chip index; false stands for QL5P4724 and for any
    // other chip.
    bool ql5p4738;
};
// Exactly one of these two predicates holds for any Program, so each pair of chip-specific lines
// yields one line.
bool ForQL5P4724(const Program& program) { return !program.ql5p4738; }
bool ForQL5P4738(const Program& program) { return program.ql5p4738; }

using Line = ProgramLine<Program>;

// QL5P4738 differs in its include lines and its RAM-clearing macro only: its
// own lines follow the QL5P4724 lines they stand for.
// The file text's reload in the interrupt routine carries one tab more.
const Line kCProgram[] = {
    {.head = L"\t\t#include\t\"QL5P4724.h\"", .when = &ForQL5P4724},
    {.head = L"\t\t#include\t\"QL5P4738.h\"", .when = &ForQL5P4738},
    {.head = L"\t\t#include\t\"QV_4724Define.h\"", .when = &ForQL5P4724},
    {.head = L"\t\t#include\t\"QV_4738Define.h\"", .when = &ForQL5P4738},
    {L""},
    {L""},
    {L"void file_clrRam(void);"},
    {L"void file_init(void);"},
    {L"void file_PWM_init(void);"},
    {L""},
    {L"//初始化RAM:10H~3FH"},
    {L"void file_clrRam()"},  // 10
    {L"{"},
    {L"\tfor(RSR=0x90;RSR<0xFF;RSR++)\t //清零 BANK0 RAM  IAR-R0,RSR-R4"},
    {L"\t{IAR = 0;}"},
    {L"\t IAR = 0;"},
    {L"}"},
    {L""},
    {L"//端口初始化"},
    {L"void file_init(void){"},
    {L"\tCONTW(0x", &QL5P4724Images::contw, L");\t\t//TCC分频"},
    {L"\tTCC=0x", &QL5P4724Images::tcc, L";\t\t\t//TCC的值"},  // 20
    {L"\tPORT6=0x", &QL5P4724Images::port6, L";\t\t//数据"},
    {L"\tIOCP_W(P6CR,0x", &QL5P4724Images::p6cr, L");\t//输入输出设置"},
    {L"\tIOCP_W(PHCR,0x", &QL5P4724Images::phcr, L");\t//上拉寄存器，0：使能；1：禁止"},
    {L"\tIOCP_W(PHDCR,0x", &QL5P4724Images::pdcr0, L");\t//下拉寄存器0，0：使能；1：禁止"},
    {L"\tIOCP_W(PDCR,0x", &QL5P4724Images::pdcr1, L");\t//下拉寄存器1，0：使能；1：禁止"},
    {L"\tIOCP_W(IMR,0x01);\t//中断使能控制寄存器 "},
    {L"\tISR = 0x00;"},
    {L"}"},
    {L""},
    {L"//端口初始化"},  // 30
    {L"void file_PWM_init(void){"},
    {L"\tPWMCON = 0x", &QL5P4724Images::pwmcon, L";\t//PWM0使能、分频、时钟"},
    {L"\tPRDL = 0x", &QL5P4724Images::period, L";\t//PWM0周期低八位"},
    {L"\tPDCL = 0x", &QL5P4724Images::duty, L";\t//PWM0占空比低八位"},
    {L"\tPRDCH = 0x", &QL5P4724Images::prdch, L";\t//PWM0周期占空比高位"},
    {L"}"},
    {L""},
    {L"//MAIN主程序"},
    {L"void main()"},
    {L"{"},  // 40
    {L"\tfile_clrRam();\t\t\t\t\t//清RAM"},
    {L"\tfile_init();\t\t\t\t\t//io寄存器初始化"},
    {L"\tfile_PWM_init();\t\t\t\t//程序所需功能设置"},
    {L"\tEI();\t\t\t\t\t\t\t//打开总中断"},
    {L"\twhile(1)\t{"},
    {L"\t\tNOP();"},
    {L"\t\tNOP();"},
    {L"\t\tNOP();"},
    {L"\t}"},
    {L"}"},  // 50
    {L"//中断服务程序"},
    {L"void int_isr(void) __interrupt "},
    {L"{    \t"},
    {L"\t__asm__(\"org 0x08\");\t\t\t //中断入口地址\t\t\t"},
    {L"\tPUSH(_A_BUFF,_R3_BUFF);\t\t\t //中断入栈保护"},
    {L"//=========Tcc中断程序===============//"},
    {L"\tif(TCIF)\t\t\t\t\t\t //判断TCIF是否为1"},
    {L"\t{"},
    {L"\t\tTCC\t+= 0x", &QL5P4724Images::tcc, L";\t\t\t//1/2 * 8 * (256-6) = 1000us\t公式：1/IRC频率 * 预分频 * （256-初值）",
     nullptr, L";\t\t\t\t//1/2 * 8 * (256-6) = 1000us\t公式：1/IRC频率 * 预分频 * （256-初值）"},
    {L"\t\tISR    = 0xfe;\t\t\t\t //清TC0中断标志位"},  // 60
    {L"\t}\t "},
    {L"//======== PWM周期中断程序===============//"},
    {L"\tif(T1IF)\t\t\t\t\t\t //判断T1IF是否为1,pwm周期中断"},
    {L"\t{\t "},
    {L"\t\tISR    = 0xf7;\t\t\t\t //ISR的bit3:T1IF清零"},
    {L"\t}"},
    {L"\tPOP(_A_BUFF,_R3_BUFF);\t\t\t //中断出栈保护恢复"},
    {L"}"},
};

// Uses the same image members as the C table, with CONTW written through ctw and the PWM registers
// in file_pwmSet. TCC appears twice, once as the initial value in file_init and once as the reload
// added in file_Interrupt, so both follow the same image. Only the include lines and the
// RAM-clearing macro at file_start change with the chip.
const Line kAssemblerProgram[] = {
    // QL5P4738 separates "include" from the file name with a tab, QL5P4724 with a blank.
    {.head = L"\t\tinclude \"QL5P4724.ASH\"", .when = &ForQL5P4724},
    {.head = L"\t\tinclude\t\"QL5P4738.ASH\"", .when = &ForQL5P4738},
    {.head = L"\t\tinclude \"QV_Define.h\"", .when = &ForQL5P4724},
    {.head = L"\t\tinclude\t\"QV_Define.h\"", .when = &ForQL5P4738},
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
    {L"\t\tjbtc\t\tT1IF\t\t\t"},
    {L"\t\tjmp\t\tfile_intPWM"},
    {L"\t\tjbts\t\tTCIF"},  // 20
    {L"\t\tjmp\t\tfile_Interrupt_ret"},
    {L"//---------TCC定时中断------------"},
    {L"file_intTCC:\t"},
    {L"\t\tmov\t\ta,@0x0e\t\t\t//ISR的bit0:TCIF清零"},
    {L"\t\tmov\t\tisr,a"},
    {L"\t\tmov\t\t\ta,@0x", &QL5P4724Images::tcc, L"\t\t//定时器重新赋值 "},
    {L"\t\tadd\t\ttcc,a \t"},
    {L"\t\tjmp\t\tfile_Interrupt_ret\t "},
    {L"//---------PWM周期中断------------\t\t\t"},
    {L"file_intPWM:"},  // 30
    {L"\t\tmov\t\ta,@0x07\t\t\t//ISR的bit3:T1IF清零"},
    {L"\t\tmov\t\tisr,a \t\t"},
    {L"file_Interrupt_ret:"},
    {L"\t\tswapa\t\tR3_BUFF"},
    {L"\t\tmov\t\tR3,A"},
    {L"\t\tswapa\t\tA_BUFF\t\t\t//中断出栈保护恢复"},
    {L"\t\treti"},
    {L"//初始化函数"},
    {L"file_init:"},
    {L"\t\tmov\t\ta,@0x", &QL5P4724Images::contw},  // 40
    {L"\t\tctw\t\t\t\t\t//TCC分频"},
    {L"\t\tmov\t\ta,@0x", &QL5P4724Images::tcc},
    {L"\t\tmov\t\ttcc,a\t\t\t//TCC的值"},
    {L"\t\tmov\t\tA,@0x", &QL5P4724Images::p6cr},
    {L"\t\tmov\t\tP6CR,A\t\t\t//输入输出设置"},
    {L"\t\tmov\t\tA,@0x", &QL5P4724Images::port6},
    {L"\t\tmov\t\tPORT6,A\t\t\t//数据"},
    {L"\t\tmov\t\tA,@0x", &QL5P4724Images::phcr},
    {L"\t\tmov\t\tPHCR,A\t\t\t//上拉寄存器，0：使能；1：禁止"},
    {L"\t\tmov\t\tA,@0x", &QL5P4724Images::pdcr0},  // 50
    {L"\t\tmov\t\tPHDCR,A\t\t\t//下拉寄存器0，0：使能；1：禁止"},
    {L"\t\tmov\t\tA,@0x", &QL5P4724Images::pdcr1},
    {L"\t\tmov\t\tPDCR,A\t\t\t//下拉寄存器1，0：使能；1：禁止"},
    {L"\t\tmov\t\ta,@0x01"},
    {L"\t\tiw\t\tiocf\t\t\t//中断使能控制寄存器 "},
    {L"\t\tclr\t\tisr"},
    {L"\t\tret"},
    {L"file_pwmSet:"},
    {L"\t\tMOV\t\tA,@0x", &QL5P4724Images::pwmcon},
    {L"\t\tMOV\t\tPWMCON,A\t\t//PWM0使能、分频、时钟"},  // 60
    {L"\t\tMOV\t\tA,@0x", &QL5P4724Images::period},
    {L"\t\tMOV\t\tPRDL,A\t\t\t//PWM0周期低八位"},
    {L"\t\tMOV\t\tA,@0x", &QL5P4724Images::duty},
    {L"\t\tMOV\t\tPDCL,A\t\t\t//PWM0占空比低八位"},
    {L"\t\tMOV\t\tA,@0x", &QL5P4724Images::prdch},
    {L"\t\tMOV\t\tPRDCH,A\t\t\t//PWM0周期占空比高位"},
    {L"\t\tret"},
    {L"// 初始化程序 "},
    {L"file_start: "},
    {.head = L"    \tM4724CLRRAMBANK\t\t\t//上电复位,清RAM", .when = &ForQL5P4724},  // 70
    {.head = L"    \tM4738CLRRAMBANK\t\t\t//上电复位,清RAM", .when = &ForQL5P4738},
    {L"     \tcall\t\tfile_init\t\t\t//控制寄存器初始化"},
    {L"     \tcall\t\tfile_pwmSet\t\t//其他初始化"},
    {L"\t\tei\t\t\t\t\t//开总中断  "},
    {L"     \tjmp\t\tmain  "},
    {L"//主函数"},
    {L"main:"},
    {L"\t\tnop   "},
    {L"\t\tjmp\t\tmain\t\t\t//进入主函数  "},
};

}  // namespace

// The chip flag is worked out once here, so whichever table is built sees the same choice.
CompleteProgramText BuildQL5P4724Program(const QL5P4724ProgramInput& input) {
    const Program program{input.images, input.chipIndex == kQL5P4738};
    // The last argument tells BuildCompleteProgram which language the table is in; it must match
    // the table passed, true only with kCProgram.
    if (input.languageC) return BuildCompleteProgram<Program>(kCProgram, program, true);
    return BuildCompleteProgram<Program>(kAssemblerProgram, program, false);
}
