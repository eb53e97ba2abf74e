// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "adv_clock.h"
#include "adv_fixture.h"
#include "api/adv_api.h"
#include "language_switch.h"
#include "generated/l10n.h"
#include "kit/charts/chart_views.h"
#include "kit/list/sys_data_table.h"
#include "kit/list/sys_page.h"
#include "kit/toast/overlay_barrier.h"
#include "kit/toast/toast_slot.h"
#include "page/adv/adv_chart_import.h"
#include "page/adv/adv_chart_list_page.h"
#include "page/adv/adv_files.h"
#include "page/adv/adv_import_progress.h"
#include "page/adv/adv_pand_page.h"
#include "page/adv/adv_segments.h"
#include "temp_folder.h"
#include "util/tables/xlsx_reader.h"
#include "util/tables/xlsx_stream.h"
#include "util/text/time_format.h"

#include <QCalendarWidget>
#include <QDateEdit>
#include <QFileDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

Tools::Clock earlyJanuary()
{
    return AdvTest::clockAt(QDate(2025, 1, 3), QTime(10, 0));
}

// Uses the zone of the pages' clock, not the machine's, so that a row's day falls on the same day
// boundary the page uses for its range and for grouping.
qint64 midnight(QDate day)
{
    return Tools::firstMomentOf(day, earlyJanuary().zone);
}

// The derived figures (cpm, rates, costs per click and per conversion) are left at 0 on purpose of
// the checks: a page that shows a ratio other than zero must have worked it out from cost, show,
// click and change.
QJsonObject chartRow(qint64 id, qint64 uid, const QString &name, qint64 day, double cost, qint64 show, qint64 click,
                     qint64 change)
{
    return {{"id", id},     {"uid", uid},     {"name", name},     {"day", day},   {"cost", cost},
            {"cpm", 0},     {"show", show},   {"click", click},   {"click_rate", 0}, {"click_cost_per", 0},
            {"change", change}, {"change_rate", 0}, {"change_cost_per", 0}, {"create_at", 0}};
}

using AdvChartCalls = AdvPages;

TEST_F(AdvChartCalls, PathsAndBodies)
{
    // The last argument, 5, shows up in neither path. A date range asks for page 1 of 1000 rows,
    // while an account's list asks for the given page, here 3, at 50 rows a page.
    ASSERT_TRUE(run(AdvChartApi::apiAdvChartListDate(1735660800, 1735833600, 5)).ok);
    EXPECT_EQ(lastRequest().path, apiPath("/adv_chart/list/1735660800/1735833600/1/1000"));
    ASSERT_TRUE(run(AdvChartApi::apiAdvChartListProxy(1002, 3, 5)).ok);
    EXPECT_EQ(lastRequest().path, apiPath("/adv_chart/list/1002/3/50"));

    AdvChartModel row;
    row.name = QStringLiteral("汽车");
    row.uid = 1002;
    ASSERT_TRUE(run(AdvChartApi::apiAdvChartAdd(row)).ok);
    const QByteArray sent = lastRequest().body;
    // The raw bytes are compared because the order of the keys matters here, and a QJsonObject
    // would not keep the order in which they were sent.
    EXPECT_TRUE(sent.startsWith(R"({"id":0,"uid":1002,"name":)")) << sent.constData();
    EXPECT_EQ(table("adv_chart").size(), 1);

    ASSERT_TRUE(run(AdvChartApi::apiAdvChartDel({5, 9})).ok);
    EXPECT_EQ(bodyOf(lastRequest()), QJsonObject({{"ids", QJsonArray{5, 9}}}));

    // An account that is not one of the agent's sub-accounts is refused by the back-end.
    EXPECT_FALSE(run(AdvChartApi::apiAdvChartListProxy(12, 1, 5)).ok);
    row.uid = 12;
    EXPECT_FALSE(run(AdvChartApi::apiAdvChartAdd(row)).ok);
}

using AdvDashboard = AdvPages;

