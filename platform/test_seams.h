#pragma once
// Test seams: tests drive the real controls as a user would (click, choose,
// type, move the focus) and answer the dialogs the program opens, headless.
// The program itself never calls these.

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "colour.h"
#include "controls.h"
#include "list_view.h"
#include "shell.h"

class Dialog;

namespace seams {

// Acting as the user.
void Click(const Wnd& control);            // press and release the mouse over it
void DoubleClick(const Wnd& control);
void ChooseComboItem(const ComboBox& combo, int index);
void TypeIntoCombo(const ComboBox& combo, const std::wstring& text);
void TypeText(const Wnd& edit, const std::wstring& text);  // replaces the whole text
// Puts text on the clipboard, selects the edit's whole text and presses the
// paste keys.
void PasteText(const Wnd& edit, const std::wstring& text);
void PressKey(const Wnd& control, int qtKey);
void MoveFocusTo(const Wnd& control);
void FocusLeavesProgram();
void SelectTab(const TabCtrl& tab, int index);
void ProcessEvents();

// A window to host child pages in tests, shown and active.
Wnd HostWindow();

// Runs action inside the next modal loop that starts (after its OnInitDialog).
void OnNextModal(std::function<void(Dialog&)> action);

// Dialogs the program opens.
void AnswerNextSaveDialog(const std::wstring& path);
void CancelNextSaveDialog();
std::vector<SaveFileRequest> SaveDialogsShown();

struct MessageBoxShown {
    std::wstring text;
    std::wstring caption;
    unsigned type;
};
void AnswerNextMessageBox(int result);
std::vector<MessageBoxShown> MessageBoxesShown();

struct ShellOpenRequest {
    std::wstring file;
    std::wstring directory;
    std::wstring target;  // the absolute path handed to the desktop
};
std::vector<ShellOpenRequest> ShellOpenRequests();

// The ids a dialog's DDX_Control and message map use that its template lacks
// (see Dialog::MissingControlIds); a page test expects none.
std::vector<int> MissingControlIds(const Dialog& dialog);

// Clears every record and pending answer.
void Reset();

// A report list: a double-click or a right-click on an item; item -1 clicks
// the empty space below the last item.
void DoubleClickListItem(const ListCtrl& list, int item);
void RightClickListItem(const ListCtrl& list, int item);

}  // namespace seams

// The touch-curve monitor's serial lines and charts.
namespace seams {

// Port numbers stand for these devices, and for no others, until
// UnmapSerialPorts brings back the fixed table.
void MapSerialPorts(const std::map<int, std::string>& devices);
void UnmapSerialPorts();
// The serial driver of this device reports this port type (0: no UART behind
// it) instead of being asked; UnmapSerialPorts forgets every such answer.
void ReportSerialPortType(const std::string& device, int type);

// The board's end of a serial line: a pseudo-terminal whose device the
// program opens as a serial port.
class PseudoTerminal {
public:
    PseudoTerminal();
    ~PseudoTerminal();
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    const std::string& DevicePath() const { return m_device; }
    // Writes the bytes from a thread of its own at the pace of a 38400-baud
    // line (ten bits a byte: 3840 bytes a second) and returns at once; a
    // feed starts when the one before it has ended.
    void Feed(std::vector<std::uint8_t> bytes);
    bool Feeding() const { return m_feeding; }
    // Closes the board's end, as when the adapter is unplugged: the device goes away.
    void Hangup();

private:
    int m_master = -1;
    std::string m_device;
    std::thread m_feeder;
    std::atomic<bool> m_feeding{false};
};

// Processes events until the condition holds; false when the time ran out first.
bool WaitUntil(const std::function<bool()>& condition, int timeoutMs = 5000);

// What a chart shows.
struct ChartSeriesShown {
    COLORREF colour;
    int width;
    std::vector<double> x, y;
};
struct ChartShown {
    std::vector<std::wstring> title;
    double bottomMin, bottomMax, leftMin, leftMax;
    std::vector<ChartSeriesShown> series;
};
ChartShown ReadChart(const Wnd& chart);

// A click on the up or down arrow of an up-down control.
void ClickSpinArrow(const Wnd& spin, bool up);

}  // namespace seams
