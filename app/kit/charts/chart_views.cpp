// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "chart_views.h"

#include "util/helpers/app_module.h"

#include <QWidget>

namespace ChartViews {
namespace {

// The module's entry points (chart_views_module.cpp).
struct Entries
{
    QWidget *(*lineView)(QWidget *parent, const QColor *color, int leftAxis) = nullptr;
    void (*showLine)(QWidget *view, const Line *line) = nullptr;
    QWidget *(*barsView)(QWidget *parent) = nullptr;
    void (*showBars)(QWidget *view, const Bars *bars) = nullptr;
    void (*linePoints)(const QWidget *view, QList<QPointF> *out) = nullptr;
    void (*plotArea)(const QWidget *view, QRectF *out) = nullptr;
    int (*barSets)(const QWidget *view) = nullptr;
    void (*valueLabels)(const QWidget *view, QStringList *out) = nullptr;

    bool complete() const
    {
        return lineView && showLine && barsView && showBars && linePoints && plotArea && barSets && valueLabels;
    }
};

template <typename Function>
void find(Function &function, const char *symbol)
{
    function = reinterpret_cast<Function>(
        AppModule::entry("libmorvane_charts.so", symbol, reinterpret_cast<const void *>(&ChartViews::lineView)));
}

const Entries *entries()
{
    static const Entries found = [] {
        Entries e;
        find(e.lineView, "morvane_charts_line_view");
        find(e.showLine, "morvane_charts_show_line");
        find(e.barsView, "morvane_charts_bars_view");
        find(e.showBars, "morvane_charts_show_bars");
        find(e.linePoints, "morvane_charts_line_points");
        find(e.plotArea, "morvane_charts_plot_area");
        find(e.barSets, "morvane_charts_bar_sets");
        find(e.valueLabels, "morvane_charts_value_labels");
        return e.complete() ? e : Entries{};
    }();
    return found.complete() ? &found : nullptr;
}

// Views made without the module are plain widgets; the module's calls on them do nothing.
constexpr char Charted[] = "morvaneChart";

bool charted(const QWidget *view)
{
    return view && view->property(Charted).toBool();
}

QWidget *made(QWidget *view)
{
    view->setProperty(Charted, true);
    return view;
}

} // namespace

QWidget *lineView(QWidget *parent, QColor color, int leftAxis)
{
    const Entries *e = entries();
    return e ? made(e->lineView(parent, &color, leftAxis)) : new QWidget(parent);
}

void showLine(QWidget *view, const Line &line)
{
    if (charted(view))
        entries()->showLine(view, &line);
}

QWidget *barsView(QWidget *parent)
{
    const Entries *e = entries();
    return e ? made(e->barsView(parent)) : new QWidget(parent);
}

void showBars(QWidget *view, const Bars &bars)
{
    if (charted(view))
        entries()->showBars(view, &bars);
}

QList<QPointF> linePoints(const QWidget *view)
{
    QList<QPointF> out;
    if (charted(view))
        entries()->linePoints(view, &out);
    return out;
}

QRectF plotArea(const QWidget *view)
{
    QRectF out;
    if (charted(view))
        entries()->plotArea(view, &out);
    return out;
}

int barSets(const QWidget *view)
{
    return charted(view) ? entries()->barSets(view) : 0;
}

QStringList valueLabels(const QWidget *view)
{
    QStringList out;
    if (charted(view))
        entries()->valueLabels(view, &out);
    return out;
}

} // namespace ChartViews
