/*
 * Defines the register images of the three QL5P2365 timers and registers each with PROGRAM_STATE.
 * Per-channel access goes through the pointer tables, so callers use an index instead of the
 * separate globals. The PWM page and the timer page write into the same TCnM images, and each
 * generator prints whatever they hold at that moment. The two calculators wrap the shared period
 * and tick helpers and format their results as text for the pages' fields.
 */
#include "ql5p2365_timers.h"

#include "calculator.h"
#include "pin_rows.h"
#include "program_state.h"
#include "shared_state.h"
#include "text.h"

int g_n2365Tc0m = 0, g_n2365Tc1m = 0, g_n2365Tc2m = 0;
int g_n2365Tom = 0;
int g_n2365Tc0pr = 0, g_n2365Tc1pr = 0, g_n2365Tc2pr = 0;
int g_n2365Tc0r = 0, g_n2365Tc1r = 0, g_n2365Tc2r = 0;
int g_n2365Tc0c = 0, g_n2365Tc1c = 0, g_n2365Tc2c = 0;
std::uint8_t g_b2365Pwm0On = 0, g_b2365Pwm1On = 0, g_b2365Pwm2On = 0;
std::uint8_t g_b2365Tc0On = 0, g_b2365Tc1On = 0, g_b2365Tc2On = 0;
std::uint8_t g_b2365Pwm0Error = 0, g_b2365Pwm1Error = 0, g_b2365Pwm2Error = 0;
std::uint8_t g_b2365PrescaleInvalid = 0;
PROGRAM_STATE(g_n2365Tc0m);
PROGRAM_STATE(g_n2365Tc1m);
PROGRAM_STATE(g_n2365Tc2m);
PROGRAM_STATE(g_n2365Tom);
PROGRAM_STATE(g_n2365Tc0pr);
PROGRAM_STATE(g_n2365Tc1pr);
PROGRAM_STATE(g_n2365Tc2pr);
PROGRAM_STATE(g_n2365Tc0r);
PROGRAM_STATE(g_n2365Tc1r);
PROGRAM_STATE(g_n2365Tc2r);
PROGRAM_STATE(g_n2365Tc0c);
PROGRAM_STATE(g_n2365Tc1c);
PROGRAM_STATE(g_n2365Tc2c);
PROGRAM_STATE(g_b2365Pwm0On);
PROGRAM_STATE(g_b2365Pwm1On);
PROGRAM_STATE(g_b2365Pwm2On);
PROGRAM_STATE(g_b2365Tc0On);
PROGRAM_STATE(g_b2365Tc1On);
PROGRAM_STATE(g_b2365Tc2On);
PROGRAM_STATE(g_b2365Pwm0Error);
PROGRAM_STATE(g_b2365Pwm1Error);
PROGRAM_STATE(g_b2365Pwm2Error);
PROGRAM_STATE(g_b2365PrescaleInvalid);

namespace {
// Each table is indexed by the channel number; callers pass only 0-2.
int* const kModes[] = {&g_n2365Tc0m, &g_n2365Tc1m, &g_n2365Tc2m};
int* const kPeriods[] = {&g_n2365Tc0pr, &g_n2365Tc1pr, &g_n2365Tc2pr};
int* const kDuties[] = {&g_n2365Tc0r, &g_n2365Tc1r, &g_n2365Tc2r};
int* const kStarts[] = {&g_n2365Tc0c, &g_n2365Tc1c, &g_n2365Tc2c};
}  // namespace

int& Tc2365Mode(int n) { return *kModes[n]; }
int& Tc2365Period(int n) { return *kPeriods[n]; }
int& Tc2365Duty(int n) { return *kDuties[n]; }
int& Tc2365Start(int n) { return *kStarts[n]; }

