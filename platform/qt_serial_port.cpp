/*
 * Drives a serial line through a QSerialPort held by an invisible SerialControl widget. The
 * SerialPort methods reach that widget by casting their handle and give an empty answer when the
 * cast fails. Port numbers turn into device paths through fixed ranges or through a table that
 * tests put in place; tests may also answer for the driver's port type. Incoming data raises
 * CommEvent::Receive, and a lost device closes the port and raises CommEvent::PortLost; in both
 * cases the event is stored before the handler runs. Line settings are applied on open and again
 * whenever they change while the port is open.
 */
#include "qt_serial_port.h"

#include <linux/serial.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>

#include <QFile>
#include <QStringList>
#include <QTimer>

namespace platform {
namespace {

std::optional<std::map<int, std::string>>& DeviceTableOverride() {
    // An empty optional means SerialDeviceName uses its fixed table; any map put here, even an
    // empty one, replaces that table entirely.
    static std::optional<std::map<int, std::string>> devices;
    return devices;
}

std::map<std::string, int>& PortTypeAnswers() {
    // Keyed by the encoded device path; an entry found here is returned before the driver is
    // asked.
    static std::map<std::string, int> answers;
    return answers;
}

// Onboard ports: their device nodes exist whether or not a UART stands behind them.
constexpr int kFirstOnboardPort = 1;
// Ports 1 to 32 are the /dev/ttyS range of SerialDeviceName.
constexpr int kLastOnboardPort = 32;
constexpr int kPortTypeUnknown = 0;  // the serial driver's PORT_UNKNOWN

// The port type the serial driver reports for an open device; nullopt when the
// driver has no such notion (a pseudo-terminal, for one).
std::optional<int> DriverPortType(const QSerialPort& port, const QString& device) {
    const auto answer = PortTypeAnswers().find(QFile::encodeName(device).toStdString());
    if (answer != PortTypeAnswers().end()) return answer->second;
    serial_struct info{};
    // A failing ioctl gives nullopt, which does not equal kPortTypeUnknown, so such a device still
    // counts as opening in SerialPortOpens.
    if (::ioctl(static_cast<int>(port.handle()), TIOCGSERIAL, &info) != 0) return std::nullopt;
    return info.type;
}

QString DevicePath(int portNumber) { return QString::fromStdWString(SerialDeviceName(portNumber)); }

bool LineHungUp(const QSerialPort& port) {
    pollfd line{static_cast<int>(port.handle()), POLLIN, 0};
    // A zero timeout makes this a check that never waits; data merely waiting to be read sets only
    // POLLIN and gives false.
    return ::poll(&line, 1, 0) > 0 && (line.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
}

// The serial port reports a device held elsewhere and a device the user may not
// open alike; only the device's access rights tell them apart.
int OpenErrorNumber(QSerialPort::SerialPortError error, const QString& device) {
    switch (error) {
        case QSerialPort::DeviceNotFoundError:
            return ENOENT;
        case QSerialPort::PermissionError:
            // When the rights allow reading and writing, the refusal is taken to come from another
            // holder and reported as EBUSY. Other errors give 0, for which SerialOpenFailureReason
            // falls back to the system's text.
            if (::access(QFile::encodeName(device).constData(), R_OK | W_OK) != 0 && (errno == EACCES || errno == EPERM))
                return EACCES;
            return EBUSY;
        default:
            return 0;
    }
}

void Apply(QSerialPort& port, const LineSettings& settings) {
    port.setBaudRate(settings.baud);
    port.setParity(settings.parity);
    port.setDataBits(settings.dataBits);
    port.setStopBits(settings.stopBits);
    // Flow control is always off; the settings text has no field for it.
    port.setFlowControl(QSerialPort::NoFlowControl);
}

std::optional<LineSettings> ParseLineSettings(const std::wstring& text) {
    // Expects exactly four comma-separated fields, with case and surrounding spaces ignored:
    // "9600,N,8,1" gives 9600 baud, no parity, eight data bits and one stop bit. A field outside
    // the accepted set rejects the whole text.
    const QStringList parts = QString::fromStdWString(text).trimmed().toLower().split(QLatin1Char(','));
    if (parts.size() != 4) return std::nullopt;
    LineSettings settings;
    bool isNumber = false;
    settings.baud = parts[0].trimmed().toInt(&isNumber);
    if (!isNumber || settings.baud <= 0) return std::nullopt;

    static const std::map<QString, QSerialPort::Parity> parities{
        {QStringLiteral("n"), QSerialPort::NoParity}, {QStringLiteral("e"), QSerialPort::EvenParity},
        {QStringLiteral("o"), QSerialPort::OddParity}, {QStringLiteral("m"), QSerialPort::MarkParity},
        {QStringLiteral("s"), QSerialPort::SpaceParity}};
    const auto parity = parities.find(parts[1].trimmed());
    if (parity == parities.end()) return std::nullopt;
    settings.parity = parity->second;

    const int dataBits = parts[2].trimmed().toInt(&isNumber);
    if (!isNumber || dataBits < 5 || dataBits > 8) return std::nullopt;
    // The DataBits enumerators carry the bit counts 5 to 8 as their values, so the checked number
    // converts directly.
    settings.dataBits = static_cast<QSerialPort::DataBits>(dataBits);

    static const std::map<QString, QSerialPort::StopBits> stopBits{{QStringLiteral("1"), QSerialPort::OneStop},
                                                                   {QStringLiteral("1.5"), QSerialPort::OneAndHalfStop},
                                                                   {QStringLiteral("2"), QSerialPort::TwoStop}};
    // Stop bits must be written exactly as 1, 1.5 or 2; "1.50" is rejected.
    const auto stop = stopBits.find(parts[3].trimmed());
    if (stop == stopBits.end()) return std::nullopt;
    settings.stopBits = stop->second;
    return settings;
}

}  // namespace

SerialControl::SerialControl(QWidget* parent) : QWidget(parent), port(this) {
    // The control draws nothing and lets mouse events pass to whatever lies beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(&port, &QSerialPort::readyRead, this, [this] { Raise(CommEvent::Receive); });
    connect(&port, &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError error) {
        // Handled after the port has finished reporting, so that closing it
        // does not pull its notifier from under it.
        QTimer::singleShot(0, this, [this, error] { OnPortError(error); });
    });
}

bool SerialControl::Open() {
    // An open port stays as it is; its number and settings are not looked at again.
    if (port.isOpen()) return true;
    const QString device = DevicePath(portNumber);
    if (device.isEmpty()) {
        errorText = QStringLiteral("串口%1没有对应的设备").arg(portNumber).toStdWString();
        return false;
    }
    port.setPortName(device);
    // Recorded before the open, so a later disconnection message still names the device.
    openedDevice = device;
    // The settings are set before opening, so the port starts with them.
    Apply(port, settings);
    if (!port.open(QIODevice::ReadWrite)) {
        const QString reason = QString::fromStdWString(
            SerialOpenFailureReason(OpenErrorNumber(port.error(), device), port.errorString().toStdWString()));
        errorText = QStringLiteral("串口%1（%2）无法打开：%3").arg(portNumber).arg(device, reason).toStdWString();
        return false;
    }
    return true;
}

void SerialControl::OnPortError(QSerialPort::SerialPortError error) {
    // An error that arrives once the port is closed, for instance a second queued one after a
    // disconnection, is ignored.
    if (!port.isOpen()) return;
    // A device that went away fails every further read: with a resource error,
    // or with a plain read error when the read found the line hung up (a read
    // that merely found nothing reports the same error and must not close it).
    if (error != QSerialPort::ResourceError && !(error == QSerialPort::ReadError && LineHungUp(port))) return;
    // What the failed read leaves in errno says nothing useful about the cause.
    errorText = QStringLiteral("串口%1（%2）已断开").arg(portNumber).arg(openedDevice).toStdWString();
    // The port is closed before PortLost is raised, so the handler sees GetPortOpen as false.
    port.close();
    Raise(CommEvent::PortLost);
}

void SerialControl::Raise(CommEvent raised) {
    event = raised;
    // The event is stored first so the handler can read it through GetCommEvent; it stays until
    // the next Raise.
    if (handler) handler();
}

QWidget* MakeSerialControl(const ControlTemplate&, QWidget* parent) { return new SerialControl(parent); }

void AnswerSerialPortType(const std::string& device, int type) { PortTypeAnswers()[device] = type; }
void ForgetSerialPortTypeAnswers() { PortTypeAnswers().clear(); }

void ReplaceSerialDeviceTable(std::optional<std::map<int, std::string>> devices) {
    DeviceTableOverride() = std::move(devices);
}

}  // namespace platform

