// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "adv_chart_columns.h"
#include "adv_chart_stats.h"
#include "api/api_result.h"
#include "kit/list/sys_table_model.h"

#include <QCoro/QCoroTask>
#include <QPointF>
#include <QRectF>
#include <QWidget>

#include <functional>
#include <memory>

class AdvPandState;
class AdvSegments;
class ListBar;
class QDateEdit;
class QLabel;
class SysDataTable;

// The "Putting Board": the signed-in account's statistics rows over a date range, as a totals
// line, a chart of one figure per day, a ranking of the promotion tasks and the table of rows.
class AdvPandPage : public QWidget
{
    Q_OBJECT
public:
    using Now = std::function<Tools::Clock()>;
    explicit AdvPandPage(Now now = {}, QWidget *parent = nullptr);
    ~AdvPandPage() override;

    // Loads the range with that cache age; a failed load changes nothing and says nothing.
    QCoro::Task<> loadData(qint64 sec = 86400);
    // Sets a date as its picker does (yyyy-MM-dd) and loads with a cache age of 1 s.
    void pickStart(QDate date);
    void pickEnd(QDate date);
    void chooseFigure(const QString &key);

    QString startText() const { return m_start; }
    QString endText() const { return m_end; }
    int loads() const { return m_loaded; } // successful loads so far
    const QList<AdvChartModel> &rows() const { return m_rows; }
    const AdvChartModel &total() const { return m_total; }
    const QList<AdvChartColumns::TaskRank> &ranking() const { return m_ranking; }
    const QList<AdvStats::Point> &points() const { return m_points; }
    // What the chart draws: its points, and its plot area.
    QList<QPointF> chartPoints() const;
    QRectF plotArea() const;
    // The label and value pairs of the totals line, in order ("广告花费：", "$ 1258.50").
    QList<QPair<QString, QString>> totalsLine() const;
    SysDataTable *rowTable() const { return m_rowTable; }
    SysDataTable *rankTable() const { return m_rankTable; }
    AdvSegments *figureSegments() const { return m_figures; }
    // The range holds more rows than one answer carries: the figures count only those received.
    bool capped() const { return m_capped; }
    QLabel *cappedNote() const { return m_cappedNote; }
    QWidget *chartView() const { return m_view; }

    // Said when the range holds more rows than one answer carries (a fixed text, as the screen's
    // other labels).
    static QString cappedText();
    // The width kept for the left axis's labels, whatever their length.
    static constexpr int LeftAxisWidth = 44;

private:
    void redraw();
    void drawChart();
    void picked();

    Now m_now;
    AdvPandState *m_state = nullptr;
    QString m_start;
    QString m_end;
    QList<AdvChartModel> m_rows;
    AdvChartModel m_total;
    AdvStats::ByDay m_byDay;
    AdvStats::ByName m_byName;
    QList<AdvChartColumns::TaskRank> m_ranking;
    QList<AdvStats::Point> m_points;
    QString m_figure = QStringLiteral("cost");
    int m_loaded = 0;
    bool m_capped = false;

    ListBar *m_bar = nullptr;
    QDateEdit *m_startEdit = nullptr;
    QDateEdit *m_endEdit = nullptr;
    QLabel *m_totals = nullptr;
    QLabel *m_cappedNote = nullptr;
    QWidget *m_view = nullptr;
    AdvSegments *m_figures = nullptr;
    SysDataTable *m_rankTable = nullptr;
    SysDataTable *m_rowTable = nullptr;
    SysRowsModel<AdvChartColumns::TaskRank> *m_rankModel = nullptr;
    SysRowsModel<AdvChartModel> *m_rowModel = nullptr;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};
