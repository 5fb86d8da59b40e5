/*
 * Assembles a complete QL5P2363 program, in C or in assembler, from two fixed line tables. A table
 * entry can name a field of QL5P2363ProgramInput, which is printed after the entry's "0x" or "@0x"
 * prefix. Current2363ProgramInput gathers that input when a button is clicked, from the TC0
 * globals and from the IO, AD and PWM pages' image snapshots. BuildCompleteProgram turns a table
 * and the input into program text. The page shows that text, keeps the file form in
 * g_strDemo2363FileText and records the language in g_b2363DemoLangC. OnSaveAs downloads that pair
 * exactly as the last generation left it.
 */
#include "ql5p2363_demo.h"

#include "program_state.h"
#include "ql5p2363_timers.h"
#include "shared_state.h"

// Text of the last generated program in its file form. ShowProgram is given this global on each
// generation, and OnSaveAs reads it back.
std::wstring g_strDemo2363FileText;
// Language of that text: 1 for C, 0 for assembler. It starts at 0, so a Save As before any
// generation is passed as assembler.
std::uint8_t g_b2363DemoLangC = 0;
PROGRAM_STATE(g_strDemo2363FileText);
PROGRAM_STATE(g_b2363DemoLangC);

// Aggregate initialization is positional: each value lands in the QL5P2363ProgramInput member at
// the same place in its declaration. This list must therefore follow the struct's member order
// exactly; a swap would silently print one register's value on another register's line.
QL5P2363ProgramInput Current2363ProgramInput() {
    const QL5P2363Ports ports = Current2363Ports();
    const QL5P2363AdImages ad = Current2363AdImages();
    const QL5P2363PwmImages pwm = Current2363PwmImages();
    // TC0CON and TC0C are read straight from their globals rather than from a snapshot struct.
    // Nothing here runs the PWM page's 确认 step or the TCC page's Generate, which copies field 1091
    // into TC0C. Values typed on those pages but not yet taken over are therefore not in this
    // program.
    return {g_n2363Tc0con, g_n2363Tc0c,
            ports.port5, ports.p5con, ports.p5ph, ports.p5pd, ports.port6, ports.p6con, ports.p6ph, ports.p6pd,
            ad.p5ade, ad.p6ade, ad.adis, ad.adcon0,
            pwm.tc1con, pwm.tc1prdth, pwm.tc1prdl, pwm.pwm1dtl, pwm.pwm3dth, pwm.pwm3dtl, pwm.tc2con, pwm.tc2prdth,
            pwm.tc2prdl, pwm.pwm2dtl, pwm.pwm4dth, pwm.pwm4dtl, pwm.pwmis};
}