// The labels the chart's value axis draws, bottom up, once the chart has laid itself out: a
// label the chart leaves out (one that would stand out of its area) is missing here.
QStringList valueLabels(QWidget *view)
{
    // The axes of the figure shown before go with their labels.
    for (int i = 0; i < 3; ++i) {
        // Deferred deletes are sent explicitly because processEvents() alone does not carry them
        // out, and axes that are still alive would add their old labels to the result. Laying out
        // can post further events, so a later round picks up what an earlier one left.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    return ChartViews::valueLabels(view);
}

// With no rows, and with small counts, the value axis reads in whole distinct steps; a small
// spend gets the decimals its step needs.
TEST_F(AdvDashboard, TheValueAxisReadsDistinctTicks)
{
    // The page takes its clock as a function, so its default range ends on 3 January 2025 whatever
    // the day the test runs.
    auto *page = show(new AdvPandPage([] { return earlyJanuary(); }));
    ASSERT_TRUE(waitUntil([&] { return page->loads() == 1; }));
    ASSERT_TRUE(page->rows().isEmpty());
    EXPECT_EQ(valueLabels(page->chartView()), QStringList({"0", "1", "2", "3", "4"}));
    page->chooseFigure("click");
    EXPECT_EQ(valueLabels(page->chartView()), QStringList({"0", "1", "2", "3", "4"}));

    // Rows are put in the table only after the first load, so the empty chart is checked first.
    // The highest values are 3 clicks, 0.3 of cost and 100 shows; the axes expected for them end
    // at 4, 0.4 and 200, always in four equal steps.
    table("adv_chart") = {chartRow(1, 1001, "A", midnight(QDate(2025, 1, 2)), 0.3, 100, 3, 1),
                          chartRow(2, 1001, "A", midnight(QDate(2025, 1, 1)), 0.1, 40, 1, 0)};
    page->loadData(0);
    ASSERT_TRUE(waitUntil([&] { return page->loads() == 2; }));
    // The reload keeps the figure chosen before it, so these are still the labels for clicks.
    EXPECT_EQ(valueLabels(page->chartView()), QStringList({"0", "1", "2", "3", "4"}));
    page->chooseFigure("cost");
    EXPECT_EQ(valueLabels(page->chartView()), QStringList({"0.0", "0.1", "0.2", "0.3", "0.4"}));
    page->chooseFigure("show");
    EXPECT_EQ(valueLabels(page->chartView()), QStringList({"0", "50", "100", "150", "200"}));
}

// Three of the five rows count. Their sums are cost 1000 + 258.5 + 0 = 1258.5, show 50000 + 12537
// = 62537, click 120 + 80 = 200 and change 2 + 1 = 3, and the totals, chart and ranking below all
// follow from these.
TEST_F(AdvDashboard, LoadsTheWeekAndDrawsTotalsChartRankingAndRows)
{
    table("adv_chart") = {
        chartRow(1, 1001, "A", midnight(QDate(2025, 1, 2)), 1000, 50000, 120, 2),
        chartRow(2, 1001, "B", midnight(QDate(2024, 12, 31)), 258.5, 12537, 80, 1),
        chartRow(3, 1001, "A", midnight(QDate(2024, 12, 31)), 0, 0, 0, 0),
        chartRow(4, 1001, "Old", midnight(QDate(2024, 11, 1)), 99, 1, 1, 1), // outside the week
        chartRow(5, 1002, "Sub", midnight(QDate(2025, 1, 2)), 99, 1, 1, 1),  // another account's
    };
    auto *page = show(new AdvPandPage([] { return earlyJanuary(); }));
    EXPECT_EQ(page->startText(), "2024-12-27");
    EXPECT_EQ(page->endText(), "2025-01-03");
    // The date fields are found by object name, so renaming them in the page breaks this lookup.
    for (const char *field : {"advStart", "advEnd"}) {
        auto *edit = page->findChild<QDateEdit *>(QString::fromLatin1(field));
        ASSERT_NE(edit, nullptr) << field;
        MvTest::expectLocaleFollowsASwitch(edit->calendarWidget()); // its calendar is a window of its own
        EXPECT_EQ(edit->displayFormat(), QStringLiteral("yyyy-MM-dd"));
    }
    ASSERT_TRUE(waitUntil([&] { return page->loads() == 1; }));
    // The range sent runs from the first moment of 27 December to one second before 4 January
    // begins, so the whole of the end day is included.
    EXPECT_EQ(lastRequest().path,
              apiPath(QStringLiteral("/adv_chart/list/%1/%2/1/1000").arg(midnight(QDate(2024, 12, 27))).arg(midnight(QDate(2025, 1, 4)) - 1)));

    const QList<QPair<QString, QString>> totals = page->totalsLine();
    ASSERT_EQ(totals.size(), 7);
    EXPECT_EQ(totals[0], qMakePair(QStringLiteral("广告花费："), QStringLiteral("$ 1258.50")));
    EXPECT_EQ(totals[1].second, "62537");
    // 3 conversions over 200 clicks give 1.50%, and 1258.5 over 3 conversions gives $ 419.50.
    // Averaging per-row rates would give another result.
    EXPECT_EQ(totals[5], qMakePair(QStringLiteral("转化率："), QStringLiteral("1.50%")));
    EXPECT_EQ(totals[6].second, "$ 419.50");

    // The chart: one point a day in calendar order, labelled without the year in the current one.
    QList<QPointF> drawn = page->chartPoints();
    // The two rows of 31 December merge into one point, 258.5 + 0. The x value is the position in
    // the list of days that have rows, not a date: 1 January has no row, so 2 January stands
    // directly at x = 1.
    ASSERT_EQ(drawn.size(), 2);
    EXPECT_EQ(drawn[0], QPointF(0, 258.5));
    EXPECT_EQ(drawn[1], QPointF(1, 1000));
    EXPECT_EQ(page->points()[0].label, "2024-12-31"); // last year
    EXPECT_EQ(page->points()[1].label, "01-02");
    page->figureSegments()->button("click")->click();
    drawn = page->chartPoints();
    EXPECT_EQ(drawn, QList<QPointF>({{0, 80}, {1, 120}}));

    // The left axis keeps its width, whatever the figure's labels.
    EXPECT_EQ(page->plotArea().left(), AdvPandPage::LeftAxisWidth);
    EXPECT_FALSE(page->capped());

    // Ranking groups by name and puts the higher cost first: A has 1000 + 0 over two rows, B has
    // 258.5. The row table below still lists all three rows singly.
    ASSERT_EQ(page->ranking().size(), 2);
    EXPECT_EQ(page->ranking()[0].name, "A");
    EXPECT_EQ(page->rankTable()->model()->index(0, 2).data().toString(), "$ 1000.00");
    EXPECT_EQ(page->rowTable()->model()->rowCount(), 3);

    // A new start date loads again, answered with the rows of the new range.
    const int before = requestCount();
    page->pickStart(QDate(2025, 1, 1));
    ASSERT_TRUE(waitUntil([&] { return page->loads() == 2; }));
    EXPECT_GT(requestCount(), before);
    // From 1 to 3 January only A's row of 2 January is left, hence one row and one point.
    EXPECT_EQ(page->rows().size(), 1);
    EXPECT_EQ(page->chartPoints().size(), 1);
}

TEST_F(AdvDashboard, RatiosWithoutDivisorReadAsDashes)
{
    table("adv_chart") = {chartRow(1, 1001, "A", midnight(QDate(2025, 1, 2)), 10, 100, 0, 0),
                          chartRow(2, 1001, "A", midnight(QDate(2025, 1, 1)), 10, 100, 5, 1)};
    auto *page = show(new AdvPandPage([] { return earlyJanuary(); }));
    ASSERT_TRUE(waitUntil([&] { return page->loads() == 1; }));
    // Cost per click comes from the sums: 20 spent over 5 clicks, although one of the two days has
    // no click at all.
    EXPECT_EQ(page->totalsLine()[3].second, "$ 4.00");
    page->chooseFigure("changePerCost");
    // The day without conversions has no conversion cost: no point is drawn for it, and no
    // infinity reaches the axis.
    EXPECT_EQ(page->chartPoints(), QList<QPointF>({{0, 10}}));
    // points() keeps an entry for the day without a value, marked as not defined, while
    // chartPoints() leaves it out. The two lists can therefore differ in length and must not be
    // matched by index.
    EXPECT_FALSE(page->points()[1].defined);

    table("adv_chart") = {chartRow(1, 1001, "A", midnight(QDate(2025, 1, 2)), 10, 100, 0, 0)};
    page->loadData(0);
    ASSERT_TRUE(waitUntil([&] { return page->loads() == 2; }));
    // With neither clicks nor conversions, cost per click, conversion rate and cost per conversion
    // all lack a divisor. Each reads as dashes, not as zero, which would look like a real result.
    EXPECT_EQ(page->totalsLine()[3].second, "--");
    EXPECT_EQ(page->totalsLine()[5].second, "--");
    EXPECT_EQ(page->totalsLine()[6].second, "--");
}

TEST_F(AdvDashboard, ARangeOfMoreRowsThanOneAnswerSaysSo)
{
    // All 1002 rows lie within the default week, so the limit of 1000 rows per answer cuts the
    // list. The row of 28 December is there for the second half of the test, where it is the only
    // one in range.
    QList<QJsonObject> &rows = table("adv_chart");
    for (int i = 0; i < 1001; ++i)
        rows << chartRow(i + 1, 1001, QStringLiteral("T%1").arg(i % 3), midnight(QDate(2025, 1, 2)), 1, 10, 1, i % 2);
    rows << chartRow(2000, 1001, "Early", midnight(QDate(2024, 12, 28)), 1, 10, 1, 1);
    auto *page = show(new AdvPandPage([] { return earlyJanuary(); }));
    ASSERT_TRUE(waitUntil([&] { return page->loads() == 1; }));
    EXPECT_EQ(page->rows().size(), 1000);
    EXPECT_TRUE(page->capped());
    EXPECT_TRUE(page->cappedNote()->isVisible());
    EXPECT_TRUE(toasted(AdvPandPage::cappedText()));
    // The note follows a switch of the interface language.
    S::load(S::localeForLang(QStringLiteral("zh")));
    EXPECT_EQ(page->cappedNote()->text(), QString::fromUtf8("该时间段超过 1000 条数据，仅显示并统计前 1000 条"));
    S::load(S::localeForLang(QStringLiteral("en")));
    EXPECT_EQ(page->cappedNote()->text(), AdvPandPage::cappedText());

    // A range that one answer holds whole: no note.
    page->pickEnd(QDate(2024, 12, 31));
    ASSERT_TRUE(waitUntil([&] { return page->loads() == 2; }));
    EXPECT_EQ(page->rows().size(), 1);
    EXPECT_FALSE(page->capped());
    EXPECT_FALSE(page->cappedNote()->isVisible());
}

// Fixture for the list page of sub-account 1002. A test writes a workbook into the temporary
// folder and stores its path in `picked`, which the page receives as the user's choice of file
// when importWorkbook() runs. Its helpers return values, so they check with EXPECT: the ASSERT
// macros work only in functions that return void.
class AdvStatisticsList : public AdvPages
{
protected:
    // A workbook of rows given as cells (a QString a text cell, a number a number cell), on sheets
    // of `perSheet` rows each (the heading included).
    QString workbook(const QString &name, const QStringList &heading, const QList<QVariantList> &rows, qint64 perSheet = 100)
    {
        const QString path = folder.path() + QLatin1Char('/') + name;
        XlsxStream book;
        EXPECT_TRUE(book.open(path, heading, 28, perSheet));
        for (const QVariantList &row : rows)
            EXPECT_TRUE(book.addRow(row));
        EXPECT_TRUE(book.close());
        return path;
    }
    // Waits until the first page was requested and the model holds as many rows as the table. The
    // table may thus hold at most 50 rows, all of account 1002, or the wait never succeeds. An
    // empty table would match an empty model at once, so the request is checked as well.
    AdvChartListProxyPage *openList()
    {
        auto *page = show(new AdvChartListProxyPage(1002));
        EXPECT_TRUE(waitUntil([&] { return !requestsTo("/adv_chart/list/1002/1/50").isEmpty() && page->model()->rowCount() == int(table("adv_chart").size()); }));
        return page;
    }
    // Returns a copy of the whole table, so it equals the imported rows only when the test began
    // with an empty one. Call it again after each import; an earlier copy does not grow.
    QList<QJsonObject> added() { return table("adv_chart"); }

    MvTest::TempFolder folder;
};

// With three rows a sheet, heading included, the first sheet holds the first two data rows and the
// second sheet the other two. "Free" is therefore row 2 of sheet 2, which is the (2:2) named in
// the toast.
TEST_F(AdvStatisticsList, ImportsNumberDateAndTextCellsFromEverySheet)
{
    auto *page = openList();
    const QStringList heading = AdvChartImport::templateHeading();
    picked = workbook("stats.xlsx", heading,
                      {
                          {"汽车", "2024-12-20", "1258.5", "62537", "5678", "236"}, // text cells
                          {"Bikes", 45646.0, 30.25, 1000.0, 40.0, 2.0},          // number cells, a date cell
                          {"Free", "2024-12-21", "0", "100", "10", "1"},         // no spend: not read
                          {"Second sheet", "2024-12-22", 5.0, 0.0, 0.0, 0.0},    // no impressions or clicks
                      },
                      3);
    page->importWorkbook();
    // lastImported() is negative until an import has ended, so zero or more marks the end, also
    // for an import that stored nothing.
    ASSERT_TRUE(waitUntil([&] { return page->lastImported() >= 0; }, 30s));
    EXPECT_EQ(page->lastImported(), 3);
    EXPECT_TRUE(toastedPart(QStringLiteral("成功添加：3 条")));
    EXPECT_TRUE(toastedPart(S::batchSkipped(1) + QStringLiteral(" (2:2)")));

    const QList<QJsonObject> rows = added();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].value("name").toString(), "汽车");
    EXPECT_EQ(rows[0].value("uid").toInteger(), 1002);
    EXPECT_EQ(rows[0].value("day").toInteger(), Tools::dateToTimestamp("2024-12-20"));
    EXPECT_DOUBLE_EQ(rows[0].value("cost").toDouble(), 1258.5);
    EXPECT_EQ(rows[0].value("show").toInteger(), 62537);
    // The import works out the ratios itself, since the workbook carries only the counts and the
    // cost: 1258.5 / 62537 * 1000 is about 20.12. The conversion rate sent here is taken over
    // impressions, 236 / 62537.
    EXPECT_DOUBLE_EQ(rows[0].value("cpm").toDouble(), 1258.5 / 62537 * 1000);
    EXPECT_DOUBLE_EQ(rows[0].value("change_rate").toDouble(), 236.0 / 62537);
    // The date cell (days since 1899-12-30) is the same day.
    EXPECT_EQ(rows[1].value("day").toInteger(), Tools::dateToTimestamp("2024-12-20"));
    EXPECT_EQ(rows[1].value("click").toInteger(), 40);
    // Figures without a divisor go out as 0, a number JSON can carry.
    EXPECT_EQ(rows[2].value("name").toString(), "Second sheet");
    EXPECT_EQ(rows[2].value("cpm").toDouble(), 0);
    EXPECT_EQ(rows[2].value("click_cost_per").toDouble(), 0);
    // The list is not read again by the import.
    EXPECT_EQ(page->model()->rowCount(), 0);
}

