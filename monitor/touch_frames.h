#pragma once
// Touch-sensor frames from the serial line, their averaging, and the value
// histories the monitor's charts draw. Independent of any window: the monitor
// hands every read of the serial port to TouchReception::Receive and, on each
// 30 ms tick, lets TouchCurves move the histories and tell it which curves to draw.
//
// Wire format of a frame (5N+4 bytes, no header, length or checksum):
//   N records of [index j][A high][A low][B high][B low], j = 0..N-1,
//   then [channel mask][N][0xFE][0xA5].
// A is the touch value, B the environment value, both unsigned 16-bit.

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <span>

inline constexpr int kMaxRecords = 6;          // records per frame = channels of a board
inline constexpr int kRxBufferPlaces = 200;    // bytes the receive buffer can hold
inline constexpr int kMinAverageCount = 1;
inline constexpr int kMaxAverageCount = 1000;
inline constexpr int kHistoryLength = 200;     // samples per curve, oldest first

enum class MonitorMode { Touch, Smoke };

// Everything between the serial bytes and the values the charts show. The state
// belongs to the program, not to the window: a monitor opened again continues
// with the bytes and the values that the previous opening left.
class TouchReception {
public:
    using Values = std::array<std::uint32_t, kMaxRecords>;

    // One read of the serial port, in arrival order. Every frame whose trailer
    // arrives is processed at once, in order; bytes after it start the next frame.
    // Bytes that carry no trailer are dropped when a byte finds the buffer full,
    // and when more than 128 of them are left at the end of a read; their last
    // 33 stay, since they can be the head of a frame still arriving.
    void Receive(std::span<const std::uint8_t> bytes);

    // Touch mode averages nothing (K = 1). Used when the monitor opens and on
    // every switch to touch mode; starts a fresh period.
    void EnterTouchMode();
    // Smoke mode keeps K and the period in progress until SetAverageCount changes K.
    void EnterSmokeMode();
    // Frames per averaging period, clamped to 1..1000. A change of K starts a fresh
    // period. In touch mode K stays 1.
    void SetAverageCount(int count);

    MonitorMode Mode() const { return m_mode; }
    int AverageCount() const { return m_nAverageCount; }
    // Frames of the period in progress, 0 to K-1.
    int AverageIndex() const { return m_nAverageIndex; }

    // Low 6 bits: bit k-1 set when channel k is present. From the last trailer
    // that had a mask and a count before it, valid frame or not.
    std::uint32_t ChannelMask() const { return m_nChannelMask; }
    // Record count N of that same trailer; 0 until the first one.
    std::uint8_t FrameChannels() const { return m_nFrameChannels; }
    // Per record position: touch value A averaged over the last period that
    // published one (chart 1), and environment value B of the last valid frame (chart 2).
    const Values& TouchAverage() const { return m_nTouchAverage; }
    const Values& EnvValue() const { return m_nEnvValue; }

    // Bytes waiting for their trailer.
    std::span<const std::uint8_t> RxBuffer() const {
        return {m_nRxBuffer.data(), static_cast<std::size_t>(m_nRxCount)};
    }

private:
    void ProcessFrame();
    void DropNoise();
    void StartAveragingPeriod();

    std::array<std::uint8_t, kRxBufferPlaces> m_nRxBuffer{};
    int m_nRxCount = 0;

    std::uint32_t m_nChannelMask = 0;
    std::uint8_t m_nFrameChannels = 0;

    MonitorMode m_mode = MonitorMode::Touch;
    int m_nAverageCount = kMinAverageCount;
    int m_nAverageIndex = 0;
    Values m_nTouchSum{};
    // Valid frames summed per record position: frames of a period may differ in N.
    Values m_nTouchSamples{};

    Values m_nTouchAverage{};
    Values m_nEnvValue{};
};

using History = std::array<double, kHistoryLength>;

// Drops the oldest sample (place 0) and stores the newest at the end.
void PushHistory(History& history, double value);

// A curve to draw on a tick: its colour follows the channel, its samples the record position.
struct ChannelCurve {
    int channel;         // 1 to 6
    int recordPosition;  // 0 to 5: index of the touch and environment histories
};

// Iterable by value, so `for (auto curve : curves.Advance(reception))` is safe.
struct ChannelCurves {
    std::array<ChannelCurve, kMaxRecords> items{};
    int count = 0;
    const ChannelCurve* begin() const { return items.data(); }
    const ChannelCurve* end() const { return items.data() + count; }
};

// The sample histories behind both charts and the channel checkboxes. Program-wide
// like the reception: a reopened monitor continues its curves.
class TouchCurves {
public:
    TouchCurves();

    // Every channel is drawn when the monitor opens.
    void ShowAllChannels() { m_bShowChannel.fill(true); }
    void SetChannelShown(int channel, bool shown) { m_bShowChannel[ChannelSlot(channel)] = shown; }
    bool IsChannelShown(int channel) const { return m_bShowChannel[ChannelSlot(channel)]; }

    // One redraw tick. While the record count is 0 (before the first frame)
    // nothing moves and nothing is drawn. Otherwise every channel present in the mask pushes its record position's
    // values, also when no new frame came and also when the channel is hidden,
    // so a channel shown again continues where it would have been. The shown
    // ones are returned, in channel order.
    ChannelCurves Advance(const TouchReception& reception);

    // X of every curve: 0 (oldest) to 199 (newest).
    const History& XValues() const { return m_dXValues; }
    const History& TouchHistory(int recordPosition) const { return m_pTouchHistory[RecordSlot(recordPosition)]; }
    const History& EnvHistory(int recordPosition) const { return m_pEnvHistory[RecordSlot(recordPosition)]; }

private:
    static std::size_t ChannelSlot(int channel) {
        assert(channel >= 1 && channel <= kMaxRecords);
        return channel - 1;
    }
    static std::size_t RecordSlot(int position) {
        assert(position >= 0 && position < kMaxRecords);
        return position;
    }

    std::array<bool, kMaxRecords> m_bShowChannel{};
    History m_dXValues{};
    std::array<History, kMaxRecords> m_pTouchHistory{};
    std::array<History, kMaxRecords> m_pEnvHistory{};
};

// The monitor's program-wide state: it outlives every opening of the window.
extern TouchReception g_touchReception;
extern TouchCurves g_touchCurves;
