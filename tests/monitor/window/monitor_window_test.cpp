/*
 * Drives the touch monitor dialog DIALOG11 through the test seams: the dialog is opened the way
 * RunTouchMonitor opens it, each test body runs inside its modal loop, pseudo-terminals are mapped
 * to serial port numbers, and charts, captions and message boxes are read back. Reception and
 * curves live in the globals g_touchReception and g_touchCurves, so SetUp replaces them, and a
 * test may feed frames straight into them and call OnTimer itself. Beyond the dialog, the serial
 * device table, the control's line settings and input handling, the Chinese open-failure reasons
 * and the resize layout are checked.
 */
#include <gtest/gtest.h>

#include <QSerialPort>
#include <Qt>

#include <cerrno>
#include <cstdio>

#include <cstdint>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "colour_static.h"
#include "monitor_window.h"
#include "serial_port.h"
#include "test_seams.h"
#include "touch_frames.h"
#include "touch_monitor_entry.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

struct Record {
    std::uint16_t touch;
    std::uint16_t env;
};

// The same wire format as the parser tests: records numbered from 0, touch and environment high
// byte first, then mask, record count and 0xFE 0xA5.
Bytes Frame(std::uint8_t mask, const std::vector<Record>& records) {
    Bytes bytes;
    for (std::size_t j = 0; j < records.size(); ++j)
        bytes.insert(bytes.end(), {std::uint8_t(j), std::uint8_t(records[j].touch >> 8), std::uint8_t(records[j].touch),
                                   std::uint8_t(records[j].env >> 8), std::uint8_t(records[j].env)});
    bytes.insert(bytes.end(), {mask, std::uint8_t(records.size()), 0xFE, 0xA5});
    return bytes;
}

// Dialog control ids; channel n's check box is kChannel1 + n - 1, as the clicks on kChannel1 + 2
// for channel 3 show.
enum Id {
    kPause = 1000, kStart = 1001, kReturn = 1003, kYUp = 1004, kYDown = 1006, kXUp = 1007, kXDown = 1008,
    kChannel1 = 1147, kTouchMode = 1173, kSmokeMode = 1174,
};

// The series colours expected for channels 1 to 3; a curve takes its channel's colour whatever
// record position it reads.
const COLORREF kChannel1Colour = RGB(220, 20, 60);
const COLORREF kChannel2Colour = RGB(0, 0, 205);
const COLORREF kChannel3Colour = RGB(50, 205, 50);

// count must not exceed the number of values.
std::vector<double> Tail(const std::vector<double>& values, std::size_t count) {
    return std::vector<double>(values.end() - count, values.end());
}

// The colours of the chart's series in drawn order, which is channel order.
std::vector<COLORREF> Colours(const seams::ChartShown& chart) {
    std::vector<COLORREF> colours;
    for (const auto& series : chart.series) colours.push_back(series.colour);
    return colours;
}

// Texts of all the message boxes the seams recorded since SetUp.
std::vector<std::wstring> Messages() {
    std::vector<std::wstring> texts;
    for (const auto& box : seams::MessageBoxesShown()) texts.push_back(box.text);
    return texts;
}

// The last touch value drawn for the first curve of chart 1, or -1 while nothing is drawn.
double LastTouchDrawn(const DIALOG11& monitor) {
    const seams::ChartShown chart = seams::ReadChart(monitor.m_chartTouch);
    return chart.series.empty() ? -1 : chart.series[0].y.back();
}

// A condition that never holds makes WaitUntil take the whole time, so ticks and reads can happen
// before the next check.
void Pump(int milliseconds) {
    seams::WaitUntil([] { return false; }, milliseconds);
}

class MonitorTest : public ::testing::Test {
protected:
    void SetUp() override {
        seams::Reset();
        seams::MapSerialPorts({});  // no test ever opens a real serial device
        // These globals outlive a monitor window; fresh ones keep each test from seeing the frames
        // of another.
        g_touchReception = TouchReception();
        g_touchCurves = TouchCurves();
    }
    void TearDown() override { seams::UnmapSerialPorts(); }

    // Opens the monitor as the example tab does and runs body inside its modal
    // loop; a monitor still open afterwards is closed by its close box.
    static void RunMonitor(const std::function<void(DIALOG11&)>& body) {
        // Closing through OnCancel when the body leaves the dialog open ends the modal loop, so
        // RunTouchMonitor returns.
        seams::OnNextModal([&body](Dialog& dialog) {
            auto& monitor = static_cast<DIALOG11&>(dialog);
            body(monitor);
            if (monitor.IsWindowVisible()) monitor.OnCancel();
        });
        RunTouchMonitor(Wnd());
    }

    // Clicks the control with that id in the given monitor.
    static void Click(const DIALOG11& monitor, int id) { seams::Click(monitor.GetDlgItem(id)); }
};

