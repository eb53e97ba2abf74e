// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "api_fixture.h"
#include "page/bizapi/wa_number_book.h"

#include <QJsonDocument>

using namespace ApiTest;

namespace {

class WaNumberBookTest : public ApiFixture
{
protected:
    void SetUp() override
    {
        ApiFixture::SetUp();
        signIn();
        ASSERT_TRUE(storedNumbers().contains(15555550170));
    }

    QList<QJsonObject> &numbers() { return server->state().tables[QStringLiteral("wa_numbers")]; }
    static QList<qint64> storedNumbers()
    {
        QList<qint64> out;
        for (const QVariant &v : Settings::waBusinessApiAllNumber.get())
            out << v.value<WaNumber>().from;
        return out;
    }
    qsizetype syncs() const { return server->requestsTo(apiPath(QStringLiteral("/bus/wa_api/account/list"))).size(); }
};

// Every number of the account is one page whatever its size, another account's none of it; a
// failed reading says why.
TEST_F(WaNumberBookTest, EveryNumberOfTheAccountInOnePage)
{
    for (int i = 0; i < 119; ++i)
        numbers() << QJsonObject{{"id", 500 + i}, {"uid", 1001}, {"wa_id", 1}, {"number", qint64(15555560000) + i}, {"at", 1767225600}};
    const PageAnswer<WaNumber> page = run(WaNumberBook(1).fetch());
    ASSERT_TRUE(page.ok);
    EXPECT_EQ(page.rows.size(), 120);
    EXPECT_EQ(page.total, 120);
    EXPECT_EQ(page.rows.first().id, 11);

    server->setFault(QStringLiteral("GET /bus/wa_api/number/list/<account>"), Standin::Fault::envelope(500, QStringLiteral("busy")));
    const PageAnswer<WaNumber> failed = run(WaNumberBook(1).fetch());
    EXPECT_FALSE(failed.ok);
    EXPECT_EQ(failed.message, QStringLiteral("busy"));
}

// A deletion takes the number out of the stored numbers too; a refused one reads nothing again,
// and neither does one whose list has gone meanwhile.
TEST_F(WaNumberBookTest, ADeletionIsFollowedByTheStoredNumbers)
{
    auto book = std::make_unique<WaNumberBook>(1);
    const ApiResult refused = run(book->remove(99));
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.msg, QStringLiteral("no such number"));
    ASSERT_TRUE(settleRequests());
    EXPECT_EQ(syncs(), 0);

    ASSERT_TRUE(run(book->remove(11)).ok);
    EXPECT_TRUE(waitUntil([] { return !storedNumbers().contains(15555550170); })) << "the inbox's numbers follow";
    ASSERT_TRUE(settleRequests());

    server->clearRequests();
    auto pending = book->remove(12);
    book.reset();
    EXPECT_TRUE(run(std::move(pending)).ok);
    EXPECT_TRUE(numbers().isEmpty()) << "the deletion itself goes";
    ASSERT_TRUE(settleRequests());
    EXPECT_EQ(syncs(), 0);
}

// Only a phone number is registered, under the account and for the signed-in user.
TEST_F(WaNumberBookTest, TheTypedTextMustBeAPhoneNumber)
{
    const WaNumberDraft draft(1);
    const struct
    {
        const char *typed;
        qint64 number; // 0: refused
    } cases[] = {{" +15555550172 ", 15555550172}, {"15555550172", 15555550172}, {"1555abc", 0}, {"-15555550172", 0}, {"", 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        const std::optional<WaNumber> sent = draft.record(QString::fromLatin1(c.typed));
        ASSERT_EQ(sent.has_value(), c.number != 0);
        if (!sent)
            continue;
        EXPECT_EQ(sent->from, c.number);
        EXPECT_EQ(sent->waId, 1);
        EXPECT_EQ(sent->uid, Settings::userId());
        EXPECT_EQ(sent->id, 0);
        EXPECT_EQ(sent->at, 0);
    }
}

// A registration waits alone; one that goes through reaches the stored numbers at once, a refused
// one reads nothing again, and neither does one whose form has gone meanwhile.
TEST_F(WaNumberBookTest, ARegistrationIsFollowedByTheStoredNumbers)
{
    WaNumberDraft stray(99);
    const ApiResult refused = run(stray.send(*stray.record("15555550172")));
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.msg, QStringLiteral("no such account"));
    EXPECT_FALSE(stray.sending());
    ASSERT_TRUE(settleRequests());
    EXPECT_EQ(syncs(), 0);

    WaNumberDraft draft(1);
    auto pending = draft.send(*draft.record("15555550172"));
    EXPECT_TRUE(draft.sending());
    ASSERT_TRUE(run(std::move(pending)).ok);
    EXPECT_FALSE(draft.sending());
    EXPECT_TRUE(waitUntil([] { return storedNumbers().contains(15555550172); })) << "the inbox's numbers follow";
    ASSERT_TRUE(settleRequests());

    server->clearRequests();
    auto gone = std::make_unique<WaNumberDraft>(1);
    auto waiting = gone->send(*gone->record("15555550173"));
    gone.reset();
    EXPECT_TRUE(run(std::move(waiting)).ok);
    EXPECT_EQ(numbers().last().value("number").toInteger(), 15555550173);
    ASSERT_TRUE(settleRequests());
    EXPECT_EQ(syncs(), 0);
}

} // namespace
