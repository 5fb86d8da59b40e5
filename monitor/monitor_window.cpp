/*
 * Runs the touch monitor window. Start probes the serial ports, opens the highest one that answers
 * at 38400 baud and starts a 30 ms redraw timer. Each received byte goes to g_touchReception. Each
 * tick, g_touchCurves advances its histories from that reception, and both charts are rebuilt from
 * the curves of the shown channels. Resizing places the charts, the serial control and the zoom
 * buttons by scaling the layout recorded in OnInitDialog.
 */
#include "monitor_window.h"

#include "colour_static.h"
#include "text.h"
#include "touch_frames.h"

namespace {

// Channel boxes are reached as kFirstChannelBox plus channel minus one, so their ids are taken to
// be consecutive.
enum ControlId {
    kPauseButton = 1000, kStartButton = 1001, kReturnButton = 1003,
    kYRangeUpButton = 1004, kYRangeDownButton = 1006, kXRangeUpButton = 1007, kXRangeDownButton = 1008,
    kAverageEdit = 1090, kTouchChart = 1141, kEnvironmentChart = 1142, kSerialControl = 1143,
    kFirstChannelBox = 1147, kAverageSpin = 1172, kTouchModeBox = 1173, kSmokeModeBox = 1174,
};
// Square k shows g_crChannelColour[k]; OnInitDialog indexes both arrays with the same k.
const int kColourSquares[6] = {1005, 1108, 1114, 1110, 1122, 1124};
// The order here matches m_opening.zoomButtons, which OnInitDialog and OnSize index in step with
// this array.
const int kZoomButtons[4] = {kYRangeUpButton, kYRangeDownButton, kXRangeUpButton, kXRangeDownButton};

constexpr int kRedrawTimer = 0;
constexpr int kRedrawMilliseconds = 30;
constexpr int kFirstPort = 1;
constexpr int kLastPort = 100;
// These match the member initialisers of m_nXAxisMax and m_nYAxisMax, which OnInitDialog sets
// again.
constexpr int kOpeningXAxisMax = 200;
constexpr int kOpeningYAxisMax = 512;
constexpr int kZoomStep = 10;
// A maximum zoomed below this becomes the smallest one of its axis.
constexpr int kZoomFloor = 20;
// Zooming down from 22 gives 12, since 12 is below kZoomFloor. Zooming up from 12 then gives 22.
constexpr int kSmallestYAxisMax = 12;
constexpr int kSmallestXAxisMax = 10;
constexpr int kZoomButtonSize = 20;
// Controls whose left edge lies within this many pixels keep it when the window widens.
constexpr int kFixedLeftEdge = 200;
// The least client size, in percent of the opening one.
constexpr int kLeastSizePercent = 75;

// Both axes start at 0, and only their maxima vary.
void SetAxes(const ChartCtrl& chart, int xMax, int yMax) {
    chart.CreateStandardAxis(ChartAxisPosition::Bottom).SetMinMax(0, xMax);
    chart.CreateStandardAxis(ChartAxisPosition::Left).SetMinMax(0, yMax);
}

// Every curve uses the shared x values 0 to kHistoryLength-1 from g_touchCurves, so samples must
// hold kHistoryLength values.
void AddCurve(const ChartCtrl& chart, const History& samples, int width, COLORREF colour) {
    const ChartLineSerie curve = chart.CreateLineSerie();
    curve.SetPoints(g_touchCurves.XValues().data(), samples.data(), kHistoryLength);
    curve.SetWidth(width);
    curve.SetColor(colour);
}

}  // namespace

DIALOG11::DIALOG11() : Dialog(152) {
    On(BN_CLICKED, kStartButton, [this] { OnStart(); });
    On(BN_CLICKED, kPauseButton, [this] { OnPause(); });
    On(BN_CLICKED, kReturnButton, [this] { OnReturn(); });
    // Each handler captures its own 1-based channel number.
    for (int channel = 1; channel <= kMaxRecords; ++channel)
        On(BN_CLICKED, kFirstChannelBox + channel - 1, [this, channel] { OnChannel(channel); });
    On(BN_CLICKED, kYRangeUpButton, [this] { OnYRangeUp(); });
    On(BN_CLICKED, kYRangeDownButton, [this] { OnYRangeDown(); });
    On(BN_CLICKED, kXRangeUpButton, [this] { OnXRangeUp(); });
    On(BN_CLICKED, kXRangeDownButton, [this] { OnXRangeDown(); });
    On(EN_CHANGE, kAverageEdit, [this] { OnAverageCountChanged(); });
    On(BN_CLICKED, kTouchModeBox, [this] { OnTouchMode(); });
    On(BN_CLICKED, kSmokeModeBox, [this] { OnSmokeMode(); });
}

