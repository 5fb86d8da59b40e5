/*
 * Tests how TouchReception takes touch frames from serial reads and how TouchCurves turns its
 * values into histories. A frame is a run of five-byte records (index, then touch and environment
 * as big-endian 16-bit values), followed by a channel mask, a record count and the trailer 0xFE
 * 0xA5. The helpers below build such streams, cut them into reads and snapshot everything the
 * monitor can observe afterwards. Parameterised tables cover parsing, buffer overflow and
 * averaging over periods in smoke mode, and a split test checks that read boundaries never change
 * the result.
 */
#include "touch_frames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

struct Record {
    std::uint16_t touch;
    std::uint16_t env;
};

// Takes one index byte per record, so broken indices can be written; indices needs at least as
// many entries as records. Two records, for example, give 10 record bytes, then mask, 2, 0xFE and
// 0xA5, 14 bytes in all.
Bytes FrameWithIndices(std::uint8_t mask, const std::vector<std::uint8_t>& indices, const std::vector<Record>& records) {
    Bytes bytes;
    for (std::size_t j = 0; j < records.size(); ++j) {
        const Record& r = records[j];
        bytes.insert(bytes.end(), {indices[j], std::uint8_t(r.touch >> 8), std::uint8_t(r.touch), std::uint8_t(r.env >> 8),
                                   std::uint8_t(r.env)});
    }
    bytes.insert(bytes.end(), {mask, std::uint8_t(records.size()), 0xFE, 0xA5});
    return bytes;
}

// Numbers the records 0, 1, 2, ... as a well-formed frame does.
Bytes Frame(std::uint8_t mask, const std::vector<Record>& records) {
    std::vector<std::uint8_t> indices(records.size());
    for (std::size_t j = 0; j < indices.size(); ++j) indices[j] = std::uint8_t(j);
    return FrameWithIndices(mask, indices, records);
}

// Line noise without a single 0xFE, so it never holds a trailer.
Bytes Noise(int length, int seed = 0) {
    Bytes bytes(length);
    for (int i = 0; i < length; ++i) bytes[i] = std::uint8_t((seed + 37 * i) % 0xFE);
    return bytes;
}

// to is clamped to the size, so the default takes everything from from to the end; from must not
// pass the end.
Bytes Slice(const Bytes& bytes, std::size_t from, std::size_t to = std::string::npos) {
    return Bytes(bytes.begin() + from, bytes.begin() + std::min(to, bytes.size()));
}

