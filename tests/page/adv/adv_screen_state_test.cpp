// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "adv_fixture.h"
#include "page/adv/adv_screen_state.h"

#include <QJsonObject>

#include <memory>

namespace {

class AdvScreenState : public AdvPages
{
protected:
    void addRow(qint64 id, qint64 uid, qint64 day)
    {
        table("adv_chart") << QJsonObject{{"id", id}, {"uid", uid}, {"name", QStringLiteral("task %1").arg(id)},
                                          {"day", day}, {"show", 10}, {"click", 1}};
    }
    static AdvChartModel importRow(const QString &name)
    {
        AdvChartModel row;
        row.uid = 1002;
        row.name = name;
        row.day = 1767225600;
        return row;
    }
    const Tools::Clock clock = Tools::Clock::system();
};

// The board reads its range to the end of the last day; of two loads only the latest applies; a
// failed load gives nothing; a full answer without a total counts as cut.
TEST_F(AdvScreenState, TheBoardsLoads)
{
    const QDate day(2026, 1, 5);
    const qint64 midnight = Tools::firstMomentOf(day, clock.zone);
    addRow(1, 1001, midnight);
    addRow(2, 1001, midnight + 86399); // late on the last day
    addRow(3, 1001, midnight + 86400); // the next day
    AdvPandState state;
    const auto rows = run(state.load(day.toString(Qt::ISODate), day.toString(Qt::ISODate), clock, 1));
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->list.size(), 2);

    Standin::Fault slow = Standin::Fault::delayed(400ms);
    slow.times = 1;
    const QString route = QStringLiteral("GET /adv_chart/list/<start>/<end>/<page>/<num>");
    server->setFault(route, slow);
    auto older = state.load(QStringLiteral("2020-01-01"), QStringLiteral("2020-01-02"), clock, 1);
    EXPECT_TRUE(run(state.load(day.toString(Qt::ISODate), day.toString(Qt::ISODate), clock, 1)));
    EXPECT_FALSE(run(std::move(older))) << "an older load's answer is dropped";

    server->setFault(route, Standin::Fault::envelope(500, QStringLiteral("busy")));
    EXPECT_FALSE(run(state.load(day.toString(Qt::ISODate), day.toString(Qt::ISODate), clock, 0)));

    struct Case
    {
        qint64 total;
        qsizetype rows;
        bool capped;
    };
    for (const Case c : {Case{10, 10, false}, Case{1200, 1000, true}, Case{0, 1000, true}, Case{0, 999, false}}) {
        ApiPage<AdvChartModel> answer;
        answer.ok = true;
        answer.total = c.total;
        answer.list.resize(c.rows);
        EXPECT_EQ(AdvPandState::capped(answer), c.capped) << c.total << " " << c.rows;
    }
}

// The sub-accounts come by phone number for the agent; the wall's keys and the editor's label and
// file look-ups give nothing for what is not there.
TEST_F(AdvScreenState, SubsKeysAndLookUps)
{
    AdvAdminState admin;
    const auto subs = run(admin.subs(1));
    ASSERT_TRUE(subs);
    ASSERT_FALSE(subs->isEmpty());
    EXPECT_TRUE(std::is_sorted(subs->cbegin(), subs->cend(),
                               [](const CompanyModel &a, const CompanyModel &b) { return a.phone < b.phone; }));
    server->setFault(QStringLiteral("GET /common/sub/list/<page>/<size>"), Standin::Fault::envelope(500, "busy"));
    EXPECT_FALSE(run(admin.subs(0)));

    AdvInsState wall;
    EXPECT_TRUE(run(wall.keys(1)));
    server->setFault(QStringLiteral("GET /bus/advins/list"), Standin::Fault::envelope(500, "busy"));
    EXPECT_FALSE(run(wall.keys(0)));

    AdvMaterialState editor;
    EXPECT_FALSE(run(editor.label(987654)));
    EXPECT_FALSE(run(editor.file(QStringLiteral("no-such-file"))));
}

// An import sends every row, counts the ones stored, and stops before the next row when asked.
TEST_F(AdvScreenState, TheImportCountsWhatWasStored)
{
    AdvChartImportState state;
    EXPECT_EQ(state.lastImported(), -1);
    QList<AdvChartModel> rows{importRow("a"), importRow("b"), importRow("c")};
    Standin::Fault refused = Standin::Fault::envelope(500, QStringLiteral("refused"));
    refused.times = 1;
    server->setFault(QStringLiteral("POST /adv_chart/add"), refused);
    QList<int> told;
    const auto outcome = run(state.addRows(rows, {}, [&](int sent) { told << sent; }));
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->sent, 3);
    EXPECT_EQ(outcome->added, 2);
    EXPECT_EQ(told, (QList<int>{1, 2, 3}));
    EXPECT_EQ(state.lastImported(), 2);

    int asked = 0;
    const auto stopped = run(state.addRows(rows, [&] { return ++asked > 1; }, {}));
    ASSERT_TRUE(stopped);
    EXPECT_EQ(stopped->sent, 1);
}

// Each state deleted while its call waits gives nothing, and the calls still end; an import goes
// on to its last row.
TEST_F(AdvScreenState, DeletedWhileACallWaits)
{
    server->setFault(QStringLiteral("POST /adv_chart/add"), Standin::Fault::delayed(100ms));
    auto import = std::make_unique<AdvChartImportState>();
    auto importing = import->addRows({importRow("a"), importRow("b")}, {}, {});
    auto board = std::make_unique<AdvPandState>();
    auto loading = board->load(QStringLiteral("2026-01-01"), QStringLiteral("2026-01-02"), clock, 1);
    auto admin = std::make_unique<AdvAdminState>();
    auto subs = admin->subs(1);
    auto editor = std::make_unique<AdvMaterialState>();
    auto label = editor->label(1);
    import.reset();
    board.reset();
    admin.reset();
    editor.reset();
    EXPECT_FALSE(run(std::move(importing)));
    EXPECT_EQ(requestsTo(QStringLiteral("/adv_chart/add")).size(), 2);
    EXPECT_FALSE(run(std::move(loading)));
    EXPECT_FALSE(run(std::move(subs)));
    EXPECT_FALSE(run(std::move(label)));
}

} // namespace