void DIALOG11::DoDataExchange(DataExchange& dx) {
    DDX_Control(dx, kTouchChart, m_chartTouch);
    DDX_Control(dx, kEnvironmentChart, m_chartEnvironment);
    DDX_Control(dx, kSerialControl, m_comm);
    DDX_Control(dx, kAverageEdit, m_editAverage);
    DDX_Control(dx, kAverageSpin, m_spinAverage);
}

bool DIALOG11::OnInitDialog() {
    Dialog::OnInitDialog();
    // The comm handler is set first, so bytes that arrive once the port opens reach OnComm.
    m_comm.SetCommHandler([this] { OnComm(); });

    // Every channel is shown and every box is checked, so the boxes start out matching
    // g_touchCurves.
    g_touchCurves.ShowAllChannels();
    for (int k = 0; k < kMaxRecords; ++k) {
        CheckDlgButton(kFirstChannelBox + k, BST_CHECKED);
        ColourStatic(GetDlgItem(kColourSquares[k]).GetSafeHwnd()).SetColour(g_crChannelColour[k]);
    }

    m_nXAxisMax = kOpeningXAxisMax;
    m_nYAxisMax = kOpeningYAxisMax;
    // Refresh is off while the axes are built, so each chart draws only once.
    for (const ChartCtrl* chart : {&m_chartTouch, &m_chartEnvironment}) {
        chart->EnableRefresh(false);
        SetAxes(*chart, m_nXAxisMax, m_nYAxisMax);
        chart->EnableRefresh(true);
    }

    // The spin range is set before EnterTouchMode, which writes "1" and disables both the edit and
    // the spin.
    m_spinAverage.SetRange(kMinAverageCount, kMaxAverageCount);
    EnterTouchMode();

    // The layout is recorded once, here. Until m_opening.client has a size, OnSize moves nothing.
    m_opening.touchChart = ClientRectOf(m_chartTouch);
    m_opening.environmentChart = ClientRectOf(m_chartEnvironment);
    m_opening.serialControl = ClientRectOf(m_comm);
    for (int i = 0; i < 4; ++i) m_opening.zoomButtons[i] = ClientRectOf(GetDlgItem(kZoomButtons[i]));
    m_opening.client = GetClientRect();
    // Smaller, the 20-pixel zoom buttons would cover each other and chart 2.
    SetMinTrackSize(m_opening.client.Width() * kLeastSizePercent / 100,
                    m_opening.client.Height() * kLeastSizePercent / 100);
    return true;
}

int DIALOG11::FindSerialPort() const {
    int found = -1;
    for (int port = kFirstPort; port <= kLastPort; ++port)
        if (SerialPortOpens(port)) found = port;
    return found;
}

void DIALOG11::OnStart() {
    // Our own port is closed first, so that the probe finds it free like any other.
    if (m_comm.GetPortOpen()) m_comm.SetPortOpen(false);
    const int port = FindSerialPort();
    if (port < 0) {
        MessageBox(L"未识别串口");
        return;
    }
    m_comm.SetCommPort(port);
    m_comm.SetSettings(L"38400,n,8,1");
    // If the open fails, the box shows the port's error text, and the timer and button text stay
    // as they were.
    if (!m_comm.SetPortOpen(true)) {
        MessageBox(m_comm.GetErrorText());
        return;
    }
    MessageBox(Format(L"自动检测到串口%d打开成功", port));
    SetDlgItemText(kStartButton, L"已启动");
    // Redraw ticks begin only once the port is open.
    SetTimer(kRedrawTimer, kRedrawMilliseconds);
}

// When the port is open, this closes it and stops the redraw. Otherwise it reopens the port with
// the number and settings last set on it, and restarts the redraw.
void DIALOG11::OnPause() {
    if (m_comm.GetPortOpen()) {
        m_comm.SetPortOpen(false);
        KillTimer(kRedrawTimer);
        SetDlgItemText(kPauseButton, L"继续");
        return;
    }
    if (!m_comm.SetPortOpen(true)) {
        MessageBox(m_comm.GetErrorText());
        return;
    }
    SetTimer(kRedrawTimer, kRedrawMilliseconds);
    SetDlgItemText(kPauseButton, L"暂停");
}

