// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "generated/l10n.h"
#include "kit/pick/picker_dialog.h"
#include "kit/theme/theme.h"
#include "kit/toast/toast_pill.h"
#include "record_ids.h"
#include "view_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>

namespace {

using MvTest::spin;

// Drives a picker as a user would, with synthetic clicks and keys, and checks what it shows and
// what it answers. The tests take a spec of generated records from spec() or specThatCanFail(),
// adjust it, and hand it to open(), which starts the picking coroutine and waits for rows. Taps,
// searches and page changes then act on the live view, and finish() presses a closing button and
// waits until the coroutine has stored its answer in the fixture. That stored answer is shared
// state, so a test that opens a second picker empties it first, or the wait would end on the old
// one.
struct PickItem : SelectModel
{
    int id = 0;
    QString name;
};

// Twenty-five items on pages of ten: "Item 01" … "Item 25"; the search keeps names containing it.
PickerSpec<PickItem> spec()
{
    PickerSpec<PickItem> spec;
    spec.title = &S::selDevice;
    spec.fetch = [](int page, int pageSize, QString search) -> QCoro::Task<PageAnswer<PickItem>> {
        QList<PickItem> found;
        for (int i = 1; i <= 25; ++i) {
            // Padding to two digits keeps the searches sharp: 7 becomes "Item 07", so "Item 0"
            // finds 01 to 09 and "Item 1" finds exactly 10 to 19. Unpadded, "Item 1" would also
            // match the first record.
            const QString name = QStringLiteral("Item %1").arg(i, 2, 10, QLatin1Char('0'));
            if (name.contains(search))
                found.append(PickItem{{}, i, name});
        }
        // Pages count from 1, so page 3 of ten skips 20 and returns the five records 21 to 25; a
        // page past the end comes back empty, since mid() clips to the list. The total counts the
        // matches before the cut, not the rows of the page.
        co_return PageAnswer<PickItem>{true, {}, found.mid((page - 1) * pageSize, pageSize), int(found.size())};
    };
    spec.columns = {{&S::name, [](const PickItem &item) { return item.name; }}};
    spec.id = [](const PickItem &item) { return QVariant(item.id); };
    spec.pageSize = 10;
    return spec;
}

// The records of spec() under `ticks`, record 2 pre-selected, asked for by a query that fails
// while `fail` holds; under the first filter's value 1 a page lists its first three records.
PickerSpec<PickItem> specThatCanFail(PickerTicks ticks, std::shared_ptr<bool> fail)
{
    PickerSpec<PickItem> s = spec();
    s.ticks = ticks;
    s.preselected = {QVariant(2)};
    // The copy is taken before the member is cleared, so the query below can still produce the
    // records while the spec itself offers a query and no fetch.
    const auto inner = s.fetch;
    s.fetch = nullptr;
    // The flag is shared rather than copied, so a test can switch failure on and off while the
    // picker is open. A coroutine lambda's captures live in the closure and not in its frame, so
    // the closure must outlive a load in progress.
    s.query = [inner, fail](PickerQuery q) -> QCoro::Task<PageAnswer<PickItem>> {
        if (*fail)
            co_return PageAnswer<PickItem>{false, QStringLiteral("down"), {}, 0};
        // The query's search text is left out: the null string matches every name, so paging runs
        // over all 25 records.
        PageAnswer<PickItem> answer = co_await inner(q.page, q.pageSize, QString());
        // With no filter in the spec, value(0) gives a default that converts to 0, and the page
        // passes through whole. For 1 the rows shrink to three but the total stays 25.
        if (q.filters.value(0).toInt() == 1)
            answer.rows = answer.rows.mid(0, 3);
        co_return answer;
    };
    return s;
}

class PickerTest : public MvTest::ViewTest
{
protected:
    // Opens the picker and waits for its first page.
    void open(PickerSpec<PickItem> given)
    {
        // The lambda captures nothing and takes everything as parameters, because the closure is a
        // temporary that dies at the end of this statement while the coroutine runs on. Parameters
        // are kept in the coroutine's own frame; captures would dangle after the first suspension.
        running = [](QWidget *window, PickerSpec<PickItem> s, Outcome *outcome) -> QCoro::Task<> {
            *outcome = co_await pick(window, std::move(s));
        }(window.get(), std::move(given), &outcome);
        // QCoro tasks start at once, so pick() has already run up to its first suspension here and
        // the view can be looked up without waiting.
        view = window->findChild<PickerView *>();
        ASSERT_NE(view, nullptr);
        waitForRows();
    }

