// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "kit/list/page_interface.h"
#include "kit/toast/overlay_barrier.h"
#include "kit/toast/toast_pill.h"
#include "view_fixture.h"

#include <QCoro/QCoroSignal>
#include <QCoro/QCoroTimer>

#include <memory>

using namespace std::chrono_literals;
using MvTest::spin;
using MvTest::waitTask;

namespace {

// Tests PageInterface, the paging state behind a list: its page, rows, ticks, cache ages and
// overlapping loads. The fixture gives it a screen, a redraw counter and a fetch that notes each
// call and then answers numbered rows, late or with a failure when a test asks for it. Tests
// change the state through its own methods, wait for the task or the event loop, and compare the
// noted calls with the rows now held. Some tests put in their own fetch, held by a timer, to fix
// the order in which a change and an answer happen.
struct Row : SelectModel
{
    int id = 0;
    // The defaulted comparison takes in the SelectModel base as well as the id, so the base's own
    // comparison settles whether a tick makes two rows differ.
    bool operator==(const Row &) const = default;
};

struct Call
{
    int page, pageSize, cacheAge;
    bool operator==(const Call &) const = default;
    // GoogleTest prints a failed comparison with this, as (page,size,age) instead of raw bytes.
    friend std::ostream &operator<<(std::ostream &os, const Call &c)
    {
        return os << "(" << c.page << "," << c.pageSize << "," << c.cacheAge << ")";
    }
};

// A back-end of `total` rows numbered from 0; each call can be made slow or failing.
class PageTest : public MvTest::ViewTest
{
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        state.setScreen(window.get());
        state.setRedraw([this] { ++redraws; });
        state.setFetch([this](int page, int size, int age) -> QCoro::Task<PageAnswer<Row>> {
            calls.push_back({page, size, age});
            // Pages count from 1, so the default slowPage of 0 slows none of them.
            co_await QCoro::sleepFor(page == slowPage ? 40ms : 1ms);
            // Read after the wait: a failure set while a call is out still applies to that call.
            if (failWith)
                co_return PageAnswer<Row>{false, *failWith, {}, 0};
            PageAnswer<Row> answer{true, {}, {}, total};
            for (int id = (page - 1) * size; id < qMin(total, page * size); ++id)
                answer.rows.append(Row{{}, id});
            co_return answer;
        });
    }

    QString toastText() const
    {
        auto *pill = qobject_cast<ToastPill *>(ToastSlot::instance().current());
        return pill ? pill->text() : QString();
    }

    PageInterface<Row> state;
    std::vector<Call> calls;
    int total = 120;
    int slowPage = 0;
    std::optional<QString> failWith;
    int redraws = 0;
};

TEST_F(PageTest, PagesFromOneWithFiftyRowsAndTheCacheAges)
{
    EXPECT_EQ(state.page, 1);
    EXPECT_EQ(state.pageSize, 50);
    QElapsedTimer opened;
    opened.start();
    state.openLater();
    spin(200ms);
    // On a busy machine the 200 ms spin can run past 300 ms, and the load may then rightly have
    // started; the check counts only while the clock is below that.
    if (opened.elapsed() < 300) {
        EXPECT_TRUE(calls.empty()) << "the first load waits 300 ms";
    }
    // Waits for the rows too, since the call is noted before its answer comes.
    ASSERT_TRUE(MvTest::waitUntil([&] { return !calls.empty() && !state.items.isEmpty(); }));
    EXPECT_GE(opened.elapsed(), 300);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls.back(), (Call{1, 50, 50}));
    EXPECT_EQ(state.items.size(), 50);
    EXPECT_EQ(state.total, 120);
    EXPECT_EQ(state.pageCount, 3);

    waitTask(state.changePage(3));
    // A page change asks with cache age 15, against 50 for the opening load and 5 for the refresh
    // below, which stays on page 3.
    EXPECT_EQ(calls.back(), (Call{3, 50, 15}));
    EXPECT_EQ(state.items.size(), 20);
    EXPECT_EQ(state.items.first().id, 100);
    waitTask(state.refresh());
    EXPECT_EQ(calls.back(), (Call{3, 50, 5}));

    // A screen with its own page size.
    state.pageSize = 300;
    // One row more than a page of 300 holds, so the page count has to round up to 2.
    total = 301;
    waitTask(state.changePage(1));
    EXPECT_EQ(calls.back(), (Call{1, 300, 15}));
    EXPECT_EQ(state.pageCount, 2);
    // Four loads have landed by now, each good for at least one redraw.
    EXPECT_GE(redraws, 4);
}

