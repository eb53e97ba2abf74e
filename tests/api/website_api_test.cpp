// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "api/bus_api_website.h"
#include "api/website_count.h"
#include "model/topic.h"
#include "model/website_model.h"

#include <call_table.h>

using namespace ApiTest;
using Standin::Fault;

namespace {

class WebsiteApiTest : public CallTableFixture
{
protected:
    void SetUp() override
    {
        CallTableFixture::SetUp();
        signIn();
    }
    std::optional<WebsiteCountModel> countOf(qint64 site)
    {
        return Settings::box().record<WebsiteCountModel>(Topic::websiteVistorCount(site));
    }
};

TEST_F(WebsiteApiTest, ChangeCallsSendTheirRequest)
{
    WebsiteReplayModel reply{{}, 0, 21, QStringLiteral("hours"), QStringLiteral("9 to 5"), QStringLiteral("text"), 0, true};
    const QList<CallCase> cases = posts({
        {"site add",
         [] {
             return BusApi::apiWebsiteCreate(QStringLiteral("https://new.example"), QStringLiteral("Ann"), QStringLiteral("a.png"),
                                             QStringLiteral("Hi"), QStringLiteral("New"), QStringLiteral("+1"), QStringLiteral("n@example.com"));
         },
         QStringLiteral("/common/website/add"),
         QJsonObject{{QStringLiteral("website"), QStringLiteral("https://new.example")}, {QStringLiteral("nick"), QStringLiteral("Ann")},
                     {QStringLiteral("avatar"), QStringLiteral("a.png")}, {QStringLiteral("bio"), QStringLiteral("Hi")},
                     {QStringLiteral("title"), QStringLiteral("New")}, {QStringLiteral("whatsapp"), QStringLiteral("+1")},
                     {QStringLiteral("email"), QStringLiteral("n@example.com")}}},
        {"site change",
         [] {
             return BusApi::apiWebsiteChange(22, QStringLiteral("https://bikes.example"), QStringLiteral("Bikes!"), QString(), QString());
         },
         QStringLiteral("/common/website/change"),
         QJsonObject{{QStringLiteral("web_id"), 22}, {QStringLiteral("website"), QStringLiteral("https://bikes.example")},
                     {QStringLiteral("title"), QStringLiteral("Bikes!")}, {QStringLiteral("whatsapp"), QString()},
                     {QStringLiteral("email"), QString()}}},
        // The phone travels as a number.
        {"seat add",
         [] { return BusApi::apiWebsiteUserAddPost(22, 15555550101, QStringLiteral("Bob"), QString(), QString()); },
         QStringLiteral("/common/website/user/add"),
         QJsonObject{{QStringLiteral("web_id"), 22}, {QStringLiteral("phone"), qint64(15555550101)}, {QStringLiteral("nick"), QStringLiteral("Bob")},
                     {QStringLiteral("avatar"), QString()}, {QStringLiteral("bio"), QString()}}},
        {"seat change", [] { return BusApi::apiWebsiteUserChangePost(21, 2, QStringLiteral("Robert"), QString(), QString()); },
         QStringLiteral("/common/website/user/change"),
         QJsonObject{{QStringLiteral("web_id"), 21}, {QStringLiteral("id"), 2}, {QStringLiteral("nick"), QStringLiteral("Robert")},
                     {QStringLiteral("avatar"), QString()}, {QStringLiteral("bio"), QString()}}},
        // Deleted by the seat's uid, not its id.
        {"seat delete", [] { return BusApi::apiWebsiteUserDel(21, 1002); }, QStringLiteral("/common/website/user/del/21/1002"), {}},
        {"reply add", [reply] { return BusApi::apiWebsiteReplayAdd(reply); }, QStringLiteral("/bus/website/replay/add"),
         Record::toJson(reply)},
        {"reply delete", [] { return BusApi::apiWebsiteReplayDel(1); }, QStringLiteral("/common/website/replay/del/1"), {}},
        {"take a visitor", [] { return BusApi::apiWebsiteVisitorConnect(32); }, QStringLiteral("/common/website/connect/32"), {}},
        {"release a visitor", [] { return BusApi::apiWebsiteVisitorDisconnect(31); }, QStringLiteral("/common/website/disconnect/31"), {}},
        {"visitor tag", [] { return BusApi::apiWebsiteVisitorTagChange(31, QStringLiteral("vip")); },
         QStringLiteral("/common/website/visitor/tag/change"),
         QJsonObject{{QStringLiteral("visitor_id"), 31}, {QStringLiteral("tag"), QStringLiteral("vip")}}},
        {"site delete", [] { return BusApi::apiWebsiteDel(22); }, QStringLiteral("/common/website/del/22"), {}},
    });
    expectRequests(cases);
    const auto &visitors = server->state().tables[QStringLiteral("website_visitors")];
    EXPECT_EQ(visitors[0].value(QStringLiteral("user_id")).toInteger(), 0);
    EXPECT_EQ(visitors[1].value(QStringLiteral("user_id")).toInteger(), 1);
    EXPECT_EQ(visitors[0].value(QStringLiteral("tag")).toString(), QStringLiteral("vip"));
    EXPECT_EQ(server->state().tables[QStringLiteral("website_users")].size(), 4); // Bob left 21; 22's two stay

    expectFailures(cases);
}

// Taking a visitor whose answer comes after the connection's limit, inside the answer's: once the
// request is out only the answer's limit counts, so the take is the back-end's answer. The
// connection's limit leaves a busy machine seconds to put the request out on the loopback.
TEST_F(WebsiteApiTest, ALateTakeIsStillTheAnswer)
{
    resetClient(std::chrono::seconds(30), std::chrono::seconds(6));
    server->setFault(QStringLiteral("POST /common/website/connect/<visitor>"), Fault::delayed(std::chrono::seconds(9)));
    const ApiResult taken = run(BusApi::apiWebsiteVisitorConnect(32));
    EXPECT_TRUE(taken.ok) << taken.msg.toStdString();
    EXPECT_EQ(lastRequest().path, apiPath(QStringLiteral("/common/website/connect/32")));
}

TEST_F(WebsiteApiTest, SiteListStoresSitesAndFetchesEverySeatList)
{
    const ApiValue<QList<WebsiteModel>> sites = run(BusApi::apiWebsiteList(10));
    ASSERT_TRUE(sites.ok);
    ASSERT_EQ(sites.value.size(), 2);
    EXPECT_EQ(Settings::site.get(), QList<qint64>({21, 22}));
    EXPECT_EQ(MvTest::store().website->record<WebsiteModel>(QStringLiteral("22"))->title, QStringLiteral("Bikes"));
    const auto &log = server->requests();
    ASSERT_EQ(log.size(), 3);
    EXPECT_EQ(log[1].path, apiPath(QStringLiteral("/common/website/user/list/21")));
    EXPECT_EQ(log[2].path, apiPath(QStringLiteral("/common/website/user/list/22")));
    EXPECT_EQ(Settings::websiteUser(21).get(), QList<qint64>({1, 2}));
    EXPECT_EQ(MvTest::store().websiteUser->record<WebsiteUserModel>(QStringLiteral("2"))->uid, 1002);

    // A site gone from the back-end stays in the box; the id list says it is gone. A failed seat
    // list does not fail the site list.
    run(BusApi::apiWebsiteDel(22));
    server->setFault(QStringLiteral("GET /common/website/user/list/<site>"), Fault::envelope(500, QStringLiteral("down")));
    EXPECT_TRUE(run(BusApi::apiWebsiteList(0)).ok);
    EXPECT_EQ(Settings::site.get(), QList<qint64>({21}));
    EXPECT_TRUE(MvTest::store().website->contains(QStringLiteral("22")));

    server->state().tables[QStringLiteral("websites")].clear();
    server->clearRequests();
    EXPECT_TRUE(run(BusApi::apiWebsiteList(0)).ok);
    EXPECT_TRUE(Settings::site.get().isEmpty());
    EXPECT_EQ(requestCount(), 1);

    server->setFault(QStringLiteral("*"), Fault::envelope(500, QStringLiteral("down")));
    Settings::site.set({7});
    const ApiValue<QList<WebsiteModel>> failed = run(BusApi::apiWebsiteList(0));
    EXPECT_FALSE(failed.ok);
    EXPECT_TRUE(failed.value.isEmpty());
    EXPECT_EQ(Settings::site.get(), QList<qint64>({7}));
}

TEST_F(WebsiteApiTest, VisitorsAreStoredAndCounted)
{
    const ApiValue<QList<WebsiteVisitorModel>> visitors = run(BusApi::apiWebsiteVisitorList(21));
    ASSERT_TRUE(visitors.ok);
    EXPECT_EQ(lastRequest().path, apiPath(QStringLiteral("/common/website/visitor/list/21")));
    EXPECT_EQ(Settings::websiteVisitor(21).get(), QList<qint64>({31, 32, 33}));
    // 31 is served, 32 waits, 33 has left. (The sign-in's own website sync may have counted first.)
    ASSERT_TRUE(waitUntil([&] { return countOf(21) == std::optional<WebsiteCountModel>(WebsiteCountModel{2, 1, 1}); }));
    // Counting again without a change writes nothing (the screens showing the counts keep still).
    int writes = 0;
    const auto watch = QObject::connect(&Settings::box(), &Box::changed, [&](const QStringList &keys) {
        writes += int(keys.count(Topic::websiteVistorCount(21)));
    });
    Sync::countWebsite(21);
    MvTest::spin(std::chrono::milliseconds(50));
    QObject::disconnect(watch);
    EXPECT_EQ(writes, 0);

    // Within 300 s the list comes from the cache.
    nowMs += 200'000;
    run(BusApi::apiWebsiteVisitorList(21));
    EXPECT_EQ(requestCount(), 1);

    const ApiValue<QList<WebsiteReplayModel>> replies = run(BusApi::apiWebsiteReplayList(21, 0));
    ASSERT_EQ(replies.value.size(), 1);
    EXPECT_EQ(replies.value[0].replay, QStringLiteral("See our price list"));
}

// A visitor list that is not whole numbers is emptied and counts nothing, even where some of its
// items name stored visitors.
TEST_F(WebsiteApiTest, AnUnreadableVisitorListIsEmptiedAndCountsZeros)
{
    ASSERT_TRUE(run(BusApi::apiWebsiteVisitorList(21)).ok);
    ASSERT_TRUE(waitUntil([&] { return countOf(21) == std::optional<WebsiteCountModel>(WebsiteCountModel{2, 1, 1}); }));
    const QString list = Topic::websiteVisitor(21);
    for (const QVariant &unreadable : {QVariant(QVariantList{31, QStringLiteral("x"), 32}), QVariant(QStringLiteral("31,32"))}) {
        Settings::box().put(list, unreadable);
        Sync::countWebsite(21);
        EXPECT_EQ(Settings::box().get(list).toList(), QVariantList());
        EXPECT_EQ(countOf(21), std::optional<WebsiteCountModel>(WebsiteCountModel{}));
        Settings::websiteVisitor(21).set({31, 32});
        Sync::countWebsite(21);
        EXPECT_EQ(countOf(21), std::optional<WebsiteCountModel>(WebsiteCountModel{2, 1, 1}));
    }
}

TEST_F(WebsiteApiTest, VisitorMessagesAreStoredOnlyWhenFetched)
{
    const ApiResult first = run(BusApi::apiWebsiteVisitorMessageList(31));
    ASSERT_TRUE(first.ok);
    EXPECT_EQ(first.msg, QStringLiteral("success"));
    EXPECT_EQ(Settings::websiteVisitorMessage(31).get(), QList<qint64>({2, 1})); // newest first
    EXPECT_EQ(MvTest::store().websiteVisitorMessage->record<WebsiteVisitorMessageModel>(QStringLiteral("2"))->message,
              QStringLiteral("text||Yes, it is."));

    // Asked again within 2 s: answered from the cache, success with no message, nothing stored.
    Settings::websiteVisitorMessage(31).set({});
    nowMs += 1000;
    const ApiResult cached = run(BusApi::apiWebsiteVisitorMessageList(31));
    EXPECT_TRUE(cached.ok);
    EXPECT_TRUE(cached.msg.isEmpty());
    EXPECT_TRUE(Settings::websiteVisitorMessage(31).get().isEmpty());
    EXPECT_EQ(requestCount(), 1);

    nowMs += 3000;
    EXPECT_TRUE(run(BusApi::apiWebsiteVisitorMessageList(31)).ok);
    EXPECT_EQ(Settings::websiteVisitorMessage(31).get().size(), 2);

    server->setFault(QStringLiteral("*"), Fault::envelope(500, QStringLiteral("down")));
    nowMs += 3000;
    EXPECT_FALSE(run(BusApi::apiWebsiteVisitorMessageList(31)).ok);
}

} // namespace