TEST_F(AdvStatisticsList, ImportShowsProgressAndCancelKeepsWhatWasStored)
{
    auto *page = openList();
    QList<QVariantList> cells;
    for (int i = 0; i < 6; ++i)
        cells << QVariantList{QStringLiteral("T%1").arg(i), "2024-12-20", "10", "100", "10", "1"};
    picked = workbook("six.xlsx", AdvChartImport::templateHeading(), cells);
    // Two rows go at once; the third waits at the back-end while Cancel is pressed.
    // The wait is long beside the polling below, so a loaded machine still presses Cancel in time.
    server->setFault(QStringLiteral("POST /adv_chart/add"), Standin::Fault::delayed(4s).afterRequests(2));
    ASSERT_EQ(page->actionButtons().value(1)->text(), S::execlImport());
    page->actionButtons()[1]->click();

    AdvImportProgress *progress = nullptr;
    // The box is searched for from the window, since it need not be a child of the page. The
    // pointer is good only while the import runs; once it has ended, the checks search the window
    // again.
    ASSERT_TRUE(waitUntil([&] { return (progress = page->window()->findChild<AdvImportProgress *>()) != nullptr; }));
    EXPECT_EQ(progress->total(), 6);
    ASSERT_TRUE(waitUntil([&] { return progress->done() == 2; }, 30s));
    EXPECT_EQ(progress->countText(), QStringLiteral("2/6"));

    // A toast that shows meanwhile, even over the box, neither replaces it nor takes its Cancel.
    Tools::showFailToast(QStringLiteral("Another screen's news"), {.context = page, .gravity = Tools::ToastGravity::Center});
    ASSERT_TRUE(waitUntil([&] { return ToastSlot::instance().current() && ToastSlot::instance().current()->isVisible(); }));
    EXPECT_FALSE(ToastSlot::instance().current()->isAncestorOf(progress));
    QPushButton *cancel = progress->cancelButton();
    ASSERT_TRUE(cancel->isVisible());
    QWidget *window = page->window();
    // mouseClick() delivers to the given widget even when another one covers it, so the click
    // alone would prove nothing. childAt() returns the topmost widget at that point and shows that
    // a user could reach the button.
    EXPECT_EQ(window->childAt(cancel->mapTo(window, cancel->rect().center())), cancel) << "nothing stands over Cancel";
    QTest::mouseClick(cancel, Qt::LeftButton);

    // The row on its way is answered and counted; no further row is sent.
    ASSERT_TRUE(waitUntil([&] { return page->lastImported() >= 0; }, 30s));
    // Two rows were stored before the cancel and the third was already under way, which makes 3 of
    // 6. Cancelling stops further rows but takes back none.
    EXPECT_EQ(page->lastImported(), 3);
    EXPECT_EQ(added().size(), 3);
    EXPECT_EQ(requestsTo("/adv_chart/add").size(), 3);
    EXPECT_TRUE(toastedPart(QStringLiteral("成功添加：3 条")));
    EXPECT_TRUE(toastedPart(S::stoped() + QStringLiteral(" 3/6")));
    // The box and its layer go with the import.
    EXPECT_TRUE(waitUntil([&] { return window->findChild<AdvImportProgress *>() == nullptr; }));
    EXPECT_EQ(window->findChild<QWidget *>(QStringLiteral("AdvImportLayer")), nullptr);
}

