#include "ql5p2365_demo.h"

#include "ql5p2365_timers.h"
#include "program_state.h"
#include "shared_state.h"

std::wstring g_strDemo2365FileText;
PROGRAM_STATE(g_strDemo2365FileText);

QL5P2365ProgramInput Current2365ProgramInput() {
    QL5P2365ProgramInput input{Current2365Ports(), Current2365AdImages(), {}, g_n2365Tom, {}, {}, {}};
    for (int n = 0; n < 3; ++n) {
        input.tcm[n] = Tc2365Mode(n);
        input.tcpr[n] = Tc2365Period(n);
        input.tcr[n] = Tc2365Duty(n);
        input.tcc[n] = Tc2365Start(n);
    }
    return input;
}

namespace {

// Replaces every "0" of a TC0 line by the timer's digit.
std::wstring ForTimer(std::wstring line, int n) {
    for (wchar_t& c : line)
        if (c == L'0') c = static_cast<wchar_t>(L'0' + n);
    return line;
}

}  // namespace

CompleteProgramText BuildQL5P2365Program(const QL5P2365ProgramInput& in) {
    CompleteProgramLines text(L"\t\tinclude\tQL5P2365.ash");
    auto value = [&text](int image, const std::wstring& tail) { text.Line(L"\tMOV\tA,#", Hex2(image), tail); };
    bool timerOn[3], pwmOn[3];
    for (int n = 0; n < 3; ++n) {
        timerOn[n] = (in.tcm[n] & 0x80) != 0;
        pwmOn[n] = (in.tcm[n] & 0x01) != 0;
    }

    // Data section, vectors and the interrupt dispatcher.
    text.Line(L".data\r\n\t\tBUFF1\tds\t1\r\n\t\tBUFF2\tds\t1\r\n\r\n\r\n\r\n.code\r\nORG 0x00\r\n\tJMP file_start\r\n"
              L"ORG 0x08\r\n\tJMP file_intrrupt\t//中断入口地址\r\n");
    text.Line(L"file_intrrupt:\r\n\tPUSH\r\nfile_checkTC0:\r\n\tBTS1\tFTC0IEN\t\t//TC0使能判断\r\n\tJMP\tfile_checkTC1");
    text.Line(L"\tBTS0\tFTC0IRQ\t\t//TC0中断判断\r\n\tJMP\tfile_IntrruptTC0\r\nfile_checkTC1:\r\n"
              L"\tBTS1\tFTC1IEN\t\t//TC1使能判断\r\n\tJMP\tfile_checkTC2");
    text.Line(L"\tBTS0\tFTC1IRQ\t\t//TC1中断判断\r\n\tJMP\tfile_IntrruptTC1\r\nfile_checkTC2:\r\n"
              L"\tBTS1\tFTC2IEN\t\t//TC2使能判断\r\n\tJMP\tfile_checkINT0");
    text.Line(L"\tBTS0\tFTC2IRQ\t\t//TC2中断判断\r\n\tJMP\tfile_IntrruptTC2\r\nfile_checkINT0:\r\n"
              L"\tBTS1\tFP00IEN\t\t//外部中断0使能判断\r\n\tJMP\tfile_checkINT1");
    text.Line(L"\tBTS0\tFP00IRQ\t\t//外部中断0使能判断\r\n\tJMP\tfile_IntrruptINT0\r\nfile_checkINT1:\r\n"
              L"\tBTS1 FP01IEN\t\t//外部中断1使能判断\r\n\tjmp\tfile_InterruptRet");
    text.Line(L"\tBTS1\tFP01IRQ\t\t//外部中断1使能判断");
    text.Line(L"file_IntrruptINT1:\r\n\tBCLR\tFP01IRQ\t\t//清外部中断1中断标志\r\n\r\n\tJMP\tfile_InterruptRet");
    text.Line(L"file_IntrruptINT0:\r\n\tBCLR\tFP00IRQ\t\t//清外部中断0中断标志\r\n\r\n\tJMP\tfile_InterruptRet");

    // Timer interrupt routines: a running timer reloads its counter.
    for (int n = 0; n < 3; ++n) {
        text.Line(ForTimer(L"file_IntrruptTC0:\r\n\tbclr\tFTC0IRQ\t\t//清tc0中断标志\r\n", n));
        if (timerOn[n]) value(in.tcc[n], ForTimer(L"H\r\n\tMOV\tTC0C,A\t\t//TC0初始值", n));
        text.Line(L"\r\n\tJMP\tfile_InterruptRet");
    }

    text.Line(L"file_InterruptRet:\r\n\tPOP\r\n\tRETI");
    text.Line(L"file_clr_allRam:\r\n\tMOV\ta,#00H\t\t//清寄存器的首地址\r\n\tMOV\tZ,A\r\n\tMOV\tA,#80H\r\n\tMOV\tR,A");
    text.Line(L"CLEAR_RAM_SERIATE:\r\n\tCLR\ty\r\nCLEAR_RAM_SERIATE10:\r\n\tCLR\t@yz\r\n\tINCMS\tZ\r\n\tMOV\tA,Z\r\n"
              L"\tCMPRS\tA,R\r\n\tJMP\tCLEAR_RAM_SERIATE10\r\n\tCLR\t@YZ\r\n\tRET");
    text.Line(L"file_init:\r\n\tCLR\tPFLAG\r\n\tCLR\tINTEN\r\n\tCLR\tINTRQ\r\n\tMOV\tA,#5AH\r\n\tMOV\tWDTR,A\r\n");

    // Ports.
    text.Line(L"IO_init:\r\n");
    const wchar_t* const up = L"上拉寄存器，1：使能；0：禁止";
    const wchar_t* const down = L"下拉寄存器，1：使能；0：禁止";
    const struct {
        int m, d, ur, pd;
        const wchar_t* port;
    } ports[] = {{in.ports.p0m, in.ports.p0, in.ports.p0ur, in.ports.p0pd, L"P0"},
                 {in.ports.p4m, in.ports.p4, in.ports.p4ur, in.ports.p4pd, L"P4"},
                 {in.ports.p5m, in.ports.p5, in.ports.p5ur, in.ports.p5pd, L"P5"}};
    for (const auto& port : ports) {
        const std::wstring p = port.port;
        value(port.m, L"H\r\n\tMOV\t" + p + L"M,A\t\t//" + p + L"输入输出设置");
        value(port.d, L"H\r\n\tMOV\t" + p + L",A\t\t//" + p + L"数据");
        value(port.ur, L"H\r\n\tMOV\t" + p + L"UR,A\t\t//" + p + up);
        value(port.pd, L"H\r\n\tMOV\t" + p + L"PD,A\t\t//" + p + down);
    }
    text.Line(L"\tRET");

    // PWM.
    text.Line(L"PWM_init:\r\n");
    value(in.tom, L"H\r\n\tMOV\tT0M,A\t\t//周期使能寄存器，bit7-bit5");
    for (int n = 0; n < 3; ++n) {
        if (!pwmOn[n]) continue;
        value(in.tcpr[n], ForTimer(L"H\r\n\tMOV\tTC0PR,A\t\t//设置PWM周期", n));
        value(in.tcr[n], ForTimer(L"H\r\n\tMOV\tTC0R,A\t\t//设置PWM占空比", n));
        value(in.tcm[n], ForTimer(L"H\r\n\tMOV\tTC0M,A\t\t//使能PWM", n));
        text.Line(ForTimer(L"\tBSET\tFTC0ENB\t//使能tc0定时器", n));
    }
    text.Line(L"\tRET");

    // Timers.
    text.Line(L"TCC_init:");
    for (int n = 0; n < 3; ++n) {
        if (!timerOn[n]) continue;
        value(in.tcc[n], ForTimer(L"H\r\n\tMOV\tTC0C,A\t\t//TC0初始值", n));
        value(in.tcm[n], ForTimer(L"H\r\n\tMOV\tTC0M,A\t\t//开启定时，分频", n));
        text.Line(ForTimer(L"\tBCLR\tFTC0IRQ\t\t//清TC0中断标志", n));
        text.Line(ForTimer(L"\tBSET\tFTC0ENB\t\t//使能TC0定时器", n));
        text.Line(ForTimer(L"\tBSET\tFTC0IEN\t\t//使能TC0中断控制", n));
    }
    text.Line(L"\tBSET\tFGIE\t\t//使能中断");
    text.Line(L"\tRET");

    // Converter.
    text.Line(L"AD_init:\r\n");
    value(in.ad.adm, L"H\r\n\tMOV\tADM,A\t\t//设置AD通道口");
    value(in.ad.adr, L"H\r\n\tMOV\tADR,A\t\t//设置ADC时钟");
    value(in.ad.vrefh, L"H\r\n\tMOV\tVREFH,A\t\t//设置ADC内部参考电压");
    value(in.ad.p4con, L"H\r\n\tMOV\tP4CON,A\t\t//设置AD模拟输入口");
    text.Line(L"\tB0BSET\tFADENB\t\t//使能ADC模块");
    text.Line(L"\tRET");

    // Start, main loop and the AD read.
    for (const wchar_t* piece : {
             L"file_start:",
             L"\tMOV\tA,#7FH\r\n\tMOV\tSTKP,A\t\t//清狗\r\n\tCALL\tfile_clr_allRam\r\n\tCALL\tfile_init\r\n\tCALL\tIO_init",
             L"\tCALL\tTCC_init\r\n\tCALL\tPWM_init\r\n\tCALL\tAD_init\r\n\tJMP\tmain\r\n",
             L"main:\r\n\tMOV\tA,#5AH\r\n\tMOV\tWDTR,A\r\n\tNOP\r\n\tNOP\r\n\tCALL\tADRUN_init\r\n\tNOP\r\n\tNOP\r\n"
             L"\tJMP\tmain\r\n\r\n",
             L"ADRUN_init:", L"\tB0BSET\tFADS", L"ADRUN:", L"\tB0BTS1\tFEOC\t\t//检查ADC状态标志", L"\tJMP\tADRUN",
             L"\tB0MOV\tA,ADB\t\t//AD高八位", L"\tB0MOV\tBUFF1,A", L"\tMOV\tA,#0FH\t//AD低四位", L"\tAND\tA,ADR",
             L"\tB0MOV\tBUFF2,A", L"\tRET"})
        text.Line(piece);
    return text.Texts(false);
}

QL5P2365DEMO::QL5P2365DEMO() : ConfigurationPage(177, 1011) {
    On(BN_CLICKED, 1000, [this] { OnGenerateAsm(); });
    On(BN_CLICKED, 1001, [this] { OnSaveAs(); });
}

void QL5P2365DEMO::OnGenerateAsm() {
    ShowProgram(BuildQL5P2365Program(Current2365ProgramInput()), g_strDemo2365FileText);
}

void QL5P2365DEMO::OnSaveAs() {
    DownloadProgram(L"QL5P2365", 0, g_strDemo2365FileText);
}
