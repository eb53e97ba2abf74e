// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "adv_pand_page.h"

#include "adv_screen_state.h"
#include "adv_segments.h"
#include "generated/l10n.h"
#include "generated/language_notifier.h"
#include "kit/charts/chart_views.h"
#include "kit/list/list_bar.h"
#include "kit/list/sys_data_table.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/looks.h"
#include "kit/theme/theme.h"
#include "kit/theme/tr.h"
#include "kit/toast/toasts.h"
#include "kit/widgets/box_layouts.h"
#include "util/text/time_format.h"

#include <QCalendarWidget>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// The dates are kept as text in this format, shown in it and parsed back with it, so it must hold
// the full day, month and year to survive the round trip.
const QString DateFormat = QStringLiteral("yyyy-MM-dd");
// Seven days in milliseconds: 7 * 24 * 3600 * 1000.
constexpr qint64 WeekMs = 604'800'000;

QDateEdit *datePicker(QWidget *parent, const QString &name)
{
    auto *edit = new QDateEdit(parent);
    edit->setObjectName(name);
    edit->setCalendarPopup(true);
    Tr::locale(edit->calendarWidget()); // a window of its own: the edit's locale does not reach it
    edit->setDisplayFormat(DateFormat);
    edit->setDateRange(QDate(2023, 1, 1), QDate(3030, 1, 1));
    edit->setMinimumWidth(120);
    return edit;
}

} // namespace

QString AdvPandPage::cappedText()
{
    return S::advRangeCapped();
}

// An empty function means the system clock. A function is kept rather than one clock, so each load
// and each drawing of the chart asks for the time anew.
AdvPandPage::AdvPandPage(Now now, QWidget *parent)
    : QWidget(parent)
    , m_now(now ? std::move(now) : Now([] { return Tools::Clock::system(); }))
    , m_state(new AdvPandState(this))
{
    setObjectName(QStringLiteral("AdvPandPage"));
    const Tools::Clock clock = m_now();
    const QDateTime local = clock.localNow();
    // The range starts as the last week in local time: on 8 May the end is 8 May and the start 1
    // May.
    m_end = local.date().toString(DateFormat);
    m_start = local.addMSecs(-WeekMs).date().toString(DateFormat);

    auto *column = BoxLayout::column(this, {12, 8, 12, 8}, 8);

    // The title on the left, the two dates after it, "Refresh" on the right.
    m_bar = new ListBar(this);
    auto *dates = new QWidget(m_bar);
    auto *dateRow = BoxLayout::row(dates, {}, 6);
    auto *title = new QLabel(dates);
    Tr::text(title, &S::dataPand);
    title->setObjectName(QStringLiteral("advPandTitle"));
    Theme::setTextStyle(title, Theme::TextStyle::Title);
    dateRow->addWidget(title);
    dateRow->addSpacing(24);
    m_startEdit = datePicker(dates, QStringLiteral("advStart"));
    m_endEdit = datePicker(dates, QStringLiteral("advEnd"));
    // The dates are set before the signals are connected, so filling the fields starts no load;
    // the constructor's last line does that once.
    m_startEdit->setDate(QDate::fromString(m_start, DateFormat));
    m_endEdit->setDate(QDate::fromString(m_end, DateFormat));
    dateRow->addWidget(m_startEdit);
    dateRow->addWidget(new QLabel(QStringLiteral("-"), dates));
    dateRow->addWidget(m_endEdit);
    m_bar->addLeading(dates);
    m_bar->setActions({{&S::settingFresh, Icons::Fa::ArrowsRotate, [this] { loadData(10); }}});
    connect(m_startEdit, &QDateEdit::userDateChanged, this, [this](QDate d) { pickStart(d); });
    connect(m_endEdit, &QDateEdit::userDateChanged, this, [this](QDate d) { pickEnd(d); });
    column->addWidget(m_bar);

    m_totals = new QLabel(this);
    m_totals->setObjectName(QStringLiteral("advTotals"));
    m_totals->setTextFormat(Qt::RichText);
    Theme::setLook(m_totals, Theme::Look::AdvTotals);
    column->addWidget(m_totals);

    m_cappedNote = new QLabel(this);
    Tr::text(m_cappedNote, &S::advRangeCapped);
    m_cappedNote->setObjectName(QStringLiteral("advCapped"));
    m_cappedNote->setWordWrap(true);
    Theme::setLook(m_cappedNote, Theme::Look::CappedNote);
    m_cappedNote->hide();
    column->addWidget(m_cappedNote);

    auto *band = new QWidget(this);
    band->setFixedHeight(280);
    auto *bandRow = BoxLayout::row(band, {}, 8);
    auto *chartSide = new QWidget(band);
    Theme::setLook(chartSide, Theme::Look::WhitePad);
    auto *chartColumn = new QVBoxLayout(chartSide);
    // Narrow margins: the figures' row beside the ranking fills the band at the window's least width.
    chartColumn->setContentsMargins(4, 8, 4, 0);
    QList<AdvSegments::Segment> segments;
    // The text is captured by value because the segments call the function long after the loop's
    // figure is gone.
    for (const AdvStats::Figure &f : AdvStats::figures())
        segments.append({f.key, [text = f.text] { return text; }});
    m_figures = new AdvSegments(segments, m_figure, chartSide);
    connect(m_figures, &AdvSegments::changed, this, [this](const QString &key) { chooseFigure(key); });
    chartColumn->addWidget(m_figures);
    m_view = ChartViews::lineView(chartSide, Theme::Primary, LeftAxisWidth);
    m_view->setObjectName(QStringLiteral("advChart"));
    chartColumn->addWidget(m_view, 1);
    bandRow->addWidget(chartSide, 1);

    m_rankTable = new SysDataTable(band);
    m_rankTable->setObjectName(QStringLiteral("advRanking"));
    m_rankTable->setFixedWidth(440);
    // The model reads m_ranking through the pointer, so redraw refills that same list and then
    // reloads the model.
    m_rankModel = new SysRowsModel<AdvChartColumns::TaskRank>(&m_ranking, AdvChartColumns::ranking(), false, this);
    m_rankTable->setModel(m_rankModel);
    bandRow->addWidget(m_rankTable);
    column->addWidget(band);

    m_rowTable = new SysDataTable(this);
    m_rowTable->setObjectName(QStringLiteral("advRows"));
    m_rowTable->setRowColor(Theme::Row);
    m_rowModel = new SysRowsModel<AdvChartModel>(&m_rows, AdvChartColumns::rows(), false, this);
    // The row number is used directly as the index in m_rows, so the table must show the rows in
    // that list's order. The mark is stored in the row itself, and a new answer replaces the rows
    // together with their marks.
    m_rowModel->setOnSelect([this](int row, bool on) {
        m_rows[row].selected = on;
        m_rowModel->reload();
    });
    m_rowTable->setModel(m_rowModel);
    column->addWidget(m_rowTable, 1);

    // The page is the connection's context, so the connection ends with it. The title is looked up
    // by the object name given above, and the two must stay the same.
    connect(LanguageNotifier::instance(), &LanguageNotifier::languageChanged, this, [this] {
        m_bar->retranslate();
        if (auto *title = m_bar->findChild<QLabel *>(QStringLiteral("advPandTitle")))
            title->setText(S::dataPand());
        m_rowModel->retranslate();
        m_rankModel->retranslate();
    });
    // The empty totals, tables and chart are drawn first, so the page is complete while the answer
    // is awaited.
    redraw();
    loadData(86400);
}