TEST_F(MonitorTest, FramesFedIntoTheHighestPortReachBothCharts) {
    seams::PseudoTerminal otherBoard;
    seams::PseudoTerminal board;
    seams::MapSerialPorts({{3, otherBoard.DevicePath()}, {7, board.DevicePath()}});
    RunMonitor([&](DIALOG11& monitor) {
        Click(monitor, kStart);
        EXPECT_EQ(Messages(), std::vector<std::wstring>{L"自动检测到串口7打开成功"});
        EXPECT_EQ(monitor.GetDlgItemText(kStart), L"已启动");
        EXPECT_FALSE(SerialPortOpens(7));  // held without sharing
        EXPECT_TRUE(SerialPortOpens(3));   // the probe let go of it

        // Channels 1 and 3 in two records; the reads split the frames wherever they fall.
        Bytes stream;
        // Frame i carries touch 100+i and 300+i, environment 50+i and 70+i; the wait below ends
        // once frame 20's environment 70+20 = 90 is drawn for the second curve, and the other
        // newest values are then 120, 320 and 70.
        for (std::uint16_t i = 1; i <= 20; ++i) {
            const Bytes frame = Frame(0x05, {{std::uint16_t(100 + i), std::uint16_t(50 + i)},
                                             {std::uint16_t(300 + i), std::uint16_t(70 + i)}});
            stream.insert(stream.end(), frame.begin(), frame.end());
        }
        board.Feed(stream);
        ASSERT_TRUE(seams::WaitUntil([&] {
            const seams::ChartShown chart = seams::ReadChart(monitor.m_chartEnvironment);
            return chart.series.size() == 2 && chart.series[1].y.back() == 90;
        }));

        const seams::ChartShown touch = seams::ReadChart(monitor.m_chartTouch);
        const seams::ChartShown env = seams::ReadChart(monitor.m_chartEnvironment);
        // The colour follows the channel, the values the record position.
        EXPECT_EQ(Colours(touch), (std::vector<COLORREF>{kChannel1Colour, kChannel3Colour}));
        EXPECT_EQ(Colours(env), Colours(touch));
        ASSERT_EQ(touch.series.size(), 2u);
        EXPECT_EQ(touch.series[0].y.back(), 120);
        EXPECT_EQ(touch.series[1].y.back(), 320);
        EXPECT_EQ(env.series[0].y.back(), 70);
        for (const auto& series : touch.series) EXPECT_EQ(series.width, 2);
        for (const auto& series : env.series) EXPECT_EQ(series.width, 1);
        // Every series spans the whole history, x = 0 .. kHistoryLength - 1.
        std::vector<double> x(kHistoryLength);
        for (int i = 0; i < kHistoryLength; ++i) x[i] = i;
        EXPECT_EQ(touch.series[0].x, x);
        EXPECT_EQ(env.series[1].x, x);
        // All twenty frames ended with their trailer, so nothing is left waiting.
        EXPECT_TRUE(g_touchReception.RxBuffer().empty());
    });
}

