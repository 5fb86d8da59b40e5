#include "ql5p2363_demo.h"

#include "program_state.h"
#include "ql5p2363_timers.h"
#include "shared_state.h"

std::wstring g_strDemo2363FileText;
std::uint8_t g_b2363DemoLangC = 0;
PROGRAM_STATE(g_strDemo2363FileText);
PROGRAM_STATE(g_b2363DemoLangC);

QL5P2363ProgramInput Current2363ProgramInput() {
    return {g_n2363Tc0con, g_n2363Tc0c, Current2363Ports(), Current2363AdImages(), Current2363PwmImages()};
}

namespace {

// "\t" REG " = 0x" HH ";" TABS "//" COMMENT
std::wstring CRegister(const wchar_t* reg, int image, const wchar_t* tabs, const wchar_t* comment) {
    return L"\t" + std::wstring(reg) + L" = 0x" + Hex2(image) + L";" + tabs + L"//" + comment;
}

}  // namespace

CompleteProgramText BuildQL5P2363CProgram(const QL5P2363ProgramInput& in) {
    CompleteProgramLines l;
    l(L"\t\t#include\t\"QL5P2363.h\"")(L"\t\t#include\t\"QV_2363Define.h\"")(L"")(L"");
    l(L"void file_clrRam(void);")(L"void file_init(void);")(L"void ad_init(void);")(L"void file_PWM_init(void);")(L"");
    l(L"//初始化RAM:10H~3FH")(L"void file_clrRam()")(L"{");
    l(L"\tfor(RSR=0x90;RSR<0xFF;RSR++)\t //清零 BANK0 RAM  IAR-R0,RSR-R4")(L"\t{IAR = 0;}")(L"\t IAR = 0;")(L"}")(L"");
    l(L"//端口初始化")(L"void file_init(void){")(L"\tWDTCON = 0x00;");
    const struct {
        const wchar_t* reg;
        int image;
        const wchar_t* comment;
    } init[] = {{L"TC0CON", in.tc0con, L"TC0控制寄存器"}, {L"TC0C", in.tc0c, L"TC0C的值"},
                {L"PORT5", in.ports.port5, L"数据"},      {L"PORT6", in.ports.port6, L"数据"},
                {L"P5CON", in.ports.p5con, L"输入输出设置"}, {L"P6CON", in.ports.p6con, L"输入输出设置"},
                {L"P5PH", in.ports.p5ph, L"上拉设置"},     {L"P6PH", in.ports.p6ph, L"上拉设置"},
                {L"P5PD", in.ports.p5pd, L"下拉设置"},     {L"P6PD", in.ports.p6pd, L"下拉设置"}};
    for (const auto& r : init) l(CRegister(r.reg, r.image, L"\t\t", r.comment));
    l(L"\tP6OD = 0x00;\t\t//P6口开漏")(L"\tP6WD = 0x00;\t\t//P6口弱驱动");
    l(L"\tP5IWE = 0X00;\t\t//P5口状态变化唤醒使能", L"\tP5IWE=0X00;\t\t\t//P5口状态变化唤醒使能");
    l(L"\tP6IWE = 0X00;\t\t//P6口状态变化唤醒使能", L"\tP6IWE=0X00;\t\t\t//P6口状态变化唤醒使能");
    l(L"\tINTE0 = 0x00;\t\t//中断使能", L"\tINTE0=0x00;\t\t\t//中断使能");
    l(L"\tINTE1 = 0x07;\t\t//周期及占空比中断", L"\tINTE1=0x07;\t\t\t//周期及占空比中断");
    l(L"\tINTF0 = 0x00;\t\t//清中断标志位", L"\tINTF0=0x00;\t\t\t//清中断标志位");
    l(L"\tINTF1 = 0x00;", L"\tINTF1=0x00;");
    l(L"}")(L"//AD初始化")(L"void ad_init(void){");
    l(CRegister(L"P5ADE", in.ad.p5ade, L"\t\t", L"P5AD通道设置"))(CRegister(L"P6ADE", in.ad.p6ade, L"\t\t", L"P6AD通道设置"));
    l(CRegister(L"ADIS", in.ad.adis, L"\t\t", L"通道设置"))(CRegister(L"ADCON0", in.ad.adcon0, L"\t\t", L"AD参数设置"));
    l(L"\tADCON1 = 0x40;\t\t//AD使能")(L"}")(L"");
    l(L"//PWM初始化")(L"void file_PWM_init(void){")(L"\tPWMCON = 0x00;\t\t//PWM0使能、分频、时钟");
    const auto& p = in.pwm;
    l(CRegister(L"TC1CON", p.tc1con, L"\t\t", L"TC1控制寄存器"));
    l(CRegister(L"TC1PRDTH", p.tc1prdth, L"\t", L"TC1（PWM1、PWM3）周期高位及PWM1占空比高4位"));
    l(CRegister(L"TC1PRDL", p.tc1prdl, L"\t\t", L"TC1（PWM1、PWM3）周期低8位"));
    l(CRegister(L"PWM1DTL", p.pwm1dtl, L"\t\t", L"PWM1占空比低8位"));
    l(CRegister(L"PWM3DTH", p.pwm3dth, L"\t\t", L"PWM3占空比高位寄存器"));
    l(CRegister(L"PWM3DTL", p.pwm3dtl, L"\t\t", L"PWM3占空比低位寄存器"));
    l(CRegister(L"TC2CON", p.tc2con, L"\t\t", L"TC2控制寄存器"));
    l(CRegister(L"TC2PRDTH", p.tc2prdth, L"\t", L"TC2周期占空比高位寄存器"));
    l(CRegister(L"TC2PRDL", p.tc2prdl, L"\t\t", L"TC2（PWM2/PWM4）周期低8位"));
    l(CRegister(L"PWM2DTL", p.pwm2dtl, L"\t\t", L"PWM2占空比低位寄存器"));
    l(CRegister(L"PWM4DTH", p.pwm4dth, L"\t\t", L"PWM4占空比高位寄存器"));
    l(CRegister(L"PWM4DTL", p.pwm4dtl, L"\t\t", L"PWM4占空比低位寄存器"));
    l(CRegister(L"PWMIS", p.pwmis, L"\t\t", L"PWM端口映射控制寄存器"));
    l(L"\tDEADCON = 0x00;\t\t//死区控制寄存器")(L"\tDEADT0 = 0x00;\t\t//死区时间控制寄存器0")(L"\tDEADT1 = 0x00;\t\t//死区时间控制寄存器1");
    l(L"}")(L"");
    l(L"//MAIN主程序")(L"void main()")(L"{")(L"\tfile_clrRam();\t\t//清RAM")(L"\tfile_init();\t\t//io寄存器初始化");
    l(L"\tfile_PWM_init();\t//程序所需功能设置")(L"\tEI();\t\t\t//打开总中断")(L"\twhile(1)")(L"\t{")(L"\t\tCWDT();");
    l(L"\t\tNOP();")(L"\t\tNOP();")(L"\t\tNOP();")(L"\t}")(L"}");
    l(L"//中断服务程序")(L"void int_isr(void) __interrupt ")(L"{    \t");
    l(L"\t__asm__(\"org 0x08\");\t\t\t//中断入口地址\t\t\t");
    l(L"//=========Tc0中断程序===============//")(L"\tif(TC0IF)\t\t\t\t\t\t //判断TC0IF是否为1")(L"\t{");
    const std::wstring reload = L"\t\tTC0C\t+= 0x" + Hex2(in.tc0c) + L";";
    const std::wstring formula = L"//1/2 * 8 * (256-6) = 1000us\t公式：1/IRC频率 * 预分频 * （256-初值）";
    l(reload + L"\t\t" + formula, reload + L"\t\t\t" + formula);
    l(L"\t\tINTF0    = 0xfe;\t\t\t\t //清TC0中断标志位")(L"\t}\t ");
    l(L"//======== Tc1中断程序===============//")(L"\tif(TC1IF)\t\t\t\t\t\t //判断TC1IF是否为1")(L"\t{\t ");
    l(L"\t\tINTF1    = 0xFE;\t\t\t\t //清TC1中断标志位")(L"\t}");
    l(L"//======== Tc2中断程序===============//")(L"\tif(TC2IF)\t\t\t\t\t\t //判断TC2IF是否为1")(L"\t{\t ");
    l(L"\t\tINTF1    = 0xFD;\t\t\t\t //清TC2中断标志位")(L"\t}");
    l(L"//======== PWM1占空比中断程序===============//")(L"\tif(DT1IF)\t\t\t\t\t\t //判断DT1IF是否为1")(L"\t{\t ");
    l(L"\t\tINTF1    = 0xFB;\t\t\t\t //清DT1中断标志位")(L"\t}")(L"}");
    return l.Texts(true);
}

