#pragma once
// The pieces every timer and PWM calculator is built from: clock and divider
// lists, the period/frequency conversion, the tick count, the prescaler
// searches and the prescaler codes. Plain functions of plain values; a page
// reads its controls, calls them and writes the results back.

#include <array>
#include <initializer_list>
#include <optional>
#include <string>

// A combo's values by selection index, with what an index outside the list
// (no selection, or -1) stands for. Constant data: safe to copy from any
// static initialiser.
class ValueList {
public:
    constexpr ValueList() = default;
    // values in combo order (at most eight); fallback none: the previous value stays.
    constexpr ValueList(std::initializer_list<double> values, std::optional<double> fallback) : m_fallback(fallback) {
        for (double value : values)
            if (m_count < static_cast<int>(m_values.size())) m_values[static_cast<std::size_t>(m_count++)] = value;
    }

    // The value of index; for an index outside the list the fallback, or
    // previous when the list keeps the previous value.
    constexpr double At(int index, double previous = 0.0) const {
        if (index >= 0 && index < m_count) return m_values[static_cast<std::size_t>(index)];
        return m_fallback ? *m_fallback : previous;
    }
    // The same list with another value for no selection.
    constexpr ValueList WithFallback(double value) const {
        ValueList list = *this;
        list.m_fallback = value;
        return list;
    }
    // The same list keeping the previous value when nothing is selected.
    constexpr ValueList KeepingPrevious() const {
        ValueList list = *this;
        list.m_fallback.reset();
        return list;
    }
    constexpr int Count() const { return m_count; }

private:
    std::array<double, 8> m_values{};
    int m_count = 0;
    std::optional<double> m_fallback;
};

// "8M", "1M", "910K"; no selection 0.91 MHz (first series, QL5E216E, QL5P4724, QL5P4741).
inline constexpr ValueList kClocks8M1M910K{{8.0, 1.0, 0.91}, 0.91};
// "32 Clock" .. "2 Clock" (or "32clock" .. "2clock"); no selection 2.
inline constexpr ValueList kDividers32To2{{32, 16, 8, 4, 2}, 2};
// QL5P2365: "32M", "16M", "8M", "1M"; no selection 1 MHz.
inline constexpr ValueList kClocksQl5p2365{{32.0, 16.0, 8.0, 1.0}, 1.0};
// QL5P2365: "128clock" .. "4clock"; no selection 4.
inline constexpr ValueList kDividersQl5p2365{{128, 64, 32, 16, 8, 4}, 4};
// QL5P2363: "8M", "6M", "5.4M", "4.8M", "3.4M", "1M", "910K"; no selection 0 MHz.
inline constexpr ValueList kClocksQl5p2363{{8.0, 6.0, 5.4, 4.8, 3.4, 1.0, 0.91}, 0.0};
// QL5PT2171: "8M", "910K"; no selection 0 MHz.
inline constexpr ValueList kClocksQl5pt2171{{8.0, 0.91}, 0.0};
// QL5PT2171: "32clock" .. "4clock"; no selection 4.
inline constexpr ValueList kDividersQl5pt2171{{32, 16, 8, 4}, 4};

// Stores the two combo selections in g_nClockIndex and g_nDividerIndex.
void StoreCalculatorIndexes(int clockIndex, int dividerIndex);

struct ClockDivider {
    double clockMHz;
    double divider;
};
// Stores the selections (StoreCalculatorIndexes) and their values in
// g_dClockMHz and g_dDivider, and returns the values.
ClockDivider TakeClockAndDivider(int clockIndex, int dividerIndex, const ValueList& clocks,
                                 const ValueList& dividers);

// 1000000 / value in integer arithmetic (microseconds to hertz and back);
// none for 0, which has no such value.
std::optional<int> PeriodFrequency(int value);

// exact truncated toward zero; none when the result lies outside the int
// range (or exact is not a number), instead of an undefined conversion.
std::optional<int> TruncateToInt(double exact);

