// Measures one redraw tick of the touch-curve monitor on Qt's offscreen
// platform: six channels, so two charts with six curves of 200 points each,
// timed from the 30 ms timer's handler until both charts have been painted.
// The budget is 5 ms a tick.

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <numeric>
#include <vector>

#include "application.h"
#include "monitor_window.h"
#include "test_seams.h"
#include "touch_frames.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kWarmUpTicks = 200;  // fills every history
constexpr int kMeasuredTicks = 1000;
constexpr double kBudgetMs = 5.0;

// Six records whose values move on every frame, so every curve changes on every tick.
std::vector<std::uint8_t> SixChannelFrame(int tick) {
    std::vector<std::uint8_t> frame;
    for (int j = 0; j < 6; ++j) {
        const int touch = 100 + (tick * (j + 3)) % 400;
        const int env = 50 + (tick * (j + 1)) % 300;
        frame.insert(frame.end(), {std::uint8_t(j), std::uint8_t(touch >> 8), std::uint8_t(touch),
                                   std::uint8_t(env >> 8), std::uint8_t(env)});
    }
    frame.insert(frame.end(), {0x3F, 6, 0xFE, 0xA5});
    return frame;
}

// Counts the paints of the charts' drawing areas, to show each tick paints both once.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

double Percentile(std::vector<double> values, double fraction) {
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(fraction * (values.size() - 1))];
}

}  // namespace

double Ms(Clock::duration duration) { return std::chrono::duration<double, std::milli>(duration).count(); }

int main() {
    EnsureWindowSystem();
    seams::Reset();
    std::vector<double> ticks;     // handler and painting
    std::vector<double> handlers;  // the handler alone
    PaintCounter counter;
    seams::OnNextModal([&](Dialog& dialog) {
        auto& monitor = static_cast<DIALOG11&>(dialog);
        for (const ChartCtrl* chart : {&monitor.m_chartTouch, &monitor.m_chartEnvironment})
            for (QObject* child : chart->GetSafeHwnd()->children())
                if (child->isWidgetType()) child->installEventFilter(&counter);
        auto tick = [&](int i, bool measured) {
            g_touchReception.Receive(SixChannelFrame(i));
            const Clock::time_point begin = Clock::now();
            monitor.OnTimer(0);
            const Clock::time_point handled = Clock::now();
            QApplication::processEvents();  // the charts paint here
            if (!measured) return;
            handlers.push_back(Ms(handled - begin));
            ticks.push_back(Ms(Clock::now() - begin));
        };
        for (int i = 0; i < kWarmUpTicks; ++i) tick(i, false);
        counter.paints = 0;
        for (int i = 0; i < kMeasuredTicks; ++i) tick(kWarmUpTicks + i, true);
        monitor.OnCancel();
    });
    DIALOG11 monitor;
    monitor.DoModal();

    const double p95 = Percentile(ticks, 0.95);
    std::printf("redraw tick, 2 charts x 6 curves x 200 points, %d ticks (offscreen):\n", kMeasuredTicks);
    std::printf("  mean %.3f ms, median %.3f ms, 95th percentile %.3f ms, max %.3f ms\n",
                std::accumulate(ticks.begin(), ticks.end(), 0.0) / ticks.size(), Percentile(ticks, 0.5), p95,
                *std::max_element(ticks.begin(), ticks.end()));
    std::printf("  of which the timer handler: median %.3f ms\n", Percentile(handlers, 0.5));
    std::printf("  chart paints per tick: %.2f\n", static_cast<double>(counter.paints) / kMeasuredTicks);
    std::printf("  budget %.1f ms at the 95th percentile: %s\n", kBudgetMs, p95 < kBudgetMs ? "met" : "MISSED");
    return p95 < kBudgetMs ? 0 : 1;
}