TEST_F(AdvStatisticsList, LoadsUnderTheOverlayAndPagesWithAFiveSecondCache)
{
    for (int i = 0; i < 120; ++i)
        table("adv_chart") << chartRow(i + 1, 1002, QStringLiteral("T%1").arg(i), 0, 1, 1, 1, 1);
    // Without the delay the answer could arrive before the overlay is ever seen. 120 rows at 50 a
    // page make the three pages expected below.
    server->setFault(QStringLiteral("GET /adv_chart/list/<uid>/<page>/<num>"), Standin::Fault::delayed(300ms));
    auto *page = show(new AdvChartListProxyPage(1002));
    ASSERT_TRUE(waitUntil([&] { return qobject_cast<OverlayBarrier *>(ToastSlot::instance().current()) != nullptr; }));
    ASSERT_TRUE(waitUntil([&] { return page->model()->rowCount() == 50; }));
    EXPECT_EQ(ToastSlot::instance().current(), nullptr) << "the overlay goes with the answer";
    server->clearFaults();
    EXPECT_EQ(page->pager()->pageCount(), 3);
    EXPECT_TRUE(page->pager()->refreshButton()->isHidden()) << "Refresh stands in the tool bar only";

    // Counts the requests for one page number. A page change served from the cache leaves the
    // count as it was, which is how the cache is observed here.
    const auto fetches = [&](int n) { return int(requestsTo(QStringLiteral("/adv_chart/list/1002/%1/50").arg(n)).size()); };
    page->pager()->nextButton()->click();
    ASSERT_TRUE(waitUntil([&] { return fetches(2) == 1 && page->state().page == 2; }));
    page->pager()->previousButton()->click();
    ASSERT_TRUE(waitUntil([&] { return page->state().items.value(0).name == "T0"; }));
    EXPECT_EQ(fetches(1), 1) << "page 1 stored a moment ago serves";
    // Six seconds later the stored page 2 is too old for a page change.
    nowMs += 6000;
    page->pager()->nextButton()->click();
    ASSERT_TRUE(waitUntil([&] { return fetches(2) == 2; }));
}