TEST_F(MonitorTest, PauseContinueAndAPortThatGoesAway) {
    seams::PseudoTerminal board;
    seams::PseudoTerminal replugged;
    seams::MapSerialPorts({{5, board.DevicePath()}});
    RunMonitor([&](DIALOG11& monitor) {
        Click(monitor, kStart);
        board.Feed(Frame(0x01, {{10, 1}}));
        ASSERT_TRUE(seams::WaitUntil([&] { return LastTouchDrawn(monitor) == 10; }));

        // While paused, port 5 can be opened by others, so the monitor has let it go; the second
        // click reopens it.
        Click(monitor, kPause);
        EXPECT_EQ(monitor.GetDlgItemText(kPause), L"继续");
        EXPECT_TRUE(SerialPortOpens(5));
        // No redraw while paused: the young history would shift on any tick.
        const seams::ChartShown paused = seams::ReadChart(monitor.m_chartTouch);
        Pump(150);
        EXPECT_EQ(seams::ReadChart(monitor.m_chartTouch).series[0].y, paused.series[0].y);

        Click(monitor, kPause);
        EXPECT_EQ(monitor.GetDlgItemText(kPause), L"暂停");
        EXPECT_FALSE(SerialPortOpens(5));
        board.Feed(Frame(0x01, {{20, 2}}));
        ASSERT_TRUE(seams::WaitUntil([&] { return LastTouchDrawn(monitor) == 20; }));

        // Unplugged: one report; "启动" reads as before a start, and the charts
        // keep their last curves instead of scrolling on as if data still came.
        EXPECT_EQ(monitor.GetDlgItemText(kStart), L"已启动");
        const std::size_t before = Messages().size();
        // Hangup ends the board's side; the single loss report is what the wait looks for.
        board.Hangup();
        ASSERT_TRUE(seams::WaitUntil([&] { return Messages().size() == before + 1; }));
        const std::vector<double> atLoss = seams::ReadChart(monitor.m_chartTouch).series[0].y;
        Pump(150);
        EXPECT_EQ(Messages().size(), before + 1);
        // Widened byte by byte to compare with the wide message text.
        const std::wstring device(board.DevicePath().begin(), board.DevicePath().end());
        EXPECT_EQ(Messages().back(), L"串口5（" + device + L"）已断开");
        EXPECT_EQ(monitor.GetDlgItemText(kStart), L"启动");
        EXPECT_EQ(monitor.GetDlgItemText(kPause), L"暂停");
        EXPECT_EQ(seams::ReadChart(monitor.m_chartTouch).series[0].y, atLoss) << "the charts stand still";
        EXPECT_EQ(g_touchReception.TouchAverage()[0], 20u);
        EXPECT_EQ(LastTouchDrawn(monitor), 20);

        // "继续" cannot open a device that is gone: the error, and nothing else changes.
        // (The number now stands for a name nobody takes: a pseudo-terminal's
        // name can go at once to another test running beside this one.)
        seams::MapSerialPorts({{5, "/dev/velmora-unplugged"}});
        Click(monitor, kPause);
        EXPECT_EQ(Messages().size(), before + 2);
        EXPECT_EQ(Messages().back(), L"串口5（/dev/velmora-unplugged）无法打开：设备不存在");
        EXPECT_EQ(monitor.GetDlgItemText(kPause), L"暂停");

        // "启动" finds the board again, under whatever number it now has.
        seams::MapSerialPorts({{9, replugged.DevicePath()}});
        Click(monitor, kStart);
        EXPECT_EQ(Messages().back(), L"自动检测到串口9打开成功");
        EXPECT_EQ(monitor.GetDlgItemText(kStart), L"已启动");
        replugged.Feed(Frame(0x01, {{30, 3}}));
        ASSERT_TRUE(seams::WaitUntil([&] { return LastTouchDrawn(monitor) == 30; }));

        Click(monitor, kReturn);
        EXPECT_FALSE(monitor.IsWindowVisible());
    });
    EXPECT_TRUE(SerialPortOpens(9)) << "返回 closes the port";
}

TEST_F(MonitorTest, StartWhileRunningProbesAgain) {
    seams::PseudoTerminal board;
    seams::MapSerialPorts({{7, board.DevicePath()}});
    RunMonitor([&](DIALOG11& monitor) {
        Click(monitor, kStart);
        board.Feed(Frame(0x01, {{10, 1}}));
        ASSERT_TRUE(seams::WaitUntil([&] { return LastTouchDrawn(monitor) == 10; }));

        // Its own port is let go before the probe, so the probe finds it again.
        Click(monitor, kStart);
        EXPECT_EQ(Messages(), (std::vector<std::wstring>{L"自动检测到串口7打开成功", L"自动检测到串口7打开成功"}));
        // Port 7 is held again after the second probe.
        EXPECT_FALSE(SerialPortOpens(7));
        board.Feed(Frame(0x01, {{20, 2}}));
        ASSERT_TRUE(seams::WaitUntil([&] { return LastTouchDrawn(monitor) == 20; }));

        // A probe that finds nothing leaves the port closed, the caption and the running timer as they were.
        seams::MapSerialPorts({});
        Click(monitor, kStart);
        EXPECT_EQ(Messages().back(), L"未识别串口");
        EXPECT_FALSE(monitor.m_comm.GetPortOpen());
        EXPECT_EQ(monitor.GetDlgItemText(kStart), L"已启动");
        // The timer still runs, so 150 ms later the history has moved on by at least one tick.
        const std::vector<double> before = seams::ReadChart(monitor.m_chartTouch).series[0].y;
        Pump(150);
        EXPECT_NE(seams::ReadChart(monitor.m_chartTouch).series[0].y, before) << "the redraw goes on";
    });
}

// Most PCs have onboard port devices that open although no UART stands behind them.
TEST_F(MonitorTest, TheProbeSkipsOnboardPortsWithoutAUart) {
    // Port types as the serial driver reports them: 4 for a 16550A UART, 0 for unknown.
    constexpr int kUart16550A = 4;
    constexpr int kUnknown = 0;
    seams::PseudoTerminal onboard1, onboard4, usb;
    struct Case {
        std::map<int, std::string> ports;
        std::map<std::string, int> types;  // as the serial driver reports them
        int found;
    };
    // With ports 1 and 4, the higher one, 4, reports no UART and is skipped, so 1 is found; with
    // both unknown, nothing is found and the result is -1; port 34, which the device table places
    // among the USB devices, is taken though unknown, ahead of port 4 with a UART; a port with no
    // reported type at all is taken.
    const Case cases[] = {
        {{{1, onboard1.DevicePath()}, {4, onboard4.DevicePath()}},
         {{onboard1.DevicePath(), kUart16550A}, {onboard4.DevicePath(), kUnknown}},
         1},
        {{{1, onboard1.DevicePath()}, {4, onboard4.DevicePath()}},
         {{onboard1.DevicePath(), kUnknown}, {onboard4.DevicePath(), kUnknown}},
         -1},
        // Other device families exist only while a device is plugged in: never skipped.
        {{{4, onboard4.DevicePath()}, {34, usb.DevicePath()}},
         {{onboard4.DevicePath(), kUart16550A}, {usb.DevicePath(), kUnknown}},
         34},
        // A device that answers no port type at all (a pseudo-terminal) is taken.
        {{{4, onboard4.DevicePath()}}, {}, 4},
    };
    RunMonitor([&](DIALOG11& monitor) {
        for (const Case& c : cases) {
            seams::UnmapSerialPorts();
            seams::MapSerialPorts(c.ports);
            for (const auto& [device, type] : c.types) seams::ReportSerialPortType(device, type);
            EXPECT_EQ(monitor.FindSerialPort(), c.found);
        }
        // The mapping of the last case is still in place, so start opens port 4.
        Click(monitor, kStart);
        EXPECT_EQ(Messages().back(), L"自动检测到串口4打开成功");
    });
}