    void waitForRows()
    {
        // Waits at most 200 turns of 5 ms, about a second, and stops at the first row. A first
        // page that is empty therefore costs the whole wait and is not reported here.
        for (int i = 0; i < 200 && rowCount() == 0; ++i)
            spin(std::chrono::milliseconds(5));
        spin(std::chrono::milliseconds(1));
    }

    // Counts the rows of the page on show, not the matches in all; the pager's total gives those.
    // Without a model it reads 0, which lets waitForRows() poll early.
    int rowCount() const { return view->table()->model() ? view->table()->model()->rowCount() : 0; }
    QString name(int row) const
    {
        auto *model = view->table()->model();
        // Column 0 carries the tick and column 1 the first column of the spec, here the name.
        return model->index(row, 1).data().toString();
    }

    void tap(int row)
    {
        QTableView *table = view->table()->view();
        // The click goes to the viewport because visualRect() answers in viewport coordinates. It
        // lands in the name column, so the tests also show that a click beside the check box ticks
        // the row.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(table->model()->index(row, 1)).center());
    }

    void search(const QString &text)
    {
        // Replaces the old text instead of adding to it, and sends the search with Return. With an
        // empty string no keys are typed, and Return alone brings the full list back.
        view->searchField()->clear();
        QTest::keyClicks(view->searchField(), text);
        QTest::keyClick(view->searchField(), Qt::Key_Return);
        spin(std::chrono::milliseconds(5));
    }

    void nextPage()
    {
        QTest::mouseClick(view->pager()->nextButton(), Qt::LeftButton);
        spin(std::chrono::milliseconds(5));
    }

    bool ticked(int row) const
    {
        return view->table()->model()->index(row, 0).data(Qt::CheckStateRole).value<Qt::CheckState>() == Qt::Checked;
    }

    void finish(QPushButton *button)
    {
        // The wait ends when any answer is stored, a dismissal included, so both closing buttons
        // can be passed. The stored answer must be empty before the click for the wait to mean
        // anything.
        QTest::mouseClick(button, Qt::LeftButton);
        MvTest::waitUntil([&] { return outcome.has_value(); });
    }