void DIALOG11::OnReturn() {
    // The port is closed before the dialog ends. Received data stays in g_touchReception and
    // g_touchCurves.
    if (m_comm.GetPortOpen()) m_comm.SetPortOpen(false);
    EndDialog(IDOK);
}

void DIALOG11::OnComm() {
    switch (m_comm.GetCommEvent()) {
        case CommEvent::Receive:
            // Every byte read goes to the parser; nothing waiting is thrown away.
            g_touchReception.Receive(m_comm.GetInput());
            break;
        case CommEvent::PortLost:
            // The port is closed already. The charts stop at their last curves and
            // "启动" reads as before a start, so nobody takes the link for alive.
            KillTimer(kRedrawTimer);
            SetDlgItemText(kStartButton, L"启动");
            MessageBox(m_comm.GetErrorText());
            break;
        case CommEvent::None:
            break;
    }
}

// A channel's box state becomes its shown state; hidden channels keep recording history.
void DIALOG11::OnChannel(int channel) {
    g_touchCurves.SetChannelShown(channel, IsDlgButtonChecked(kFirstChannelBox + channel - 1) == BST_CHECKED);
}

void DIALOG11::OnTimer(int timerId) {
    // Timers other than the redraw timer go to the base dialog.
    if (timerId != kRedrawTimer) {
        Dialog::OnTimer(timerId);
        return;
    }
    // Both charts are drawn once, after all their curves are in place.
    m_chartTouch.EnableRefresh(false);
    m_chartEnvironment.EnableRefresh(false);
    m_chartTouch.RemoveAllSeries();
    m_chartEnvironment.RemoveAllSeries();
    // Advance pushes one sample per channel in the mask on every tick and returns only the shown
    // channels. For mask 0b101, channel 3 sits at record position 1 and takes
    // g_crChannelColour[2].
    for (const ChannelCurve curve : g_touchCurves.Advance(g_touchReception)) {
        const COLORREF colour = g_crChannelColour[curve.channel - 1];
        // Touch curves are drawn 2 pixels wide and environment curves 1 pixel wide.
        AddCurve(m_chartTouch, g_touchCurves.TouchHistory(curve.recordPosition), 2, colour);
        AddCurve(m_chartEnvironment, g_touchCurves.EnvHistory(curve.recordPosition), 1, colour);
    }
    m_chartTouch.EnableRefresh(true);
    m_chartEnvironment.EnableRefresh(true);
}

void DIALOG11::OnYRangeUp() {
    m_nYAxisMax += kZoomStep;
    ZoomTouchChart();
}

void DIALOG11::OnYRangeDown() {
    m_nYAxisMax -= kZoomStep;
    // Falling below kZoomFloor jumps straight to kSmallestYAxisMax, so 15 becomes 12.
    if (m_nYAxisMax < kZoomFloor) m_nYAxisMax = kSmallestYAxisMax;
    ZoomTouchChart();
}

void DIALOG11::OnXRangeUp() {
    m_nXAxisMax += kZoomStep;
    ZoomTouchChart();
}

void DIALOG11::OnXRangeDown() {
    m_nXAxisMax -= kZoomStep;
    // As for Y: 18 becomes kSmallestXAxisMax, 10.
    if (m_nXAxisMax < kZoomFloor) m_nXAxisMax = kSmallestXAxisMax;
    ZoomTouchChart();
}

// Chart 1's curves come back with the next redraw tick.
void DIALOG11::ZoomTouchChart() {
    // Only chart 1 changes here; chart 2 keeps the 200 by 512 axes it was given at the opening.
    m_chartTouch.RemoveAllSeries();
    SetAxes(m_chartTouch, m_nXAxisMax, m_nYAxisMax);
}

// SetAverageCount ignores the count in touch mode and clamps it to
// kMinAverageCount..kMaxAverageCount. Giving the current count again does not restart averaging.
void DIALOG11::OnAverageCountChanged() { g_touchReception.SetAverageCount(WToI(m_editAverage.GetWindowText())); }

// Either box switches to the other mode; the boxes then show the new one.
void DIALOG11::OnTouchMode() { SwitchMode(); }
void DIALOG11::OnSmokeMode() { SwitchMode(); }

// The next mode is chosen from g_touchReception's mode, not from the box states.
void DIALOG11::SwitchMode() {
    if (g_touchReception.Mode() == MonitorMode::Touch)
        EnterSmokeMode();
    else
        EnterTouchMode();
}

