#pragma once
// Internal to the platform layer: the widget behind SerialPort and the table
// of port numbers.

#include <QSerialPort>
#include <QWidget>

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "dialog_template.h"
#include "serial_port.h"

namespace platform {

struct LineSettings {
    qint32 baud = 9600;
    QSerialPort::Parity parity = QSerialPort::NoParity;
    QSerialPort::DataBits dataBits = QSerialPort::Data8;
    QSerialPort::StopBits stopBits = QSerialPort::OneStop;
};

// Draws nothing: the port has no face of its own.
class SerialControl : public QWidget {
public:
    explicit SerialControl(QWidget* parent);

    int portNumber = 1;
    LineSettings settings;
    CommEvent event = CommEvent::None;
    std::wstring errorText;
    QString openedDevice;  // the device of the last open, also once it has gone
    std::function<void()> handler;
    QSerialPort port;

    bool Open();
    void Raise(CommEvent raised);

private:
    void OnPortError(QSerialPort::SerialPortError error);
};

QWidget* MakeSerialControl(const ControlTemplate& control, QWidget* parent);

// Tests put their own devices in place of the fixed table; nullopt restores it.
void ReplaceSerialDeviceTable(std::optional<std::map<int, std::string>> devices);
// Tests answer for the serial driver of a device: the port type it reports.
void AnswerSerialPortType(const std::string& device, int type);
void ForgetSerialPortTypeAnswers();

}  // namespace platform