    using Outcome = std::optional<std::optional<QList<PickItem>>>;
    // Two levels tell three states apart: an empty outer optional means the picker has not
    // answered yet, an empty inner one that it was dismissed, and a list inside that it was
    // submitted. Tests check both levels before reading the list.
    Outcome outcome;
    QCoro::Task<> running;
    // Not owned: the view belongs to the window's children and goes with its dialog. Each open()
    // looks it up anew.
    PickerView *view = nullptr;
};

TEST_F(PickerTest, SearchNarrowsAndNothingFoundOffersToClearIt)
{
    open(spec());
    EXPECT_EQ(rowCount(), 10);
    EXPECT_EQ(view->pager()->total(), 25);
    EXPECT_EQ(view->titleLabel()->text(), S::selDevice());

    search(QStringLiteral("Item 1"));
    EXPECT_EQ(rowCount(), 10); // 10 … 19
    EXPECT_EQ(name(0), QStringLiteral("Item 10"));
    EXPECT_EQ(view->pager()->total(), 10);

    search(QStringLiteral("nothing"));
    EXPECT_EQ(rowCount(), 0);
    EXPECT_TRUE(view->table()->isShowingEmptyState());
    ASSERT_FALSE(view->clearSearchButton()->isHidden());
    QTest::mouseClick(view->clearSearchButton(), Qt::LeftButton);
    spin(std::chrono::milliseconds(5));
    EXPECT_EQ(rowCount(), 10);
    EXPECT_TRUE(view->searchField()->text().isEmpty());
    EXPECT_TRUE(view->clearSearchButton()->isHidden());
}

TEST_F(PickerTest, TicksSurvivePagesAndSearchesAndSubmitKeepsTheirOrder)
{
    open(spec());
    tap(3); // PickItem 04
    nextPage();
    EXPECT_EQ(name(0), QStringLiteral("Item 11"));
    tap(1); // PickItem 12
    // This search lists 01 to 09, so row 3 is Item 04 again, now reached through a different list
    // than the one it was ticked in.
    search(QStringLiteral("Item 0"));
    EXPECT_TRUE(ticked(3)) << "Item 04 is still ticked after a page change and a search";
    tap(0); // PickItem 01
    EXPECT_EQ(view->countLabel()->text(), S::selectItem(3));
    search(QString());
    nextPage();
    EXPECT_TRUE(ticked(1)) << "Item 12";
    tap(1); // unticks PickItem 12
    EXPECT_EQ(view->countLabel()->text(), S::selectItem(2));

    finish(view->submitButton());
    ASSERT_TRUE(outcome && *outcome);
    // The ticks were made in the order 4, 12, 1 and 12 was taken away, which leaves 4 before 1. An
    // answer sorted by id or by page would fail here.
    EXPECT_EQ(MvTest::idsOf(**outcome), (QList<int>{4, 1}));
}

TEST_F(PickerTest, PreselectedIdsOpenTickedAndCount)
{
    PickerSpec<PickItem> s = spec();
    s.preselected = {QVariant(2), QVariant(15)};
    open(std::move(s));
    EXPECT_TRUE(ticked(1));
    EXPECT_EQ(view->countLabel()->text(), S::selectItem(2)) << "Item 15, not yet shown, counts too";
    nextPage();
    // Page 2 starts at Item 11, so row 4 is Item 15, ticked on its first showing.
    EXPECT_TRUE(ticked(4));
    tap(4); // unticks PickItem 15
    finish(view->submitButton());
    ASSERT_TRUE(outcome && *outcome);
    EXPECT_EQ(MvTest::idsOf(**outcome), (QList<int>{2}));
}

TEST_F(PickerTest, CancelAndEscapeAnswerNothing)
{
    for (bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "Escape" : "Cancel");
        outcome.reset();
        open(spec());
        tap(0);
        if (escape) {
            // Escape is sent to the dialog around the view, not to the view itself. There is no
            // button to press, so the wait for the answer is written out here instead of going
            // through finish().
            QTest::keyClick(PopupDialog::of(view), Qt::Key_Escape);
            MvTest::waitUntil([&] { return outcome.has_value(); });
        } else {
            finish(view->cancelButton());
        }
        ASSERT_TRUE(outcome);
        EXPECT_FALSE(*outcome);
        // The answer can arrive before the dialog is destroyed. The next pass finds its view by
        // type under the same window, so an old one still there could be taken for the new one.
        MvTest::waitUntil([&] { return window->findChild<PickerView *>() == nullptr; }); // the dialog goes
        EXPECT_EQ(window->findChild<PickerView *>(), nullptr);
    }
}

TEST_F(PickerTest, SingleChoiceReplacesThePreviousTick)
{
    PickerSpec<PickItem> s = spec();
    s.single = true;
    s.preselected = {QVariant(1)};
    open(std::move(s));
    EXPECT_TRUE(ticked(0));
    tap(2);
    EXPECT_FALSE(ticked(0));
    EXPECT_TRUE(ticked(2));
    nextPage();
    // The tick being replaced, Item 03, is on the other page, so the answer of 11 alone shows that
    // the single choice holds across pages and not just among visible rows.
    tap(0); // PickItem 11
    finish(view->submitButton());
    ASSERT_TRUE(outcome && *outcome);
    EXPECT_EQ(MvTest::idsOf(**outcome), (QList<int>{11}));
}

TEST_F(PickerTest, TheLimitRefusesAnExtraTickWithAMessage)
{
    PickerSpec<PickItem> s = spec();
    s.limit = 2;
    open(std::move(s));
    tap(0);
    tap(1);
    tap(2);
    EXPECT_FALSE(ticked(2));
    auto *toast = qobject_cast<ToastPill *>(current());
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->text(), S::pickLimit(2));
    // The heading's tick-all stops at the limit as well.
    tap(1);
    // The tap before this took Item 02 away, leaving one tick and room for one more under the
    // limit of 2. Ticking all from the heading then adds Item 02, the first free row, and stops,
    // which gives the answer 1, 2.
    auto *header = view->table()->view()->horizontalHeader();
    // Aims 10 px into the tick column, halfway down the heading.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionViewportPosition(0) + 10, header->height() / 2));
    EXPECT_EQ(view->countLabel()->text(), S::selectItem(2));
    finish(view->submitButton());
    ASSERT_TRUE(outcome && *outcome);
    EXPECT_EQ(MvTest::idsOf(**outcome), (QList<int>{1, 2}));
}

