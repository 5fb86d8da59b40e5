/*
 * Builds a whole QL5P2365 assembler program from the current IO, AD and timer images, then shows
 * or saves it. Current2365ProgramInput takes one snapshot of those images. kProgram lists every
 * output line; a line may print a member of that snapshot and may carry a predicate on the timer
 * modes that decides whether it is printed. OnGenerateAsm builds the program, shows it and keeps
 * the text in g_strDemo2365FileText. OnSaveAs passes that kept text on, so a save holds what the
 * last generation produced.
 */
#include "ql5p2365_demo.h"

#include "ql5p2365_timers.h"
#include "program_state.h"
#include "shared_state.h"

// Holds the text of the last generation; OnSaveAs reads it and OnGenerateAsm replaces it.
std::wstring g_strDemo2365FileText;
PROGRAM_STATE(g_strDemo2365FileText);

// The initializer is positional, so its order must follow the declaration of QL5P2365ProgramInput.
// That order is ports, AD images, the three modes and T0M, then periods into tcpr0-2, duties into
// tcr0-2 and start values into tcc0-2. Swapping two entries still compiles but prints one
// register's value under another's name.
QL5P2365ProgramInput Current2365ProgramInput() {
    const QL5P2365Ports p = Current2365Ports();
    const QL5P2365AdImages ad = Current2365AdImages();
    return {p.p0m, p.p0, p.p0ur, p.p0pd, p.p4m, p.p4, p.p4ur, p.p4pd, p.p5m, p.p5, p.p5ur, p.p5pd,
            ad.adm, ad.adr, ad.vrefh, ad.p4con,
            Tc2365Mode(0), Tc2365Mode(1), Tc2365Mode(2), g_n2365Tom,
            Tc2365Period(0), Tc2365Period(1), Tc2365Period(2),
            Tc2365Duty(0), Tc2365Duty(1), Tc2365Duty(2),
            Tc2365Start(0), Tc2365Start(1), Tc2365Start(2)};
}

