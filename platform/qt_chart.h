#pragma once
// Internal to the platform layer: the Qt Charts view behind ChartCtrl.

#include <QChartView>
#include <QLineSeries>
#include <QStringList>
#include <QValueAxis>

#include <functional>
#include <vector>

#include "chart.h"
#include "dialog_template.h"

namespace platform {

// Series removed from the chart are kept, hidden, and taken again by the next
// series created, so that a chart redrawn many times a second moves points
// instead of rebuilding its scene; while drawing is suspended, only what
// differs from the last drawing reaches the series when it resumes.
class ChartWidget : public QChartView {
public:
    explicit ChartWidget(QWidget* parent);

    void ResetAxis(ChartAxisPosition position);
    void SetAxisRange(ChartAxisPosition position, double minimum, double maximum);
    const QValueAxis* Axis(ChartAxisPosition position) const;

    int AddLineSeries();
    void SetSeriesPoints(int index, const QList<QPointF>& points);
    void SetSeriesPen(int index, const std::function<void(QPen&)>& change);
    // A series in use, or null.
    const QLineSeries* Series(int index) const;
    int SeriesCount() const { return m_used; }
    void RemoveAllSeries();

    void AddTitleLine(const QString& line);
    void RemoveTitleLines();
    const QStringList& TitleLines() const { return m_title; }

    void Suspend();
    void Resume();

private:
    QValueAxis* AxisAt(ChartAxisPosition position) const;
    // Brings the series in line with what was asked of them since the last call.
    void Apply();

    struct Slot {
        QLineSeries* series;
        QPen pen;          // as asked for; given to the series by Apply
        bool hasPoints;    // points were set since the series was created
    };
    QValueAxis* m_bottom;
    QValueAxis* m_left;
    std::vector<Slot> m_slots;  // the first m_used are in use, the others hidden
    QPen m_freshPen;            // the pen a new series starts with
    int m_used = 0;
    int m_suspended = 0;
    QStringList m_title;
};

QWidget* MakeChart(const ControlTemplate& control, QWidget* parent);

}  // namespace platform
