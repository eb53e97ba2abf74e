// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QColor>
#include <QFont>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>

class QWidget;

// The screens' charts. Qt Charts (with Qt OpenGL under it) lives in a module of its own,
// libmorvane_charts.so beside the application library, opened the first time a chart is made:
// the start-up never loads it. A screen keeps the view as a plain widget and gives it its figures
// as the plain values below. Without the module a view is an empty widget (that is logged).
namespace ChartViews {

struct AxisLabel
{
    QString text;
    double at = 0;
};

// One line of points over labelled categories, on a value axis from 0.
struct Line
{
    QList<QPointF> points;
    QList<AxisLabel> xLabels; // each at its category's x
    double xFrom = 0;
    double xTo = 1;
    double yTop = 1; // rounded up to a nice number
    QString yFormat; // printf form of the value axis' labels
    QFont labelFont;
};

struct BarSet
{
    QString name;
    QColor color;
    QList<double> values; // one per category
};

// Sets of bars side by side per category, with their legend under the chart.
struct Bars
{
    QList<BarSet> sets;
    QStringList categories;
    double yTop = 1;
    QString yFormat;
};

// A line chart without legend whose plot area leaves a strip of leftAxis pixels on its left for
// the value axis' labels, however long they are.
QWidget *lineView(QWidget *parent, QColor color, int leftAxis);
void showLine(QWidget *view, const Line &line);
QWidget *barsView(QWidget *parent);
void showBars(QWidget *view, const Bars &bars);

// What a view draws: the points of its line, its plot area, the number of its bar sets, the labels
// of its value axis that are drawn (bottom up; laid out once the view has been shown).
QList<QPointF> linePoints(const QWidget *view);
QRectF plotArea(const QWidget *view);
int barSets(const QWidget *view);
QStringList valueLabels(const QWidget *view);

} // namespace ChartViews