TEST_F(PageTest, TicksBelongToTheLoadedPage)
{
    waitTask(state.loadData(CacheAge::Opening));
    state.items[0].selected = true;
    state.items[3].selected = true;
    // The ticked rows come in page order, so the second one is row 3. With no tick the result is
    // empty and a toast asks for a choice.
    const auto ticked = state.getMutItem();
    ASSERT_TRUE(ticked);
    EXPECT_EQ(ticked->size(), 2);
    EXPECT_EQ(ticked->at(1).id, 3);

    waitTask(state.changePage(2));
    EXPECT_FALSE(state.getMutItem()) << "the next page arrives unticked";
    EXPECT_EQ(toastText(), QStringLiteral("Please select an action item!"));
    waitTask(state.changePage(1));
    EXPECT_FALSE(state.getMutItem()) << "coming back does not bring the ticks back";
    state.items[5].selected = true;
    waitTask(state.refresh());
    EXPECT_FALSE(state.getMutItem()) << "a reload drops them too";
}

TEST_F(PageTest, OneItem)
{
    waitTask(state.loadData());
    EXPECT_FALSE(state.getOneItem());
    EXPECT_EQ(toastText(), QStringLiteral("please select one"));
    state.items[1].selected = true;
    state.items[2].selected = true;
    EXPECT_FALSE(state.getOneItem());
    EXPECT_EQ(toastText(), QStringLiteral("Batch operations are not supported, please select one!"));
    // Back to a single tick, on row 2: none and two were both refused above, each with its own
    // message.
    state.items[1].selected = false;
    const auto one = state.getOneItem();
    ASSERT_TRUE(one);
    EXPECT_EQ(one->id, 2);
}

TEST_F(PageTest, ChangeSelectTogglesThePickersChoice)
{
    const Row a{{}, 7}, b{{}, 8};
    state.changeSelect(a);
    state.changeSelect(b);
    Row ticked = a;
    ticked.selected = true;
    state.changeSelect(ticked); // the same record, whatever its tick
    EXPECT_EQ(state.chosen, QList<Row>{b});
    state.changeSelect(b);
    EXPECT_TRUE(state.chosen.isEmpty());
}

TEST_F(PageTest, DeleteUnderTheOverlayThenReloadFresh)
{
    waitTask(state.loadData());
    int deletes = 0;
    bool coveredWhileDeleting = false;
    // The rows are taken by value, so the coroutine keeps its own copy across the wait.
    auto remove = [&](QList<Row> rows) -> QCoro::Task<ChangeAnswer> {
        ++deletes;
        // Looked at before the wait, because the overlay is gone once the delete has ended.
        coveredWhileDeleting = qobject_cast<OverlayBarrier *>(ToastSlot::instance().current()) != nullptr;
        // EXPECT and not ASSERT: a failing ASSERT uses a plain return, which a coroutine does not
        // allow.
        EXPECT_EQ(rows.size(), 1);
        co_await QCoro::sleepFor(1ms);
        co_return ChangeAnswer{true, {}};
    };

    waitTask(state.deleteSelected(remove));
    EXPECT_EQ(deletes, 0) << "nothing ticked: no call";
    EXPECT_EQ(toastText(), QStringLiteral("Please select an action item!"));

    state.items[4].selected = true;
    const size_t before = calls.size();
    waitTask(state.deleteSelected(remove));
    EXPECT_EQ(deletes, 1);
    EXPECT_TRUE(coveredWhileDeleting);
    EXPECT_EQ(ToastSlot::instance().current(), nullptr) << "the overlay is gone afterwards";
    // Exactly one load follows the delete, and it asks with the age for the user's own change.
    ASSERT_EQ(calls.size(), before + 1);
    EXPECT_EQ(calls.back().cacheAge, CacheAge::OwnChange);

    // A failed delete says so, and the list still reloads.
    state.items[0].selected = true;
    waitTask(state.deleteSelected([](QList<Row>) -> QCoro::Task<ChangeAnswer> {
        co_return ChangeAnswer{false, QStringLiteral("Not allowed")};
    }));
    EXPECT_EQ(toastText(), QStringLiteral("Not allowed"));
    EXPECT_EQ(calls.back().cacheAge, 0);
}

TEST_F(PageTest, AFailedLoadKeepsTheRowsAndSaysWhy)
{
    waitTask(state.loadData());
    // Set only after the first load, so there are 50 rows on the page for the failure to leave
    // alone.
    failWith = QStringLiteral("Network error");
    waitTask(state.changePage(2));
    EXPECT_EQ(toastText(), QStringLiteral("Network error"));
    EXPECT_EQ(state.items.size(), 50);
    EXPECT_EQ(state.items.first().id, 0);
}

TEST_F(PageTest, OnlyTheLatestOfOverlappingLoadsCounts)
{
    slowPage = 1;
    // The task starts at once and is left waiting for 40 ms, while page 2 needs only 1 ms. The
    // answers therefore land in the order 2, 1, the reverse of how they were asked.
    auto first = state.loadData(); // page 1, slow
    waitTask(state.changePage(2));
    waitTask(std::move(first));
    EXPECT_EQ(state.page, 2);
    EXPECT_EQ(state.items.first().id, 50) << "the late answer for page 1 is dropped";
}

