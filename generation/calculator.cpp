/*
 * Turns combo selections and times into timer register values. Clock and divider values come from
 * ValueLists and are stored in shared globals. A time becomes a tick count, and the prescaler
 * searches then reduce that count until a register can hold it. The prescaler codes map the result
 * to register bits, and text helpers shape the result fields and their "大约" or "较接近值" marks.
 */
#include "calculator.h"

#include <cmath>

#include "shared_state.h"
#include "text.h"

namespace {

// Doubling stops here at the latest; no search of the program gets near it.
constexpr int kLargestPrescaler = 1 << 30;

// The longest number a result field shows.
constexpr int kFieldCharacters = 7;

std::wstring ReloadFieldText(int reload, bool inexact) {
    // For example, reload 200 gives "200 ( 0XC8 )  ".
    std::wstring field = Format(L"%d ( 0X%X )  ", reload, reload);
    if (inexact) field += L"    较接近值";
    return field;
}

}  // namespace

void StoreCalculatorIndexes(int clockIndex, int dividerIndex) {
    g_nClockIndex = clockIndex;
    g_nDividerIndex = dividerIndex;
}

ClockDivider TakeClockAndDivider(int clockIndex, int dividerIndex, const ValueList& clocks,
                                 const ValueList& dividers) {
    StoreCalculatorIndexes(clockIndex, dividerIndex);
    // The stored value is passed as previous, so a list built with KeepingPrevious leaves
    // g_dClockMHz unchanged when nothing is selected.
    g_dClockMHz = clocks.At(clockIndex, g_dClockMHz);
    g_dDivider = dividers.At(dividerIndex, g_dDivider);
    return {g_dClockMHz, g_dDivider};
}

std::optional<int> PeriodFrequency(int value) {
    if (value == 0) return std::nullopt;
    // Integer division truncates: 3 gives 333333.
    return 1000000 / value;  // |1000000 / value| <= 1000000: never overflows
}

std::optional<int> TruncateToInt(double exact) {
    // Both bounds are exclusive, so every accepted value truncates into the int range. NaN fails
    // both comparisons and gives none.
    if (!(exact > -2147483649.0 && exact < 2147483648.0)) return std::nullopt;
    return static_cast<int>(exact);
}

std::optional<TickCount> CountTicks(int time, double clockMHz, double divider) {
    // With time 1000, clock 8 and divider 32, this gives exactly 250.
    const double exact = time * clockMHz / divider;
    const std::optional<int> count = TruncateToInt(exact);
    if (!count) return std::nullopt;
    return TickCount{exact, *count};
}

Prescaled SearchPrescaler(int count, int limit, bool skipPrescaler32) {
    Prescaled result{1, count};
    // With count 1000 and limit 256, prescaler 2 gives 500 and prescaler 4 gives 250, where the
    // search stops. The cap at 2^30 keeps the doubling inside int.
    while (result.value >= limit && result.prescaler < kLargestPrescaler) {
        result.prescaler *= 2;
        result.value = count / result.prescaler;
    }
    // Count 5000 with limit 256 ends at prescaler 32 and value 156. With the skip, this becomes 64
    // and 78.
    if (skipPrescaler32 && result.prescaler == 32) {
        result.prescaler = 64;
        result.value /= 2;
    }
    return result;
}

std::optional<PeriodResult> CalculatePeriod(int time, double clockMHz, double divider, int limit,
                                            bool skipPrescaler32) {
    const std::optional<TickCount> ticks = CountTicks(time, clockMHz, divider);
    if (!ticks) return std::nullopt;
    const Prescaled found = SearchPrescaler(ticks->count, limit, skipPrescaler32);
    // A prescaler can reach 2^30, which has ten digits, so both numbers are checked against the
    // field width.
    if (Format(L"%d", found.value).size() > kFieldCharacters ||
        Format(L"%d", found.prescaler).size() > kFieldCharacters)
        return std::nullopt;
    return PeriodResult{found.prescaler, found.value, ticks->Inexact()};
}

