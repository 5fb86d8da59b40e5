/*
 * Puts ChartCtrl and its axis, series and title handles on a QChartView with one bottom and one
 * left value axis. Each handle carries the widget pointer, which is null when the control's window
 * is not a ChartWidget, and then every call on it does nothing. Series live in slots: the first
 * m_used are shown and the rest are hidden for reuse. Each change to pens or to the used count
 * goes through Apply, which Suspend defers until the matching Resume.
 */
#include "qt_chart.h"

#include <QChart>

#include <algorithm>

namespace platform {
namespace {

constexpr double kFreshAxisMaximum = 10;

QValueAxis* NewAxis(QChart* chart, Qt::Alignment alignment) {
    auto* axis = new QValueAxis(chart);
    axis->setLabelFormat(QStringLiteral("%g"));
    axis->setRange(0, kFreshAxisMaximum);
    chart->addAxis(axis, alignment);
    return axis;
}

}  // namespace

ChartWidget::ChartWidget(QWidget* parent) : QChartView(parent) {
    QChart* chart = this->chart();
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->legend()->hide();
    chart->setMargins(QMargins(4, 4, 4, 4));
    chart->setBackgroundRoundness(0);
    chart->setBackgroundVisible(false);
    setBackgroundBrush(Qt::white);
    setCacheMode(QGraphicsView::CacheBackground);
    setOptimizationFlags(QGraphicsView::DontSavePainterState | QGraphicsView::DontAdjustForAntialiasing);
    m_bottom = NewAxis(chart, Qt::AlignBottom);
    m_left = NewAxis(chart, Qt::AlignLeft);
    setRenderHint(QPainter::Antialiasing, false);
    setFrameShape(QFrame::NoFrame);
}

QValueAxis* ChartWidget::AxisAt(ChartAxisPosition position) const {
    return position == ChartAxisPosition::Left ? m_left : m_bottom;
}

const QValueAxis* ChartWidget::Axis(ChartAxisPosition position) const { return AxisAt(position); }

void ChartWidget::ResetAxis(ChartAxisPosition position) { AxisAt(position)->setRange(0, kFreshAxisMaximum); }

void ChartWidget::SetAxisRange(ChartAxisPosition position, double minimum, double maximum) {
    AxisAt(position)->setRange(minimum, maximum);
}

int ChartWidget::AddLineSeries() {
    // When no hidden slot is left, a new series is made and attached to both axes; otherwise the
    // first hidden slot is taken back with the fresh pen and no points, and Apply then clears its
    // old points and shows it.
    if (m_used == static_cast<int>(m_slots.size())) {
        auto* series = new QLineSeries(chart());
        chart()->addSeries(series);
        series->attachAxis(m_bottom);
        series->attachAxis(m_left);
        // The first series' default pen becomes the pen that each later or reused series starts
        // from.
        if (m_slots.empty()) m_freshPen = series->pen();
        m_slots.push_back({series, m_freshPen, false});
    } else {
        m_slots[m_used].pen = m_freshPen;
        m_slots[m_used].hasPoints = false;
    }
    ++m_used;
    Apply();
    return m_used - 1;
}

void ChartWidget::SetSeriesPoints(int index, const QList<QPointF>& points) {
    // Indices outside the used slots, such as those of a handle kept past RemoveAllSeries, are
    // ignored.
    if (index < 0 || index >= m_used) return;
    // Points go to the series at once rather than through Apply, so Suspend does not defer them.
    m_slots[index].series->replace(points);
    m_slots[index].hasPoints = true;
}

void ChartWidget::SetSeriesPen(int index, const std::function<void(QPen&)>& change) {
    if (index < 0 || index >= m_used) return;
    change(m_slots[index].pen);
    Apply();
}

const QLineSeries* ChartWidget::Series(int index) const {
    return index >= 0 && index < m_used ? m_slots[index].series : nullptr;
}

void ChartWidget::RemoveAllSeries() {
    // Apply only hides the slots and never deletes them, so the next AddLineSeries takes slot 0
    // again.
    m_used = 0;
    Apply();
}

void ChartWidget::Apply() {
    if (m_suspended > 0) return;
    for (int i = 0; i < static_cast<int>(m_slots.size()); ++i) {
        Slot& slot = m_slots[i];
        const bool used = i < m_used;
        // A reused slot still holds its earlier series' points until new ones are set: slot 0
        // taken again by AddLineSeries is cleared here, unless SetSeriesPoints came first while
        // drawing was suspended.
        if (used && !slot.hasPoints && slot.series->count() > 0) slot.series->clear();
        // Only real changes reach the series: each change costs a repaint.
        if (used && slot.series->pen() != slot.pen) slot.series->setPen(slot.pen);
        if (slot.series->isVisible() != used) slot.series->setVisible(used);
    }
}

void ChartWidget::AddTitleLine(const QString& line) {
    m_title.append(line);
    // Lines are escaped as plain text and then joined with <br>, so a '<' in a line shows as
    // itself: the lines "A" and "B<C" give the title A<br>B&lt;C.
    chart()->setTitle(m_title.join(QLatin1Char('\n')).toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>")));
}

void ChartWidget::RemoveTitleLines() {
    m_title.clear();
    chart()->setTitle(QString());
}

void ChartWidget::Suspend() { ++m_suspended; }

void ChartWidget::Resume() {
    // An unmatched Resume leaves the count at zero and still applies.
    if (m_suspended > 0) --m_suspended;
    Apply();  // the scene then draws every change at once
}

QWidget* MakeChart(const ControlTemplate&, QWidget* parent) { return new ChartWidget(parent); }

}  // namespace platform

ChartAxis ChartCtrl::CreateStandardAxis(ChartAxisPosition position) const {
    if (auto* chart = Chart()) chart->ResetAxis(position);
    return ChartAxis(Chart(), position);
}

ChartLineSerie ChartCtrl::CreateLineSerie() const {
    auto* chart = Chart();
    return ChartLineSerie(chart, chart ? chart->AddLineSeries() : -1);
}

void ChartCtrl::RemoveAllSeries() const {
    if (auto* chart = Chart()) chart->RemoveAllSeries();
}

ChartTitle ChartCtrl::GetTitle() const { return ChartTitle(Chart()); }

void ChartCtrl::EnableRefresh(bool enable) const {
    auto* chart = Chart();
    if (!chart) return;
    if (enable)
        chart->Resume();
    else
        chart->Suspend();
}

platform::ChartWidget* ChartCtrl::Chart() const { return dynamic_cast<platform::ChartWidget*>(m_hWnd.get()); }

void ChartAxis::SetMinMax(double minimum, double maximum) const {
    if (m_chart) m_chart->SetAxisRange(m_position, minimum, maximum);
}

// x and y must each hold count values; a count of zero or below gives an empty series.
void ChartLineSerie::SetPoints(const double* x, const double* y, int count) const {
    if (!m_chart) return;
    QList<QPointF> points;
    points.reserve(std::max(count, 0));
    for (int i = 0; i < count; ++i) points.append(QPointF(x[i], y[i]));
    m_chart->SetSeriesPoints(m_index, points);
}

void ChartLineSerie::SetWidth(int pixels) const {
    if (m_chart) m_chart->SetSeriesPen(m_index, [pixels](QPen& pen) { pen.setWidth(pixels); });
}

void ChartLineSerie::SetColor(COLORREF colour) const {
    const QColor qtColour(GetRValue(colour), GetGValue(colour), GetBValue(colour));
    if (m_chart) m_chart->SetSeriesPen(m_index, [qtColour](QPen& pen) { pen.setColor(qtColour); });
}

void ChartTitle::AddString(const std::wstring& line) const {
    if (m_chart) m_chart->AddTitleLine(QString::fromStdWString(line));
}

void ChartTitle::RemoveAll() const {
    if (m_chart) m_chart->RemoveTitleLines();
}