namespace {
using In = QL5P2363ProgramInput;
using Line = ProgramLine<In>;

// The file text writes a few of the register settings without spaces round
// "=" and gives the reload in the interrupt routine one tab more.
const Line kCProgram[] = {
    {L"\t\t#include\t\"QL5P2363.h\""},
    {L"\t\t#include\t\"QV_2363Define.h\""},
    {L""},
    {L""},
    {L"void file_clrRam(void);"},
    {L"void file_init(void);"},
    {L"void ad_init(void);"},
    {L"void file_PWM_init(void);"},
    {L""},
    {L"//初始化RAM:10H~3FH"},
    {L"void file_clrRam()"},
    {L"{"},
    {L"\tfor(RSR=0x90;RSR<0xFF;RSR++)\t //清零 BANK0 RAM  IAR-R0,RSR-R4"},
    {L"\t{IAR = 0;}"},
    {L"\t IAR = 0;"},
    {L"}"},
    {L""},
    {L"//端口初始化"},
    {L"void file_init(void){"},
    {L"\tWDTCON = 0x00;"},
    {L"\tTC0CON = 0x", &In::tc0con, L";\t\t//TC0控制寄存器"},
    {L"\tTC0C = 0x", &In::tc0c, L";\t\t//TC0C的值"},
    {L"\tPORT5 = 0x", &In::port5, L";\t\t//数据"},
    {L"\tPORT6 = 0x", &In::port6, L";\t\t//数据"},
    {L"\tP5CON = 0x", &In::p5con, L";\t\t//输入输出设置"},
    {L"\tP6CON = 0x", &In::p6con, L";\t\t//输入输出设置"},
    {L"\tP5PH = 0x", &In::p5ph, L";\t\t//上拉设置"},
    {L"\tP6PH = 0x", &In::p6ph, L";\t\t//上拉设置"},
    {L"\tP5PD = 0x", &In::p5pd, L";\t\t//下拉设置"},
    {L"\tP6PD = 0x", &In::p6pd, L";\t\t//下拉设置"},
    {L"\tP6OD = 0x00;\t\t//P6口开漏"},
    {L"\tP6WD = 0x00;\t\t//P6口弱驱动"},
    {L"\tP5IWE = 0X00;\t\t//P5口状态变化唤醒使能", nullptr, L"", L"\tP5IWE=0X00;\t\t\t//P5口状态变化唤醒使能"},
    {L"\tP6IWE = 0X00;\t\t//P6口状态变化唤醒使能", nullptr, L"", L"\tP6IWE=0X00;\t\t\t//P6口状态变化唤醒使能"},
    {L"\tINTE0 = 0x00;\t\t//中断使能", nullptr, L"", L"\tINTE0=0x00;\t\t\t//中断使能"},
    {L"\tINTE1 = 0x07;\t\t//周期及占空比中断", nullptr, L"", L"\tINTE1=0x07;\t\t\t//周期及占空比中断"},
    {L"\tINTF0 = 0x00;\t\t//清中断标志位", nullptr, L"", L"\tINTF0=0x00;\t\t\t//清中断标志位"},
    {L"\tINTF1 = 0x00;", nullptr, L"", L"\tINTF1=0x00;"},
    {L"}"},
    {L"//AD初始化"},
    {L"void ad_init(void){"},
    {L"\tP5ADE = 0x", &In::p5ade, L";\t\t//P5AD通道设置"},
    {L"\tP6ADE = 0x", &In::p6ade, L";\t\t//P6AD通道设置"},
    {L"\tADIS = 0x", &In::adis, L";\t\t//通道设置"},
    {L"\tADCON0 = 0x", &In::adcon0, L";\t\t//AD参数设置"},
    {L"\tADCON1 = 0x40;\t\t//AD使能"},
    {L"}"},
    {L""},
    {L"//PWM初始化"},
    {L"void file_PWM_init(void){"},
    {L"\tPWMCON = 0x00;\t\t//PWM0使能、分频、时钟"},
    {L"\tTC1CON = 0x", &In::tc1con, L";\t\t//TC1控制寄存器"},
    {L"\tTC1PRDTH = 0x", &In::tc1prdth, L";\t//TC1（PWM1、PWM3）周期高位及PWM1占空比高4位"},
    {L"\tTC1PRDL = 0x", &In::tc1prdl, L";\t\t//TC1（PWM1、PWM3）周期低8位"},
    {L"\tPWM1DTL = 0x", &In::pwm1dtl, L";\t\t//PWM1占空比低8位"},
    {L"\tPWM3DTH = 0x", &In::pwm3dth, L";\t\t//PWM3占空比高位寄存器"},
    {L"\tPWM3DTL = 0x", &In::pwm3dtl, L";\t\t//PWM3占空比低位寄存器"},
    {L"\tTC2CON = 0x", &In::tc2con, L";\t\t//TC2控制寄存器"},
    {L"\tTC2PRDTH = 0x", &In::tc2prdth, L";\t//TC2周期占空比高位寄存器"},
    {L"\tTC2PRDL = 0x", &In::tc2prdl, L";\t\t//TC2（PWM2/PWM4）周期低8位"},
    {L"\tPWM2DTL = 0x", &In::pwm2dtl, L";\t\t//PWM2占空比低位寄存器"},
    {L"\tPWM4DTH = 0x", &In::pwm4dth, L";\t\t//PWM4占空比高位寄存器"},
    {L"\tPWM4DTL = 0x", &In::pwm4dtl, L";\t\t//PWM4占空比低位寄存器"},
    {L"\tPWMIS = 0x", &In::pwmis, L";\t\t//PWM端口映射控制寄存器"},
    {L"\tDEADCON = 0x00;\t\t//死区控制寄存器"},
    {L"\tDEADT0 = 0x00;\t\t//死区时间控制寄存器0"},
    {L"\tDEADT1 = 0x00;\t\t//死区时间控制寄存器1"},
    {L"}"},
    {L""},
    {L"//MAIN主程序"},
    {L"void main()"},
    {L"{"},
    {L"\tfile_clrRam();\t\t//清RAM"},
    {L"\tfile_init();\t\t//io寄存器初始化"},
    {L"\tfile_PWM_init();\t//程序所需功能设置"},
    {L"\tEI();\t\t\t//打开总中断"},
    {L"\twhile(1)"},
    {L"\t{"},
    {L"\t\tCWDT();"},
    {L"\t\tNOP();"},
    {L"\t\tNOP();"},
    {L"\t\tNOP();"},
    {L"\t}"},
    {L"}"},
    {L"//中断服务程序"},
    {L"void int_isr(void) __interrupt "},
    {L"{    \t"},
    {L"\t__asm__(\"org 0x08\");\t\t\t//中断入口地址\t\t\t"},
    {L"//=========Tc0中断程序===============//"},
    {L"\tif(TC0IF)\t\t\t\t\t\t //判断TC0IF是否为1"},
    {L"\t{"},
    {L"\t\tTC0C\t+= 0x", &In::tc0c, L";\t\t//1/2 * 8 * (256-6) = 1000us\t公式：1/IRC频率 * 预分频 * （256-初值）", nullptr, L";\t\t\t//1/2 * 8 * (256-6) = 1000us\t公式：1/IRC频率 * 预分频 * （256-初值）"},
    {L"\t\tINTF0    = 0xfe;\t\t\t\t //清TC0中断标志位"},
    {L"\t}\t "},
    {L"//======== Tc1中断程序===============//"},
    {L"\tif(TC1IF)\t\t\t\t\t\t //判断TC1IF是否为1"},
    {L"\t{\t "},
    {L"\t\tINTF1    = 0xFE;\t\t\t\t //清TC1中断标志位"},
    {L"\t}"},
    {L"//======== Tc2中断程序===============//"},
    {L"\tif(TC2IF)\t\t\t\t\t\t //判断TC2IF是否为1"},
    {L"\t{\t "},
    {L"\t\tINTF1    = 0xFD;\t\t\t\t //清TC2中断标志位"},
    {L"\t}"},
    {L"//======== PWM1占空比中断程序===============//"},
    {L"\tif(DT1IF)\t\t\t\t\t\t //判断DT1IF是否为1"},
    {L"\t{\t "},
    {L"\t\tINTF1    = 0xFB;\t\t\t\t //清DT1中断标志位"},
    {L"\t}"},
    {L"}"},
};

// The assembler loads the port and PWM images as immediates; the file text
// starts the jump to main with tabs only.
const Line kAssemblerProgram[] = {
    {L"\t\tinclude \"QL5P2363.ASH\""},
    {L"\t\tinclude \"QV_2363Define.h\""},
    {L""},
    {L""},
    {L"\t\torg\t\t0x00"},
    {L"\t\tjmp\t\tfile_start\t\t\t//程序入口地址"},
    {L"\t\torg\t\t0x08\t\t\t"},
    {L"\t\tjmp\t\tfile_Interrupt\t\t//中断入口地址"},
    {L""},
    {L""},
    {L"//中断函数"},
    {L"file_Interrupt:"},
    {L"\t\tdi"},
    {L"\t\tjbtc\t\tTC2IF"},
    {L"\t\tjmp\t\tfile_intPWM2"},
    {L"\t\tjbtc\t\tTC1IF"},
    {L"\t\tjmp\t\tfile_intPWM1"},
    {L"\t\tjbtc\t\tDT1IF"},
    {L"\t\tjmp\t\tfile_intDT1"},
    {L"\t\tjbts\t\tTC0IF"},
    {L"\t\tjmp\t\tfile_Interrupt_ret"},
    {L"//---------TC0定时中断------------"},
    {L"file_intTC0:\t"},
    {L"\t\tmov\t\ta,@0x0e\t\t\t;bit0:TCIF清零"},
    {L"\t\tmov\t\tINTF0,a"},
    {L"\t\tmov\t\t\ta,@0x", &In::tc0c, L"\t\t//定时器赋初值 "},
    {L"\t\tadd\t\ttc0c,a \t"},
    {L"\t\tjmp\t\tfile_Interrupt_ret\t "},
    {L"//---------PWM周期中断------------\t\t\t"},
    {L"file_intPWM1:"},
    {L"\t\tmov\t\ta,@0xfe\t\t\t;bit0:TC1IF清零"},
    {L"\t\tmov\t\tINTF1,a \t\t"},
    {L"\t\tjmp\t\tfile_Interrupt_ret"},
    {L"file_intPWM2:"},
    {L"\t\tmov\t\ta,@0xfd\t\t\t;bit1:TC2IF清零"},
    {L"\t\tmov\t\tINTF1,a"},
    {L"\t\tjmp\t\tfile_Interrupt_ret"},
    {L";---------PWM1占空比中断------------ "},
    {L"file_intDT1:"},
    {L"\t\tmov\t\ta,@0xfb\t\t\t;bit2:DT1IF清零"},
    {L"\t\tmov\t\tINTF1,a "},
    {L"\t\tjmp\t\tfile_Interrupt_ret"},
    {L"file_Interrupt_ret:"},
    // The masks that keep the flags in use are immediates ("@"); without it the
    // loads would copy registers 0x01 and 0x07 into the flag registers.
    {L"\t\tmov\t\ta,@0x01\t\t\t;清掉没用到的中断标志位"},
    {L"\t\tmov\t\tintf0,a"},
    {L"\t\tmov\t\ta,@0x07"},
    {L"\t\tmov\t\tintf1,a\t\t"},
    {L"\t\treti"},
    {L"//初始化函数"},
    {L"file_init:"},
    {L"\t\tmov\t\ta,@0x", &In::tc0c},
    {L"\t\tmov\t\ttc0c,a"},
    {L"\t\tmov\t\ta,@0x", &In::tc0con},
    {L"\t\tmov\t\ttc0con,a\t\t;预分频器分配给TC0，bit5为0时P62才能做普通IO口"},
    {L""},
    {L"\t\tmov\t\tA,@0x", &In::port5},
    {L"\t\tmov\t\tPORT5,A\t\t\t//数据寄存器设置"},
    {L"\t\tmov\t\tA,@0x", &In::port6},
    {L"\t\tmov\t\tPORT6,A\t\t\t//数据寄存器设置"},
    {L"\t\tmov\t\tA,@0x", &In::p5ph, L"\t\t\t;bit5~bit0对应P55~P50\t"},
    {L"\t\tmov\t\tP5PH,A\t\t\t//上拉寄存器，1：使能；0：禁止"},
    {L"\t\tmov\t\tA,@0x", &In::p5pd, L"\t\t\t;bit5~bit0对应P55~P50\t"},
    {L"\t\tmov\t\tP5PD,A\t\t\t//下拉寄存器，1：使能；0：禁止"},
    {L"\t\tmov\t\tA,@0x", &In::p6ph, L"\t\t\t;bit7~bit0对应P67~P60\t"},
    {L"\t\tmov\t\tP6PH,A\t\t\t//上拉寄存器，1：使能；0：禁止"},
    {L"\t\tmov\t\tA,@0x", &In::p6pd, L"\t\t\t;bit7~bit0对应P67~P60\t"},
    {L"\t\tmov\t\tP6PD,A\t\t\t//下拉寄存器，1：使能；0：禁止"},
    {L""},
    {L"\t\tmov\t\ta,@0x00\t\t\t;bit7:看门狗使能位，1使能"},
    {L"\t\tmov\t\twdtcon,a\t\t;bit6:P60功能控制位，0:普通IO口, 1:外部中断口"},
    {L"\t\tmov\t\ta,@0x01\t\t\t;中断使能控制寄存器0，1使能Tc0中断"},
    {L"\t\tmov\t\tinte0,a"},
    {L"\t\tmov\t\ta,@0x07\t\t\t;使能周期、占空比中断，根据需要选择"},
    {L"\t\tmov\t\tinte1,a\t"},
    {L"\t\tclr\t\tINTF0"},
    {L"\t\tclr\t\tINTF1\t\t\t;中断标志寄存器"},
    {L"\t\tret\t "},
    {L"file_pwmSet13:"},
    {L"\t\tMOV\t\tA,@0x00"},
    {L"\t\tMOV\t\tPWMCON,A\t\t;bit7:pwm1与pwm2级联为20bit-pwm\t 1:使能"},
    {L"\t\tMOV\t\tA,@0x", &In::tc1con},
    {L"\t\tMOV\t\tTC1CON,A\t\t;使能PWM1/3,共周期"},
    {L"\t\tMOV\t\tA,@0x", &In::tc1prdl},
    {L"\t\tMOV\t\tTC1PRDL,A\t\t;PWM1/3周期低8位"},
    {L"\t\tMOV\t\tA,@0x", &In::tc1prdth},
    {L"\t\tMOV\t\tTC1PRDTH,A\t\t;PWM1/3周期及pwm1占空比高2位"},
    {L"\t\tMOV\t\tA,@0x", &In::pwm1dtl},
    {L"\t\tMOV\t\tPWM1DTL,A\t\t;pwm1占空比低8位"},
    {L"\t\tMOV\t\tA,@0x", &In::pwm3dtl},
    {L"\t\tMOV\t\tPWM3DTL,A\t\t;pwm3占空比低8位"},
    {L"\t\tMOV\t\tA,@0x", &In::pwm3dth},
    {L"\t\tMOV\t\tPWM3DTH,A\t\t;pwm3占空比高2位"},
    {L"file_pwmSet24:"},
    {L"\t\tMOV\t\tA,@0x", &In::tc2con},
    {L"\t\tMOV\t\tTC2CON,A\t\t;使能PWM2/4,共周期"},
    {L"\t\tMOV\t\tA,@0x", &In::tc2prdl},
    {L"\t\tMOV\t\tTC2PRDL,A\t\t;PWM2/4周期低8位"},
    {L"\t\tMOV\t\tA,@0x", &In::tc2prdth},
    {L"\t\tMOV\t\tTC2PRDTH,A\t\t;PWM2/4周期及pwm2占空比高2位"},
    {L"\t\tMOV\t\tA,@0x", &In::pwm2dtl},
    {L"\t\tMOV\t\tPWM2DTL,A\t\t;pwm2占空比低8位"},
    {L"\t\tMOV\t\tA,@0x", &In::pwm4dtl},
    {L"\t\tMOV\t\tPWM4DTL,A\t\t;pwm4占空比低8位"},
    {L"\t\tMOV\t\tA,@0x", &In::pwm4dth},
    {L"\t\tMOV\t\tPWM4DTH,A\t\t;pwm4占空比高2位"},
    {L"\t\tret"},
    {L"AD_Init:"},
    {L"\t\tMOV\t\tA,@0x", &In::p5ade},
    {L"\t\tMOV\t\tP5ADE,A\t\t\t//P5AD通道设置"},
    {L"\t\tMOV\t\tA,@0x", &In::p6ade},
    {L"\t\tMOV\t\tP6ADE,A\t\t\t//P6AD通道设置"},
    {L"\t\tMOV\t\tA,@0x", &In::adis},
    {L"\t\tMOV\t\tADIS,A\t\t\t//通道设置"},
    {L"\t\tMOV\t\tA,@0x", &In::adcon0},
    {L"\t\tMOV\t\tADCON0,A\t\t//AD参数设置"},
    {L"\t\tMOV\t\tA,@0x40"},
    {L"\t\tMOV\t\tADCON1,A\t\t//AD使能"},
    {L"\t\tret"},
    {L"// 初始化程序 "},
    {L"file_start: "},
    {L"    \t\tM2363CLRRAMBANK\t\t\t\t//上电复位,清RAM"},
    {L"     \t\tcall\t\tfile_init\t\t//控制寄存器初始化"},
    {L"     \t\tcall\t\tfile_pwmSet13\t\t//其他初始化"},
    {L"     \t\tcall\t\tfile_pwmSet24\t\t//其他初始化"},
    {L"     \t\tjmp\t\tmain  ", nullptr, L"", L"\t\t\tjmp\t\tmain  "},
    {L"//主函数"},
    {L"main:"},
    {L"\t\tei   "},
    {L"\t\tcwdt   "},
    {L"\t\tnop   "},
    {L"\t\tjmp\t\tmain\t\t\t//进入主函数  "},
};
}  // namespace

