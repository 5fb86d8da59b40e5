// Fuzz target of the touch-frame reception. The input is a script of what the
// monitor can do to it:
//   0x00-0xEF  a read of that many following bytes (fewer at the end of the input)
//   0xF0       switch to touch mode
//   0xF1       switch to smoke mode
//   0xF2 h l   frames per average from the signed 16-bit number h l
//   0xF3 c     channel (c % 6) + 1 shown when bit 7 of c is clear, hidden otherwise
//   0xF4-0xFF  a redraw tick
// After every step the state must stay within the bounds the window relies on,
// and no byte that can still be the head of a frame may have been dropped.

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <vector>

#include "touch_frames.h"

#define REQUIRE(condition)                                                                  \
    do {                                                                                    \
        if (!(condition)) {                                                                 \
            std::fprintf(stderr, "%s:%d: invariant broken: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                   \
        }                                                                                   \
    } while (false)

namespace {

void CheckReception(const TouchReception& reception) {
    REQUIRE(reception.RxBuffer().size() <= 128);
    REQUIRE(reception.ChannelMask() <= 0x3F);
    REQUIRE(reception.AverageCount() >= kMinAverageCount && reception.AverageCount() <= kMaxAverageCount);
    REQUIRE(reception.Mode() == MonitorMode::Smoke || reception.AverageCount() == 1);
    REQUIRE(reception.AverageIndex() >= 0 && reception.AverageIndex() < reception.AverageCount());
    for (int j = 0; j < kMaxRecords; ++j) {
        REQUIRE(reception.TouchAverage()[j] <= 0xFFFF);
        REQUIRE(reception.EnvValue()[j] <= 0xFFFF);
    }
}

void CheckCurves(const ChannelCurves& drawn, const TouchReception& reception, const TouchCurves& curves) {
    REQUIRE(drawn.count >= 0 && drawn.count <= std::popcount(reception.ChannelMask()));
    if (reception.FrameChannels() == 0) REQUIRE(drawn.count == 0);
    int previousChannel = 0;
    int previousPosition = -1;
    for (const ChannelCurve& curve : drawn) {
        REQUIRE(curve.channel > previousChannel && curve.channel <= kMaxRecords);
        REQUIRE(reception.ChannelMask() & (1u << (curve.channel - 1)));
        REQUIRE(curves.IsChannelShown(curve.channel));
        REQUIRE(curve.recordPosition > previousPosition && curve.recordPosition < curve.channel);
        // The newest samples are the values the tick read.
        REQUIRE(curves.TouchHistory(curve.recordPosition).back() == reception.TouchAverage()[curve.recordPosition]);
        REQUIRE(curves.EnvHistory(curve.recordPosition).back() == reception.EnvValue()[curve.recordPosition]);
        previousChannel = curve.channel;
        previousPosition = curve.recordPosition;
    }
}

// The bytes received since the last trailer (0xFE 0xA5): of these, the buffer must
// still hold the last ones up to the length of the longest frame without its last byte.
class SinceLastTrailer {
public:
    void Add(std::span<const std::uint8_t> bytes) {
        for (const std::uint8_t byte : bytes) {
            const bool trailer = !m_bytes.empty() && m_bytes.back() == 0xFE && byte == 0xA5;
            m_bytes.push_back(byte);
            if (trailer) m_bytes.clear();
        }
    }
    void Check(const TouchReception& reception) const {
        constexpr std::size_t kLongestFrameHead = 5 * kMaxRecords + 3;
        const std::span<const std::uint8_t> waiting = reception.RxBuffer();
        const std::size_t kept = std::min(m_bytes.size(), kLongestFrameHead);
        REQUIRE(waiting.size() >= kept);
        REQUIRE(std::equal(m_bytes.end() - kept, m_bytes.end(), waiting.end() - kept));
    }

private:
    std::vector<std::uint8_t> m_bytes;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TouchReception reception;
    TouchCurves curves;
    reception.EnterTouchMode();
    curves.ShowAllChannels();
    SinceLastTrailer received;

    const std::span<const std::uint8_t> input(data, size);
    std::size_t at = 0;
    auto next = [&]() -> std::uint8_t { return at < input.size() ? input[at++] : 0; };
    while (at < input.size()) {
        const std::uint8_t op = next();
        if (op < 0xF0) {
            const std::size_t length = std::min<std::size_t>(op, input.size() - at);
            reception.Receive(input.subspan(at, length));
            received.Add(input.subspan(at, length));
            at += length;
        } else if (op == 0xF0) {
            reception.EnterTouchMode();
        } else if (op == 0xF1) {
            reception.EnterSmokeMode();
        } else if (op == 0xF2) {
            const std::uint8_t high = next();
            reception.SetAverageCount(static_cast<std::int16_t>(high << 8 | next()));
        } else if (op == 0xF3) {
            const std::uint8_t channel = next();
            curves.SetChannelShown(channel % kMaxRecords + 1, (channel & 0x80) == 0);
        } else {
            CheckCurves(curves.Advance(reception), reception, curves);
        }
        CheckReception(reception);
        received.Check(reception);
    }
    return 0;
}