// The list shape's select-all box shows ticked exactly while every listed record is chosen: a
// tick taken away, or one short of all, draws it unticked; the last tick draws it ticked.
TEST_F(PickerTest, SelectAllShowsTickedOnlyWhenAllAre)
{
    PickerSpec<PickItem> s = spec();
    s.shape = PickerShape::List;
    s.selectAll = true;
    // Five rows make one page, so rows 0 and 4 are its two ends. The box covers the listed rows:
    // the answer holds 5 records although 25 match.
    s.pageSize = 5;
    open(std::move(s));
    QCheckBox *all = view->selectAllBox();
    ASSERT_NE(all, nullptr);
    QAbstractItemView *list = view->choiceView();
    const auto tapRow = [&](int row) {
        // The same click as tap(), but sent to the list's own view. ticked() goes on reading the
        // table's model, so the checks rely on that model carrying the ticks in this shape too.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(row, 1)).center());
    };
    EXPECT_FALSE(all->isChecked());
    QTest::mouseClick(all, Qt::LeftButton);
    EXPECT_TRUE(all->isChecked());
    EXPECT_TRUE(ticked(0) && ticked(4));
    tapRow(2);
    EXPECT_FALSE(ticked(2));
    EXPECT_FALSE(all->isChecked()) << "one record is not chosen";
    EXPECT_TRUE(ticked(0)) << "drawing the box unticked leaves the others chosen";
    tapRow(2);
    EXPECT_TRUE(all->isChecked()) << "every record chosen again";
    QTest::mouseClick(all, Qt::LeftButton);
    EXPECT_FALSE(ticked(0) || ticked(4));
    // Builds the full set by hand from nothing: after rows 0 to 3 four of five are chosen and the
    // box must stay unticked, and only row 4 completes it.
    for (int row = 0; row < 4; ++row)
        tapRow(row);
    EXPECT_FALSE(all->isChecked());
    tapRow(4);
    EXPECT_TRUE(all->isChecked()) << "the last tick by hand";
    finish(view->submitButton());
    ASSERT_TRUE(outcome && *outcome);
    EXPECT_EQ((*outcome)->size(), 5);
}