TEST_F(MonitorTest, WithoutAPortNothingStarts) {
    g_touchReception.Receive(Frame(0x01, {{5, 6}}));  // something a running timer would draw
    RunMonitor([&](DIALOG11& monitor) {
        Click(monitor, kStart);
        EXPECT_EQ(Messages(), std::vector<std::wstring>{L"未识别串口"});
        EXPECT_EQ(monitor.GetDlgItemText(kStart), L"启动");
        // No port means no timer: 100 ms later the frame fed before opening is still not drawn.
        Pump(100);
        EXPECT_TRUE(seams::ReadChart(monitor.m_chartTouch).series.empty());
    });
}

TEST_F(MonitorTest, EachTickDrawsThePresentChannelsThatAreChecked) {
    RunMonitor([&](DIALOG11& monitor) {
        // OnTimer is called directly, with no port and no running timer, to draw exactly one tick.
        monitor.OnTimer(0);
        EXPECT_TRUE(seams::ReadChart(monitor.m_chartTouch).series.empty()) << "nothing before the first frame";

        g_touchReception.Receive(Frame(0x05, {{300, 80}, {600, 100}}));
        monitor.OnTimer(0);
        EXPECT_EQ(Colours(seams::ReadChart(monitor.m_chartTouch)),
                  (std::vector<COLORREF>{kChannel1Colour, kChannel3Colour}));

        // A cleared channel is not drawn, yet its history moves on.
        Click(monitor, kChannel1 + 2);
        // Channel 3 is now unchecked; mask 0x05 still places channels 1 and 3 at positions 0 and
        // 1.
        g_touchReception.Receive(Frame(0x05, {{301, 81}, {601, 101}}));
        monitor.OnTimer(0);
        EXPECT_EQ(Colours(seams::ReadChart(monitor.m_chartTouch)), std::vector<COLORREF>{kChannel1Colour});
        Click(monitor, kChannel1 + 2);
        g_touchReception.Receive(Frame(0x05, {{302, 82}, {602, 102}}));
        monitor.OnTimer(0);
        const seams::ChartShown both = seams::ReadChart(monitor.m_chartTouch);
        ASSERT_EQ(both.series.size(), 2u);
        // Position 1 took 601 while channel 3 was hidden, so its history reads 600, 601, 602.
        EXPECT_EQ(Tail(both.series[1].y, 3), (std::vector<double>{600, 601, 602}));

        // Channel 2 alone now takes record position 0 and continues its history.
        g_touchReception.Receive(Frame(0x02, {{700, 90}}));
        monitor.OnTimer(0);
        const seams::ChartShown alone = seams::ReadChart(monitor.m_chartTouch);
        EXPECT_EQ(Colours(alone), std::vector<COLORREF>{kChannel2Colour});
        // The colour follows channel 2 while the values continue position 0's history, 300 to 302
        // and then 700; the environment chart likewise goes 80 to 82 and then 90.
        EXPECT_EQ(Tail(alone.series[0].y, 4), (std::vector<double>{300, 301, 302, 700}));
        EXPECT_EQ(Tail(seams::ReadChart(monitor.m_chartEnvironment).series[0].y, 4),
                  (std::vector<double>{80, 81, 82, 90}));
    });
}

