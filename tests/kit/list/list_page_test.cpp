// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "generated/l10n.h"
#include "kit/list/list_page.h"
#include "kit/toast/toast_pill.h"
#include "view_fixture.h"

#include <QCoro/QCoroTimer>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>

using namespace std::chrono_literals;
using MvTest::spin;

namespace {

// Drives a whole ListPage by its buttons and cells, with a fake back-end behind it. The fetch cuts
// numbered rows out of `total` and notes each cache age; the remove call notes the deleted ids and
// lowers `total`, so the reload that follows shows fewer rows. Answers arrive through the event
// loop, so after a click the tests wait for the model's row count or for the question to appear.
// Each test calls load() before it reads the page.
struct ListRow : SelectModel
{
    int id = 0;
};

// The limit only guards against a hang: a busy machine is slow.
template<typename F>
bool waitUntil(F done)
{
    return QTest::qWaitFor(done, 30000);
}

// A list page over a fake back-end of `total` numbered rows, as a screen would build it.
class ListPageTest : public MvTest::ViewTest
{
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        S::load({QStringLiteral("en"), {}, std::nullopt});
        page = new ListPage<ListRow>(
            {.title = &S::deviceManager,
             .fetch = [this](int number, int size, int age) -> QCoro::Task<PageAnswer<ListRow>> {
                 ages << age;
                 co_await QCoro::sleepFor(1ms);
                 PageAnswer<ListRow> answer{true, {}, {}, total};
                 // Ids start at 0: page 3 of 50 over 120 rows gives 100 to 119, and a page past
                 // the end gives no rows.
                 for (int id = (number - 1) * size; id < qMin(total, number * size); ++id)
                     answer.rows.append(ListRow{{}, id});
                 co_return answer;
             },
             .columns = {{.label = &S::name, .value = [](const ListRow &row) { return row.id; }}},
             .actions = {{&S::log, 0xF07C, [this] { ++logs; }}},
             .remove = [this](QList<ListRow> rows) -> QCoro::Task<ChangeAnswer> {
                 co_await QCoro::sleepFor(1ms);
                 for (const ListRow &row : rows)
                     removed << row.id;
                 // Only the count drops; the ids still run from 0. After rows 1 and 3 of five are
                 // deleted, the next load gives 0, 1 and 2, so a test should look at the row count
                 // and at `removed`, not at which ids are left.
                 total -= int(rows.size());
                 co_return ChangeAnswer{true, {}};
             },
             .removeText = &S::deviceDeal},
            window.get());
        page->setGeometry(window->rect());
        page->show();
    }

    void TearDown() override
    {
        S::load({QStringLiteral("en"), {}, std::nullopt});
        ViewTest::TearDown();
    }

    void load()
    {
        MvTest::waitTask(page->state().loadData(CacheAge::Opening));
        spin(1ms);
    }

    void clickRow(int row)
    {
        QTableView *view = page->table()->view();
        // Column 1 is the first data column, next to the tick boxes in column 0. visualRect is in
        // the viewport's coordinates, so the click goes to the viewport and not to the view.
        const QRect cell = view->visualRect(page->model()->index(row, 1));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
    }

    ConfirmDialog *confirmation() const { return ConfirmDialog::current(window.get()); }

    QString toastText() const
    {
        auto *pill = qobject_cast<ToastPill *>(ToastSlot::instance().current());
        // An empty slot and an overlay both give no text here.
        return pill ? pill->text() : QString();
    }

    ListPage<ListRow> *page = nullptr;
    int total = 0;
    int logs = 0;
    QList<int> ages;
    QList<int> removed;
};

TEST_F(ListPageTest, EmptyStateThenRowsAndPages)
{
    load();
    EXPECT_TRUE(page->table()->isShowingEmptyState());
    EXPECT_EQ(page->pager()->totalLabel()->text(), S::totalCount2(0));

    total = 120;
    page->pager()->refreshButton()->click();
    // The click only starts the load; the model fills when the answer lands. 50 is a full first
    // page of the 120 rows.
    ASSERT_TRUE(waitUntil([&] { return page->model()->rowCount() == 50; }));
    EXPECT_FALSE(page->table()->isShowingEmptyState());
    EXPECT_EQ(ages.last(), CacheAge::Refresh);
    EXPECT_EQ(page->pager()->jumpButton()->text(), QStringLiteral("1 / 3"));

    page->pager()->lastButton()->click();
    // The last of three pages holds 120 - 100 = 20 rows, which also tells it from the full page
    // shown before.
    ASSERT_TRUE(waitUntil([&] { return page->model()->rowCount() == 20; }));
    EXPECT_EQ(page->model()->index(0, 1).data().toString(), QStringLiteral("100"));
    // The display role is read as text, while RawRole must still give the number the column's
    // function returned.
    EXPECT_EQ(page->model()->index(0, 1).data(SysTableModel::RawRole), 100);
    EXPECT_FALSE(page->pager()->nextButton()->isEnabled());

    page->actionButtons().at(0)->click();
    EXPECT_EQ(logs, 1);
}

TEST_F(ListPageTest, DeleteAsksFirstAndOnlyYesDeletes)
{
    total = 5;
    load();
    QToolButton *remove = page->pager()->deleteButton();
    ASSERT_TRUE(remove->isVisible());

    remove->click();
    EXPECT_EQ(toastText(), S::operateSel()) << "nothing ticked: a warning, no question";
    EXPECT_FALSE(confirmation());

    // Rows and ids match on the first page, so these clicks tick ids 1 and 3, which `removed` is
    // checked against below.
    clickRow(1);
    clickRow(3);
    ASSERT_TRUE(page->state().items[1].selected);
    remove->click();
    ASSERT_TRUE(waitUntil([&] { return confirmation() != nullptr; }));
    EXPECT_EQ(confirmation()->text(), S::deviceDeal());
    confirmation()->cancelButton()->click();
    // Gives a wrongly started delete the time to show: the fake call notes its ids only after 1
    // ms.
    spin(5ms);
    EXPECT_TRUE(removed.isEmpty()) << "cancel deletes nothing";
    EXPECT_TRUE(page->state().items[1].selected) << "and keeps the ticks";

    // Drops the age of the opening load, so that the list below holds only what the delete caused.
    ages.clear();
    remove->click();
    ASSERT_TRUE(waitUntil([&] { return confirmation() != nullptr; }));
    confirmation()->yesButton()->click();
    // No row is ticked again here: the ticks kept by the cancel are the ones deleted, and 5 - 2
    // leaves 3.
    ASSERT_TRUE(waitUntil([&] { return page->model()->rowCount() == 3; }));
    EXPECT_EQ(removed, (QList<int>{1, 3}));
    EXPECT_EQ(ages, QList<int>{CacheAge::OwnChange}) << "the list is read again, not from the cache";
}

TEST_F(ListPageTest, TextsFollowALanguageSwitch)
{
    load();
    EXPECT_EQ(page->title()->text(), S::deviceManager());
    S::load({QStringLiteral("zh"), {}, QStringLiteral("CN")});
    EXPECT_EQ(page->title()->text(), S::deviceManager());
    // The comparison above would also hold if both sides had kept their old wording; this rules
    // that out.
    EXPECT_NE(page->title()->text(), QStringLiteral("device manager"));
    EXPECT_EQ(page->actionButtons().at(0)->text(), S::log());
    EXPECT_EQ(page->pager()->deleteButton()->text(), S::deleteSel());
    EXPECT_EQ(page->model()->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), S::name());
}

} // namespace