namespace {
using In = QL5P2365ProgramInput;
using Line = ProgramLine<In>;

// Member pointers indexed by timer number let TimerOn<n> and PwmOn<n> read tcm0-tcm2 without a
// switch; n must stay 0-2.
constexpr int In::*kModes[] = {&In::tcm0, &In::tcm1, &In::tcm2};

// A timer runs (its interrupt routine reloads it, TCC_init starts it) with
// bit 7 of its mode; its PWM output is on with bit 0.
template <int n>
bool TimerOn(const In& in) {
    // Example: a mode of 0x81 prints the reload in the interrupt routine, the TCC_init block and
    // the PWM_init block. A mode of 0x01 prints only the PWM_init block, and that timer's
    // interrupt routine then only clears its flag.
    return (in.*kModes[n] & 0x80) != 0;
}
template <int n>
bool PwmOn(const In& in) {
    // Bit 0 alone decides the PWM_init block, so the TCnM value written there carries whatever
    // prescaler bits the PWM page last put into the mode.
    return (in.*kModes[n] & 0x01) != 0;
}

// A one-string entry is printed as it stands. An entry with a value prints head, the member's
// value and tail, so each immediate keeps its H suffix. An entry with when is left out while its
// predicate is false. In file_start, TCC_init runs before PWM_init, so for a timer with both bits
// set TCnM is written twice with the same tcmN value. In that case the TCnPR and TCnR writes come
// after the timer has been enabled.
const Line kProgram[] = {
    {L"\t\tinclude\tQL5P2365.ash"},
    // Data section, vectors and the interrupt dispatcher.
    {L".data"},
    {L"\t\tBUFF1\tds\t1"},
    {L"\t\tBUFF2\tds\t1"},
    {L""},
    {L""},
    {L""},
    {L".code"},
    {L"ORG 0x00"},
    {L"\tJMP file_start"},
    {L"ORG 0x08"},
    {L"\tJMP file_intrrupt\t//中断入口地址"},
    {L""},
    {L"file_intrrupt:"},
    {L"\tPUSH"},
    {L"file_checkTC0:"},
    {L"\tBTS1\tFTC0IEN\t\t//TC0使能判断"},
    {L"\tJMP\tfile_checkTC1"},
    {L"\tBTS0\tFTC0IRQ\t\t//TC0中断判断"},
    {L"\tJMP\tfile_IntrruptTC0"},
    {L"file_checkTC1:"},
    {L"\tBTS1\tFTC1IEN\t\t//TC1使能判断"},
    {L"\tJMP\tfile_checkTC2"},
    {L"\tBTS0\tFTC1IRQ\t\t//TC1中断判断"},
    {L"\tJMP\tfile_IntrruptTC1"},
    {L"file_checkTC2:"},
    {L"\tBTS1\tFTC2IEN\t\t//TC2使能判断"},
    {L"\tJMP\tfile_checkINT0"},
    {L"\tBTS0\tFTC2IRQ\t\t//TC2中断判断"},
    {L"\tJMP\tfile_IntrruptTC2"},
    {L"file_checkINT0:"},
    {L"\tBTS1\tFP00IEN\t\t//外部中断0使能判断"},
    {L"\tJMP\tfile_checkINT1"},
    {L"\tBTS0\tFP00IRQ\t\t//外部中断0使能判断"},
    {L"\tJMP\tfile_IntrruptINT0"},
    {L"file_checkINT1:"},
    {L"\tBTS1 FP01IEN\t\t//外部中断1使能判断"},
    {L"\tjmp\tfile_InterruptRet"},
    {L"\tBTS1\tFP01IRQ\t\t//外部中断1使能判断"},
    {L"file_IntrruptINT1:"},
    {L"\tBCLR\tFP01IRQ\t\t//清外部中断1中断标志"},
    {L""},
    {L"\tJMP\tfile_InterruptRet"},
    {L"file_IntrruptINT0:"},
    {L"\tBCLR\tFP00IRQ\t\t//清外部中断0中断标志"},
    {L""},
    {L"\tJMP\tfile_InterruptRet"},
    // Timer interrupt routines: a running timer reloads its counter.
    {L"file_IntrruptTC0:"},
    {L"\tbclr\tFTC0IRQ\t\t//清tc0中断标志"},
    {L""},
    {.head = L"\tMOV\tA,#", .value = &In::tcc0, .tail = L"H", .when = &TimerOn<0>},
    {.head = L"\tMOV\tTC0C,A\t\t//TC0初始值", .when = &TimerOn<0>},
    {L""},
    {L"\tJMP\tfile_InterruptRet"},
    {L"file_IntrruptTC1:"},
    {L"\tbclr\tFTC1IRQ\t\t//清tc1中断标志"},
    {L""},
    {.head = L"\tMOV\tA,#", .value = &In::tcc1, .tail = L"H", .when = &TimerOn<1>},
    {.head = L"\tMOV\tTC1C,A\t\t//TC1初始值", .when = &TimerOn<1>},
    {L""},
    {L"\tJMP\tfile_InterruptRet"},
    {L"file_IntrruptTC2:"},
    {L"\tbclr\tFTC2IRQ\t\t//清tc2中断标志"},
    {L""},
    {.head = L"\tMOV\tA,#", .value = &In::tcc2, .tail = L"H", .when = &TimerOn<2>},
    {.head = L"\tMOV\tTC2C,A\t\t//TC2初始值", .when = &TimerOn<2>},
    {L""},
    {L"\tJMP\tfile_InterruptRet"},
    // Interrupt return, RAM clear and start-up.
    {L"file_InterruptRet:"},
    {L"\tPOP"},
    {L"\tRETI"},
    {L"file_clr_allRam:"},
    {L"\tMOV\ta,#00H\t\t//清寄存器的首地址"},
    {L"\tMOV\tZ,A"},
    {L"\tMOV\tA,#80H"},
    {L"\tMOV\tR,A"},
    {L"CLEAR_RAM_SERIATE:"},
    {L"\tCLR\ty"},
    {L"CLEAR_RAM_SERIATE10:"},
    {L"\tCLR\t@yz"},
    {L"\tINCMS\tZ"},
    {L"\tMOV\tA,Z"},
    {L"\tCMPRS\tA,R"},
    {L"\tJMP\tCLEAR_RAM_SERIATE10"},
    {L"\tCLR\t@YZ"},
    {L"\tRET"},
    {L"file_init:"},
    {L"\tCLR\tPFLAG"},
    {L"\tCLR\tINTEN"},
    {L"\tCLR\tINTRQ"},
    {L"\tMOV\tA,#5AH"},
    {L"\tMOV\tWDTR,A"},
    {L""},
    // Ports.
    {L"IO_init:"},
    {L""},
    {L"\tMOV\tA,#", &In::p0m, L"H"},
    {L"\tMOV\tP0M,A\t\t//P0输入输出设置"},
    {L"\tMOV\tA,#", &In::p0, L"H"},
    {L"\tMOV\tP0,A\t\t//P0数据"},
    {L"\tMOV\tA,#", &In::p0ur, L"H"},
    {L"\tMOV\tP0UR,A\t\t//P0上拉寄存器，1：使能；0：禁止"},
    {L"\tMOV\tA,#", &In::p0pd, L"H"},
    {L"\tMOV\tP0PD,A\t\t//P0下拉寄存器，1：使能；0：禁止"},
    {L"\tMOV\tA,#", &In::p4m, L"H"},
    {L"\tMOV\tP4M,A\t\t//P4输入输出设置"},
    {L"\tMOV\tA,#", &In::p4, L"H"},
    {L"\tMOV\tP4,A\t\t//P4数据"},
    {L"\tMOV\tA,#", &In::p4ur, L"H"},
    {L"\tMOV\tP4UR,A\t\t//P4上拉寄存器，1：使能；0：禁止"},
    {L"\tMOV\tA,#", &In::p4pd, L"H"},
    {L"\tMOV\tP4PD,A\t\t//P4下拉寄存器，1：使能；0：禁止"},
    {L"\tMOV\tA,#", &In::p5m, L"H"},
    {L"\tMOV\tP5M,A\t\t//P5输入输出设置"},
    {L"\tMOV\tA,#", &In::p5, L"H"},
    {L"\tMOV\tP5,A\t\t//P5数据"},
    {L"\tMOV\tA,#", &In::p5ur, L"H"},
    {L"\tMOV\tP5UR,A\t\t//P5上拉寄存器，1：使能；0：禁止"},
    {L"\tMOV\tA,#", &In::p5pd, L"H"},
    {L"\tMOV\tP5PD,A\t\t//P5下拉寄存器，1：使能；0：禁止"},
    {L"\tRET"},
    // PWM: each output that is on.
    {L"PWM_init:"},
    {L""},
    {L"\tMOV\tA,#", &In::tom, L"H"},
    {L"\tMOV\tT0M,A\t\t//周期使能寄存器，bit7-bit5"},
    {.head = L"\tMOV\tA,#", .value = &In::tcpr0, .tail = L"H", .when = &PwmOn<0>},
    {.head = L"\tMOV\tTC0PR,A\t\t//设置PWM周期", .when = &PwmOn<0>},
    {.head = L"\tMOV\tA,#", .value = &In::tcr0, .tail = L"H", .when = &PwmOn<0>},
    {.head = L"\tMOV\tTC0R,A\t\t//设置PWM占空比", .when = &PwmOn<0>},
    {.head = L"\tMOV\tA,#", .value = &In::tcm0, .tail = L"H", .when = &PwmOn<0>},
    {.head = L"\tMOV\tTC0M,A\t\t//使能PWM", .when = &PwmOn<0>},
    {.head = L"\tBSET\tFTC0ENB\t//使能tc0定时器", .when = &PwmOn<0>},
    {.head = L"\tMOV\tA,#", .value = &In::tcpr1, .tail = L"H", .when = &PwmOn<1>},
    {.head = L"\tMOV\tTC1PR,A\t\t//设置PWM周期", .when = &PwmOn<1>},
    {.head = L"\tMOV\tA,#", .value = &In::tcr1, .tail = L"H", .when = &PwmOn<1>},
    {.head = L"\tMOV\tTC1R,A\t\t//设置PWM占空比", .when = &PwmOn<1>},
    {.head = L"\tMOV\tA,#", .value = &In::tcm1, .tail = L"H", .when = &PwmOn<1>},
    {.head = L"\tMOV\tTC1M,A\t\t//使能PWM", .when = &PwmOn<1>},
    {.head = L"\tBSET\tFTC1ENB\t//使能tc1定时器", .when = &PwmOn<1>},
    {.head = L"\tMOV\tA,#", .value = &In::tcpr2, .tail = L"H", .when = &PwmOn<2>},
    {.head = L"\tMOV\tTC2PR,A\t\t//设置PWM周期", .when = &PwmOn<2>},
    {.head = L"\tMOV\tA,#", .value = &In::tcr2, .tail = L"H", .when = &PwmOn<2>},
    {.head = L"\tMOV\tTC2R,A\t\t//设置PWM占空比", .when = &PwmOn<2>},
    {.head = L"\tMOV\tA,#", .value = &In::tcm2, .tail = L"H", .when = &PwmOn<2>},
    {.head = L"\tMOV\tTC2M,A\t\t//使能PWM", .when = &PwmOn<2>},
    {.head = L"\tBSET\tFTC2ENB\t//使能tc2定时器", .when = &PwmOn<2>},
    {L"\tRET"},
    // Timers: each one that runs.
    {L"TCC_init:"},
    {.head = L"\tMOV\tA,#", .value = &In::tcc0, .tail = L"H", .when = &TimerOn<0>},
    {.head = L"\tMOV\tTC0C,A\t\t//TC0初始值", .when = &TimerOn<0>},
    {.head = L"\tMOV\tA,#", .value = &In::tcm0, .tail = L"H", .when = &TimerOn<0>},
    {.head = L"\tMOV\tTC0M,A\t\t//开启定时，分频", .when = &TimerOn<0>},
    {.head = L"\tBCLR\tFTC0IRQ\t\t//清TC0中断标志", .when = &TimerOn<0>},
    {.head = L"\tBSET\tFTC0ENB\t\t//使能TC0定时器", .when = &TimerOn<0>},
    {.head = L"\tBSET\tFTC0IEN\t\t//使能TC0中断控制", .when = &TimerOn<0>},
    {.head = L"\tMOV\tA,#", .value = &In::tcc1, .tail = L"H", .when = &TimerOn<1>},
    {.head = L"\tMOV\tTC1C,A\t\t//TC1初始值", .when = &TimerOn<1>},
    {.head = L"\tMOV\tA,#", .value = &In::tcm1, .tail = L"H", .when = &TimerOn<1>},
    {.head = L"\tMOV\tTC1M,A\t\t//开启定时，分频", .when = &TimerOn<1>},
    {.head = L"\tBCLR\tFTC1IRQ\t\t//清TC1中断标志", .when = &TimerOn<1>},
    {.head = L"\tBSET\tFTC1ENB\t\t//使能TC1定时器", .when = &TimerOn<1>},
    {.head = L"\tBSET\tFTC1IEN\t\t//使能TC1中断控制", .when = &TimerOn<1>},
    {.head = L"\tMOV\tA,#", .value = &In::tcc2, .tail = L"H", .when = &TimerOn<2>},
    {.head = L"\tMOV\tTC2C,A\t\t//TC2初始值", .when = &TimerOn<2>},
    {.head = L"\tMOV\tA,#", .value = &In::tcm2, .tail = L"H", .when = &TimerOn<2>},
    {.head = L"\tMOV\tTC2M,A\t\t//开启定时，分频", .when = &TimerOn<2>},
    {.head = L"\tBCLR\tFTC2IRQ\t\t//清TC2中断标志", .when = &TimerOn<2>},
    {.head = L"\tBSET\tFTC2ENB\t\t//使能TC2定时器", .when = &TimerOn<2>},
    {.head = L"\tBSET\tFTC2IEN\t\t//使能TC2中断控制", .when = &TimerOn<2>},
    {L"\tBSET\tFGIE\t\t//使能中断"},
    {L"\tRET"},
    // Converter.
    {L"AD_init:"},
    {L""},
    {L"\tMOV\tA,#", &In::adm, L"H"},
    {L"\tMOV\tADM,A\t\t//设置AD通道口"},
    {L"\tMOV\tA,#", &In::adr, L"H"},
    {L"\tMOV\tADR,A\t\t//设置ADC时钟"},
    {L"\tMOV\tA,#", &In::vrefh, L"H"},
    {L"\tMOV\tVREFH,A\t\t//设置ADC内部参考电压"},
    {L"\tMOV\tA,#", &In::p4con, L"H"},
    {L"\tMOV\tP4CON,A\t\t//设置AD模拟输入口"},
    {L"\tB0BSET\tFADENB\t\t//使能ADC模块"},
    {L"\tRET"},
    // Start, main loop and the AD read.
    {L"file_start:"},
    {L"\tMOV\tA,#7FH"},
    {L"\tMOV\tSTKP,A\t\t//清狗"},
    {L"\tCALL\tfile_clr_allRam"},
    {L"\tCALL\tfile_init"},
    {L"\tCALL\tIO_init"},
    {L"\tCALL\tTCC_init"},
    {L"\tCALL\tPWM_init"},
    {L"\tCALL\tAD_init"},
    {L"\tJMP\tmain"},
    {L""},
    {L"main:"},
    {L"\tMOV\tA,#5AH"},
    {L"\tMOV\tWDTR,A"},
    {L"\tNOP"},
    {L"\tNOP"},
    {L"\tCALL\tADRUN_init"},
    {L"\tNOP"},
    {L"\tNOP"},
    {L"\tJMP\tmain"},
    {L""},
    {L""},
    {L"ADRUN_init:"},
    {L"\tB0BSET\tFADS"},
    {L"ADRUN:"},
    {L"\tB0BTS1\tFEOC\t\t//检查ADC状态标志"},
    {L"\tJMP\tADRUN"},
    {L"\tB0MOV\tA,ADB\t\t//AD高八位"},
    {L"\tB0MOV\tBUFF1,A"},
    {L"\tMOV\tA,#0FH\t//AD低四位"},
    {L"\tAND\tA,ADR"},
    {L"\tB0MOV\tBUFF2,A"},
    {L"\tRET"},
};
}  // namespace

// Every table line is built from the one snapshot, so the program reflects the images as they were
// when Current2365ProgramInput was called.
CompleteProgramText BuildQL5P2365Program(const QL5P2365ProgramInput& input) {
    return BuildCompleteProgram<In>(kProgram, input, false);
}

// Button 1000 builds and shows the program; button 1001 saves the kept text.
QL5P2365DEMO::QL5P2365DEMO() : ConfigurationPage(177, 1011) {
    On(BN_CLICKED, 1000, [this] { OnGenerateAsm(); });
    On(BN_CLICKED, 1001, [this] { OnSaveAs(); });
}

void QL5P2365DEMO::OnGenerateAsm() {
    // Rebuilds from the current images on each click, so changes on the IO, AD or PWM pages appear
    // only after this button is pressed again. The shown text is also kept here for saving.
    ShowProgram(BuildQL5P2365Program(Current2365ProgramInput()), g_strDemo2365FileText);
}

void QL5P2365DEMO::OnSaveAs() {
    // Passes the kept text rather than a new build. A save made after editing another page,
    // without generating again, holds the older program.
    DownloadProgram(L"QL5P2365", 0, g_strDemo2365FileText);
}
