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
    if (m_used == static_cast<int>(m_series.size())) {
        auto* series = new QLineSeries(chart());
        chart()->addSeries(series);
        series->attachAxis(m_bottom);
        series->attachAxis(m_left);
        if (m_series.empty()) m_freshPen = series->pen();
        m_series.push_back(series);
    } else {
        QLineSeries* series = m_series[m_used];
        series->clear();
        series->setPen(m_freshPen);
        series->setVisible(true);
    }
    return m_used++;
}

QLineSeries* ChartWidget::Series(int index) const {
    return index >= 0 && index < m_used ? m_series[index] : nullptr;
}

void ChartWidget::RemoveAllSeries() {
    m_used = 0;
    if (m_suspended == 0) HideRemovedSeries();
}

void ChartWidget::HideRemovedSeries() {
    for (std::size_t i = m_used; i < m_series.size(); ++i)
        if (m_series[i]->isVisible()) m_series[i]->setVisible(false);
}

void ChartWidget::AddTitleLine(const QString& line) {
    m_title.append(line);
    chart()->setTitle(m_title.join(QLatin1Char('\n')).toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>")));
}

void ChartWidget::RemoveTitleLines() {
    m_title.clear();
    chart()->setTitle(QString());
}

void ChartWidget::Suspend() {
    if (m_suspended++ == 0) setUpdatesEnabled(false);
}

void ChartWidget::Resume() {
    if (m_suspended == 0 || --m_suspended > 0) return;
    HideRemovedSeries();
    setUpdatesEnabled(true);  // repaints the whole chart once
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

platform::ChartWidget* ChartCtrl::Chart() const { return dynamic_cast<platform::ChartWidget*>(m_hWnd); }

void ChartAxis::SetMinMax(double minimum, double maximum) const {
    if (m_chart) m_chart->SetAxisRange(m_position, minimum, maximum);
}

void ChartLineSerie::SetPoints(const double* x, const double* y, int count) const {
    QLineSeries* series = m_chart ? m_chart->Series(m_index) : nullptr;
    if (!series) return;
    QList<QPointF> points;
    points.reserve(std::max(count, 0));
    for (int i = 0; i < count; ++i) points.append(QPointF(x[i], y[i]));
    series->replace(points);
}

void ChartLineSerie::SetWidth(int pixels) const {
    QLineSeries* series = m_chart ? m_chart->Series(m_index) : nullptr;
    if (!series) return;
    QPen pen = series->pen();
    pen.setWidth(pixels);
    series->setPen(pen);
}

void ChartLineSerie::SetColor(COLORREF colour) const {
    QLineSeries* series = m_chart ? m_chart->Series(m_index) : nullptr;
    if (!series) return;
    QPen pen = series->pen();
    pen.setColor(QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour)));
    series->setPen(pen);
}

void ChartTitle::AddString(const std::wstring& line) const {
    if (m_chart) m_chart->AddTitleLine(QString::fromStdWString(line));
}

void ChartTitle::RemoveAll() const {
    if (m_chart) m_chart->RemoveTitleLines();
}
