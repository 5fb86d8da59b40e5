#pragma once
// The chart control: a numeric axis at the bottom and one at the left, a
// title of one or more lines, and line series drawn against those two axes.
// Every change redraws the chart, unless drawing is suspended: then the
// changes are collected and the chart is drawn once when drawing resumes.

#include <string>

#include "colour.h"
#include "wnd.h"

namespace platform {
class ChartWidget;
}

enum class ChartAxisPosition { Left, Bottom };

// Short-lived handles into one chart, to be used right after the call that
// made them: a series handle kept past RemoveAllSeries addresses whichever
// series is created next in its place.
class ChartAxis {
public:
    void SetMinMax(double minimum, double maximum) const;

private:
    friend class ChartCtrl;
    ChartAxis(platform::ChartWidget* chart, ChartAxisPosition position) : m_chart(chart), m_position(position) {}
    platform::ChartWidget* m_chart;
    ChartAxisPosition m_position;
};

class ChartLineSerie {
public:
    // The points are drawn in the order given.
    void SetPoints(const double* x, const double* y, int count) const;
    void SetWidth(int pixels) const;
    void SetColor(COLORREF colour) const;

private:
    friend class ChartCtrl;
    ChartLineSerie(platform::ChartWidget* chart, int index) : m_chart(chart), m_index(index) {}
    platform::ChartWidget* m_chart;
    int m_index;
};

class ChartTitle {
public:
    void AddString(const std::wstring& line) const;
    void RemoveAll() const;

private:
    friend class ChartCtrl;
    explicit ChartTitle(platform::ChartWidget* chart) : m_chart(chart) {}
    platform::ChartWidget* m_chart;
};

class ChartCtrl : public Wnd {
public:
    using Wnd::Wnd;
    // Puts a new numeric axis at that place (range 0 to 10) in place of the old one.
    ChartAxis CreateStandardAxis(ChartAxisPosition position) const;
    // A new line series on the bottom and left axes, with no points yet.
    ChartLineSerie CreateLineSerie() const;
    void RemoveAllSeries() const;
    ChartTitle GetTitle() const;
    // EnableRefresh(false) suspends drawing, EnableRefresh(true) resumes it;
    // the calls nest, and the chart is drawn when the last suspension ends.
    void EnableRefresh(bool enable) const;

private:
    platform::ChartWidget* Chart() const;
};
