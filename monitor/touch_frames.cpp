#include "touch_frames.h"

#include <algorithm>

TouchReception g_touchReception;
TouchCurves g_touchCurves;

namespace {

constexpr std::uint8_t kTrailerFirst = 0xFE;
constexpr std::uint8_t kTrailerSecond = 0xA5;
constexpr int kRecordBytes = 5;
constexpr int kTailBytes = 4;  // mask, N and the two trailer bytes
// No frame is longer than 34 bytes, so this many bytes without a trailer are
// noise; dropped at the end of a read.
constexpr int kNoiseLimit = 128;
// The most bytes of a frame that can wait for its last trailer byte: when noise
// is dropped, these last bytes stay, so a frame that began in it is not lost.
constexpr int kLongestFrameHead = kRecordBytes * kMaxRecords + kTailBytes - 1;

std::uint32_t BigEndian16(const std::uint8_t* bytes) { return bytes[0] * 256u + bytes[1]; }

}  // namespace

void TouchReception::Receive(std::span<const std::uint8_t> bytes) {
    for (const std::uint8_t byte : bytes) {
        if (m_nRxCount == kRxBufferPlaces) DropNoise();
        m_nRxBuffer[m_nRxCount++] = byte;
        if (m_nRxCount >= 2 && m_nRxBuffer[m_nRxCount - 2] == kTrailerFirst && byte == kTrailerSecond) {
            ProcessFrame();
            m_nRxCount = 0;
        }
    }
    if (m_nRxCount > kNoiseLimit) DropNoise();
}

// Keeps only the bytes that can still be the head of a frame whose trailer is on its way.
void TouchReception::DropNoise() {
    const int kept = std::min(m_nRxCount, kLongestFrameHead);
    std::copy(m_nRxBuffer.begin() + (m_nRxCount - kept), m_nRxBuffer.begin() + m_nRxCount, m_nRxBuffer.begin());
    m_nRxCount = kept;
}

// The frame is everything in the buffer up to the trailer at its end.
void TouchReception::ProcessFrame() {
    const int count = m_nRxCount;
    // Mask and N describe the board even when the frame's head was lost; a trailer
    // with nothing before it carries neither.
    if (count >= kTailBytes) {
        m_nChannelMask = m_nRxBuffer[count - 4] & 0x3Fu;
        m_nFrameChannels = m_nRxBuffer[count - 3];
    }
    const int records = m_nFrameChannels;
    const int start = count - kRecordBytes * records - kTailBytes;
    bool valid = records >= 1 && records <= kMaxRecords && start >= 0;
    if (valid) {
        // The index bytes, read as hexadecimal digits with record 0 the most
        // significant, must give 0x0, 0x1, 0x12, ... 0x12345. Only the sum counts,
        // so index bytes 0, 0, 18 pass like 0, 1, 2.
        std::uint32_t indexDigits = 0;
        std::uint32_t expectedDigits = 0;
        for (int j = 0; j < records; ++j) {
            indexDigits = indexDigits * 16 + m_nRxBuffer[start + kRecordBytes * j];
            expectedDigits = expectedDigits * 16 + j;
        }
        valid = indexDigits == expectedDigits;
    }

    if (valid) {
        for (int j = 0; j < records; ++j) {
            const std::uint8_t* record = &m_nRxBuffer[start + kRecordBytes * j];
            m_nTouchSum[j] += BigEndian16(record + 1);
            ++m_nTouchSamples[j];
            m_nEnvValue[j] = BigEndian16(record + 3);
        }
    }
    // Every trailer counts toward the period, valid or not.
    if (++m_nAverageIndex == m_nAverageCount) {
        for (int j = 0; j < kMaxRecords; ++j) {
            if (m_nTouchSamples[j] != 0) m_nTouchAverage[j] = m_nTouchSum[j] / m_nTouchSamples[j];
        }
        StartAveragingPeriod();
    }
}

void TouchReception::StartAveragingPeriod() {
    m_nTouchSum.fill(0);
    m_nTouchSamples.fill(0);
    m_nAverageIndex = 0;
}

void TouchReception::EnterTouchMode() {
    m_mode = MonitorMode::Touch;
    m_nAverageCount = kMinAverageCount;
    StartAveragingPeriod();
}

void TouchReception::EnterSmokeMode() { m_mode = MonitorMode::Smoke; }

void TouchReception::SetAverageCount(int count) {
    if (m_mode == MonitorMode::Touch) return;
    count = std::clamp(count, kMinAverageCount, kMaxAverageCount);
    if (count == m_nAverageCount) return;
    m_nAverageCount = count;
    StartAveragingPeriod();
}

void PushHistory(History& history, double value) {
    std::shift_left(history.begin(), history.end(), 1);
    history.back() = value;
}

TouchCurves::TouchCurves() {
    for (int x = 0; x < kHistoryLength; ++x) m_dXValues[x] = x;
}

ChannelCurves TouchCurves::Advance(const TouchReception& reception) {
    ChannelCurves shown;
    if (reception.FrameChannels() == 0) return shown;
    int position = 0;
    for (int channel = 1; channel <= kMaxRecords; ++channel) {
        if ((reception.ChannelMask() & (1u << (channel - 1))) == 0) continue;
        PushHistory(m_pTouchHistory[position], reception.TouchAverage()[position]);
        PushHistory(m_pEnvHistory[position], reception.EnvValue()[position]);
        if (IsChannelShown(channel)) shown.items[shown.count++] = {channel, position};
        ++position;
    }
    return shown;
}
