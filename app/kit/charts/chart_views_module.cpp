// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers

// The module that holds Qt Charts (libmorvane_charts.so), opened by chart_views the first time a
// chart is made. Its entry points take and fill the plain values of chart_views.h.

#include "chart_views.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QFontMetrics>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QLineSeries>
#include <QValueAxis>

#include <algorithm>

#define MORVANE_ENTRY extern "C" __attribute__((visibility("default")))

namespace {

// The plot area laid out by hand so that the left axis keeps the same width for every figure:
// its labels stand in the reserved strip left of the plot. The top tick's label stands centred on
// the plot's top edge, and the chart leaves out a label that starts less than half a label below
// its top margin: the plot starts a whole label (and a little air) below that margin, so that
// every tick, the top one included, is labelled.
class LineView : public QChartView
{
public:
    LineView(QChart *chart, int leftAxis, QWidget *parent)
        : QChartView(chart, parent)
        , m_leftAxis(leftAxis)
    {
    }

    void setLabelFont(const QFont &font)
    {
        m_labelHeight = QFontMetrics(font).height();
        placePlot();
    }

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        QChartView::resizeEvent(event);
        placePlot();
    }

private:
    void placePlot()
    {
        const int top = std::max(8, chart()->margins().top() + m_labelHeight + 6);
        constexpr int right = 12;
        constexpr int bottom = 26; // the dates under the plot
        const QSizeF size = chart()->size();
        if (size.width() <= m_leftAxis + right || size.height() <= top + bottom)
            return;
        chart()->setPlotArea(QRectF(m_leftAxis, top, size.width() - m_leftAxis - right, size.height() - top - bottom));
    }

    int m_leftAxis;
    int m_labelHeight = 0;
};

QChart *chartOf(const QWidget *view)
{
    auto *chartView = qobject_cast<const QChartView *>(view);
    return chartView ? chartView->chart() : nullptr;
}

template <typename Series>
Series *onlySeries(const QWidget *view)
{
    QChart *chart = chartOf(view);
    if (!chart || chart->series().isEmpty())
        return nullptr;
    return qobject_cast<Series *>(chart->series().constFirst());
}

void dropAxes(QChart *chart)
{
    for (QAbstractAxis *axis : chart->axes()) {
        chart->removeAxis(axis);
        delete axis;
    }
}

} // namespace

MORVANE_ENTRY QWidget *morvane_charts_line_view(QWidget *parent, const QColor *color, int leftAxis)
{
    auto *chart = new QChart;
    chart->legend()->hide();
    chart->setMargins(QMargins(0, 4, 8, 0));
    chart->setBackgroundRoundness(0);
    auto *series = new QLineSeries(chart);
    series->setColor(*color);
    series->setPointsVisible(true);
    chart->addSeries(series);
    auto *view = new LineView(chart, leftAxis, parent);
    view->setRenderHint(QPainter::Antialiasing);
    return view;
}

MORVANE_ENTRY void morvane_charts_show_line(QWidget *view, const ChartViews::Line *line)
{
    auto *series = onlySeries<QLineSeries>(view);
    if (!series)
        return;
    QChart *chart = series->chart();
    dropAxes(chart);
    series->replace(line->points);
    auto *x = new QCategoryAxis;
    x->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    x->setLabelsFont(line->labelFont);
    for (const ChartViews::AxisLabel &label : line->xLabels)
        x->append(label.text, label.at);
    x->setRange(line->xFrom, line->xTo);
    x->setGridLineVisible(false);
    auto *y = new QValueAxis;
    y->setLabelsFont(line->labelFont);
    y->setRange(0, line->yTop);
    y->applyNiceNumbers();
    y->setLabelFormat(line->yFormat);
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    series->attachAxis(x);
    series->attachAxis(y);
    if (auto *lineView = dynamic_cast<LineView *>(view))
        lineView->setLabelFont(line->labelFont);
}

MORVANE_ENTRY QWidget *morvane_charts_bars_view(QWidget *parent)
{
    auto *chart = new QChart;
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->setMargins(QMargins(4, 4, 4, 4));
    auto *view = new QChartView(chart, parent);
    view->setRenderHint(QPainter::Antialiasing);
    return view;
}

MORVANE_ENTRY void morvane_charts_show_bars(QWidget *view, const ChartViews::Bars *bars)
{
    QChart *chart = chartOf(view);
    if (!chart)
        return;
    chart->removeAllSeries();
    dropAxes(chart);
    auto *series = new QBarSeries;
    for (const ChartViews::BarSet &set : bars->sets) {
        auto *bar = new QBarSet(set.name);
        bar->setColor(set.color);
        for (double value : set.values)
            *bar << value;
        series->append(bar);
    }
    chart->addSeries(series);
    auto *x = new QBarCategoryAxis;
    x->append(bars->categories);
    chart->addAxis(x, Qt::AlignBottom);
    series->attachAxis(x);
    auto *y = new QValueAxis;
    y->setRange(0, bars->yTop);
    y->setLabelFormat(bars->yFormat);
    chart->addAxis(y, Qt::AlignLeft);
    series->attachAxis(y);
}

MORVANE_ENTRY void morvane_charts_line_points(const QWidget *view, QList<QPointF> *out)
{
    if (auto *series = onlySeries<QLineSeries>(view))
        *out = series->points();
}

MORVANE_ENTRY void morvane_charts_plot_area(const QWidget *view, QRectF *out)
{
    if (QChart *chart = chartOf(view))
        *out = chart->plotArea();
}

// The value axis' labels that are drawn, from the bottom up: the text items left of the plot.
MORVANE_ENTRY void morvane_charts_value_labels(const QWidget *view, QStringList *out)
{
    auto *chartView = qobject_cast<const QChartView *>(view);
    if (!chartView || !chartView->scene())
        return;
    const QRectF plot = chartView->chart()->plotArea();
    QList<std::pair<qreal, QString>> found;
    for (QGraphicsItem *item : chartView->scene()->items()) {
        auto *text = dynamic_cast<QGraphicsTextItem *>(item);
        if (!text || !text->isVisible() || text->toPlainText().isEmpty())
            continue;
        const QRectF box = text->sceneBoundingRect();
        if (box.right() <= plot.left() + 1)
            found.append({box.center().y(), text->toPlainText()});
    }
    std::sort(found.begin(), found.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    for (const auto &[y, label] : std::as_const(found))
        out->append(label);
}

MORVANE_ENTRY int morvane_charts_bar_sets(const QWidget *view)
{
    auto *series = onlySeries<QBarSeries>(view);
    return series ? int(series->count()) : 0;
}