std::optional<CalculatorResult> QL5P2365PwmCalculation(int timeUs, double clockMHz, double divider) {
    // A count limit of 256 keeps the period count within the 8-bit register.
    const auto period = CalculatePeriod(timeUs, clockMHz, divider, 256);
    if (!period) return std::nullopt;
    return CalculatorResult{ApproxText(period->value, period->inexact), Format(L"%d", period->prescaler)};
}

std::optional<CalculatorResult> QL5P2365TimerCalculation(int timeUs, double clockMHz, double divider) {
    // Two steps can fail: converting the time into ticks, and finding a reload value with its
    // prescaler for that tick count. Either failure gives no result.
    const auto ticks = CountTicks(timeUs, clockMHz, divider);
    if (!ticks) return std::nullopt;
    const auto reload = SearchQl5p2365Reload(ticks->count);
    if (!reload) return std::nullopt;
    return CalculatorResult{Format(L"%d", reload->value), Format(L"%d", reload->prescaler)};
}

void Set2365PwmOn(int n, bool on) {
    // The PWM switch sets bit 0 of TCnM and one bit of TOM: channel 0 uses 0x20, 1 uses 0x40 and 2
    // uses 0x80.
    ImageBit{&Tc2365Mode(n), 0x01}.Set(on);
    ImageBit{&g_n2365Tom, 0x20 << n}.Set(on);
}

// Only bit 7 changes, so the PWM bits and the prescaler code are left alone.
void Set2365TimerOn(int n, bool on) { ImageBit{&Tc2365Mode(n), 0x80}.Set(on); }

GeneratedText GenerateQL5P2365PwmAsm(const bool errors[3]) {
    GeneratedText text(L"PWM_Init:");
    // Each block loads the image's value into A as two hex digits, then prints the store line on
    // its own line.
    auto block = [&text](int value, const std::wstring& store) {
        text.Line(L"\tMOV\tA,#", Hex2(value), L"H\r\n", store);
    };
    // TOM is written once, before the per-channel blocks.
    block(g_n2365Tom, L"\tMOV\tTOM,A\t//周期使能寄存器，bit7-bit5");
    for (int n = 0; n < 3; ++n) {
        const std::wstring d = std::to_wstring(n);
        block(Tc2365Period(n), L"\tMOV\tTC" + d + L"PR,A\t//设置PWM周期");
        block(Tc2365Duty(n), L"\tMOV\tTC" + d + L"R,A\t//设置PWM占空比");
        block(Tc2365Mode(n), L"\tMOV\tTC" + d + L"M,A\t//使能PWM");
        // The remark comes right after channel n's TCnM store.
        if (errors[n]) text.Line(L"//输入为0，或，分频溢出,请重新输入另外的时间");
        // The timer-enable line is printed only for channels whose PWM bit 0 is set.
        if (Tc2365Mode(n) & 0x01) text.Line(L"\tBSET\tFTC" + d + L"ENB\t//使能tcc" + d + L"定时器");
    }
    return text;
}

GeneratedText GenerateQL5P2365TccAsm() {
    GeneratedText text(L"TCC_Init:");
    // Every channel gets all five steps, whatever its switch bits hold.
    for (int n = 0; n < 3; ++n) {
        const std::wstring d = std::to_wstring(n);
        text.Line(L"\tMOV\tA,#", Hex2(Tc2365Start(n)), L"H\r\n\tMOV\tTC" + d + L"C,A\t\t//TC" + d + L"初始值");
        text.Line(L"\tMOV\tA,#", Hex2(Tc2365Mode(n)), L"H\r\n\tMOV\tTC" + d + L"M,A\t\t//开启定时，分频");
        text.Line(L"\tBCLR\tFTC" + d + L"IRQ\t\t//清TC" + d + L"中断标志");
        text.Line(L"\tBSET\tFTC" + d + L"ENB\t\t//使能TC" + d + L"定时器");
        text.Line(L"\tBSET\tFTC" + d + L"IEN\t\t//使能TC" + d + L"中断控制");
    }
    return text;
}
