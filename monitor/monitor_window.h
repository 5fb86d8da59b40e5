#pragma once
// The touch-curve monitor window: touch-sensor frames from a board arrive over
// an automatically found serial port and are drawn live, the averaged touch
// values in chart 1 and the environment values in chart 2. What it receives
// and draws outlives the window (g_touchReception, g_touchCurves), so a
// monitor opened again continues the curves of the last one.

#include "chart.h"
#include "colour.h"
#include "dialog.h"
#include "serial_port.h"
#include "spin_button.h"

// Curve colours of channel 1 to 6, also shown in the squares beside the channel boxes.
inline constexpr COLORREF g_crChannelColour[6] = {RGB(220, 20, 60),  RGB(0, 0, 205),   RGB(50, 205, 50),
                                                  RGB(202, 120, 0), RGB(120, 255, 0), RGB(200, 55, 0)};

class DIALOG11 : public Dialog {
public:
    DIALOG11();

    // The highest port number from 1 to 100 whose device opens, or -1.
    int FindSerialPort() const;

    void OnStart();
    void OnPause();
    void OnReturn();
    void OnComm();
    void OnChannel(int channel);
    void OnYRangeUp();
    void OnYRangeDown();
    void OnXRangeUp();
    void OnXRangeDown();
    void OnAverageCountChanged();
    void OnTouchMode();
    void OnSmokeMode();
    void OnTimer(int timerId) override;
    void OnSize(int sizeType, int cx, int cy) override;

    ChartCtrl m_chartTouch;
    ChartCtrl m_chartEnvironment;
    SerialPort m_comm;
    Edit m_editAverage;
    SpinButtonCtrl m_spinAverage;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(DataExchange& dx) override;

private:
    void SwitchMode();
    void EnterTouchMode();
    void EnterSmokeMode();
    void SetTitles(const wchar_t* touchTitle, const wchar_t* environmentTitle);
    void ZoomTouchChart();
    void ScaleControl(const Wnd& control, const Rect& opening, int cx, int cy) const;
    void MoveZoomButton(const Wnd& button, const Rect& opening, int cx, int cy) const;
    Rect ClientRectOf(const Wnd& control) const;

    int m_nXAxisMax = 200;  // chart 1's axes; chart 2 keeps the opening ranges
    int m_nYAxisMax = 512;

    // Every resize places the controls from where they stood at the opening,
    // scaled by the new client size over the opening one, so no rounding
    // builds up and any size gives one layout however the window got there.
    struct OpeningLayout {
        Rect client;  // empty until the dialog has opened
        Rect touchChart, environmentChart, serialControl;
        Rect zoomButtons[4];
    };
    OpeningLayout m_opening;
};
