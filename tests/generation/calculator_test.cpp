/*
 * Tests the calculator helpers the generation pages share. These are the value lists with their
 * fallback rules, the writing of the shared clock and divider globals, and the guards against
 * division by zero and int overflow. The prescaler and reload searches, their code tables and the
 * approximate-value text are covered as well. ResetProgramState runs before and after each test,
 * because TakeClockAndDivider writes globals that later tests would otherwise see.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "calculator.h"
#include "program_state.h"
#include "shared_state.h"

namespace {

class CalculatorTest : public ::testing::Test {
protected:
    void SetUp() override { ResetProgramState(); }
    void TearDown() override { ResetProgramState(); }
};

// The lists are constant data, so a page may copy them in a static initialiser.
static_assert(kClocks8M1M910K.WithFallback(1.0).At(-1) == 1.0);
// kDividersQl5p2365 has six entries. In the case table, index 6 lies one past its end and gives
// the fallback 4, while index 0 gives 128.
static_assert(kDividersQl5p2365.Count() == 6);

TEST_F(CalculatorTest, ListsGiveTheValueOfTheSelectionOrTheirFallback) {
    const struct {
        const ValueList& list;
        int index;
        double expected;
    } cases[] = {
        {kClocks8M1M910K, 0, 8.0},        {kClocks8M1M910K, 2, 0.91},     {kClocks8M1M910K, -1, 0.91},
        {kClocks8M1M910K, 3, 0.91},       {kDividers32To2, 3, 4},         {kDividers32To2, -1, 2},
        {kClocksQl5p2365, 3, 1.0},        {kClocksQl5p2365, -1, 1.0},     {kDividersQl5p2365, 0, 128},
        {kDividersQl5p2365, 6, 4},        {kClocksQl5p2363, 2, 5.4},      {kClocksQl5p2363, 6, 0.91},
        {kClocksQl5p2363, -1, 0.0},       {kClocksQl5pt2171, 1, 0.91},    {kClocksQl5pt2171, 2, 0.0},
        {kDividersQl5pt2171, 3, 4},       {kDividersQl5pt2171, -1, 4},
    };
    // An index outside a list gives that list's fallback. For kClocks8M1M910K, -1 and 3 both give
    // 0.91, the same value as its entry 2; kClocksQl5p2363 gives 0.0 for -1.
    for (const auto& c : cases) EXPECT_EQ(c.list.At(c.index), c.expected) << c.index;

    // Pages with their own fallback, and the page that keeps the previous value.
    EXPECT_EQ(kClocks8M1M910K.WithFallback(1.0).At(-1), 1.0);
    EXPECT_EQ(kClocks8M1M910K.WithFallback(0.0).At(7), 0.0);
    // KeepingPrevious gives the caller's previous value for a missing selection and the listed
    // value otherwise: -1 gives 6.5, and 1 gives 1.0.
    EXPECT_EQ(kClocks8M1M910K.KeepingPrevious().At(-1, 6.5), 6.5);
    EXPECT_EQ(kClocks8M1M910K.KeepingPrevious().At(1, 6.5), 1.0);
}

TEST_F(CalculatorTest, TakingClockAndDividerWritesTheSharedCalculatorState) {
    // Index 2 of kClocksQl5p2363 is 5.4 MHz and index 1 of kDividers32To2 is 16. Both values and
    // both indexes are written to the globals.
    const ClockDivider taken = TakeClockAndDivider(2, 1, kClocksQl5p2363, kDividers32To2);
    EXPECT_EQ(taken.clockMHz, 5.4);
    EXPECT_EQ(taken.divider, 16);
    EXPECT_EQ(g_nClockIndex, 2);
    EXPECT_EQ(g_nDividerIndex, 1);
    EXPECT_EQ(g_dClockMHz, 5.4);
    EXPECT_EQ(g_dDivider, 16);

    // No selection on a page that keeps the previous values.
    const ValueList clocks = kClocks8M1M910K.KeepingPrevious();
    const ValueList dividers = kDividers32To2.KeepingPrevious();
    // With -1 for both, the KeepingPrevious lists give the values of the previous call, 5.4 and
    // 16, while the stored indexes become -1.
    const ClockDivider kept = TakeClockAndDivider(-1, -1, clocks, dividers);
    EXPECT_EQ(kept.clockMHz, 5.4);
    EXPECT_EQ(kept.divider, 16);
    EXPECT_EQ(g_nClockIndex, -1);
    EXPECT_EQ(g_nDividerIndex, -1);

    StoreCalculatorIndexes(1, 4);
    EXPECT_EQ(g_nClockIndex, 1);
    EXPECT_EQ(g_nDividerIndex, 4);
    EXPECT_EQ(g_dClockMHz, 5.4);  // the indexes alone
}

TEST_F(CalculatorTest, PeriodFrequencyNeverDividesByZero) {
    // The expected values are 1000000 / period in integer division: 5000 gives 200, 2000000 gives
    // 0, -3 gives -333333 and INT_MIN gives 0. Only 0 gives nothing.
    EXPECT_EQ(PeriodFrequency(5000), 200);
    EXPECT_EQ(PeriodFrequency(200), 5000);
    EXPECT_EQ(PeriodFrequency(2000000), 0);
    EXPECT_EQ(PeriodFrequency(1), 1000000);
    EXPECT_EQ(PeriodFrequency(-3), -333333);
    EXPECT_EQ(PeriodFrequency(INT_MIN), 0);
    EXPECT_EQ(PeriodFrequency(0), std::nullopt);
}

TEST_F(CalculatorTest, CountsTruncateTowardZeroAndReportValuesBeyondTheIntRange) {
    EXPECT_EQ(TruncateToInt(22.75), 22);
    EXPECT_EQ(TruncateToInt(-22.75), -22);
    // 2147483647.9 truncates to INT_MAX and -2147483648.9 to INT_MIN. One more whole unit either
    // way, 1e300 or NaN give nothing.
    EXPECT_EQ(TruncateToInt(2147483647.9), INT_MAX);
    EXPECT_EQ(TruncateToInt(-2147483648.9), INT_MIN);
    EXPECT_EQ(TruncateToInt(2147483648.0), std::nullopt);
    EXPECT_EQ(TruncateToInt(-2147483649.0), std::nullopt);
    EXPECT_EQ(TruncateToInt(1e300), std::nullopt);
    EXPECT_EQ(TruncateToInt(std::nan("")), std::nullopt);

    // 100 × 0.91 / 4 = 22.75 ticks, so the count is 22 and Inexact marks the dropped fraction. 200
    // × 8 / 4 = 400 is exact.
    const std::optional<TickCount> ticks = CountTicks(100, 0.91, 4);
    ASSERT_TRUE(ticks);
    EXPECT_EQ(ticks->count, 22);
    EXPECT_TRUE(ticks->Inexact());
    EXPECT_FALSE(CountTicks(200, 8.0, 4)->Inexact());
    // About 537 seconds at 8M and 2 clock leave the range.
    EXPECT_EQ(CountTicks(537000000, 8.0, 2), std::nullopt);
    // INT_MAX × 8 / 2 is about 8.6e9 ticks, beyond int.
    EXPECT_EQ(CountTicks(INT_MAX, 8.0, 2), std::nullopt);
}

// The period calculators of the PWM and timer pages: time, clock, divider,
// the count limit of the page (and the timers without prescaler 32).
TEST_F(CalculatorTest, PeriodCalculationsGiveThePrescalerTheValueAndTheMark) {
    const struct {
        int time;
        double clock, divider;
        int limit;
        bool skip32;
        int prescaler, value;
        bool inexact;
    } cases[] = {
        // first-series PWM and QL5P2157 PWM
        {5000, 8.0, 4, 256, false, 64, 156, false},
        {200, 8.0, 4, 256, false, 2, 200, false},
        {100, 0.91, 4, 256, false, 1, 22, true},
        {5000, 8.0, 2, 256, false, 128, 156, false},  // 20000 / 128 has a remainder: no mark
        {250, 1.0, 32, 256, false, 1, 7, true},
        {0, 8.0, 4, 256, false, 1, 0, false},
        // QL5P2365 PWM
        {5000, 32.0, 16, 256, false, 64, 156, false},
        {5000, 8.0, 128, 256, false, 2, 156, true},
        // QL5P2363 TC0, TC1/TC2 and PWM
        {1000, 8.0, 8, 256, false, 4, 250, false},
        {1000, 1.0, 2, 256, false, 2, 250, false},
        {100, 8.0, 2, 1024, true, 1, 400, false},
        {10000, 8.0, 2, 1024, true, 64, 625, false},
        {5000, 8.0, 2, 1024, true, 64, 312, false},
        {7, 5.4, 4, 1024, true, 1, 9, true},
        {500000, 8.0, 32, 1024, true, 128, 976, false},
        {500000, 8.0, 2, 1024, true, 2048, 976, false},
        {1000, 8.0, 2, 1024, true, 4, 1000, false},
        {0, 0.0, 2, 1024, true, 1, 0, false},
        // QL5E216E, QL5P4724, QL5P4741 PWM and TCC
        {5000, 8.0, 8, 256, false, 32, 156, false},
        {5000, 8.0, 8, 4096, false, 2, 2500, false},
        {1000, 0.91, 8, 256, false, 1, 113, true},
        {100000, 8.0, 2, 256, false, 2048, 195, false},
        {300000, 8.0, 2, 4096, false, 512, 2343, false},
        {1000, 8.0, 4, 256, false, 8, 250, false},
        {10000, 8.0, 2, 256, false, 256, 156, false},
        {256, 8.0, 8, 256, false, 2, 128, false},
        {255, 8.0, 8, 256, false, 1, 255, false},
        {20000, 8.0, 2, 256, false, 512, 156, false},
        {100, 0.91, 32, 256, false, 1, 2, true},
        {-5, 8.0, 4, 256, false, 1, -10, false},  // negative times: prescaler 1, the count itself
        // QL5PT2171 PWM
        {5000, 0.91, 16, 256, false, 2, 142, true},
    };
    for (const auto& c : cases) {
        // The prescaler doubles from 1 until ticks / prescaler is below the limit, and only a
        // fractional tick count sets the mark. Example: 5000 × 8 / 4 = 10000 ticks; 10000 / 32 =
        // 312 does not fit 256, 10000 / 64 = 156 does, and the remainder 16 sets no mark. With
        // skip32, 20000 ticks at limit 1024 move from 16 to 64, giving 312.
        const std::optional<PeriodResult> result = CalculatePeriod(c.time, c.clock, c.divider, c.limit, c.skip32);
        ASSERT_TRUE(result) << c.time;
        EXPECT_EQ(result->prescaler, c.prescaler) << c.time << " " << c.clock << " " << c.divider;
        EXPECT_EQ(result->value, c.value) << c.time << " " << c.clock << " " << c.divider;
        EXPECT_EQ(result->inexact, c.inexact) << c.time << " " << c.clock << " " << c.divider;
    }
}

TEST_F(CalculatorTest, PeriodCalculationsBeyondTheFieldsGiveNoResult) {
    EXPECT_EQ(CalculatePeriod(INT_MAX, 8.0, 2, 256), std::nullopt);         // count beyond int
    EXPECT_EQ(CalculatePeriod(-600000000, 8.0, 2, 256), std::nullopt);      // beyond int, negative
    EXPECT_EQ(CalculatePeriod(-10000000, 1.0, 1, 256), std::nullopt);       // "-10000000": eight characters
    EXPECT_TRUE(CalculatePeriod(-999999, 1.0, 1, 256));                     // "-999999": seven
    // INT_MAX ticks at clock 1 and divider 1 need 2^23 = 8388608, since 2147483647 / 8388608 = 255
    // is the first quotient below 256.
    const std::optional<PeriodResult> largest = CalculatePeriod(INT_MAX, 1.0, 1, 256);
    ASSERT_TRUE(largest);
    EXPECT_EQ(largest->prescaler, 8388608);
    EXPECT_EQ(largest->value, 255);
}

TEST_F(CalculatorTest, PrescalerSearchDoublesUntilTheValueFits) {
    // The search stops at the first quotient below the limit, so a value equal to the limit needs
    // the next power: 256 at limit 256 gives 2.
    EXPECT_EQ(SearchPrescaler(255, 256).prescaler, 1);
    EXPECT_EQ(SearchPrescaler(256, 256).prescaler, 2);
    EXPECT_EQ(SearchPrescaler(4095, 4096).prescaler, 1);
    EXPECT_EQ(SearchPrescaler(4096, 4096).prescaler, 2);
    // With skip32 the step after 16 is 64, so 20000 gives 312 instead of 20000 / 32 = 625.
    const Prescaled skipped = SearchPrescaler(20000, 1024, true);
    EXPECT_EQ(skipped.prescaler, 64);
    EXPECT_EQ(skipped.value, 312);
    const Prescaled kept = SearchPrescaler(20000, 1024);
    EXPECT_EQ(kept.prescaler, 32);
    EXPECT_EQ(kept.value, 625);
}

// The up-counting reload search of the first-series and QL5PT2171 TCC pages:
// ticks = time / divider × clock.
TEST_F(CalculatorTest, ReloadSearchGivesPrescalerReloadAndTheNote) {
    const struct {
        int time;
        double clock, divider;
        int prescaler, exponent;
        std::optional<int> reload;
        bool inexact;
    } cases[] = {
        {100, 8.0, 4, 2, 1, 156, false},
        {1000, 8.0, 4, 8, 3, 6, false},
        {10000, 8.0, 32, 16, 4, 99, true},
        {50, 1.0, 16, 2, 1, 254, true},
        {16384, 8.0, 2, 256, 8, 0, false},
        {20000, 8.0, 2, 512, 9, std::nullopt, false},
        {0, 8.0, 4, 2, 1, 256, false},
        {128, 8.0, 2, 2, 1, 0, false},            // x = 512: prescaler 2 with y exactly 256
        {100, 0.91, 32, 2, 1, 254, true},
        {1024, 8.0, 4, 8, 3, 0, false},
        {32768, 8.0, 4, 256, 8, 0, false},
        {32769, 8.0, 4, 512, 9, std::nullopt, false},
        {500, 8.0, 32, 2, 1, 193, true},
        {-100, 8.0, 4, 2, 1, 356, false},        // negative: y negative, no note
    };
    for (const auto& c : cases) {
        // The prescaler doubles from 2 while x / prescaler exceeds 256, up to 256, and the reload
        // is 256 minus that quotient, truncated. Example: 1000 µs at 8 MHz over 4 gives x = 2000,
        // and 2000 / 8 = 250 is the first to fit, so prescaler 8, exponent 3 and reload 6. Beyond
        // 256 the result is 512 with no reload.
        const ReloadResult result = SearchReload(c.time / c.divider * c.clock);
        EXPECT_EQ(result.prescaler, c.prescaler) << c.time;
        EXPECT_EQ(result.exponent, c.exponent) << c.time;
        EXPECT_EQ(result.reload, c.reload) << c.time;
        EXPECT_EQ(result.inexact, c.inexact) << c.time;
    }
    EXPECT_EQ(SearchReload(-1e10).reload, std::nullopt);  // a reload beyond the int range
}

// The TCC pages' reload calculator under QL5PT2171's rule, and the first
// series' where it differs (its other cases are its page's worked examples).
TEST_F(CalculatorTest, TccReloadGivesTheFieldAndTheSharedTexts) {
    using Outcome = TccReload::Outcome;
    const wchar_t* const outOfRange = L"超出范围，无法计算";
    const struct {
        int time;
        Outcome beyondInt, outcome;
        int prescaler;
        // The field shows the reload in decimal, then in hex after 0X, then two blanks.
        // prescaleHex is the prescaler's code in hex (8 gives 2, 256 gives 7).
        const wchar_t *field, *prescaleHex, *valueHex;
    } cases[] = {
        {1000, Outcome::kUnchanged, Outcome::kInRange, 8, L"6 ( 0X6 )  ", L"2", L"6"},
        {32768, Outcome::kUnchanged, Outcome::kInRange, 256, L"0 ( 0X0 )  ", L"7", L"0"},
        {0, Outcome::kUnchanged, Outcome::kInRange, 2, L"256 ( 0X100 )  ", L"0", L"100"},  // zero or empty time
        {32769, Outcome::kUnchanged, Outcome::kOutOfRange, 0, outOfRange, L"", L""},     // prescaler 512
        {INT_MIN, Outcome::kUnchanged, Outcome::kUnchanged, 0, L"", L"", L""},           // reload beyond int
        {INT_MIN, Outcome::kOutOfRange, Outcome::kOutOfRange, 0, outOfRange, L"", L""},
    };
    for (const auto& c : cases) {
        // The last argument chooses the outcome for a reload beyond int. INT_MIN µs at 8 MHz over
        // 4 gives about -4.3e9 ticks: with kUnchanged nothing is filled in, and with kOutOfRange
        // the out-of-range text appears.
        const TccReload result = CalculateTccReload(c.time, 8.0, 4, c.beyondInt);
        EXPECT_EQ(result.outcome, c.outcome) << c.time;
        EXPECT_EQ(result.prescaler, c.prescaler) << c.time;
        EXPECT_EQ(result.reloadField, c.field) << c.time;
        EXPECT_EQ(result.prescaleHex, c.prescaleHex) << c.time;
        EXPECT_EQ(result.valueHex, c.valueHex) << c.time;
    }
}

TEST_F(CalculatorTest, Ql5p2365TimerSearchStartsAtPrescalerTwo) {
    const struct {
        int count, prescaler, value;
    } cases[] = {{200, 2, 156}, {2000, 8, 6}, {0, 2, 256}, {513, 2, 0}, {514, 4, 128}, {-1, 2, 256}, {-3, 4, 256}};
    for (const auto& c : cases) {
        // Integer quotients decide here. 513 / 2 = 256 gives 0, but 514 / 2 = 257 moves on, and
        // 514 / 4 = 128 gives 128. -3 / 2 = -1 also moves on, and -3 / 4 = 0 gives 256.
        const std::optional<Prescaled> result = SearchQl5p2365Reload(c.count);
        ASSERT_TRUE(result) << c.count;
        EXPECT_EQ(result->prescaler, c.prescaler) << c.count;
        EXPECT_EQ(result->value, c.value) << c.count;
    }
    EXPECT_EQ(SearchQl5p2365Reload(INT_MIN), std::nullopt);
    EXPECT_EQ(SearchQl5p2365Reload(INT_MAX)->prescaler, 8388608);
}

TEST_F(CalculatorTest, PrescalerCodeTables) {
    const struct {
        int p;
        std::optional<int> code, nibble, bits2365, bits2363;
    } cases[] = {
        {0, {}, {}, {}, {}},
        {1, {}, 0x0, {}, 0},
        {2, 0, 0x8, 0x70, 1},
        {3, {}, {}, {}, {}},
        {4, 1, 0x9, 0x60, 2},
        {8, 2, 0xA, 0x50, 3},
        {16, 3, 0xB, 0x40, 4},
        {32, 4, 0xC, 0x30, {}},
        {64, 5, 0xD, 0x20, 5},
        {128, 6, 0xE, 0x10, 6},
        {256, 7, 0xF, 0x00, 7},
        {512, {}, {}, {}, {}},
        {-2, {}, {}, {}, {}},
    };
    // Only powers of two have codes, each table within its own range. PrescalerCode maps 2 to 256
    // onto 0 to 7. The PWM nibble maps 1 to 0 and 2 to 256 onto 0x8 to 0xF. The QL5P2365 bits fall
    // from 0x70 to 0x00 in steps of 0x10. QL5P2363 has no code for 32.
    for (const auto& c : cases) {
        EXPECT_EQ(PrescalerCode(c.p), c.code) << c.p;
        EXPECT_EQ(PwmPrescalerNibble(c.p), c.nibble) << c.p;
        EXPECT_EQ(Ql5p2365PrescalerBits(c.p), c.bits2365) << c.p;
        EXPECT_EQ(Ql5p2363PrescalerBits(c.p), c.bits2363) << c.p;
    }
}

// The mark is put in front after formatting, so with %5d the padding stays between the mark and
// the number.
TEST_F(CalculatorTest, ApproxTextPutsTheMarkBeforeTheNumber) {
    EXPECT_EQ(ApproxText(22, true), L"大约22");
    EXPECT_EQ(ApproxText(156, false), L"156");
    EXPECT_EQ(ApproxText(200, false, L"%5d"), L"  200");
    EXPECT_EQ(ApproxText(22, true, L"%5d"), L"大约   22");
}

}  // namespace
