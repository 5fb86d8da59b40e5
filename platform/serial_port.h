#pragma once
// The serial control: a serial port addressed by number, held as a control of
// its dialog and closed with it. Port numbers stand for this system's devices
// through one fixed table:
//   1-32 /dev/ttyS0-31, 33-64 /dev/ttyUSB0-31, 65-96 /dev/ttyACM0-31, 97-100 /dev/ttyAMA0-3.
// Opening a device needs read and write access to it (usually membership of
// the dialout group). The control tells its dialog of received bytes, and of
// an open port whose device went away (an adapter unplugged), through the
// handler bound with SetCommHandler; a port that went away is closed.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "wnd.h"

enum class CommEvent {
    None,
    Receive,   // bytes wait to be read
    PortLost,  // the device failed while open; the port is closed, GetErrorText says why
};

class SerialPort : public Wnd {
public:
    using Wnd::Wnd;
    void SetCommPort(int portNumber) const;  // 1 until set
    int GetCommPort() const;
    // "baud,parity,data bits,stop bits" such as "38400,n,8,1": parity n, e, o,
    // m or s, 5 to 8 data bits, 1, 1.5 or 2 stop bits; "9600,n,8,1" until set.
    // False, changing nothing, for any other text.
    bool SetSettings(const std::wstring& settings) const;
    // Opening can fail (no such device, no access, open elsewhere): false,
    // and GetErrorText says why. Closing always succeeds.
    bool SetPortOpen(bool open) const;
    bool GetPortOpen() const;
    std::wstring GetErrorText() const;
    // Every byte waiting, taken out of the input.
    std::vector<std::uint8_t> GetInput() const;
    void DiscardInput() const;
    // The event the handler is called for.
    CommEvent GetCommEvent() const;
    void SetCommHandler(std::function<void()> handler) const;
};

// Why a device did not open, for a message to the user: the usual causes
// (errno values) in Chinese, anything else in the system's own words.
std::wstring SerialOpenFailureReason(int errorNumber, const std::wstring& systemText);

// The device a port number stands for; empty for numbers outside 1 to 100.
std::wstring SerialDeviceName(int portNumber);
// Whether the port's device opens now, without sharing, so a port held open
// anywhere does not; it is closed again at once.
bool SerialPortOpens(int portNumber);