CompleteProgramText BuildQL5P2363AsmProgram(const QL5P2363ProgramInput& in) {
    CompleteProgramLines l;
    l(L"\t\tinclude \"QL5P2363.ASH\"")(L"\t\tinclude \"QV_2363Define.h\"")(L"")(L"");
    l(L"\t\torg\t\t0x00")(L"\t\tjmp\t\tfile_start\t\t\t//程序入口地址")(L"\t\torg\t\t0x08\t\t\t");
    l(L"\t\tjmp\t\tfile_Interrupt\t\t//中断入口地址")(L"")(L"");
    l(L"//中断函数")(L"file_Interrupt:")(L"\t\tdi")(L"\t\tjbtc\t\tTC2IF")(L"\t\tjmp\t\tfile_intPWM2");
    l(L"\t\tjbtc\t\tTC1IF")(L"\t\tjmp\t\tfile_intPWM1")(L"\t\tjbtc\t\tDT1IF")(L"\t\tjmp\t\tfile_intDT1");
    l(L"\t\tjbts\t\tTC0IF")(L"\t\tjmp\t\tfile_Interrupt_ret");
    l(L"//---------TC0定时中断------------")(L"file_intTC0:\t")(L"\t\tmov\t\ta,@0x0e\t\t\t;bit0:TCIF清零");
    l(L"\t\tmov\t\tINTF0,a")(L"\t\tmov\t\t\ta,@0x" + Hex2(in.tc0c) + L"\t\t//定时器赋初值 ")(L"\t\tadd\t\ttc0c,a \t");
    l(L"\t\tjmp\t\tfile_Interrupt_ret\t ")(L"//---------PWM周期中断------------\t\t\t")(L"file_intPWM1:");
    l(L"\t\tmov\t\ta,@0xfe\t\t\t;bit0:TC1IF清零")(L"\t\tmov\t\tINTF1,a \t\t")(L"\t\tjmp\t\tfile_Interrupt_ret");
    l(L"file_intPWM2:")(L"\t\tmov\t\ta,@0xfd\t\t\t;bit1:TC2IF清零")(L"\t\tmov\t\tINTF1,a")(L"\t\tjmp\t\tfile_Interrupt_ret");
    l(L";---------PWM1占空比中断------------ ")(L"file_intDT1:")(L"\t\tmov\t\ta,@0xfb\t\t\t;bit2:DT1IF清零");
    l(L"\t\tmov\t\tINTF1,a ")(L"\t\tjmp\t\tfile_Interrupt_ret");
    // The masks that keep the flags in use are immediates ("@"); without it the
    // loads would copy registers 0x01 and 0x07 into the flag registers.
    l(L"file_Interrupt_ret:")(L"\t\tmov\t\ta,@0x01\t\t\t;清掉没用到的中断标志位")(L"\t\tmov\t\tintf0,a");
    l(L"\t\tmov\t\ta,@0x07")(L"\t\tmov\t\tintf1,a\t\t")(L"\t\treti");
    l(L"//初始化函数")(L"file_init:")(L"\t\tmov\t\ta,@0x" + Hex2(in.tc0c))(L"\t\tmov\t\ttc0c,a");
    l(L"\t\tmov\t\ta,@0x" + Hex2(in.tc0con))(L"\t\tmov\t\ttc0con,a\t\t;预分频器分配给TC0，bit5为0时P62才能做普通IO口")(L"");
    const auto& ports = in.ports;
    l(L"\t\tmov\t\tA,@0x" + Hex2(ports.port5))(L"\t\tmov\t\tPORT5,A\t\t\t//数据寄存器设置");
    l(L"\t\tmov\t\tA,@0x" + Hex2(ports.port6))(L"\t\tmov\t\tPORT6,A\t\t\t//数据寄存器设置");
    l(L"\t\tmov\t\tA,@0x" + Hex2(ports.p5ph) + L"\t\t\t;bit5~bit0对应P55~P50\t")(L"\t\tmov\t\tP5PH,A\t\t\t//上拉寄存器，1：使能；0：禁止");
    l(L"\t\tmov\t\tA,@0x" + Hex2(ports.p5pd) + L"\t\t\t;bit5~bit0对应P55~P50\t")(L"\t\tmov\t\tP5PD,A\t\t\t//下拉寄存器，1：使能；0：禁止");
    l(L"\t\tmov\t\tA,@0x" + Hex2(ports.p6ph) + L"\t\t\t;bit7~bit0对应P67~P60\t")(L"\t\tmov\t\tP6PH,A\t\t\t//上拉寄存器，1：使能；0：禁止");
    l(L"\t\tmov\t\tA,@0x" + Hex2(ports.p6pd) + L"\t\t\t;bit7~bit0对应P67~P60\t")(L"\t\tmov\t\tP6PD,A\t\t\t//下拉寄存器，1：使能；0：禁止");
    l(L"");
    l(L"\t\tmov\t\ta,@0x00\t\t\t;bit7:看门狗使能位，1使能")(L"\t\tmov\t\twdtcon,a\t\t;bit6:P60功能控制位，0:普通IO口, 1:外部中断口");
    l(L"\t\tmov\t\ta,@0x01\t\t\t;中断使能控制寄存器0，1使能Tc0中断")(L"\t\tmov\t\tinte0,a");
    l(L"\t\tmov\t\ta,@0x07\t\t\t;使能周期、占空比中断，根据需要选择")(L"\t\tmov\t\tinte1,a\t");
    l(L"\t\tclr\t\tINTF0")(L"\t\tclr\t\tINTF1\t\t\t;中断标志寄存器")(L"\t\tret\t ");
    // The PWM set-up loads are immediates, as every other load of the program.
    auto pwmPair = [&l](int image, const wchar_t* reg, const wchar_t* comment) {
        l(L"\t\tMOV\t\tA,@0x" + Hex2(image))(L"\t\tMOV\t\t" + std::wstring(reg) + L",A\t\t;" + comment);
    };
    const auto& p = in.pwm;
    l(L"file_pwmSet13:")(L"\t\tMOV\t\tA,@0x00")(L"\t\tMOV\t\tPWMCON,A\t\t;bit7:pwm1与pwm2级联为20bit-pwm\t 1:使能");
    pwmPair(p.tc1con, L"TC1CON", L"使能PWM1/3,共周期");
    pwmPair(p.tc1prdl, L"TC1PRDL", L"PWM1/3周期低8位");
    pwmPair(p.tc1prdth, L"TC1PRDTH", L"PWM1/3周期及pwm1占空比高2位");
    pwmPair(p.pwm1dtl, L"PWM1DTL", L"pwm1占空比低8位");
    pwmPair(p.pwm3dtl, L"PWM3DTL", L"pwm3占空比低8位");
    pwmPair(p.pwm3dth, L"PWM3DTH", L"pwm3占空比高2位");
    l(L"file_pwmSet24:");
    pwmPair(p.tc2con, L"TC2CON", L"使能PWM2/4,共周期");
    pwmPair(p.tc2prdl, L"TC2PRDL", L"PWM2/4周期低8位");
    pwmPair(p.tc2prdth, L"TC2PRDTH", L"PWM2/4周期及pwm2占空比高2位");
    pwmPair(p.pwm2dtl, L"PWM2DTL", L"pwm2占空比低8位");
    pwmPair(p.pwm4dtl, L"PWM4DTL", L"pwm4占空比低8位");
    pwmPair(p.pwm4dth, L"PWM4DTH", L"pwm4占空比高2位");
    l(L"\t\tret")(L"AD_Init:");
    l(L"\t\tMOV\t\tA,@0x" + Hex2(in.ad.p5ade))(L"\t\tMOV\t\tP5ADE,A\t\t\t//P5AD通道设置");
    l(L"\t\tMOV\t\tA,@0x" + Hex2(in.ad.p6ade))(L"\t\tMOV\t\tP6ADE,A\t\t\t//P6AD通道设置");
    l(L"\t\tMOV\t\tA,@0x" + Hex2(in.ad.adis))(L"\t\tMOV\t\tADIS,A\t\t\t//通道设置");
    l(L"\t\tMOV\t\tA,@0x" + Hex2(in.ad.adcon0))(L"\t\tMOV\t\tADCON0,A\t\t//AD参数设置");
    l(L"\t\tMOV\t\tA,@0x40")(L"\t\tMOV\t\tADCON1,A\t\t//AD使能")(L"\t\tret");
    l(L"// 初始化程序 ")(L"file_start: ")(L"    \t\tM2363CLRRAMBANK\t\t\t\t//上电复位,清RAM");
    l(L"     \t\tcall\t\tfile_init\t\t//控制寄存器初始化")(L"     \t\tcall\t\tfile_pwmSet13\t\t//其他初始化");
    l(L"     \t\tcall\t\tfile_pwmSet24\t\t//其他初始化")(L"     \t\tjmp\t\tmain  ", L"\t\t\tjmp\t\tmain  ");
    l(L"//主函数")(L"main:")(L"\t\tei   ")(L"\t\tcwdt   ")(L"\t\tnop   ")(L"\t\tjmp\t\tmain\t\t\t//进入主函数  ");
    return l.Texts(false);
}

QL5P2363DEMO::QL5P2363DEMO() : ConfigurationPage(176, 1011) {
    On(BN_CLICKED, 1000, [this] { OnGenerateC(); });
    On(BN_CLICKED, 1001, [this] { OnGenerateAsm(); });
    On(BN_CLICKED, 1003, [this] { OnSaveAs(); });
}

void QL5P2363DEMO::OnGenerateC() {
    ShowProgram(BuildQL5P2363CProgram(Current2363ProgramInput()), g_strDemo2363FileText);
    g_b2363DemoLangC = 1;
}

void QL5P2363DEMO::OnGenerateAsm() {
    ShowProgram(BuildQL5P2363AsmProgram(Current2363ProgramInput()), g_strDemo2363FileText);
    g_b2363DemoLangC = 0;
}

void QL5P2363DEMO::OnSaveAs() {
    DownloadProgram(L"QL5P2363", g_b2363DemoLangC, g_strDemo2363FileText);
}
