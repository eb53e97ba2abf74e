// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "api_fixture.h"
#include "page/center/balance/balance_list_state.h"
#include "util/text/time_format.h"

#include <generated/l10n.h>

#include <QDateTime>
#include <QSignalSpy>

using namespace std::chrono_literals;

namespace {

const QString ListRoute = QStringLiteral("GET /bus/balance/<io>/<cate>/<statue>/<start>/<end>/<page>/<size>");

class BalanceListStateTest : public ApiTest::ApiFixture
{
protected:
    void SetUp() override
    {
        ApiFixture::SetUp();
        S::load(S::localeForLang(QStringLiteral("en")));
        signIn();
        server->state().balance.clear();
    }

    void seed(qint64 id, int io, int cate, int statue, double confirmed)
    {
        server->state().balance << QJsonObject{
            {QStringLiteral("id"), id},         {QStringLiteral("uid"), 1001},
            {QStringLiteral("io"), io},         {QStringLiteral("cate"), cate},
            {QStringLiteral("attach"), "note"}, {QStringLiteral("money"), confirmed},
            {QStringLiteral("money_sure"), confirmed}, {QStringLiteral("pre_balance"), 0.0},
            {QStringLiteral("balance"), 0.0},   {QStringLiteral("statue"), statue},
            {QStringLiteral("create_at"), 1767225600}, {QStringLiteral("source"), 0}};
    }

    // The segments after /bus/balance of the last list request: io, cate, statue, start, end, page, size.
    QStringList lastQuery() const
    {
        const QList<Standin::LoggedRequest> asked = server->requestsTo(apiPath(QStringLiteral("/bus/balance/")));
        return asked.isEmpty() ? QStringList() : asked.last().segments.mid(asked.last().segments.size() - 7);
    }

    const qint64 now = QDateTime(QDate(2026, 1, 1), QTime(12, 0)).toSecsSinceEpoch();
};

// The dates open on a year back and a day ahead; the list positions go out as codes and the
// typed dates as whole seconds, 0 for what is no date; the sum is the answer's.
TEST_F(BalanceListStateTest, TheFiltersGoOutAsTheBackEndTakesThem)
{
    BalanceListState state(now);
    EXPECT_EQ(state.from(), Tools::timestampToStr(now - 31536000));
    EXPECT_EQ(state.to(), Tools::timestampToStr(now + 86400));
    BalanceListState::Query q = state.query();
    EXPECT_EQ((QList<qint64>{q.io, q.cate, q.statue, q.start, q.end}),
              (QList<qint64>{-1, -1, -1, now - 31536000, now + 86400}));

    seed(1, 1, 2, 3, 5.0);
    seed(2, 1, 2, 3, 7.25);
    seed(3, 0, 0, 2, 100.0); // matches none of the filters below
    state.setDirection(2);
    state.setCategory(3);
    state.setStatue(4);
    state.setFrom(QString());
    state.setTo(QStringLiteral("tomorrow"));
    QSignalSpy totals(&state, &BalanceListState::totalsChanged);
    const ApiPage<BalanceModel> page = run(state.fetch(2));
    EXPECT_EQ(lastQuery(), (QStringList{"1", "2", "3", "0", "0", "2", "50"}));
    ASSERT_TRUE(page.ok) << page.msg.toStdString();
    EXPECT_EQ(page.total, 2);
    EXPECT_TRUE(page.list.isEmpty()) << "page 2 of two records";
    EXPECT_DOUBLE_EQ(state.sum(), 12.25);
    EXPECT_EQ(totals.size(), 1);

    // A failed load keeps the sum it had.
    server->setFault(ListRoute, Standin::Fault::envelope(500, QStringLiteral("busy")));
    const ApiPage<BalanceModel> failed = run(state.fetch(1));
    EXPECT_FALSE(failed.ok);
    EXPECT_EQ(failed.msg, QStringLiteral("busy"));
    EXPECT_DOUBLE_EQ(state.sum(), 12.25);
    EXPECT_EQ(totals.size(), 1);
}

// Of two loads under way the latest one's sum stays, whichever answer comes last; a state deleted
// while its load waits changes nothing, and the call still ends.
TEST_F(BalanceListStateTest, TheLatestLoadsSumStays)
{
    seed(1, 0, 0, 2, 5.0);
    seed(2, 1, 3, 3, 7.0);
    BalanceListState state(now);
    state.setDirection(1); // in: the 5.0
    Standin::Fault slow = Standin::Fault::delayed(400ms);
    slow.times = 1;
    server->setFault(ListRoute, slow);
    auto earlier = state.fetch(1);
    state.setDirection(2); // out: the 7.0
    ASSERT_TRUE(run(state.fetch(1)).ok);
    EXPECT_DOUBLE_EQ(state.sum(), 7.0);
    const ApiPage<BalanceModel> late = run(std::move(earlier));
    ASSERT_TRUE(late.ok);
    ASSERT_EQ(late.list.size(), 1);
    EXPECT_EQ(late.list.first().id, 1) << "its own rows still come back";
    EXPECT_DOUBLE_EQ(state.sum(), 7.0);

    auto gone = std::make_unique<BalanceListState>(now);
    auto waiting = gone->fetch(1);
    gone.reset();
    EXPECT_TRUE(run(std::move(waiting)).ok);
}

// The totals read the company record stored when the state was made, and the sum; the date
// picker starts on the field's day (today when it holds none) and writes a day at midnight.
TEST_F(BalanceListStateTest, TotalsAndThePickedDay)
{
    CompanyModel company = ApiKeys::company.find().value_or(CompanyModel{});
    company.balance = 3.456;
    ApiKeys::company.set(company);
    BalanceListState state(now);
    EXPECT_EQ(state.totals(), QStringLiteral("Balance : $ 3.46    Accumulated confirmed amount : $ 0.00"));
    company.balance = 99;
    ApiKeys::company.set(company);
    EXPECT_EQ(state.totals(), QStringLiteral("Balance : $ 3.46    Accumulated confirmed amount : $ 0.00"))
        << "read once";

    const QDate today(2026, 6, 1);
    EXPECT_EQ(BalanceListState::pickerStart(QStringLiteral("2024-03-05 14:07:09"), today), QDate(2024, 3, 5));
    EXPECT_EQ(BalanceListState::pickerStart(QStringLiteral("2024-03-05 23:59:59.999"), today), QDate(2024, 3, 5));
    EXPECT_EQ(BalanceListState::pickerStart(QString(), today), today);
    EXPECT_EQ(BalanceListState::pickerStart(QStringLiteral("yesterday"), today), today);
    const QString picked = BalanceListState::pickedText(QDate(2024, 3, 5));
    EXPECT_EQ(picked, QStringLiteral("2024-03-05 00:00:00.000"));
    EXPECT_EQ(BalanceFilters::boundOf(picked), QDateTime(QDate(2024, 3, 5), QTime(0, 0)).toSecsSinceEpoch());
}

} // namespace