// The same tc0c value feeds both the initial TC0C write and the amount added to TC0C in the
// interrupt routine. The C table also prints the P5CON, P6CON and PWMIS images, which the
// assembler table has no line for, so changes to those show only in the C program.
CompleteProgramText BuildQL5P2363CProgram(const QL5P2363ProgramInput& input) {
    // The C table is passed with true; the assembler builder below passes false. The flag and the
    // table are the only differences between the two builders.
    return BuildCompleteProgram<In>(kCProgram, input, true);
}

CompleteProgramText BuildQL5P2363AsmProgram(const QL5P2363ProgramInput& input) {
    // Reads the same input as the C builder. The port and PWM images go into the assembler program
    // as "@0x" immediates loaded through A.
    return BuildCompleteProgram<In>(kAssemblerProgram, input, false);
}

// Buttons 1000, 1001 and 1003 are C, assembler and Save As, the same ids the IO and PWM pages use
// for these actions.
QL5P2363DEMO::QL5P2363DEMO() : ConfigurationPage(176, 1011) {
    On(BN_CLICKED, 1000, [this] { OnGenerateC(); });
    On(BN_CLICKED, 1001, [this] { OnGenerateAsm(); });
    On(BN_CLICKED, 1003, [this] { OnSaveAs(); });
}

void QL5P2363DEMO::OnGenerateC() {
    // The input is rebuilt on every click, so the program reflects the other pages' images as they
    // stand right now, not as they stood when those pages last generated.
    ShowProgram(BuildQL5P2363CProgram(Current2363ProgramInput()), g_strDemo2363FileText);
    // The flag is rewritten on every generation. A later assembler generation switches Save As
    // back to assembler, even if C was shown before.
    g_b2363DemoLangC = 1;
}

void QL5P2363DEMO::OnGenerateAsm() {
    ShowProgram(BuildQL5P2363AsmProgram(Current2363ProgramInput()), g_strDemo2363FileText);
    // Mirrors OnGenerateC and leaves the flag at 0 for assembler.
    g_b2363DemoLangC = 0;
}

void QL5P2363DEMO::OnSaveAs() {
    // Nothing is rebuilt here. The download carries the text and language of the last generation,
    // so changes made on other pages since then are not included until the program is generated
    // again.
    DownloadProgram(L"QL5P2363", g_b2363DemoLangC, g_strDemo2363FileText);
}