TEST_F(AdvStatisticsList, CellsThatAreNoNumbersReadAsZero)
{
    const QStringList cells = {"T", "2024-12-20", "1,258.5", "62537", "1", "1"};
    // The thousands separator makes "1,258.5" no number, so the cost reads as zero, and a row
    // without spend is dropped.
    EXPECT_FALSE(AdvChartImport::rowFrom(cells, 1));
    // Only the cost decides whether this row is kept. "62537.0" is no whole number and "x" no
    // number at all, so both counts become 0, an unreadable date becomes day 0, and "7" is read as
    // usual.
    const std::optional<AdvChartModel> row = AdvChartImport::rowFrom({"T", "no date", "3", "62537.0", "x", "7"}, 1);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->show, 0);
    EXPECT_EQ(row->click, 0);
    EXPECT_EQ(row->change, 7);
    EXPECT_EQ(row->day, 0);
    EXPECT_FALSE(AdvChartImport::rowFrom({"T", "2024-12-20", "3", "1", "1"}, 1)); // five cells
}

TEST_F(AdvStatisticsList, ImportEndsEarlyOnCancelFiveColumnsOrNoWorkbook)
{
    auto *page = openList();
    // An empty path is what the page gets when the picker is closed without a choice.
    picked.clear();
    page->importWorkbook();
    EXPECT_TRUE(toasted(S::b12()));

    picked = workbook("five.xlsx", {"a", "b", "c", "d", "e"}, {{"T", "2024-12-20", "3", "1", "1"}});
    page->importWorkbook();
    // Each row has five cells instead of six and is skipped, so the import ends normally with a
    // count of 0 and stores nothing.
    ASSERT_TRUE(waitUntil([&] { return page->lastImported() == 0; }));
    EXPECT_TRUE(added().isEmpty());

    picked = folder.path() + "/old.xls";
    QFile old(picked);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("not a zip package");
    old.close();
    const int before = requestCount();
    // Toasts of the two imports above are still recorded and would end the wait below at once,
    // before this import has said anything.
    toasts.texts.clear();
    page->importWorkbook();
    ASSERT_TRUE(waitUntil([&] { return !toasts.texts.isEmpty(); }));
    EXPECT_EQ(requestCount(), before);
    EXPECT_TRUE(toasts.texts.contains(S::xlsxNotWorkbook())) << "the catalogue's sentence";
}