TEST_F(MonitorTest, ZoomButtonsStepChartOneAndClearItsCurves) {
    struct Step {
        int button;
        int presses;
        double xMax, yMax;
    };
    // Each press moves an axis maximum by 10 from 200 (x) and 512 (y): one Y-down gives 502, and
    // 59 more stop at 12, reached after 49; one Y-up then gives 22; 19 X-downs take 200 to 10, a
    // 20th stays there, and one X-up gives 20.
    const Step steps[] = {
        {kYDown, 1, 200, 502}, {kYDown, 59, 200, 12}, {kYUp, 1, 200, 22},
        {kXDown, 19, 10, 22},  {kXDown, 1, 10, 22},   {kXUp, 1, 20, 22},
    };
    g_touchReception.Receive(Frame(0x01, {{5, 6}}));
    RunMonitor([&](DIALOG11& monitor) {
        for (const Step& step : steps) {
            // A tick first, so the empty series afterwards show that the presses cleared chart 1.
            monitor.OnTimer(0);
            for (int i = 0; i < step.presses; ++i) Click(monitor, step.button);
            const seams::ChartShown touch = seams::ReadChart(monitor.m_chartTouch);
            EXPECT_EQ(touch.bottomMax, step.xMax) << step.button << " x" << step.presses;
            EXPECT_EQ(touch.leftMax, step.yMax) << step.button << " x" << step.presses;
            EXPECT_EQ(touch.bottomMin, 0);
            EXPECT_EQ(touch.leftMin, 0);
            EXPECT_TRUE(touch.series.empty()) << "until the next tick";
        }
        // Chart 2 keeps its axes and its curve through all the presses.
        const seams::ChartShown env = seams::ReadChart(monitor.m_chartEnvironment);
        EXPECT_EQ(env.bottomMax, 200);
        EXPECT_EQ(env.leftMax, 512);
        EXPECT_EQ(env.series.size(), 1u);
    });
}

TEST_F(MonitorTest, ModesSwitchTitlesAndTheAverageCount) {
    RunMonitor([&](DIALOG11& monitor) {
        auto expectMode = [&](bool smoke, const wchar_t* touchTitle, const wchar_t* envTitle) {
            // In touch mode only the touch box is checked and the average edit and spin are
            // disabled; smoke mode reverses all four.
            EXPECT_EQ(monitor.IsDlgButtonChecked(kTouchMode), smoke ? BST_UNCHECKED : BST_CHECKED);
            EXPECT_EQ(monitor.IsDlgButtonChecked(kSmokeMode), smoke ? BST_CHECKED : BST_UNCHECKED);
            EXPECT_EQ(monitor.m_editAverage.IsWindowEnabled(), smoke);
            EXPECT_EQ(monitor.m_spinAverage.IsWindowEnabled(), smoke);
            EXPECT_EQ(seams::ReadChart(monitor.m_chartTouch).title, std::vector<std::wstring>{touchTitle});
            EXPECT_EQ(seams::ReadChart(monitor.m_chartEnvironment).title, std::vector<std::wstring>{envTitle});
        };
        expectMode(false, L"触摸图表", L"环境值图表");
        EXPECT_EQ(monitor.m_editAverage.GetWindowText(), L"1");
        seams::ClickSpinArrow(monitor.m_spinAverage, true);
        EXPECT_EQ(monitor.m_editAverage.GetWindowText(), L"1") << "the spin is off in touch mode";

        Click(monitor, kSmokeMode);
        expectMode(true, L"图表1", L"图表2");
        EXPECT_EQ(g_touchReception.AverageCount(), 1);
        // Spin up from 1 gives 2, the Up key 3, and the Down key 2 again, and the reception's
        // count follows the edit.
        seams::ClickSpinArrow(monitor.m_spinAverage, true);
        seams::PressKey(monitor.m_editAverage, Qt::Key_Up);
        EXPECT_EQ(monitor.m_editAverage.GetWindowText(), L"3");
        seams::PressKey(monitor.m_editAverage, Qt::Key_Down);
        EXPECT_EQ(g_touchReception.AverageCount(), 2);
        // From 999, two ups stop at the upper limit of 1000.
        monitor.m_spinAverage.SetPos(999);
        seams::ClickSpinArrow(monitor.m_spinAverage, true);
        seams::ClickSpinArrow(monitor.m_spinAverage, true);
        EXPECT_EQ(monitor.m_editAverage.GetWindowText(), L"1000") << "a plain number at the top";
        EXPECT_EQ(g_touchReception.AverageCount(), 1000);

        // A click on either box switches to the other mode.
        Click(monitor, kSmokeMode);
        expectMode(false, L"触摸图表", L"环境值图表");
        EXPECT_EQ(monitor.m_editAverage.GetWindowText(), L"1");
        // Leaving smoke mode sets the edit and the count back to 1.
        EXPECT_EQ(g_touchReception.AverageCount(), 1);
        Click(monitor, kTouchMode);
        expectMode(true, L"图表1", L"图表2");
    });
}

