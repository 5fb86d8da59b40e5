// Bytes per second through the touch-frame parser. A 38400-baud line carries
// 3840 bytes a second; the parser should keep up with a thousand of them.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <span>
#include <vector>

#include "touch_frames.h"

namespace {

constexpr std::size_t kStreamBytes = 64 * 1024;

// Well-formed frames of `records` records, repeated to about 64 KiB.
std::vector<std::uint8_t> FrameStream(int records) {
    std::vector<std::uint8_t> stream;
    for (std::uint16_t sample = 0; stream.size() < kStreamBytes; ++sample) {
        for (int j = 0; j < records; ++j) {
            const std::uint16_t touch = 300 + sample % 50 + j;
            const std::uint16_t env = 80 + j;
            stream.insert(stream.end(), {std::uint8_t(j), std::uint8_t(touch >> 8), std::uint8_t(touch),
                                         std::uint8_t(env >> 8), std::uint8_t(env)});
        }
        stream.insert(stream.end(), {std::uint8_t((1u << records) - 1), std::uint8_t(records), 0xFE, 0xA5});
    }
    return stream;
}

// Line noise: uniform bytes, with the odd accidental trailer among them.
std::vector<std::uint8_t> NoiseStream() {
    std::mt19937 random(38400);
    std::uniform_int_distribution<int> byte(0, 255);
    std::vector<std::uint8_t> stream(kStreamBytes);
    for (auto& b : stream) b = std::uint8_t(byte(random));
    return stream;
}

void Feed(benchmark::State& state, const std::vector<std::uint8_t>& stream, std::size_t readSize) {
    TouchReception reception;
    reception.EnterSmokeMode();
    reception.SetAverageCount(8);
    const std::span<const std::uint8_t> bytes(stream);
    for (auto _ : state) {
        for (std::size_t at = 0; at < bytes.size(); at += readSize)
            reception.Receive(bytes.subspan(at, std::min(readSize, bytes.size() - at)));
        benchmark::DoNotOptimize(reception);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * stream.size()));
}

// Arguments: records per frame, bytes per read (1 is the usual case at this baud rate).
void BM_Frames(benchmark::State& state) {
    Feed(state, FrameStream(static_cast<int>(state.range(0))), static_cast<std::size_t>(state.range(1)));
}
BENCHMARK(BM_Frames)->ArgNames({"N", "read"})->ArgsProduct({{1, 2, 3, 4, 5, 6}, {1, 1024}});

// Argument: bytes per read.
void BM_Noise(benchmark::State& state) { Feed(state, NoiseStream(), static_cast<std::size_t>(state.range(0))); }
BENCHMARK(BM_Noise)->ArgName("read")->Arg(1)->Arg(1024);

}  // namespace

BENCHMARK_MAIN();