// The picker offers the workbooks the reader reads: ".xlsx" and the old ".xls".
TEST(AdvFiles, ThePickerOffersWhatIsRead)
{
    QWidget screen;
    screen.show();
    // The task starts running when it is called, so the dialog appears while the test still holds
    // the unfinished task. Rejecting the dialog lets the task end, with an empty path, and it has
    // to be awaited before `screen` goes away.
    QCoro::Task<QString> picking = AdvFiles::systemDesktop().pickWorkbook(&screen);
    QFileDialog *dialog = nullptr;
    ASSERT_TRUE(MvTest::waitUntil([&] {
        dialog = screen.findChild<QFileDialog *>();
        return dialog && dialog->isVisible();
    }));
    EXPECT_EQ(dialog->nameFilters(), QStringList{QStringLiteral("Excel (*.xlsx *.xls)")});
    dialog->reject();
    EXPECT_TRUE(MvTest::waitTask(std::move(picking)).isEmpty());
}

TEST_F(AdvStatisticsList, TemplateIsWrittenOpenedAndReadsBackAsOneRow)
{
    auto *page = openList();
    page->download();
    ASSERT_EQ(opened, QStringList{AdvChartImport::templatePath()});
    EXPECT_TRUE(opened[0].endsWith("/wlog/adv_chart_template.xlsx"));
    EXPECT_TRUE(toasted(S::success()));

    QList<QStringList> cells;
    XlsxReader reader;
    // Reading the file back through the reader the import uses shows that the template is a valid
    // input: one sheet with the heading and the sample row.
    ASSERT_TRUE(reader.read(opened[0], [&](int sheet, qint64, const QStringList &row) {
        EXPECT_EQ(sheet, 0);
        cells << row;
        return true;
    }));
    EXPECT_EQ(cells, QList<QStringList>({AdvChartImport::templateHeading(), AdvChartImport::templateSample()}));

    picked = opened[0];
    page->importWorkbook();
    ASSERT_TRUE(waitUntil([&] { return page->lastImported() == 1; }));
    ASSERT_EQ(added().size(), 1);
    EXPECT_EQ(added()[0].value("name").toString(), "汽车");
    EXPECT_EQ(added()[0].value("change").toInteger(), 236);
    // The same workbook again stores its row again.
    page->importWorkbook();
    // Waits on the stored rows, since lastImported() already reads 1 from the first import and
    // would not show that the second one has ended.
    ASSERT_TRUE(waitUntil([&] { return added().size() == 2; }));
}