void DIALOG11::EnterTouchMode() {
    // The reception switches first, so a change to the edit below finds touch mode already active
    // and is ignored.
    g_touchReception.EnterTouchMode();
    CheckDlgButton(kTouchModeBox, BST_CHECKED);
    CheckDlgButton(kSmokeModeBox, BST_UNCHECKED);
    m_editAverage.SetWindowText(L"1");
    // Touch mode averages nothing: the count can change neither by the edit nor by the spin.
    m_editAverage.EnableWindow(false);
    m_spinAverage.EnableWindow(false);
    SetTitles(L"触摸图表", L"环境值图表");
}

// The averaging count stays at what touch mode set, and the edit keeps its text, until the edit
// changes.
void DIALOG11::EnterSmokeMode() {
    g_touchReception.EnterSmokeMode();
    CheckDlgButton(kSmokeModeBox, BST_CHECKED);
    CheckDlgButton(kTouchModeBox, BST_UNCHECKED);
    m_editAverage.EnableWindow(true);
    m_spinAverage.EnableWindow(true);
    SetTitles(L"图表1", L"图表2");
}

void DIALOG11::SetTitles(const wchar_t* touchTitle, const wchar_t* environmentTitle) {
    m_chartTouch.GetTitle().RemoveAll();
    m_chartTouch.GetTitle().AddString(touchTitle);
    m_chartEnvironment.GetTitle().RemoveAll();
    m_chartEnvironment.GetTitle().AddString(environmentTitle);
}

void DIALOG11::OnSize(int sizeType, int cx, int cy) {
    Dialog::OnSize(sizeType, cx, cy);
    // A minimised window reports a zero size: nothing moves and the last layout stays.
    if (cx <= 0 || cy <= 0) return;
    // A size from before the opening has no layout to scale.
    if (m_opening.client.Width() <= 0 || m_opening.client.Height() <= 0) return;
    // At exactly the opening size, the recorded rectangles are restored as they stand.
    if (cx == m_opening.client.Width() && cy == m_opening.client.Height()) {
        // Back at the opening size: the opening layout, zoom buttons included.
        m_chartTouch.MoveWindow(m_opening.touchChart);
        m_chartEnvironment.MoveWindow(m_opening.environmentChart);
        m_comm.MoveWindow(m_opening.serialControl);
        for (int i = 0; i < 4; ++i) GetDlgItem(kZoomButtons[i]).MoveWindow(m_opening.zoomButtons[i]);
        return;
    }
    // Each control is scaled from its opening rectangle, not from where it stands now.
    ScaleControl(m_chartTouch, m_opening.touchChart, cx, cy);
    ScaleControl(m_chartEnvironment, m_opening.environmentChart, cx, cy);
    ScaleControl(m_comm, m_opening.serialControl, cx, cy);
    for (int i = 0; i < 4; ++i) MoveZoomButton(GetDlgItem(kZoomButtons[i]), m_opening.zoomButtons[i], cx, cy);
}

// Converts a control's screen rectangle into this dialog's client coordinates, which MoveWindow
// expects.
Rect DIALOG11::ClientRectOf(const Wnd& control) const {
    Rect rect = control.GetWindowRect();
    ScreenToClient(rect);
    return rect;
}

void DIALOG11::ScaleControl(const Wnd& control, const Rect& opening, int cx, int cy) const {
    if (!control) return;
    const int w0 = m_opening.client.Width();
    const int h0 = m_opening.client.Height();
    // With an opening width of 800 and cx of 1000, a left edge of 300 becomes 375, while a left
    // edge of 150 stays at 150. The right, top and bottom edges always scale.
    const Rect scaled{opening.left > kFixedLeftEdge ? opening.left * cx / w0 : opening.left, opening.top * cy / h0,
                      opening.right * cx / w0, opening.bottom * cy / h0};
    control.MoveWindow(scaled);
}

// Only the position scales: with an opening height of 400, cy of 600 and top 100, the button moves
// to 150 and stays 20 by 20.
void DIALOG11::MoveZoomButton(const Wnd& button, const Rect& opening, int cx, int cy) const {
    if (!button) return;
    button.MoveWindow(opening.left * cx / m_opening.client.Width(), opening.top * cy / m_opening.client.Height(),
                      kZoomButtonSize, kZoomButtonSize);
}