// A row of the list shape draws the circle its kind chooses: the id on indigo, a dot of the
// record's colour, a glyph on indigo or on the record's colour, or nothing.
TEST_F(PickerTest, ListRowsDrawTheCircleTheirKindChooses)
{
    const QColor white(Qt::white);
    const QColor green = QColor::fromRgba(Material::Green);
    const QColor red = QColor::fromRgba(Material::Red);
    const struct
    {
        const char *kind;
        // A plain function pointer, so the lambdas in the table cannot capture; that is why they
        // name the Material colours again instead of using the locals above.
        void (*look)(PickerRow<PickItem> &);
        QColor ring;   // 10 px from the circle's centre (none: no circle, and no indigo there)
        QColor centre; // not looked at when invalid
        bool glyph;    // white strokes of a glyph inside
    } cases[] = {
        {"id", [](PickerRow<PickItem> &r) { r.badge = [](const PickItem &i) { return QString::number(i.id); }; },
         Theme::Primary, {}, false},
        {"dot", [](PickerRow<PickItem> &r) { r.badgeColor = [](const PickItem &) { return QColor::fromRgba(Material::Green); }; },
         white, green, false},
        {"glyph", [](PickerRow<PickItem> &r) { r.badgeGlyph = [](const PickItem &) { return char32_t(0xF02B); }; },
         Theme::Primary, {}, true},
        {"glyph on a colour",
         [](PickerRow<PickItem> &r) {
             r.badgeGlyph = [](const PickItem &) { return char32_t(0xF02B); };
             r.badgeColor = [](const PickItem &) { return QColor::fromRgba(Material::Red); };
         },
         red, {}, true},
        {"none", [](PickerRow<PickItem> &) {}, {}, {}, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.kind);
        PickerSpec<PickItem> s = spec();
        s.shape = PickerShape::List;
        s.pageSize = 3;
        s.row.title = [](const PickItem &item) { return item.name; };
        c.look(s.row);
        outcome.reset();
        open(std::move(s));
        QAbstractItemView *list = view->choiceView();
        const QRect row = list->visualRect(list->model()->index(0, 1));
        const QImage shot = list->viewport()->grab().toImage();
        // The circle's centre is taken as 25 px from the row's left edge; every sample below is an
        // offset from this point. Widget positions are logical pixels and image positions device
        // pixels, so the two agree at a screen scale of 1.
        const QPoint centre(row.left() + 25, row.center().y());
        // Going through QColor drops the pixel's alpha, so the value compares exactly with the
        // rgb() of an opaque colour.
        const auto at = [&](int dx, int dy) { return QColor(shot.pixel(centre + QPoint(dx, dy))).rgb(); };
        if (c.ring.isValid()) {
            EXPECT_EQ(at(-10, 0), c.ring.rgb());
        } else {
            // With no circle expected, one sample could miss a misplaced one, so the whole square
            // of 29 by 29 pixels around the centre is searched for indigo.
            int indigo = 0;
            for (int dy = -14; dy <= 14; ++dy)
                for (int dx = -14; dx <= 14; ++dx)
                    indigo += at(dx, dy) == Theme::Primary.rgb();
            EXPECT_EQ(indigo, 0) << "no circle";
        }
        if (c.centre.isValid()) {
            EXPECT_EQ(at(0, 0), c.centre.rgb());
        }
        // Counts pure white in the middle 15 by 15 pixels, 225 in all. More than 20 means strokes
        // were drawn; fewer than 225 means they stand on a colour and the square is not simply
        // blank white.
        int strokes = 0;
        for (int dy = -7; dy <= 7; ++dy)
            for (int dx = -7; dx <= 7; ++dx)
                strokes += at(dx, dy) == white.rgb();
        if (c.glyph) {
            EXPECT_GT(strokes, 20) << "the glyph is drawn";
            EXPECT_LT(strokes, 15 * 15) << "inside a filled circle";
        }
        finish(view->cancelButton());
    }
}

// A picker whose Part says a page change replaces the list: a tick on page 1 is gone after a visit
// to page 2 (and after the refresh button), the count reads 0, the pre-selected records are ticked
// again; a failed load, or a filter's, leaves the ticks.
TEST_F(PickerTest, PerLoadTicksGoWithEveryPageLoad)
{
    auto fail = std::make_shared<bool>(false);
    PickerSpec<PickItem> s = specThatCanFail(PickerTicks::PerLoad, fail);
    s.filters = {PickerFilter{&S::cate, [] { return QList<PickerOption>{{S::all(), 0}, {QStringLiteral("few"), 1}}; },
                              {}, 0, false}};
    open(std::move(s));
    EXPECT_TRUE(ticked(1)) << "the pre-selected record";
    tap(3);
    EXPECT_EQ(view->countLabel()->text(), S::selectItem(2));

    // The filter cuts page 1 to Items 01 to 03, so the ticked Item 04 is no longer listed. The
    // count of 2 shows that its tick is kept even out of sight.
    view->filterBoxes().at(0)->setCurrentIndex(1);
    spin(std::chrono::milliseconds(5));
    EXPECT_EQ(view->countLabel()->text(), S::selectItem(2)) << "a filter's load keeps the ticks";
    view->filterBoxes().at(0)->setCurrentIndex(0);
    spin(std::chrono::milliseconds(5));

    // This load, unlike the filter's, drops the tick on Item 04. Item 02 is on page 1 and still
    // makes the count 1, because under this rule the pre-selected ids are restored whether or not
    // the new page lists them.
    nextPage();
    EXPECT_EQ(view->pager()->page(), 2);
    EXPECT_EQ(view->countLabel()->text(), S::selectItem(1)) << "only the pre-selected record, not yet shown";
    QTest::mouseClick(view->pager()->previousButton(), Qt::LeftButton);
    spin(std::chrono::milliseconds(5));
    EXPECT_FALSE(ticked(3)) << "the tick of page 1 went with the page change";
    EXPECT_TRUE(ticked(1));

    tap(5);
    *fail = true;
    QTest::mouseClick(view->pager()->refreshButton(), Qt::LeftButton);
    spin(std::chrono::milliseconds(5));
    EXPECT_TRUE(ticked(5)) << "a failed load leaves the list and its ticks";
    *fail = false;
    QTest::mouseClick(view->pager()->refreshButton(), Qt::LeftButton);
    spin(std::chrono::milliseconds(5));
    EXPECT_FALSE(ticked(5)) << "the refresh brings fresh records";
    finish(view->submitButton());
    ASSERT_TRUE(outcome && *outcome);
    EXPECT_EQ(MvTest::idsOf(**outcome), (QList<int>{2}));
}