ReloadResult SearchReload(double ticks) {
    ReloadResult result{2, 1, std::nullopt, false};
    // The search starts at prescaler 2 with exponent 1.
    double y = ticks * 0.5;
    // Ticks 1000 give y 500, then prescaler 4 gives y 250, so the reload is 6. Ticks 1001 give y
    // 250.25, so the reload is 5 and marked inexact.
    while (y > 256 && result.prescaler < kLargestPrescaler) {
        result.prescaler *= 2;
        ++result.exponent;
        y = ticks / result.prescaler;
    }
    // No reload when the prescaler passed 256, or when y is still above 256 (cap reached) or is
    // NaN.
    if (result.prescaler > 256 || !(y <= 256)) return result;
    result.reload = TruncateToInt(256 - y);
    result.inexact = y - std::trunc(y) > 0;
    return result;
}

// Exponent 1 (prescaler 2) gives "0", and exponent 8 (prescaler 256) gives "7".
std::wstring TccPrescaleHex(int exponent) { return Format(L"%X", exponent - 1); }

TccReload CalculateTccReload(int time, double clockMHz, double divider, TccReload::Outcome beyondInt) {
    // This divides by the divider before multiplying by the clock, the reverse of CountTicks'
    // order.
    const ReloadResult found = SearchReload(time / divider * clockMHz);
    TccReload result;
    if (!found.reload) {
        // A missing reload with the prescaler still within 256 means y left the int range, and the
        // caller decides that outcome.
        result.outcome = found.prescaler > 256 ? TccReload::Outcome::kOutOfRange : beyondInt;
        if (result.outcome == TccReload::Outcome::kOutOfRange) result.reloadField = L"超出范围，无法计算";
        return result;
    }
    result.outcome = TccReload::Outcome::kInRange;
    result.prescaler = found.prescaler;
    result.exponent = found.exponent;
    result.reload = *found.reload;
    result.reloadField = ReloadFieldText(result.reload, found.inexact);
    result.prescaleHex = TccPrescaleHex(found.exponent);
    result.valueHex = Format(L"%X", result.reload);
    return result;
}

std::optional<Prescaled> SearchQl5p2365Reload(int count) {
    // The prescaler runs from 2 up to 8388608, the last power of two not above 9999999. For count
    // 1000, prescaler 2 gives -244 and prescaler 4 gives 6, so the result is {4, 6}.
    for (int prescaler = 2; prescaler <= 9999999; prescaler *= 2) {
        const int value = 256 - count / prescaler;
        if (value >= 0 && value <= 256) return Prescaled{prescaler, value};
    }
    return std::nullopt;
}

std::optional<int> PrescalerCode(int p) {
    // Prescaler 2 gives code 0 and prescaler 256 gives code 7. For example, 16 gives 3.
    for (int code = 0, prescaler = 2; prescaler <= 256; ++code, prescaler *= 2)
        if (p == prescaler) return code;
    return std::nullopt;
}

std::optional<int> PwmPrescalerNibble(int p) {
    if (p == 1) return 0x0;
    // For example, 16 gives 0x8 | 3 = 0xB.
    if (const std::optional<int> code = PrescalerCode(p)) return 0x8 | *code;
    return std::nullopt;
}

std::optional<int> Ql5p2365PrescalerBits(int divider) {
    // The code is inverted: divider 2 gives 0x70 and divider 256 gives 0x00.
    if (const std::optional<int> code = PrescalerCode(divider)) return (7 - *code) << 4;
    return std::nullopt;
}

std::optional<int> Ql5p2363PrescalerBits(int prescaler) {
    // The table has no 32, so 64 maps to bits 5.
    static const int kTable[] = {1, 2, 4, 8, 16, 64, 128, 256};
    for (int bits = 0; bits < 8; ++bits)
        if (prescaler == kTable[bits]) return bits;
    return std::nullopt;
}

std::wstring ApproxText(int value, bool inexact, const wchar_t* format) {
    return (inexact ? std::wstring(L"大约") : std::wstring()) + Format(format, value);
}