Bytes operator+(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The last read takes whatever is left: 14 bytes in reads of 4 give reads of 4, 4, 4 and 2.
std::vector<Bytes> InReadsOf(std::size_t size, const Bytes& stream) {
    std::vector<Bytes> reads;
    for (std::size_t from = 0; from < stream.size(); from += size) reads.push_back(Slice(stream, from, from + size));
    return reads;
}

// Two records, channels 1 and 2: touch 300 and 600, environment 80 and 100.
const Bytes kTwoChannels{0x00, 0x01, 0x2C, 0x00, 0x50, 0x01, 0x02, 0x58, 0x00, 0x64, 0x03, 0x02, 0xFE, 0xA5};
const Bytes kThreeChannels = Frame(0x07, {{1, 2}, {3, 4}, {5, 6}});
const Bytes kOneChannel = Frame(0x01, {{7, 8}});

// Everything the parser leaves behind that the monitor can see.
struct Reception {
    std::uint32_t mask;
    int channels;
    TouchReception::Values touch;
    TouchReception::Values env;
    Bytes waiting;
    int averageIndex = 0;
    bool operator==(const Reception&) const = default;
};

void PrintTo(const Reception& r, std::ostream* os) {
    auto values = [os](const TouchReception::Values& v) {
        for (auto x : v) *os << ' ' << x;
    };
    *os << "mask " << r.mask << ", N " << r.channels << ", touch";
    values(r.touch);
    *os << ", env";
    values(r.env);
    *os << ", " << r.waiting.size() << " bytes waiting, period at " << r.averageIndex;
}

// Copies the waiting bytes out of the span, so the snapshot compares by value after later reads.
Reception Observe(const TouchReception& reception) {
    const auto waiting = reception.RxBuffer();
    return {reception.ChannelMask(), reception.FrameChannels(), reception.TouchAverage(), reception.EnvValue(),
            Bytes(waiting.begin(), waiting.end()), reception.AverageIndex()};
}

Reception Receive(TouchReception& reception, const std::vector<Bytes>& reads) {
    for (const Bytes& read : reads) reception.Receive(read);
    return Observe(reception);
}

Reception ReceiveInTouchMode(const std::vector<Bytes>& reads) {
    TouchReception reception;
    reception.EnterTouchMode();
    return Receive(reception, reads);
}

const Reception kAfterTwoChannels{0x03, 2, {300, 600}, {80, 100}, {}};
const Bytes kSixChannels = Frame(0x3F, {{1, 11}, {2, 12}, {3, 13}, {4, 14}, {5, 15}, {6, 16}});
const Reception kAfterSixChannels{0x3F, 6, {1, 2, 3, 4, 5, 6}, {11, 12, 13, 14, 15, 16}, {}};

struct ParserCase {
    const char* name;
    std::vector<Bytes> reads;
    Reception expected;
};

void PrintTo(const ParserCase& c, std::ostream* os) { *os << c.name; }

class ParserTest : public testing::TestWithParam<ParserCase> {};

TEST_P(ParserTest, LeavesExpectedReception) {
    EXPECT_EQ(ReceiveInTouchMode(GetParam().reads), GetParam().expected);
}

// Each case starts from a fresh reception in touch mode. A frame writes only the record positions
// it carries: in SeveralFramesInOneRead the one-record frame overwrites position 0 with 7 and 8,
// while positions 1 and 2 keep 3/4 and 5/6 from the three-record frame. In the rejected frames
// below, mask and count still come from the two bytes before the trailer, while the values stay as
// they were; mask bits 6 and 7 are dropped, so 0xC3 reads as 0x03. The 33 kept bytes are six
// five-byte records plus mask, count and 0xFE.
const ParserCase kParserCases[] = {
    {"FrameInOneRead", {kTwoChannels}, kAfterTwoChannels},
    {"FrameByteByByte", InReadsOf(1, kTwoChannels), kAfterTwoChannels},
    {"ReadEndsBetweenTrailerBytes", {Slice(kTwoChannels, 0, 13), Slice(kTwoChannels, 13)}, kAfterTwoChannels},
    {"BytesAfterTheTrailerStartTheNextFrame",
     {kTwoChannels + Slice(kOneChannel, 0, 3)},
     {0x03, 2, {300, 600}, {80, 100}, Slice(kOneChannel, 0, 3)}},
    {"NextFrameCompletedByTheNextRead",
     {kTwoChannels + Slice(kOneChannel, 0, 3), Slice(kOneChannel, 3)},
     {0x01, 1, {7, 600}, {8, 100}, {}}},
    // The three-record frame in the middle leaves its third values behind.
    {"SeveralFramesInOneReadEachProcessed",
     {kTwoChannels + kThreeChannels + kOneChannel},
     {0x01, 1, {7, 3, 5}, {8, 4, 6}, {}}},
    {"SixRecords",
     {Frame(0x3F, {{1, 11}, {2, 12}, {3, 13}, {4, 14}, {5, 15}, {65535, 65535}})},
     {0x3F, 6, {1, 2, 3, 4, 5, 65535}, {11, 12, 13, 14, 15, 65535}, {}}},
    {"IndexBytesCountAsHexDigitsNotOneByOne",
     {FrameWithIndices(0x07, {0, 0, 18}, {{10, 1}, {20, 2}, {30, 3}})},
     {0x07, 3, {10, 20, 30}, {1, 2, 3}, {}}},
    {"BadIndexTakesMaskAndCountOnly",
     {kTwoChannels, FrameWithIndices(0x07, {0, 2, 1}, {{10, 1}, {20, 2}, {30, 3}})},
     {0x07, 3, {300, 600}, {80, 100}, {}}},
    {"FrameWithoutItsHeadTakesMaskAndCountOnly",
     {kTwoChannels, Slice(kThreeChannels, 2)},
     {0x07, 3, {300, 600}, {80, 100}, {}}},
    {"LoneTrailerKeepsMaskAndCount", {kTwoChannels, {0xFE, 0xA5}}, kAfterTwoChannels},
    {"TrailerAfterOneByteKeepsMaskAndCount", {kTwoChannels, {0x07, 0xFE, 0xA5}}, kAfterTwoChannels},
    {"TrailerAfterTwoBytesTakesMaskAndCount",
     {kTwoChannels, {0x07, 0x03, 0xFE, 0xA5}},
     {0x07, 3, {300, 600}, {80, 100}, {}}},
    {"MaskBitsSixAndSevenIgnored", {Frame(0xC3, {{300, 80}, {600, 100}})}, kAfterTwoChannels},
    {"LoneTrailerBytesInsideValues",
     {Frame(0x03, {{0xFE01, 0xA5A5}, {0x00FE, 0x00A5}})},
     {0x03, 2, {0xFE01, 0x00FE}, {0xA5A5, 0x00A5}, {}}},
    // The wire format cannot tell such a value from a trailer: the frame is cut
    // there and lost, and the next frame is read as usual.
    {"TrailerPairInsideAValueCutsThatFrame",
     {kTwoChannels, Frame(0x03, {{5, 5}, {0xFEA5, 5}})},
     {0x03, 2, {300, 600}, {80, 100}, {}}},
    {"TrailerPairInsideAValueThenNextFrame",
     {kTwoChannels, Frame(0x03, {{5, 5}, {0xFEA5, 5}}), kOneChannel},
     {0x01, 1, {7, 600}, {8, 100}, {}}},
    {"NoiseOf128BytesWaits", {Noise(128)}, {0, 0, {}, {}, Noise(128)}},
    // Dropped noise keeps its last 33 bytes: the most of a frame that can wait for its trailer.
    {"NoiseOf129BytesKeepsItsLast33", {Noise(129)}, {0, 0, {}, {}, Slice(Noise(129), 96)}},
    {"NoiseOf129SingleBytesKeepsItsLast33", InReadsOf(1, Noise(129)), {0, 0, {}, {}, Slice(Noise(129), 96)}},
    {"FrameAfterDroppedNoise", {Noise(129), kTwoChannels}, kAfterTwoChannels},
    // More than 128 bytes are dropped only when a read ends without a trailer.
    {"FrameEndingPastPlace128InOneRead", {Noise(150) + kTwoChannels}, kAfterTwoChannels},
    // The longest frame, one byte a read after 96 noise bytes: its 129th byte
    // ends a read inside the frame.
    {"LongestFrameByteByByteAfter96NoiseBytes", InReadsOf(1, Noise(96) + kSixChannels), kAfterSixChannels},
    {"LongestFrameAfterMuchNoiseInTwoReads",
     {Noise(170) + Slice(kSixChannels, 0, 33), Slice(kSixChannels, 33)},
     kAfterSixChannels},
    {"FullBufferKeepsItsLast33Bytes", {Noise(100), Noise(150, 1)}, {0, 0, {}, {}, Slice(Noise(150, 1), 67)}},
    {"FrameHeadAfterFullBufferSurvives",
     {Noise(100), Noise(100) + Slice(kTwoChannels, 0, 5), Slice(kTwoChannels, 5)},
     kAfterTwoChannels},
    {"FrameCutByFullBufferSurvives",
     {Noise(100), Noise(95) + Slice(kTwoChannels, 0, 10), Slice(kTwoChannels, 10)},
     kAfterTwoChannels},
};

// Names each instance after its case, so case names must stay unique and usable as test names.
INSTANTIATE_TEST_SUITE_P(Frames, ParserTest, testing::ValuesIn(kParserCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A stream of good and broken frames gives the same reception however the serial
// port happens to cut it into reads.
TEST(ParserSplitTest, ReceptionDoesNotDependOnReadBoundaries) {
    // The stream mixes a good frame, a bad-index frame, a headless frame, a frame cut by a trailer
    // pair inside a value, noise, the six-record frame, a one-record frame and seven bytes of an
    // unfinished frame, so the bytes left waiting are compared as well.
    const Bytes stream = kTwoChannels + FrameWithIndices(0x07, {0, 2, 1}, {{10, 1}, {20, 2}, {30, 3}}) +
                         Slice(kThreeChannels, 2) + kThreeChannels + Frame(0x03, {{5, 5}, {0xFEA5, 5}}) + Noise(40) +
                         Frame(0x3F, {{1, 11}, {2, 12}, {3, 13}, {4, 14}, {5, 15}, {6, 16}}) + kOneChannel +
                         Slice(kTwoChannels, 0, 7);
    auto receive = [](const std::vector<Bytes>& reads) {
        TouchReception reception;
        // Smoke mode with a period of four makes the averages and the period position depend on
        // every frame counted, not only on the last one.
        reception.EnterSmokeMode();
        reception.SetAverageCount(4);
        return Receive(reception, reads);
    };
    const Reception whole = receive({stream});
    ASSERT_EQ(whole.touch[5], 6u) << "the stream must reach its six-record frame";

    // Reads of every size from 1 to 40 bytes, then every way of cutting the stream into two reads,
    // must each give the single-read result.
    for (std::size_t size = 1; size <= 40; ++size) EXPECT_EQ(receive(InReadsOf(size, stream)), whole) << "reads of " << size;
    for (std::size_t cut = 1; cut < stream.size(); ++cut)
        EXPECT_EQ(receive({Slice(stream, 0, cut), Slice(stream, cut)}), whole) << "cut at " << cut;
}

// Averaging in smoke mode, as the window drives it.
struct Step {
    enum Kind { Touch, Broken, Count, TouchMode, SmokeMode } kind;
    int value = 0;
};
Step A(int touch) { return {Step::Touch, touch}; }
Step Broken() { return {Step::Broken}; }
Step K(int count) { return {Step::Count, count}; }
Step ToTouchMode() { return {Step::TouchMode}; }
Step ToSmokeMode() { return {Step::SmokeMode}; }

struct AveragingCase {
    const char* name;
    std::vector<Step> steps;
    std::uint32_t average;  // record position 0
    int averageCount;
    int averageIndex;
};

void PrintTo(const AveragingCase& c, std::ostream* os) { *os << c.name; }

class AveragingTest : public testing::TestWithParam<AveragingCase> {};

// Touch mode followed by smoke mode gives smoke mode with a count of 1, the start that every case
// assumes.
TEST_P(AveragingTest, PublishesAverageOfEachPeriod) {
    TouchReception reception;
    reception.EnterTouchMode();
    reception.EnterSmokeMode();
    for (const Step& step : GetParam().steps) {
        switch (step.kind) {
        case Step::Touch: reception.Receive(Frame(0x01, {{std::uint16_t(step.value), 0}})); break;
        // A one-record frame indexed 1 instead of 0 is rejected, so its 999 must never reach an
        // average.
        case Step::Broken: reception.Receive(FrameWithIndices(0x01, {1}, {{999, 0}})); break;
        case Step::Count: reception.SetAverageCount(step.value); break;
        case Step::TouchMode: reception.EnterTouchMode(); break;
        case Step::SmokeMode: reception.EnterSmokeMode(); break;
        }
    }
    EXPECT_EQ(reception.TouchAverage()[0], GetParam().average);
    EXPECT_EQ(reception.AverageCount(), GetParam().averageCount);
    EXPECT_EQ(reception.AverageIndex(), GetParam().averageIndex);
}

// Worked numbers: 10+20+60 over 3 gives 30, and 10+20+61 = 91 rounds down to 30; 10 and 40 around
// a broken frame give 50/2 = 25, since the broken frame counts towards K but not towards the
// divisor; in FirstPeriodHoldsExactlyK the 1000 opens the next period, leaving the index at 1.
// Setting a different K starts a period afresh, while setting the same K keeps it (10 then 30
// still average 20). The count is clamped to 1..1000, and in touch mode it is 1 whatever was set.
const AveragingCase kAveragingCases[] = {
    {"SmokeModeStartsWithEveryFrame", {A(5)}, 5, 1, 0},
    {"PeriodOfThree", {K(3), A(10), A(20), A(60)}, 30, 3, 0},
    {"AverageRoundsDown", {K(3), A(10), A(20), A(61)}, 30, 3, 0},
    {"NothingBeforeThePeriodEnds", {K(3), A(10), A(20)}, 0, 3, 2},
    {"FirstPeriodHoldsExactlyK", {K(2), A(10), A(30), A(1000)}, 20, 2, 1},
    {"BrokenFramesCountButAreNotSummed", {K(3), A(10), Broken(), A(40)}, 25, 3, 0},
    {"PeriodWithoutValidFramePublishesNothing", {K(2), A(8), A(8), Broken(), Broken()}, 8, 2, 0},
    {"LoweringKBelowFramesCountedStartsAfresh", {K(3), A(100), A(100), K(2), A(10), A(30)}, 20, 2, 0},
    {"RaisingKStartsAfresh", {K(2), A(100), K(3), A(10), A(20), A(30)}, 20, 3, 0},
    {"UnchangedKKeepsThePeriod", {K(2), A(10), K(2), A(30)}, 20, 2, 0},
    {"TouchModeAveragesNothing", {K(3), A(100), A(100), ToTouchMode(), A(7)}, 7, 1, 0},
    {"TouchModeIgnoresTheCount", {ToTouchMode(), K(3), A(7)}, 7, 1, 0},
    {"SmokeModeKeepsCountOneUntilChanged", {ToTouchMode(), ToSmokeMode(), A(7)}, 7, 1, 0},
    {"CountBelowOneIsOne", {K(4), K(0), A(7)}, 7, 1, 0},
    {"CountAboveThousandIsThousand", {K(5000), A(7)}, 0, 1000, 1},
};

INSTANTIATE_TEST_SUITE_P(Periods, AveragingTest, testing::ValuesIn(kAveragingCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Each record position is averaged over the valid frames that carried it.
TEST(AveragingPositionsTest, FramesOfDifferentLengthInOnePeriod) {
    TouchReception reception;
    reception.EnterSmokeMode();
    reception.Receive(kThreeChannels);  // touch 1, 3, 5, published at once with K = 1
    reception.SetAverageCount(3);
    reception.Receive(Frame(0x03, {{10, 0}, {100, 0}}) + Frame(0x01, {{30, 0}}) + Frame(0x03, {{20, 0}, {200, 0}}));
    EXPECT_EQ(reception.TouchAverage(), (TouchReception::Values{20, 150, 5}));
}

// Every channel starts shown, so only the mask decides what a tick draws.
class CurvesTest : public testing::Test {
protected:
    CurvesTest() { curves.ShowAllChannels(); }

    // One redraw tick, returned as (channel, record position) pairs in drawn order.
    std::vector<std::pair<int, int>> Tick() {
        std::vector<std::pair<int, int>> drawn;
        for (const ChannelCurve& c : curves.Advance(reception)) drawn.emplace_back(c.channel, c.recordPosition);
        return drawn;
    }
    // The last count samples of a history, oldest first.
    static std::vector<double> Newest(const History& history, int count) {
        return {history.end() - count, history.end()};
    }

    TouchReception reception;
    TouchCurves curves;
};

// Without a frame that carries records, a tick draws nothing and history 0 still equals History{}.
TEST_F(CurvesTest, NothingIsDrawnWithoutRecords) {
    EXPECT_TRUE(Tick().empty());
    reception.Receive(Bytes{0x07, 0xFE, 0xA5});  // a trailer without mask and count
    EXPECT_TRUE(Tick().empty());
    reception.Receive(Bytes{0x03, 0x00, 0xFE, 0xA5});  // two channels, but no records
    EXPECT_TRUE(Tick().empty());
    EXPECT_EQ(curves.TouchHistory(0), History{});
}

// Mask 0x05 sets bits 0 and 2, so channel 1 takes record position 0 and channel 3 position 1;
// values are read by record position.
TEST_F(CurvesTest, ChannelsTakeRecordPositionsInMaskOrder) {
    reception.Receive(Frame(0x05, {{300, 80}, {600, 100}}));
    EXPECT_EQ(Tick(), (std::vector<std::pair<int, int>>{{1, 0}, {3, 1}}));
    EXPECT_EQ(Newest(curves.TouchHistory(1), 1), std::vector<double>{600});
    EXPECT_EQ(Newest(curves.EnvHistory(1), 1), std::vector<double>{100});
}

// The leading 0 is the history's initial content; the second frame's 20 is pushed again by the
// third tick, which got no new frame.
TEST_F(CurvesTest, EveryTickRepeatsTheLatestValues) {
    reception.Receive(Frame(0x01, {{10, 1}}));
    Tick();
    reception.Receive(Frame(0x01, {{20, 2}}));
    Tick();
    Tick();
    EXPECT_EQ(Newest(curves.TouchHistory(0), 4), (std::vector<double>{0, 10, 20, 20}));
    EXPECT_EQ(Newest(curves.EnvHistory(0), 4), (std::vector<double>{0, 1, 2, 2}));
}

// Channel 3 is hidden for two ticks, yet position 2 records 3 and then 4; shown again, it draws
// with the 4 repeated by the third tick.
TEST_F(CurvesTest, HiddenChannelKeepsItsHistoryMoving) {
    reception.Receive(Frame(0x07, {{1, 0}, {2, 0}, {3, 0}}));
    curves.SetChannelShown(3, false);
    EXPECT_EQ(Tick(), (std::vector<std::pair<int, int>>{{1, 0}, {2, 1}}));
    reception.Receive(Frame(0x07, {{1, 0}, {2, 0}, {4, 0}}));
    Tick();
    curves.SetChannelShown(3, true);
    EXPECT_EQ(Tick(), (std::vector<std::pair<int, int>>{{1, 0}, {2, 1}, {3, 2}}));
    EXPECT_EQ(Newest(curves.TouchHistory(2), 4), (std::vector<double>{0, 3, 4, 4}));
}

// Channel 2 moves from position 1 to position 0 and continues position 0's history (10 from
// channel 1, then 30), not its own earlier 20.
TEST_F(CurvesTest, ChannelContinuesTheHistoryOfItsNewPosition) {
    reception.Receive(Frame(0x03, {{10, 0}, {20, 0}}));
    Tick();
    reception.Receive(Frame(0x02, {{30, 0}}));
    EXPECT_EQ(Tick(), (std::vector<std::pair<int, int>>{{2, 0}}));
    EXPECT_EQ(Newest(curves.TouchHistory(0), 2), (std::vector<double>{10, 30}));
}

// kHistoryLength + 1 pushes drop the first sample, 1, leaving 2 at the front and the newest at the
// back; the x values run from 0 to kHistoryLength - 1.
TEST(HistoryTest, OldestSampleFirst) {
    History history{};
    for (int sample = 1; sample <= kHistoryLength + 1; ++sample) PushHistory(history, sample);
    EXPECT_EQ(history.front(), 2);
    EXPECT_EQ(history.back(), kHistoryLength + 1);
    EXPECT_TRUE(std::is_sorted(history.begin(), history.end()));
    EXPECT_EQ(TouchCurves().XValues()[kHistoryLength - 1], kHistoryLength - 1);
}

}  // namespace