// The opening's delayed load gives way to a load asked meanwhile, which stays shown; left alone it
// loads with the opening's cache age, or the one the screen gives.
TEST_F(PageTest, TheDelayedOpeningLoadGivesWayToALoadAskedMeanwhile)
{
    state.openLater(1ms);
    waitTask(state.refresh());
    spin(50ms); // past the opening's delay: the timer due first runs first
    // One call and not two: the refresh took the place of the delayed load.
    ASSERT_EQ(calls.size(), 1U);
    EXPECT_EQ(calls[0].cacheAge, CacheAge::Refresh);

    state.openLater(1ms);
    ASSERT_TRUE(MvTest::waitUntil([&] { return calls.size() == 2; }));
    EXPECT_EQ(calls[1].cacheAge, CacheAge::Opening);

    state.openLater(1ms, CacheAge::Refresh); // a screen's own age
    ASSERT_TRUE(MvTest::waitUntil([&] { return calls.size() == 3; }));
    EXPECT_EQ(calls[2].cacheAge, CacheAge::Refresh);
}

// Rows taken off the page while a load is out: that load's answer, read before, would bring them
// back; it is asked again, fresh, and a load asked after the change is not.
TEST_F(PageTest, ALoadOutWhileRowsAreTakenOffIsAskedAgain)
{
    waitTask(state.loadData());
    QList<int> gone; // deleted at the back-end
    QTimer gate;
    gate.setSingleShot(true);
    // Only the first call is held at the gate; the repeated one must run through, or the test
    // would wait for a second timeout that never comes.
    bool hold = true;
    std::vector<int> ages;
    state.setFetch([&](int, int size, int age) -> QCoro::Task<PageAnswer<Row>> {
        ages.push_back(age);
        // Total and rows are both fixed before the wait. The held answer thus still says 120 and
        // still has row 3, though the row is deleted before it lands.
        PageAnswer<Row> answer{true, {}, {}, 120 - int(gone.size())};
        // Skips deleted rows and fills the page up: with 3 gone it gives 0 to 50 without 3, still
        // 50 rows.
        for (int id = 0; id < 120 && answer.rows.size() < size; ++id)
            if (!gone.contains(id))
                answer.rows.append(Row{{}, id});
        if (hold) {
            hold = false;
            co_await qCoro(&gate, &QTimer::timeout); // read now, told later
        }
        co_return answer;
    });
    // Runs as far as the gate straight away, so the row below is deleted after the back-end was
    // read.
    QCoro::Task<> reading = state.loadData(CacheAge::Refresh);
    gone << 3;
    state.removeShown([](const Row &row) { return row.id == 3; });
    EXPECT_EQ(state.items.size(), 49) << "off the page at once";
    // A timeout of 0 fires once the event loop runs, which is inside the wait below.
    gate.start(0);
    waitTask(std::move(reading));
    EXPECT_TRUE(std::none_of(state.items.cbegin(), state.items.cend(), [](const Row &row) { return row.id == 3; }));
    EXPECT_EQ(state.items.size(), 50);
    EXPECT_EQ(state.total, 119);
    // The held call came first, then its repeat with the age for an own change, so that no cached
    // page brings the row back.
    EXPECT_EQ(ages, (std::vector<int>{CacheAge::Refresh, CacheAge::OwnChange}));

    waitTask(state.loadData(CacheAge::Refresh));
    EXPECT_EQ(ages.size(), 3U) << "a load asked after the change counts as it lands";
}

// The list goes while a load waits (its screen closed): the call's captures live until it ends.
TEST_F(PageTest, AWaitingLoadKeepsItsCallWhenTheListGoes)
{
    auto token = std::make_shared<int>(0);
    QTimer gate;
    gate.setSingleShot(true);
    long seen = 0;
    auto list = std::make_unique<PageInterface<Row>>();
    // A coroutine lambda reaches its captures through the lambda object, not through a copy in its
    // frame. Something must keep that object alive while the call waits, even when the list that
    // held it is gone.
    list->setFetch([token, &gate, &seen](int, int, int) -> QCoro::Task<PageAnswer<Row>> {
        co_await qCoro(&gate, &QTimer::timeout);
        seen = token.use_count(); // a capture, read after the wait
        co_return PageAnswer<Row>{true, {}, {}, 0};
    });
    QCoro::Task<> loading = list->loadData();
    list.reset();
    // One count is the test's own token, the other the capture in the waiting call.
    EXPECT_EQ(token.use_count(), 2) << "the waiting call keeps its captures";
    gate.start(0);
    waitTask(std::move(loading));
    EXPECT_EQ(seen, 2);
    EXPECT_EQ(token.use_count(), 1) << "and lets them go once it ended";
}

TEST_F(PageTest, NothingIsRedrawnAfterTheScreenClosed)
{
    auto screen = std::make_unique<QWidget>();
    state.setScreen(screen.get());
    auto load = state.loadData();
    // The load is already in its 1 ms sleep, so its answer lands with the screen gone.
    screen.reset();
    waitTask(std::move(load));
    EXPECT_EQ(redraws, 0);
}

} // namespace