// A picker that keeps its ticks and ticks its pre-selected records again at each load: an unticked
// pre-selected record comes back with the refresh, beside the ticks made so far, and with a
// return to its page; a failed load ticks nothing.
TEST_F(PickerTest, KeptTicksWithThePreselectedTickedAgainAtEachLoad)
{
    auto fail = std::make_shared<bool>(false);
    PickerSpec<PickItem> s = specThatCanFail(PickerTicks::KeptPreselectedAgain, fail);
    open(std::move(s));
    EXPECT_TRUE(ticked(1)) << "the pre-selected record";
    // Item 02 is the pre-selected record, so this tap takes its tick away; the next adds Item 04,
    // leaving a count of 1.
    tap(1);
    tap(3);
    EXPECT_FALSE(ticked(1));
    EXPECT_EQ(view->countLabel()->text(), S::selectItem(1));

    QTest::mouseClick(view->pager()->refreshButton(), Qt::LeftButton);
    spin(std::chrono::milliseconds(5));
    EXPECT_TRUE(ticked(1)) << "ticked again by the refresh";
    EXPECT_TRUE(ticked(3)) << "a tick made so far stays";
    EXPECT_EQ(view->countLabel()->text(), S::selectItem(2));

    tap(1);
    nextPage();
    tap(0);
    // The two are Items 04 and 11. Item 02, unticked just before, did not come back with page 2,
    // which does not list it; it returns with page 1 and makes the count 3.
    EXPECT_EQ(view->countLabel()->text(), S::selectItem(2)) << "the ticks of both pages";
    QTest::mouseClick(view->pager()->previousButton(), Qt::LeftButton);
    spin(std::chrono::milliseconds(5));
    EXPECT_TRUE(ticked(1)) << "ticked again by the page's load";
    EXPECT_EQ(view->countLabel()->text(), S::selectItem(3));

    tap(1);
    *fail = true;
    QTest::mouseClick(view->pager()->refreshButton(), Qt::LeftButton);
    spin(std::chrono::milliseconds(5));
    EXPECT_FALSE(ticked(1)) << "a failed load ticks nothing";
    finish(view->submitButton());
    ASSERT_TRUE(outcome && *outcome);
    EXPECT_EQ(MvTest::idsOf(**outcome), (QList<int>{4, 11}));
}

