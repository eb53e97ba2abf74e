// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "api/api_box.h"
#include "api_fixture.h"
#include "page/bizapi/wa_account_draft.h"

#include <QJsonDocument>

using namespace ApiTest;

namespace {

class WaAccountDraftTest : public ApiFixture
{
protected:
    void SetUp() override
    {
        ApiFixture::SetUp();
        signIn();
        ASSERT_EQ(accounts().size(), 2);
    }

    QList<QJsonObject> &accounts() { return server->state().tables[QStringLiteral("wa_accounts")]; }
    qsizetype syncs() const { return server->requestsTo(apiPath(QStringLiteral("/bus/wa_api/account/list"))).size(); }
    QJsonObject lastBody(const QString &path) const
    {
        const QList<Standin::LoggedRequest> sent = server->requestsTo(apiPath(path));
        return sent.isEmpty() ? QJsonObject() : QJsonDocument::fromJson(sent.last().body).object();
    }
};

// A new account belongs to the signed-in user; a changed one keeps its id, owner and time. The
// texts go as typed, blanks and empty texts too.
TEST_F(WaAccountDraftTest, TheAccountCarriesWhatWasTyped)
{
    const WaAccount added = WaAccountDraft().record(QStringLiteral(" New Shop "), QString(), QStringLiteral("k3"), QString());
    EXPECT_EQ(added.id, 0);
    EXPECT_EQ(added.uid, Settings::user.find()->id);
    EXPECT_EQ(added.at, 0);
    EXPECT_EQ(added.name, QStringLiteral(" New Shop "));
    EXPECT_TRUE(added.originId.isEmpty());
    EXPECT_EQ(added.apikey, QStringLiteral("k3"));

    WaAccount stored;
    stored.id = 1;
    stored.uid = 4242;
    stored.at = 1767225600;
    stored.name = QStringLiteral("Shop");
    const WaAccount changed = WaAccountDraft(stored).record(QStringLiteral("Store"), QStringLiteral("org-1"), QString(), QStringLiteral("p"));
    EXPECT_EQ(changed.id, 1);
    EXPECT_EQ(changed.uid, 4242) << "the owner is not the signed-in user's";
    EXPECT_EQ(changed.at, 1767225600);
    EXPECT_EQ(changed.name, QStringLiteral("Store"));
    EXPECT_EQ(changed.apipwd, QStringLiteral("p"));
}

// A registration that goes through brings the stored accounts up to date; a refused one and a
// change read nothing again (the change's opener does once the form has closed).
TEST_F(WaAccountDraftTest, ARegistrationIsFollowedByTheAccountsAndAChangeIsNot)
{
    WaAccountDraft registration;
    server->setFault(QStringLiteral("POST /bus/wa_api/account/add"), Standin::Fault::envelope(400, QStringLiteral("bad key")));
    const ApiResult refused = run(registration.send(registration.record("Shop 3", "org-3", "k3", "p3")));
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.msg, QStringLiteral("bad key"));
    ASSERT_TRUE(settleRequests());
    EXPECT_EQ(syncs(), 0);

    server->clearFaults();
    ASSERT_TRUE(run(registration.send(registration.record("Shop 3", "org-3", "k3", "p3"))).ok);
    EXPECT_EQ(accounts().size(), 3);
    EXPECT_TRUE(waitUntil([] { return Settings::waBusinessApi.get().size() == 3; })) << "the stored accounts follow";

    WaAccount first;
    first.id = 1;
    WaAccountDraft change(first);
    ASSERT_TRUE(settleRequests());
    server->clearRequests();
    ASSERT_TRUE(run(change.send(change.record("Renamed", "org-1", "k1", "p1"))).ok);
    EXPECT_EQ(lastBody(QStringLiteral("/bus/wa_api/account/mod")).value(QStringLiteral("name")).toString(), QStringLiteral("Renamed"));
    ASSERT_TRUE(settleRequests());
    EXPECT_EQ(syncs(), 0);
}

// Once the accounts read after a registration list the new account, the draft changes that account:
// a second Submit of the same form does not register it twice.
TEST_F(WaAccountDraftTest, ASecondSubmitChangesTheRegisteredAccount)
{
    ApiBox::instance().clearCache(); // the sign-in's reading is older than the refresh's 2 s
    WaAccountDraft registration;
    ASSERT_TRUE(run(registration.send(registration.record("Shop 3", "org-3", "k3", "p3"))).ok);
    ASSERT_TRUE(waitUntil([&] { return !registration.registers(); })) << "the new account is the draft's";
    const qint64 id = registration.account()->id;
    EXPECT_EQ(registration.account()->name, QStringLiteral("Shop 3"));
    EXPECT_EQ(registration.account()->originId, QStringLiteral("org-3"));

    ASSERT_TRUE(run(registration.send(registration.record("Shop 3", "org-3", "k4", "p3"))).ok);
    EXPECT_EQ(accounts().size(), 3) << "registered once";
    const QJsonObject changed = lastBody(QStringLiteral("/bus/wa_api/account/mod"));
    EXPECT_EQ(changed.value(QStringLiteral("id")).toInteger(), id);
    EXPECT_EQ(changed.value(QStringLiteral("apikey")).toString(), QStringLiteral("k4"));
    ASSERT_TRUE(settleRequests());
}

// A form closed while its registration waits still registers, and starts nothing more.
TEST_F(WaAccountDraftTest, ADraftGoneMeanwhileStartsNothing)
{
    auto draft = std::make_unique<WaAccountDraft>();
    auto pending = draft->send(draft->record("Shop 3", "org-3", "k3", "p3"));
    draft.reset();
    EXPECT_TRUE(run(std::move(pending)).ok);
    EXPECT_EQ(accounts().size(), 3);
    ASSERT_TRUE(settleRequests());
    EXPECT_EQ(syncs(), 0);
}

} // namespace