TEST_F(MonitorTest, AReopenedMonitorContinuesItsCurvesWithFreshSettings) {
    // Fed before the first opening, so the first tick draws 11 and 22.
    g_touchReception.Receive(Frame(0x03, {{11, 1}, {22, 2}}));
    RunMonitor([&](DIALOG11& monitor) {
        monitor.OnTimer(0);
        Click(monitor, kSmokeMode);
        Click(monitor, kChannel1 + 1);
        Click(monitor, kYUp);
    });
    // The first opening left smoke mode, channel 2 unchecked and a raised Y axis; the second opens
    // in touch mode with every channel checked and Y at 512, while g_touchCurves still holds
    // position 1's 22, which the new 23 follows.
    g_touchReception.Receive(Frame(0x03, {{12, 1}, {23, 2}}));
    RunMonitor([&](DIALOG11& monitor) {
        EXPECT_EQ(g_touchReception.Mode(), MonitorMode::Touch);
        EXPECT_EQ(monitor.IsDlgButtonChecked(kChannel1 + 1), BST_CHECKED);
        EXPECT_EQ(seams::ReadChart(monitor.m_chartTouch).leftMax, 512);
        monitor.OnTimer(0);
        const seams::ChartShown touch = seams::ReadChart(monitor.m_chartTouch);
        ASSERT_EQ(touch.series.size(), 2u);
        EXPECT_EQ(Tail(touch.series[1].y, 2), (std::vector<double>{22, 23}));
    });
}

TEST(SerialPortTable, NumbersStandForTheFixedDevices) {
    seams::UnmapSerialPorts();
    // Numbers 1-32 name ttyS0-31, 33-64 ttyUSB0-31, 65-96 ttyACM0-31 and 97-100 ttyAMA0-3, so 34
    // is /dev/ttyUSB1; 0 and 101 lie outside and give an empty name.
    const std::pair<int, const wchar_t*> table[] = {
        {0, L""},          {1, L"/dev/ttyS0"},    {32, L"/dev/ttyS31"},  {33, L"/dev/ttyUSB0"}, {64, L"/dev/ttyUSB31"},
        {65, L"/dev/ttyACM0"}, {96, L"/dev/ttyACM31"}, {97, L"/dev/ttyAMA0"}, {100, L"/dev/ttyAMA3"}, {101, L""},
    };
    for (const auto& [number, device] : table) EXPECT_EQ(SerialDeviceName(number), device) << number;
}

TEST_F(MonitorTest, SerialControlTakesLineSettingsAndDiscardsInput) {
    seams::PseudoTerminal board;
    seams::MapSerialPorts({{2, board.DevicePath()}});
    RunMonitor([&](DIALOG11& monitor) {
        const SerialPort& port = monitor.m_comm;
        // A setting is baud, parity letter in either case, data bits 5 to 8 and stop bits 1, 1.5
        // or 2; an unknown parity letter, 9 bits, a non-numeric baud, a missing field and empty
        // text are each refused.
        const std::pair<const wchar_t*, bool> settings[] = {
            {L"9600,E,7,2", true},   {L"19200,o,5,1.5", true}, {L"38400,n,8,1", true}, {L"38400,x,8,1", false},
            {L"38400,n,9,1", false}, {L"fast,n,8,1", false},   {L"38400,n,8", false},  {L"", false},
        };
        for (const auto& [text, valid] : settings) EXPECT_EQ(port.SetSettings(text), valid) << text;

        int events = 0;
        port.SetCommHandler([&] { ++events; });  // counts, reads nothing
        port.SetCommPort(2);
        ASSERT_TRUE(port.SetPortOpen(true));
        board.Feed(Frame(0x01, {{1, 2}}));
        // Waiting until the feed is done, then 20 ms more, lets the whole frame reach the port, so
        // DiscardInput has all of it to drop.
        ASSERT_TRUE(seams::WaitUntil([&] { return events > 0 && !board.Feeding(); }));
        Pump(20);
        port.DiscardInput();
        EXPECT_TRUE(port.GetInput().empty());
        board.Feed({0xFE, 0x00, 0xA5});
        // The three bytes fed after the discard may come over several GetInput calls, hence the
        // accumulation.
        std::vector<std::uint8_t> received;
        ASSERT_TRUE(seams::WaitUntil([&] {
            const std::vector<std::uint8_t> more = port.GetInput();
            received.insert(received.end(), more.begin(), more.end());
            return received.size() >= 3;
        }));
        EXPECT_EQ(received, (std::vector<std::uint8_t>{0xFE, 0x00, 0xA5}));
        EXPECT_EQ(port.GetCommEvent(), CommEvent::Receive);
    });
}

