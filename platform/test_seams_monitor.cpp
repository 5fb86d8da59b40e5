// Test seams of the touch-curve monitor: serial devices, a board feeding a
// pseudo-terminal, and what the charts show.

#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <QApplication>
#include <QTest>
#include <QThread>

#include <cerrno>
#include <chrono>
#include <stdexcept>

#include "qt_chart.h"
#include "qt_serial_port.h"
#include "qt_spin_button.h"
#include "test_seams.h"

namespace seams {

void MapSerialPorts(const std::map<int, std::string>& devices) { platform::ReplaceSerialDeviceTable(devices); }
void UnmapSerialPorts() {
    platform::ReplaceSerialDeviceTable(std::nullopt);
    platform::ForgetSerialPortTypeAnswers();
}

void ReportSerialPortType(const std::string& device, int type) { platform::AnswerSerialPortType(device, type); }

PseudoTerminal::PseudoTerminal() {
    int slave = -1;
    char name[256] = {};
    if (::openpty(&m_master, &slave, name, nullptr, nullptr) != 0)
        throw std::runtime_error("openpty failed");
    // Only the program holds the device open, as it would hold a real port.
    ::close(slave);
    m_device = name;
}

PseudoTerminal::~PseudoTerminal() { Hangup(); }

void PseudoTerminal::Feed(std::vector<std::uint8_t> bytes) {
    if (m_feeder.joinable()) m_feeder.join();
    if (m_master < 0) return;
    m_feeding = true;
    m_feeder = std::thread([this, bytes = std::move(bytes)] {
        using namespace std::chrono;
        constexpr auto kByteTime = duration_cast<nanoseconds>(seconds(10)) / 38400;
        const auto start = steady_clock::now();
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            std::this_thread::sleep_until(start + kByteTime * i);
            while (::write(m_master, &bytes[i], 1) < 0 && errno == EINTR) {
            }
        }
        m_feeding = false;
    });
}

void PseudoTerminal::Hangup() {
    if (m_feeder.joinable()) m_feeder.join();
    if (m_master >= 0) ::close(m_master);
    m_master = -1;
}

bool WaitUntil(const std::function<bool()>& condition, int timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        QApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(1);
    }
    return true;
}

ChartShown ReadChart(const Wnd& chart) {
    ChartShown shown{};
    auto* view = dynamic_cast<platform::ChartWidget*>(chart.GetSafeHwnd());
    if (!view) return shown;
    for (const QString& line : view->TitleLines()) shown.title.push_back(line.toStdWString());
    const QValueAxis* bottom = view->Axis(ChartAxisPosition::Bottom);
    const QValueAxis* left = view->Axis(ChartAxisPosition::Left);
    shown.bottomMin = bottom->min();
    shown.bottomMax = bottom->max();
    shown.leftMin = left->min();
    shown.leftMax = left->max();
    for (int i = 0; i < view->SeriesCount(); ++i) {
        const QLineSeries* series = view->Series(i);
        const QColor colour = series->pen().color();
        ChartSeriesShown item{RGB(colour.red(), colour.green(), colour.blue()), series->pen().width(), {}, {}};
        for (const QPointF& point : series->points()) {
            item.x.push_back(point.x());
            item.y.push_back(point.y());
        }
        shown.series.push_back(std::move(item));
    }
    return shown;
}

void ClickSpinArrow(const Wnd& spin, bool up) {
    auto* upDown = dynamic_cast<platform::UpDown*>(spin.GetSafeHwnd());
    if (!upDown) return;
    QTest::mouseClick(upDown->Arrow(up), Qt::LeftButton);
    ProcessEvents();
}

}  // namespace seams