namespace {
platform::SerialControl* AsSerial(QWidget* widget) { return dynamic_cast<platform::SerialControl*>(widget); }
}  // namespace

std::wstring SerialDeviceName(int portNumber) {
    if (const auto& devices = platform::DeviceTableOverride()) {
        const auto found = devices->find(portNumber);
        return found == devices->end() ? std::wstring() : QString::fromStdString(found->second).toStdWString();
    }
    struct Range {
        int first, last;
        const wchar_t* device;
    };
    static const Range table[] = {
        {1, 32, L"/dev/ttyS"}, {33, 64, L"/dev/ttyUSB"}, {65, 96, L"/dev/ttyACM"}, {97, 100, L"/dev/ttyAMA"}};
    // Port 1 gives /dev/ttyS0, port 33 gives /dev/ttyUSB0 and port 100 gives /dev/ttyAMA3; ports 0
    // and 101 fall outside every range and give an empty name.
    for (const Range& range : table)
        if (portNumber >= range.first && portNumber <= range.last)
            return range.device + std::to_wstring(portNumber - range.first);
    return {};
}

std::wstring SerialOpenFailureReason(int errorNumber, const std::wstring& systemText) {
    switch (errorNumber) {
        case ENOENT:
        case ENODEV:
        case ENXIO:
            return L"设备不存在";
        case EACCES:
        case EPERM:
            return L"没有访问权限（把用户加入 dialout 组后重新登录即可）";
        case EBUSY:
            return L"设备正被其他程序占用";
        // Error numbers without a text of their own, 0 included, give the system's text unchanged.
        default:
            return systemText;
    }
}