// A tick count: the double-precision product and its truncation.
struct TickCount {
    double exact;
    int count;
    // The product had a fraction: the mark "大约" belongs before the result.
    bool Inexact() const { return exact != static_cast<double>(count); }
};
// time × clock ÷ divider, multiplying first; none beyond the int range.
std::optional<TickCount> CountTicks(int time, double clockMHz, double divider);

// A prescaler and the register value it leaves.
struct Prescaled {
    int prescaler;
    int value;
};
// Prescaler 1 and value count; while the value is limit or more the prescaler
// doubles and the value becomes count / prescaler (truncating). With
// skipPrescaler32, a search ending at 32 takes 64 and half the value (timers
// without prescaler 32).
Prescaled SearchPrescaler(int count, int limit, bool skipPrescaler32 = false);

// The usual period calculation: prescaler and value for count, with the
// "大约" test of the count. None when the count leaves the int range or the
// value would not fit a result field of seven characters: the page then keeps
// its result fields.
struct PeriodResult {
    int prescaler;
    int value;
    bool inexact;
};
std::optional<PeriodResult> CalculatePeriod(int time, double clockMHz, double divider, int limit,
                                            bool skipPrescaler32 = false);

// Up-counting timer reload search: from a count of ticks c, prescaler 2 and
// y = c / 2; while y > 256 the prescaler doubles and y = c / prescaler.
struct ReloadResult {
    int prescaler;
    int exponent;                // log2(prescaler): 1 for 2 .. 8 for 256, more when out of range
    std::optional<int> reload;   // 256 - y truncated; none when the prescaler passed 256 (or beyond int)
    bool inexact;                // y has a fractional part greater than 0
};
ReloadResult SearchReload(double ticks);
// The TCC prescale text of a reload search: exponent - 1 in hex ("0" for prescaler 2).
std::wstring TccPrescaleHex(int exponent);

// The reload calculator of the TCC pages (first series, QL5PT2171): the ticks
// of a time in microseconds, time / divider × clock, through SearchReload.
struct TccReload {
    enum class Outcome {
        kInRange,
        kOutOfRange,  // the reload field says "超出范围，无法计算"; everything else stays
        kUnchanged,   // the page keeps its fields and texts
    };
    Outcome outcome = Outcome::kUnchanged;
    // In range:
    int prescaler = 0;  // 2 to 256
    int exponent = 0;   // log2 of the prescaler
    int reload = 0;     // 256 - y, truncated
    std::wstring reloadField;  // "<reload> ( 0X<hex> )  ", then "    较接近值" when y had a fraction
    std::wstring prescaleHex;  // the two shared TCC texts: TccPrescaleHex(exponent) and the reload in hex
    std::wstring valueHex;
};
// A prescaler past 256 is out of range on both pages; a reload beyond the int
// range is beyondInt: kOutOfRange on the first-series page, kUnchanged on QL5PT2171.
TccReload CalculateTccReload(int time, double clockMHz, double divider, TccReload::Outcome beyondInt);

// The QL5P2365 timer page's search: prescaler from 2 upward until
// 0 <= 256 - count / prescaler <= 256 (integer division). None when no
// prescaler a result field can show (seven characters) gets there.
std::optional<Prescaled> SearchQl5p2365Reload(int count);

// log2(p) - 1 for p = 2, 4, ..., 256 (0 to 7); none for any other p.
std::optional<int> PrescalerCode(int p);
// PWM control nibble: 0x0 for 1, 0x8 + PrescalerCode for 2 .. 256; none otherwise.
std::optional<int> PwmPrescalerNibble(int p);
// QL5P2365 TCnM bits 6-4: 0x70 for 2 .. 0x00 for 256; none otherwise.
std::optional<int> Ql5p2365PrescalerBits(int divider);
// QL5P2363 TC1/TC2 bits 2-0: 1, 2, 4, 8, 16, 64, 128, 256 give 0 .. 7; none otherwise (32 included).
std::optional<int> Ql5p2363PrescalerBits(int prescaler);

// "大约" before formatted value when inexact; format is "%d" or "%5d".
std::wstring ApproxText(int value, bool inexact, const wchar_t* format = L"%d");