// Why a port does not open is said in Chinese for the usual causes; anything
// else keeps the system's own words.
TEST_F(MonitorTest, AFailedOpenSaysWhyInChinese) {
    seams::PseudoTerminal board;
    const std::string missing = "/dev/velmora-no-such-port";
    const std::string plainFile = testing::TempDir() + "velmora-not-a-port";
    { std::FILE* file = std::fopen(plainFile.c_str(), "w"); ASSERT_NE(file, nullptr); std::fclose(file); }
    seams::MapSerialPorts({{2, board.DevicePath()}, {3, missing}, {4, plainFile}});
    RunMonitor([&](DIALOG11& monitor) {
        // Opens the given port number, expects failure and returns the control's error text.
        auto failure = [&](int port) {
            monitor.m_comm.SetCommPort(port);
            EXPECT_FALSE(monitor.m_comm.SetPortOpen(true)) << port;
            return monitor.m_comm.GetErrorText();
        };
        EXPECT_EQ(failure(3), L"串口3（/dev/velmora-no-such-port）无法打开：设备不存在");

        {
            // Held open by another program.
            QSerialPort holder(QString::fromStdString(board.DevicePath()));
            // While holder keeps the device open, the monitor's open fails as busy; holder closes
            // at the end of this block.
            ASSERT_TRUE(holder.open(QIODevice::ReadWrite));
            const std::wstring device(board.DevicePath().begin(), board.DevicePath().end());
            EXPECT_EQ(failure(2), L"串口2（" + device + L"）无法打开：设备正被其他程序占用");
        }

        // Not a serial device at all: the system's words.
        const std::wstring other4 = failure(4);
        const std::wstring head = L"串口4（" + std::wstring(plainFile.begin(), plainFile.end()) + L"）无法打开：";
        // rfind from position 0 checks the prefix; the text after it is the system's own message.
        EXPECT_EQ(other4.rfind(head, 0), 0u) << std::string(other4.begin(), other4.end());
        EXPECT_GT(other4.size(), head.size());
    });
    std::remove(plainFile.c_str());

    // ENOENT, ENODEV and ENXIO mean a missing device, EACCES and EPERM missing permission, EBUSY a
    // busy device; any other error, EIO here, returns the system text it was given unchanged.
    const std::pair<int, const wchar_t*> reasons[] = {
        {ENOENT, L"设备不存在"},
        {ENODEV, L"设备不存在"},
        {ENXIO, L"设备不存在"},
        {EACCES, L"没有访问权限（把用户加入 dialout 组后重新登录即可）"},
        {EPERM, L"没有访问权限（把用户加入 dialout 组后重新登录即可）"},
        {EBUSY, L"设备正被其他程序占用"},
        {EIO, L"the system's words"},
    };
    for (const auto& [error, reason] : reasons)
        EXPECT_EQ(SerialOpenFailureReason(error, L"the system's words"), reason) << error;
}

TEST_F(MonitorTest, ColourSquaresShowTheirChannels) {
    RunMonitor([&](DIALOG11& monitor) {
        // The colour square control ids in channel order; each must show its channel's entry of
        // g_crChannelColour.
        const int squares[] = {1005, 1108, 1114, 1110, 1122, 1124};
        for (int k = 0; k < 6; ++k)
            EXPECT_EQ(ColourStatic(monitor.GetDlgItem(squares[k]).GetSafeHwnd()).GetColour(), g_crChannelColour[k]);
    });
}

// Window rectangles are in screen coordinates, hence the conversion.
Rect ClientRectOf(const DIALOG11& monitor, const Wnd& control) {
    Rect rect = control.GetWindowRect();
    monitor.ScreenToClient(rect);
    return rect;
}

// Where every control that follows the window's size stands, in client coordinates.
struct Layout {
    Rect touchChart, envChart, serial;
    std::vector<Rect> zoomButtons;
    bool operator==(const Layout&) const = default;
};

void PrintTo(const Rect& r, std::ostream* os) { *os << '(' << r.left << ',' << r.top << ',' << r.right << ',' << r.bottom << ')'; }

void PrintTo(const Layout& layout, std::ostream* os) {
    *os << "charts ";
    PrintTo(layout.touchChart, os);
    PrintTo(layout.envChart, os);
    *os << " serial ";
    PrintTo(layout.serial, os);
    *os << " zoom";
    for (const Rect& r : layout.zoomButtons) PrintTo(r, os);
}

// Zoom buttons in the order Y up, Y down, X up, X down, the order the spacing checks below index.
Layout LayoutOf(const DIALOG11& monitor) {
    Layout layout{ClientRectOf(monitor, monitor.m_chartTouch), ClientRectOf(monitor, monitor.m_chartEnvironment),
                  ClientRectOf(monitor, monitor.m_comm), {}};
    for (int id : {kYUp, kYDown, kXUp, kXDown}) layout.zoomButtons.push_back(ClientRectOf(monitor, monitor.GetDlgItem(id)));
    return layout;
}

// The layout of a client area cx x cy, scaled from the opening one (w0 x h0): a
// chart keeps a left edge within 200 pixels, the zoom buttons measure 20 x 20.
Layout ScaledLayout(const Layout& opening, int w0, int h0, int cx, int cy) {
    if (cx == w0 && cy == h0) return opening;
    // Integer division truncates each coordinate. With an opening width of 800 and a new width of
    // 1200, a left edge of 300 becomes 450 while one of 150 stays, and a zoom button at 600 moves
    // to 900 but keeps its 20 x 20 size.
    auto scale = [&](const Rect& r) {
        return Rect{r.left > 200 ? r.left * cx / w0 : r.left, r.top * cy / h0, r.right * cx / w0, r.bottom * cy / h0};
    };
    Layout layout{scale(opening.touchChart), scale(opening.envChart), scale(opening.serial), {}};
    for (const Rect& r : opening.zoomButtons) {
        const int left = r.left * cx / w0;
        const int top = r.top * cy / h0;
        layout.zoomButtons.push_back({left, top, left + 20, top + 20});
    }
    return layout;
}

