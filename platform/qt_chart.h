#pragma once
// Internal to the platform layer: the Qt Charts view behind ChartCtrl.

#include <QChartView>
#include <QLineSeries>
#include <QStringList>
#include <QValueAxis>

#include <vector>

#include "chart.h"
#include "dialog_template.h"

namespace platform {

// Series removed from the chart are kept, hidden, and taken again by the next
// series created, so that a chart redrawn many times a second moves points
// instead of rebuilding its scene.
class ChartWidget : public QChartView {
public:
    explicit ChartWidget(QWidget* parent);

    void ResetAxis(ChartAxisPosition position);
    void SetAxisRange(ChartAxisPosition position, double minimum, double maximum);
    const QValueAxis* Axis(ChartAxisPosition position) const;

    int AddLineSeries();
    // A series in use, or null.
    QLineSeries* Series(int index) const;
    int SeriesCount() const { return m_used; }
    void RemoveAllSeries();

    void AddTitleLine(const QString& line);
    void RemoveTitleLines();
    const QStringList& TitleLines() const { return m_title; }

    void Suspend();
    void Resume();

private:
    QValueAxis* AxisAt(ChartAxisPosition position) const;
    void HideRemovedSeries();

    QValueAxis* m_bottom;
    QValueAxis* m_left;
    std::vector<QLineSeries*> m_series;  // the first m_used are in use
    QPen m_freshPen;                     // the pen a new series starts with
    int m_used = 0;
    int m_suspended = 0;
    QStringList m_title;
};

QWidget* MakeChart(const ControlTemplate& control, QWidget* parent);

}  // namespace platform