AdvPandPage::~AdvPandPage() = default;

QCoro::Task<> AdvPandPage::loadData(qint64 sec)
{
    // The page can be closed during the wait, so this is checked before any member is used again.
    // The clock is taken once before it and also serves the sums by day below, so an answer that
    // arrives after midnight is still grouped by the clock it was asked with. Without an answer
    // the old figures stay.
    const std::weak_ptr<int> alive = m_alive;
    const Tools::Clock clock = m_now();
    const std::optional<ApiPage<AdvChartModel>> answer = co_await m_state->load(m_start, m_end, clock, sec);
    if (alive.expired() || !answer)
        co_return;
    m_rows = answer->list;
    // One answer carries at most 1000 rows: say so when the range holds more.
    const bool capped = AdvPandState::capped(*answer);
    // The toast appears only when the state turns from complete to capped, so refreshing a capped
    // range does not repeat it; the note stays visible throughout. The old m_capped is needed for
    // this test and is overwritten only afterwards.
    if (capped && !m_capped)
        Tools::showWarnToast(AdvPandPage::cappedText(), {.context = this});
    m_capped = capped;
    m_cappedNote->setVisible(m_capped);
    // All three sums come from the same m_rows, so the totals, the chart and the ranking agree
    // with the table.
    m_total = AdvStats::countTotal(m_rows);
    m_byDay = AdvStats::countTotalByDay(m_rows, clock);
    m_byName = AdvStats::countTotalByName(m_rows);
    ++m_loaded;
    redraw();
}

void AdvPandPage::pickStart(QDate date)
{
    m_start = date.toString(DateFormat);
    picked();
}

void AdvPandPage::pickEnd(QDate date)
{
    m_end = date.toString(DateFormat);
    picked();
}