TEST_F(MonitorTest, EveryResizeLaysOutFromTheOpeningLayout) {
    struct Sizes {
        const char* name;
        std::vector<std::pair<int, int>> steps;  // 0 x 0: minimised
    };
    RunMonitor([&](DIALOG11& monitor) {
        const Layout opening = LayoutOf(monitor);
        const Rect client = monitor.GetClientRect();
        const int w0 = client.Width();
        const int h0 = client.Height();
        ASSERT_LT(opening.touchChart.left, 200);
        ASSERT_GT(opening.serial.left, 200);
        // Each case is a series of client sizes applied in turn after the window is put back to
        // its opening size.
        const Sizes cases[] = {
            {"wider", {{1500, h0}}},
            {"flat and back", {{w0, 100}, {w0, h0}}},
            {"small and back", {{200, 150}, {w0, h0}}},
            {"tiny and back", {{1, 1}, {w0, h0}}},
            {"tiny, minimised and restored", {{1, 1}, {0, 0}, {w0, h0}}},
            {"to and fro", {{1500, 700}, {1000, 700}, {1311, 917}, {1500, 700}}},
            {"many steps", {{1201, 938}, {1150, 900}, {1100, 800}, {1000, 750}, {1300, 1000}}},
        };
        for (const Sizes& c : cases) {
            // Each case starts from the opening size, whose layout must be the opening one again.
            monitor.OnSize(0, w0, h0);
            ASSERT_EQ(LayoutOf(monitor), opening) << c.name;
            std::pair<int, int> last{w0, h0};
            for (const auto& [cx, cy] : c.steps) {
                monitor.OnSize(0, cx, cy);
                // 0 x 0 is minimising and leaves the layout alone; the expected layout is scaled
                // from the opening one for the last real size, so rounding from earlier steps must
                // not add up.
                if (cx > 0 && cy > 0) last = {cx, cy};
            }
            EXPECT_EQ(LayoutOf(monitor), ScaledLayout(opening, w0, h0, last.first, last.second)) << c.name;
        }

        // The window manager's resize takes the same way; below its least size the window does not go.
        monitor.MoveWindow(0, 0, 1500, 1000);
        ASSERT_TRUE(seams::WaitUntil([&] { return monitor.GetClientRect() == Rect{0, 0, 1500, 1000}; }));
        seams::ProcessEvents();
        EXPECT_EQ(LayoutOf(monitor), ScaledLayout(opening, w0, h0, 1500, 1000));
        monitor.MoveWindow(0, 0, 1, 1);
        seams::ProcessEvents();
        const Rect least = monitor.GetClientRect();
        // The least client size is three quarters of the opening one, with integer division.
        EXPECT_EQ(least, (Rect{0, 0, w0 * 3 / 4, h0 * 3 / 4}));
        EXPECT_EQ(LayoutOf(monitor), ScaledLayout(opening, w0, h0, least.Width(), least.Height()));
        // At the least size the zoom buttons still stand apart, below them chart 2 begins.
        const Layout small = LayoutOf(monitor);
        // Y down stands left of Y up, X down left of X up, and X up ends above the top of chart 2.
        EXPECT_LE(small.zoomButtons[1].right, small.zoomButtons[0].left);
        EXPECT_LE(small.zoomButtons[3].right, small.zoomButtons[2].left);
        EXPECT_LE(small.zoomButtons[2].bottom, small.envChart.top);
        monitor.MoveWindow(0, 0, w0, h0);
        ASSERT_TRUE(seams::WaitUntil([&] { return monitor.GetClientRect() == client; }));
        seams::ProcessEvents();
        EXPECT_EQ(LayoutOf(monitor), opening);
    });
}

// A size message before the first layout finds no size to scale from.
class SizedBeforeLayout : public DIALOG11 {
protected:
    // OnSize runs before the base OnInitDialog has laid anything out.
    bool OnInitDialog() override {
        OnSize(0, 800, 600);
        return DIALOG11::OnInitDialog();
    }
};

TEST_F(MonitorTest, ASizeBeforeTheFirstLayoutMovesNothing) {
    // The dialog is cancelled as soon as its modal loop runs; reaching IDCANCEL shows that the
    // early size message did not keep it from opening.
    seams::OnNextModal([](Dialog& dialog) { dialog.OnCancel(); });
    SizedBeforeLayout monitor;
    EXPECT_EQ(monitor.DoModal(), IDCANCEL);
}

}  // namespace
