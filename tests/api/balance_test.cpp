// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "api/bus_api_balance.h"

#include <api_fixture.h>

using namespace ApiTest;
using Standin::Fault;

namespace {

// Checks the client's balance, recharge and sub-company calls against a test server, from the
// request each call sends to the value it hands back. A test runs a call, then compares the logged
// request and the decoded result; money movements are read from the server's own state through
// balanceOf(). Server state and the request log carry over from step to step within a test, so
// later figures depend on earlier calls, and faults are installed last.
class BalanceTest : public ApiFixture
{
protected:
    void SetUp() override
    {
        // GoogleTest runs only the most derived SetUp, so the base one has to be called by hand,
        // before signing in.
        ApiFixture::SetUp();
        signIn();
    }
    // Asks the server's state, not the client, so a balance check does not depend on the code
    // under test. The id must name a company the server holds.
    double balanceOf(qint64 company) { return server->state().company(company)->value(QStringLiteral("balance")).toDouble(); }
};

TEST_F(BalanceTest, BalanceListFiltersBuildTheirPathAndSum)
{
    struct Case
    {
        const char *name;
        qint64 io, cate, statue, start, end, page;
        QString path;
        qint64 total;
        double sum;
        qsizetype rows;
    };
    // total and sum cover what the filters match, not what the page holds: page 2 has 0 rows yet
    // still reports 3 and 290.5. The start date drops one row worth 200, from 290.5 to 90.5. The
    // 50 ending each path is the page size, which is not passed here.
    const Case cases[] = {
        {"everything", -1, -1, -1, 0, 0, 1, QStringLiteral("/b/bus/balance/-1/-1/-1/0/0/1/50"), 3, 290.5, 3},
        {"out only", 1, -1, -1, 0, 0, 1, QStringLiteral("/b/bus/balance/1/-1/-1/0/0/1/50"), 1, 20, 1},
        {"manual recharges", -1, 1, 2, 0, 0, 1, QStringLiteral("/b/bus/balance/-1/1/2/0/0/1/50"), 1, 70.5, 1},
        {"from a date", -1, -1, -1, 1736000000, 0, 1, QStringLiteral("/b/bus/balance/-1/-1/-1/1736000000/0/1/50"), 2,
         90.5, 2},
        {"past the last page", -1, -1, -1, 0, 0, 2, QStringLiteral("/b/bus/balance/-1/-1/-1/0/0/2/50"), 3, 290.5, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const BusApi::BalancePage page = run(BusApi::apiBalanceList(c.io, c.cate, c.statue, c.start, c.end, c.page));
        EXPECT_TRUE(page.ok) << page.msg.toStdString();
        EXPECT_EQ(lastRequest().method, QStringLiteral("GET"));
        EXPECT_EQ(lastRequest().path, c.path);
        EXPECT_EQ(page.total, c.total);
        EXPECT_DOUBLE_EQ(page.sum, c.sum);
        EXPECT_EQ(page.list.size(), c.rows);
    }
    // The * fault hits any route, so it is set only after the cases have run. A failed page has
    // zero and empty values, so only ok tells a failure from an empty list.
    server->setFault(QStringLiteral("*"), Fault::envelope(500, QStringLiteral("down")));
    const BusApi::BalancePage failed = run(BusApi::apiBalanceList(-1, -1, -1, 0, 0, 1));
    EXPECT_FALSE(failed.ok);
    EXPECT_EQ(failed.msg, QStringLiteral("down"));
    EXPECT_EQ(failed.total, 0);
    EXPECT_EQ(failed.sum, 0.0);
    EXPECT_TRUE(failed.list.isEmpty());
}

TEST_F(BalanceTest, RechargeIsFollowedUntilPaidOrCancelled)
{
    const auto order = run(BusApi::apiPay(12.5));
    ASSERT_TRUE(order.ok) << order.msg.toStdString();
    EXPECT_EQ(lastRequest().path, QStringLiteral("/b/bus/pay_usdt"));
    EXPECT_EQ(bodyOf(lastRequest()), QJsonObject({{QStringLiteral("money"), 12.5}}));
    const qint64 id = order.value->chargeId;
    EXPECT_EQ(order.value->payUrl, QStringLiteral("%1/pay/%2").arg(server->baseUrl()).arg(id));

    // Successive reads of the same order see it move from 1 to 2 and then stay at 2.
    const QList<qint64> states{1, 2, 2};
    for (qint64 state : states) {
        const auto detail = run(BusApi::apiChargeDetail(id));
        ASSERT_TRUE(detail.ok);
        EXPECT_EQ(lastRequest().path, QStringLiteral("/b/bus/charge_detail/%1").arg(id));
        EXPECT_EQ(detail.value->statue, state);
    }
    // The balance starts at 250.5 and 12.5 is added once, giving 263. Booking again on the
    // repeated state 2 would give 275.5.
    EXPECT_DOUBLE_EQ(balanceOf(1001), 263.0);

    const qint64 second = run(BusApi::apiPay(5)).value->chargeId;
    const auto cancelled = run(BusApi::apiChargeCancel(second));
    EXPECT_EQ(lastRequest().method, QStringLiteral("POST"));
    EXPECT_EQ(lastRequest().path, QStringLiteral("/b/bus/charge_cancel/%1").arg(second));
    EXPECT_EQ(cancelled.value->statue, 3);
    // The first order has already reached state 2, so it can no longer be cancelled, and the
    // refusal carries no value.
    const auto tooLate = run(BusApi::apiChargeCancel(id));
    EXPECT_FALSE(tooLate.ok);
    EXPECT_FALSE(tooLate.value.has_value());

    struct Case
    {
        const char *name;
        QString data;
        bool ok;
        qint64 id;
        QString url;
    };
    // The data must be a number, a bar and the address. Only the first bar separates, so in the
    // first row the later one in a|b stays part of the address. A lone 17 is refused although the
    // number itself would parse.
    const Case answers[] = {
        {"id and address", QStringLiteral("17|https://pay.example/17?a|b"), true, 17, QStringLiteral("https://pay.example/17?a|b")},
        {"no bar", QStringLiteral("17"), false, 0, {}},
        {"no number before the bar", QStringLiteral("x|https://pay.example"), false, 0, {}},
    };
    for (const Case &c : answers) {
        SCOPED_TRACE(c.name);
        // Each round sets the fault for the same route again, named without the /b that logged
        // paths start with. The data goes into the JSON unescaped, so a new case must not hold
        // quotes or backslashes.
        server->setFault(QStringLiteral("POST /bus/pay_usdt"),
                         Fault::nonEnvelope(QStringLiteral(R"({"msg":"ok","data":"%1"})").arg(c.data)));
        const auto result = run(BusApi::apiPay(1));
        EXPECT_EQ(result.ok, c.ok);
        EXPECT_EQ(result.value.has_value(), c.ok);
        // On refusal the value is empty, so it is dereferenced only for rows that expect success.
        if (c.ok) {
            EXPECT_EQ(*result.value, (ChargeOrder{c.id, c.url}));
        }
    }
}

TEST_F(BalanceTest, SubCompaniesAreListedCreatedChargedAndDeleted)
{
    // Size comes before page in the arguments, but the path has page before size.
    const ApiPage<CompanyModel> first = run(BusApi::apiSubList(50, 1));
    ASSERT_TRUE(first.ok);
    EXPECT_EQ(lastRequest().path, QStringLiteral("/b/common/sub/list/1/50"));
    EXPECT_EQ(first.total, 1);
    EXPECT_EQ(first.list.value(0).id, 1002);
    run(BusApi::apiSubList(50, 1)); // within the hour: from the cache
    EXPECT_EQ(requestCount(), 1);

    const ApiResult charge = run(BusApi::apiChargeSub(QStringLiteral("15555550100 transfer to 15555550101"), 1002, 30));
    EXPECT_TRUE(charge.ok) << charge.msg.toStdString();
    EXPECT_EQ(lastRequest().path, QStringLiteral("/b/common/sub/charge"));
    EXPECT_EQ(bodyOf(lastRequest()), QJsonObject({{QStringLiteral("money"), 30},
                                                  {QStringLiteral("attach"), QStringLiteral("15555550100 transfer to 15555550101")},
                                                  {QStringLiteral("company_id"), 1002}}));
    // The same start of 250.5 less the 30 moved leaves 220.5. The 1000 asked for next is more than
    // that and is refused.
    EXPECT_DOUBLE_EQ(balanceOf(1001), 220.5);
    EXPECT_DOUBLE_EQ(balanceOf(1002), 50);
    const ApiResult tooMuch = run(BusApi::apiChargeSub(QStringLiteral("x"), 1002, 1000));
    EXPECT_FALSE(tooMuch.ok);
    EXPECT_EQ(tooMuch.msg, QStringLiteral("Insufficient balance"));

    const ApiResult created = run(BusApi::apiSubReg(QStringLiteral("admin"), digest(QStringLiteral("pw")),
                                                    QStringLiteral("new@example.com"), QStringLiteral("New Co"),
                                                    QStringLiteral("15555550199")));
    EXPECT_TRUE(created.ok) << created.msg.toStdString();
    EXPECT_EQ(lastRequest().path, QStringLiteral("/b/common/sub/reg"));
    // QJsonObject comparison ignores key order, so this checks names and values only. cp_is_proxy
    // goes out as false without being an argument, and the digest is sent as passed in.
    EXPECT_EQ(bodyOf(lastRequest()),
              QJsonObject({{QStringLiteral("cp_name"), QStringLiteral("New Co")},
                           {QStringLiteral("cp_email"), QStringLiteral("new@example.com")},
                           {QStringLiteral("cp_phone"), QStringLiteral("15555550199")},
                           {QStringLiteral("cp_is_proxy"), false},
                           {QStringLiteral("ad_name"), QStringLiteral("admin")},
                           {QStringLiteral("ad_password"), digest(QStringLiteral("pw"))}}));
    // The 0 makes the list come from the server again; the page cached above would still say 1.
    const ApiPage<CompanyModel> after = run(BusApi::apiSubList(50, 1, 0));
    EXPECT_EQ(after.total, 2);
    // value(1) gives a default record when the list is too short, so a missing entry shows as
    // failed checks, not as a crash.
    const qint64 newId = after.list.value(1).id;
    EXPECT_EQ(after.list.value(1).phone, 15555550199);

    EXPECT_TRUE(run(BusApi::apiSubDelete(newId)).ok);
    EXPECT_EQ(lastRequest().path, QStringLiteral("/b/common/sub/delete/%1").arg(newId));
    EXPECT_EQ(run(BusApi::apiSubList(50, 1, 0)).total, 1);
    // Deleting the same id twice is an error, not a silent success.
    const ApiResult gone = run(BusApi::apiSubDelete(newId));
    EXPECT_FALSE(gone.ok);
    EXPECT_EQ(gone.msg, QStringLiteral("no such sub-company"));

    server->setFault(QStringLiteral("GET /common/sub/list/<page>/<size>"), Fault::envelope(503, QStringLiteral("later")));
    // Passes 0 again, so the call meets the fault and is not answered by a cached page.
    const ApiPage<CompanyModel> failed = run(BusApi::apiSubList(50, 1, 0));
    EXPECT_FALSE(failed.ok);
    EXPECT_EQ(failed.msg, QStringLiteral("later"));
    EXPECT_EQ(failed.total, 0);
}

} // namespace
