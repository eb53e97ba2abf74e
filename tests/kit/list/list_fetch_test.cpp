// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "kit/list/list_fetch.h"
#include "kit/toast/overlay_barrier.h"
#include "view_fixture.h"

#include <QCoro/QCoroTimer>

#include <memory>

using namespace std::chrono_literals;
using MvTest::waitTask;

namespace {

// Checks how ListFetch::of turns a screen's back-end call into the fetch that a PageInterface
// runs. Each test wraps a small coroutine that answers made-up rows, runs it directly or through
// loadData, and reads ok, rows, total and message from the result. The wrapped calls answer in
// three shapes: an ApiPage, an ApiValue with a whole list, or a finished PageAnswer. The later
// tests cover lifetimes: a screen deleted before the call, and a fetch destroyed while its call
// still waits.
struct FetchRow : SelectModel
{
    qint64 id = 0;
};

QList<FetchRow> fetchRows(std::initializer_list<qint64> ids)
{
    QList<FetchRow> out;
    for (qint64 id : ids)
        out.append(FetchRow{{}, id});
    return out;
}

bool overlayShown()
{
    // The cast gives null both for an empty slot and for another kind of toast, so only an overlay
    // counts.
    return qobject_cast<OverlayBarrier *>(ToastSlot::instance().current()) != nullptr;
}

using ListFetchTest = MvTest::ViewTest;

TEST_F(ListFetchTest, APageOrTheWholeListReachesTheListAsAsked)
{
    std::vector<ListFetch::Page> asked;
    const auto paged = ListFetch::of([&](ListFetch::Page p) -> QCoro::Task<ApiPage<FetchRow>> {
        asked.push_back(p);
        co_await QCoro::sleepFor(1ms);
        co_return ApiPage<FetchRow>{true, {}, 120, fetchRows({51, 52})};
    });
    PageInterface<FetchRow> state(paged);
    state.page = 2;
    waitTask(state.loadData(CacheAge::Refresh));
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].page, 2);
    EXPECT_EQ(asked[0].pageSize, 50);
    EXPECT_EQ(asked[0].cacheAge, CacheAge::Refresh);
    ASSERT_EQ(state.items.size(), 2);
    EXPECT_EQ(state.items[1].id, 52);
    EXPECT_EQ(state.total, 120) << "the back-end's count of every row, not the page's";
    // 120 rows at 50 a page make three pages; the two rows that came back play no part in it.
    EXPECT_EQ(state.pageCount, 3);

    // A call that answers the whole list: the pager counts its rows.
    const auto whole = ListFetch::of([](ListFetch::Page) -> QCoro::Task<ApiValue<QList<FetchRow>>> {
        co_return ApiValue<QList<FetchRow>>{true, {}, fetchRows({1, 2, 3})};
    });
    const PageAnswer<FetchRow> all = waitTask(whole(1, 50, 0));
    EXPECT_TRUE(all.ok);
    EXPECT_EQ(all.rows.size(), 3);
    EXPECT_EQ(all.total, 3);

    // A page the screen's state has made already reaches the list as it is, its total kept.
    const auto made = ListFetch::of([](ListFetch::Page) -> QCoro::Task<PageAnswer<FetchRow>> {
        // The total of 9 differs from the two rows on purpose: a total counted from the rows would
        // be 2.
        co_return PageAnswer<FetchRow>{true, QString(), fetchRows({4, 5}), 9};
    });
    const PageAnswer<FetchRow> kept = waitTask(made(1, 50, 0));
    EXPECT_TRUE(kept.ok);
    EXPECT_EQ(kept.rows.size(), 2);
    EXPECT_EQ(kept.total, 9);

    // A refusal keeps its message for the list's failure toast.
    const auto refused = ListFetch::of([](ListFetch::Page) -> QCoro::Task<ApiPage<FetchRow>> {
        co_return ApiPage<FetchRow>{false, QStringLiteral("No permission"), 0, {}};
    });
    const PageAnswer<FetchRow> no = waitTask(refused(1, 50, 0));
    EXPECT_FALSE(no.ok);
    EXPECT_EQ(no.message, QStringLiteral("No permission"));
}

TEST_F(ListFetchTest, TheCallRunsUnderTheOverlayOverAnOpenScreenOnly)
{
    struct Case
    {
        const char *what;
        bool withScreen;
        bool closeScreen;
        bool called, overlay;
    };
    const Case cases[] = {
        {"no screen: no overlay", false, false, true, false},
        {"an open screen: under the overlay", true, false, true, true},
        {"a closed screen: not asked again", true, true, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        auto *screen = new QWidget(window.get());
        bool called = false;
        bool overlayDuringCall = false;
        const auto fetch = ListFetch::of(
            [&](ListFetch::Page) -> QCoro::Task<ApiPage<FetchRow>> {
                called = true;
                // Read before the first wait, while the call is still out; once the answer is in,
                // the overlay is expected to be gone.
                overlayDuringCall = overlayShown();
                co_await QCoro::sleepFor(1ms);
                co_return ApiPage<FetchRow>{true, {}, 1, fetchRows({7})};
            },
            c.withScreen ? screen : nullptr);
        // The screen goes after the fetch was built with it but before the fetch is called, so the
        // fetch itself has to notice.
        if (c.closeScreen)
            delete screen;
        const PageAnswer<FetchRow> got = waitTask(fetch(1, 50, 0));
        EXPECT_EQ(called, c.called);
        EXPECT_EQ(overlayDuringCall, c.overlay);
        // A call that was not made must still give an answer, one that is not ok, so the waiting
        // list gets its turn to end.
        EXPECT_EQ(got.ok, c.called);
        EXPECT_FALSE(overlayShown()) << "the overlay goes with the answer";
        if (!c.closeScreen)
            delete screen;
    }
}

TEST_F(ListFetchTest, TheAnswerMayComeAfterTheFetchIsGone)
{
    // The list drops its fetch when its screen closes; the call's own captures live on.
    auto fetch = std::make_unique<PageInterface<FetchRow>::Fetch>(
        ListFetch::of([tag = std::make_shared<qint64>(9)](ListFetch::Page) -> QCoro::Task<ApiPage<FetchRow>> {
            // The id is read through the capture only after this wait, when the fetch is already
            // destroyed.
            co_await QCoro::sleepFor(5ms);
            co_return ApiPage<FetchRow>{true, {}, 1, fetchRows({*tag})};
        }));
    // A QCoro task starts at once, so the call is already in its sleep when the fetch goes on the
    // next line.
    QCoro::Task<PageAnswer<FetchRow>> pending = (*fetch)(1, 50, 0);
    fetch.reset();
    const PageAnswer<FetchRow> got = waitTask(std::move(pending));
    ASSERT_EQ(got.rows.size(), 1);
    EXPECT_EQ(got.rows[0].id, 9);
}

} // namespace