TEST_F(AdvStatisticsList, DeleteRemovesTheTickedRowsWithoutAQuestion)
{
    table("adv_chart") = {chartRow(1, 1002, "A", 0, 1, 1, 1, 1), chartRow(2, 1002, "B", 0, 1, 1, 1, 1),
                          chartRow(3, 1002, "C", 0, 1, 1, 1, 1)};
    auto *page = openList();
    ASSERT_EQ(page->state().total, 3);
    EXPECT_EQ(page->model()->index(0, 3).data().toString(), "--"); // no day

    // With nothing ticked, the page only shows a hint; the unchanged request count proves that no
    // delete with an empty id list goes out.
    const int before = requestCount();
    page->removeTicked();
    EXPECT_TRUE(toasted(S::operateSel()));
    EXPECT_EQ(requestCount(), before);

    // Ticks the first and third rows, so the ids sent are 1 and 3. The gap between them checks
    // that removing one row does not shift which row is removed next.
    page->state().items[0].selected = true;
    page->state().items[2].selected = true;
    page->removeTicked();
    ASSERT_TRUE(waitUntil([&] { return page->model()->rowCount() == 1; }));
    // The delete is still the last request, so the page took the rows out of its own model and did
    // not load the list again. That is also why the total stays at 3.
    EXPECT_EQ(bodyOf(lastRequest()), QJsonObject({{"ids", QJsonArray{1, 3}}}));
    EXPECT_EQ(page->state().items[0].name, "B");
    EXPECT_EQ(page->state().total, 3); // until the next load
    EXPECT_EQ(table("adv_chart").size(), 1);
}

} // namespace