bool SerialPortOpens(int portNumber) {
    const QString device = platform::DevicePath(portNumber);
    if (device.isEmpty()) return false;
    QSerialPort port(device);
    // The port is opened only to test it, and it is closed again before returning.
    bool opens = port.open(QIODevice::ReadWrite);
    // An onboard port whose driver knows of no UART behind it opens, yet nothing can ever answer on it.
    if (opens && portNumber >= platform::kFirstOnboardPort && portNumber <= platform::kLastOnboardPort)
        opens = platform::DriverPortType(port, device) != platform::kPortTypeUnknown;
    port.close();
    return opens;
}

void SerialPort::SetCommPort(int portNumber) const {
    // Takes effect at the next open after a close; a port that is open keeps its device.
    if (auto* serial = AsSerial(m_hWnd)) serial->portNumber = portNumber;
}

int SerialPort::GetCommPort() const {
    auto* serial = AsSerial(m_hWnd);
    return serial ? serial->portNumber : 0;
}

bool SerialPort::SetSettings(const std::wstring& settings) const {
    auto* serial = AsSerial(m_hWnd);
    const std::optional<platform::LineSettings> parsed = platform::ParseLineSettings(settings);
    // Text that does not parse leaves the stored settings unchanged.
    if (!serial || !parsed) return false;
    serial->settings = *parsed;
    if (serial->port.isOpen()) platform::Apply(serial->port, *parsed);
    return true;
}

bool SerialPort::SetPortOpen(bool open) const {
    auto* serial = AsSerial(m_hWnd);
    if (!serial) return false;
    if (open) return serial->Open();
    // Closing keeps errorText and returns true even when the port was not open.
    serial->port.close();
    return true;
}

bool SerialPort::GetPortOpen() const {
    auto* serial = AsSerial(m_hWnd);
    return serial && serial->port.isOpen();
}

std::wstring SerialPort::GetErrorText() const {
    auto* serial = AsSerial(m_hWnd);
    return serial ? serial->errorText : std::wstring();
}

std::vector<std::uint8_t> SerialPort::GetInput() const {
    auto* serial = AsSerial(m_hWnd);
    if (!serial || !serial->port.isOpen()) return {};
    // readAll drains the buffer, so each byte is returned once.
    const QByteArray bytes = serial->port.readAll();
    return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

void SerialPort::DiscardInput() const {
    auto* serial = AsSerial(m_hWnd);
    if (serial && serial->port.isOpen()) serial->port.clear(QSerialPort::Input);
}

CommEvent SerialPort::GetCommEvent() const {
    auto* serial = AsSerial(m_hWnd);
    return serial ? serial->event : CommEvent::None;
}

void SerialPort::SetCommHandler(std::function<void()> handler) const {
    // Replaces any earlier handler; an empty function stops the calls.
    if (auto* serial = AsSerial(m_hWnd)) serial->handler = std::move(handler);
}