void AdvPandPage::picked()
{
    // Setting a date emits the signal that leads back here through pickStart or pickEnd. With both
    // fields blocked, one pick causes one load, also when the pick comes from code and the fields
    // still show the old dates.
    const QSignalBlocker a(m_startEdit);
    const QSignalBlocker b(m_endEdit);
    m_startEdit->setDate(QDate::fromString(m_start, DateFormat));
    m_endEdit->setDate(QDate::fromString(m_end, DateFormat));
    loadData(1);
}

void AdvPandPage::chooseFigure(const QString &key)
{
    // The key kept is that of the figure found, not the one passed in. Only the chart is drawn
    // again, since the totals and the tables do not depend on the figure.
    m_figure = AdvStats::figure(key).key;
    if (m_figures->chosen() != m_figure)
        m_figures->choose(m_figure);
    drawChart();
}

QList<QPointF> AdvPandPage::chartPoints() const
{
    return ChartViews::linePoints(m_view);
}

QRectF AdvPandPage::plotArea() const
{
    return ChartViews::plotArea(m_view);
}

QList<QPair<QString, QString>> AdvPandPage::totalsLine() const
{
    // Without rows the averages and the rate have nothing to divide by, so they are shown as 0 and
    // not taken from m_total. The plain sums need no such case.
    return {
        {QStringLiteral("广告花费："), AdvStats::money(m_total.cost, true)},
        {QStringLiteral("展示数："), QString::number(m_total.show)},
        {QStringLiteral("点击数："), QString::number(m_total.click)},
        {QStringLiteral("点击均价："), m_rows.isEmpty() ? AdvStats::money(0, true) : AdvStats::money(m_total.clickCostPer, true)},
        {QStringLiteral("转化数："), QString::number(m_total.change)},
        {QStringLiteral("转化率："), m_rows.isEmpty() ? AdvStats::percent(0) : AdvStats::percent(m_total.changeRate)},
        {QStringLiteral("平均转化成本："),
         m_rows.isEmpty() ? AdvStats::money(0, true) : AdvStats::money(m_total.changeCostPer, true)},
    };
}

void AdvPandPage::redraw()
{
    // The label is rich text, so names and values are escaped. Both are filled in by one call of
    // arg, so a percent sign within the first is not taken for the second's place.
    QString pairs;
    for (const auto &[label, value] : totalsLine())
        pairs += QStringLiteral("&nbsp;&nbsp;&nbsp;%1<b>%2</b>").arg(label.toHtmlEscaped(), value.toHtmlEscaped());
    m_totals->setText(QStringLiteral("<table width='100%'><tr><td><b>总览：</b></td><td align='right'>%1</td></tr></table>")
                          .arg(pairs));

    m_ranking.clear();
    for (int i = 0; i < m_byName.ranking.size(); ++i) {
        // The ranking lists the keys in order and the tasks hold the sums by key; a key without a
        // task would give an empty line rather than fail. Ranks count from 1.
        const AdvChartModel &task = m_byName.tasks.value(m_byName.ranking.at(i));
        AdvChartColumns::TaskRank line;
        line.rank = i + 1;
        line.name = task.name;
        line.cost = task.cost;
        line.change = task.change;
        m_ranking << line;
    }
    m_rankModel->reload();
    m_rowModel->reload();
    drawChart();
}

void AdvPandPage::drawChart()
{
    // This uses the sums by day of the last load, so changing the figure needs no new request.
    const Tools::Clock clock = m_now();
    m_points = AdvStats::chartPoints(m_byDay, m_figure, clock);
    ChartViews::Line line;
    double top = 0;
    for (const AdvStats::Point &p : std::as_const(m_points)) {
        // A day without a defined value keeps its label but gets no point and does not count
        // towards the top: eight days with one undefined give eight labels and seven points.
        line.xLabels.append({p.label, double(p.x)});
        if (!p.defined)
            continue;
        line.points << QPointF(p.x, p.y);
        top = std::max(top, p.y);
    }
    line.labelFont = font();
    line.labelFont.setPixelSize(Theme::Px::AxisLabel);
    // The axis reaches 0.3 beyond points numbered from 0: seven points run from -0.3 to 6.3.
    // Counting at least one point keeps an empty chart at -0.3 to 0.3, so the range never turns
    // round.
    line.xFrom = -0.3;
    line.xTo = std::max<qsizetype>(1, m_points.size()) - 0.7;
    // With no defined point above zero, top is still 0 here, and valueAxis has to give a usable
    // axis for that too.
    const AdvStats::ValueAxis axis = AdvStats::valueAxis(top, AdvStats::figure(m_figure).whole);
    line.yTop = axis.top;
    line.yFormat = axis.format;
    ChartViews::showLine(m_view, line);
}