// A refresh button shows only in a picker whose kind has one: in the table's pager, beside the
// title of the list and chip shapes; pressed, it loads the list again.
TEST_F(PickerTest, TheRefreshButtonShowsWhereTheShapeDrawsItOnlyWhenTheKindHasOne)
{
    const struct
    {
        const char *name;
        PickerShape shape;
        bool refresh;
    } cases[] = {
        {"table", PickerShape::Table, true},   {"table without", PickerShape::Table, false},
        {"list", PickerShape::List, true},     {"list without", PickerShape::List, false},
        {"chips", PickerShape::ChipGrid, true}, {"chips without", PickerShape::ChipGrid, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        auto loads = std::make_shared<int>(0);
        PickerSpec<PickItem> s = spec();
        s.shape = c.shape;
        s.refresh = c.refresh;
        s.row.title = [](const PickItem &item) { return item.name; };
        // The init-capture copies the old fetch before the assignment replaces it, so the wrapper
        // calls the original and not itself. The counter is shared so that the test can read it
        // while the picker holds the lambda.
        s.fetch = [loads, inner = s.fetch](int page, int pageSize, QString search) -> QCoro::Task<PageAnswer<PickItem>> {
            ++*loads;
            co_return co_await inner(page, pageSize, search);
        };
        outcome.reset();
        open(std::move(s));
        QAbstractButton *inTitle = view->titleRefreshButton();
        QAbstractButton *inPager = view->pager()->refreshButton();
        // isVisibleTo() asks whether the button would show if the view did, counting hidden
        // parents in between, so a button inside a hidden pager reads as not visible.
        EXPECT_EQ(inTitle->isVisibleTo(view), c.refresh && c.shape != PickerShape::Table);
        EXPECT_EQ(inPager->isVisibleTo(view), c.refresh && c.shape == PickerShape::Table);
        if (c.refresh) {
            // Read after the opening load, so that one is left out; the exact step of one
            // afterwards also rules out a press that loads twice.
            const int before = *loads;
            QTest::mouseClick(c.shape == PickerShape::Table ? inPager : inTitle, Qt::LeftButton);
            MvTest::waitUntil([&] { return *loads != before; });
            EXPECT_EQ(*loads, before + 1) << "the list loads again";
        }
        finish(view->cancelButton());
    }
}

// The row under the list puts its shortcuts where the kind says: a lone button in the middle or
// at the left end; of two, the first at the left end and the second at the right end.
TEST_F(PickerTest, ShortcutsStandWhereTheirKindPutsThem)
{
    enum class Place { Left, Middle };
    const struct
    {
        const char *name;
        PickerShortcutsAt at;
        int count;
        // Where the first button is expected. It follows the rule only when the button is alone;
        // with two, both rules put the first at the left.
        Place first;
    } cases[] = {
        {"a lone one in the middle", PickerShortcutsAt::Centre, 1, Place::Middle},
        {"a lone one at the left", PickerShortcutsAt::Ends, 1, Place::Left},
        {"two from the middle rule", PickerShortcutsAt::Centre, 2, Place::Left},
        {"two at the ends", PickerShortcutsAt::Ends, 2, Place::Left},
    };
    const auto none = [](QWidget *) -> QCoro::Task<bool> { co_return false; };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        PickerSpec<PickItem> s = spec();
        s.shape = PickerShape::List;
        s.width = 400;
        s.row.title = [](const PickItem &item) { return item.name; };
        s.shortcutsAt = c.at;
        s.shortcuts = {PickerShortcut{&S::addLabel, 0xF067, none}};
        if (c.count == 2)
            s.shortcuts << PickerShortcut{&S::importCommon, 0xF067, none};
        outcome.reset();
        open(std::move(s));
        // Positions are compared next, so the layout gets time to settle first.
        spin(std::chrono::milliseconds(20));
        QWidget *list = view->choiceView();
        const QRect row(list->mapTo(view, QPoint(0, 0)), list->size());
        // Maps a widget's rectangle into the view's coordinates, so that buttons and list can be
        // compared whatever their parents are. The checks allow 2 px of difference.
        const auto placed = [this](QWidget *w) { return QRect(w->mapTo(view, QPoint(0, 0)), w->size()); };
        const QRect first = placed(view->shortcutButtons().at(0));
        if (c.first == Place::Left) {
            EXPECT_LE(std::abs(first.left() - row.left()), 2) << "at the left end";
            EXPECT_LT(first.right(), row.center().x()) << "no wider than its text";
        } else {
            EXPECT_LE(std::abs(first.center().x() - row.center().x()), 2) << "in the middle";
        }
        if (c.count == 2)
            EXPECT_LE(std::abs(placed(view->shortcutButtons().at(1)).right() - row.right()), 2) << "at the right end";
        finish(view->cancelButton());
    }
}

// A filter's choice loads the page the picker is on; a shorter filtered list shows that page
// empty with the new total. Ticks made before it stay chosen.
TEST_F(PickerTest, AFilterLoadsTheCurrentPage)
{
    auto asked = std::make_shared<QList<int>>();
    PickerSpec<PickItem> s = spec();
    const auto inner = s.fetch;
    s.fetch = nullptr;
    s.query = [inner, asked](PickerQuery q) -> QCoro::Task<PageAnswer<PickItem>> {
        asked->append(q.page);
        // The filter 1 keeps the first twelve items.
        const QString search = q.filters.value(0).toInt() == 1 ? QStringLiteral("Item") : QString();
        PageAnswer<PickItem> answer = co_await inner(q.page, q.pageSize, search);
        if (q.filters.value(0).toInt() == 1) {
            answer.total = 12;
            answer.rows = q.page == 1 ? answer.rows : q.page == 2 ? answer.rows.mid(0, 2) : QList<PickItem>{};
        }
        co_return answer;
    };
    s.filters = {PickerFilter{&S::cate, [] { return QList<PickerOption>{{S::all(), 0}, {QStringLiteral("twelve"), 1}}; },
                              {}, 0, false}};
    open(std::move(s));
    tap(0); // Item 01
    nextPage();
    nextPage();
    EXPECT_EQ(view->pager()->page(), 3);
    view->filterBoxes().at(0)->setCurrentIndex(1);
    spin(std::chrono::milliseconds(5));
    // A search goes back to the first page, but a filter's choice asks for page 3 again, although
    // twelve records fill only two pages.
    EXPECT_EQ(asked->last(), 3) << "the current page is kept";
    EXPECT_EQ(view->pager()->page(), 3);
    EXPECT_EQ(rowCount(), 0);
    EXPECT_EQ(view->pager()->total(), 12);
    EXPECT_EQ(view->countLabel()->text(), S::selectItem(1));
    finish(view->submitButton());
    ASSERT_TRUE(outcome && *outcome);
    EXPECT_EQ(MvTest::idsOf(**outcome), (QList<int>{1}));
}

// An open picker follows a language switch: its title, headings, filter heading and choices and
// shortcut read as in a picker opened in the new language; the page, ticks and filter stay.
TEST_F(PickerTest, AnOpenPickerFollowsTheLanguage)
{
    const auto made = [] {
        PickerSpec<PickItem> s = spec();
        // The choices come from a function, not a finished list, so their names can be read again
        // after a language switch; the headings and titles are function pointers for the same
        // reason.
        s.filters = {PickerFilter{&S::cate, [] { return QList<PickerOption>{{S::all(), 0}, {S::local(), 1}}; }, {}, 0,
                                  false}};
        s.shortcuts = {PickerShortcut{&S::addLabel, 0xF067, [](QWidget *) -> QCoro::Task<bool> { co_return false; }}};
        return s;
    };
    // Gathers the visible texts in a fixed order, so two pickers compare with one equality. It
    // takes every choice of the filter, not the current one, and no row contents, so a different
    // page or filter setting does not disturb the comparison.
    const auto texts = [this] {
        QStringList out{view->titleLabel()->text()};
        auto *model = view->table()->model();
        for (int c = 0; c < model->columnCount(); ++c)
            out << model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        for (QLabel *label : view->findChildren<QLabel *>(QStringLiteral("PickerFilterLabel")))
            out << label->text();
        QComboBox *box = view->filterBoxes().at(0);
        for (int i = 0; i < box->count(); ++i)
            out << box->itemText(i);
        for (QPushButton *button : view->shortcutButtons())
            out << button->text();
        out << view->countLabel()->text();
        return out;
    };
    // The first picker is opened directly in the target language and serves as the reference. One
    // record is ticked in both pickers, since the count text is part of the comparison.
    S::load(S::localeForLang(QStringLiteral("zh")));
    open(made());
    tap(1);
    const QStringList fresh = texts();
    finish(view->cancelButton());
    S::load(S::localeForLang(QStringLiteral("en")));

    outcome.reset();
    open(made());
    tap(1);
    nextPage();
    view->filterBoxes().at(0)->setCurrentIndex(1);
    spin(std::chrono::milliseconds(5));
    S::load(S::localeForLang(QStringLiteral("zh")));
    spin(std::chrono::milliseconds(5));
    QStringList shown = texts();
    EXPECT_EQ(shown, fresh);
    EXPECT_EQ(view->pager()->page(), 2);
    EXPECT_EQ(view->filterBoxes().at(0)->currentIndex(), 1);
    // Switching a second time shows that the picker keeps following after the first change.
    S::load(S::localeForLang(QStringLiteral("en")));
    spin(std::chrono::milliseconds(5));
    EXPECT_EQ(view->titleLabel()->text(), S::selDevice());
    finish(view->cancelButton());
}

} // namespace
