// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "api/bus_api_facebook.h"

#include <QJsonArray>
#include <call_table.h>

using namespace ApiTest;
using Standin::Fault;

namespace {

class FacebookApiTest : public CallTableFixture
{
protected:
    void SetUp() override
    {
        CallTableFixture::SetUp();
        signIn();
        Settings::browserIds.set({301, 302});
    }
};

TEST_F(FacebookApiTest, EveryCallSendsItsRequestAndReadsItsRows)
{
    const QJsonObject ids{{QStringLiteral("ids"), QJsonArray{1}}};
    const auto tagged = [](const char *tag) {
        return QJsonObject{{QStringLiteral("tag"), QLatin1String(tag)}, {QStringLiteral("ids"), QJsonArray{2}}};
    };
    const QList<CallCase> cases = {
        {"groups page", outcome([] { return BusApi::apiFacebookGroup(50, 1, 0); }), Get,
         QStringLiteral("/robot_browser_op/facebook_group_all_page2/1/50"), {}, 3, 3},
        {"group chats page", outcome([] { return BusApi::apiFacebookGroupChat(1, 0); }), Get,
         QStringLiteral("/robot_browser_op/facebook_group_chat_all_page2/1/50"), {}, 2, 2},
        {"pages page", outcome([] { return BusApi::apiFacebookPage(2, 0); }), Get,
         QStringLiteral("/robot_browser_op/facebook_page_all_page2/2/50"), {}, 0, 2},
        {"friends page", outcome([] { return BusApi::apiFacebookAllFriendPage(1); }), Get,
         QStringLiteral("/robot_browser_op/facebook_friend_all_page_total/1/300"), {}, 2, 2},
        {"marketplace", outcome([] { return BusApi::apiFacebookMarketplaceList(301, 0); }), Get,
         QStringLiteral("/robot_browser_op/facebook_marketplace/301/1/50"), {}, 2, 2},
        {"device groups", outcome([] { return BusApi::apiFacebookGroups(301, 0); }), Get,
         QStringLiteral("/robot_browser_op/facebook_group/301"), {}, 2, 2},
        {"device group chats", outcome([] { return BusApi::apiFacebookGroupsChat(301, 0); }), Get,
         QStringLiteral("/robot_browser_op/facebook_group_chat/301"), {}, 2, 2},
        {"device pages", outcome([] { return BusApi::apiFacebookPages(302, 0); }), Get,
         QStringLiteral("/robot_browser_op/facebook_page/302"), {}, 0, 0},
        {"device friends", outcome([] { return BusApi::apiFacebookFriends(301, 0); }), Get,
         QStringLiteral("/robot_browser_op/facebook_friend/301"), {}, 2, 2},
        {"device posts", outcome([] { return BusApi::apiPosts(301, 0); }), Get,
         QStringLiteral("/robot_browser_op/posts/301"), {}, 2, 2},
        {"all posts", outcome([] { return BusApi::apiFacebookPosts(0); }), Get,
         QStringLiteral("/robot_browser_op/facebook_posts_all"), {}, 2, 2},
        {"group label", outcome([] { return BusApi::apiFacebookTagChange({2}, QStringLiteral("a")); }), Post,
         QStringLiteral("/robot_browser_op/facebook_group/tag"), tagged("a"), 0, 0},
        {"chat label", outcome([] { return BusApi::apiFacebookChatTagChange({2}, QStringLiteral("b")); }), Post,
         QStringLiteral("/robot_browser_op/facebook_group_chat/tag"), tagged("b"), 0, 0},
        {"page label", outcome([] { return BusApi::apiFacebookPageTagChange({2}, QStringLiteral("c")); }), Post,
         QStringLiteral("/robot_browser_op/facebook_page/tag"), tagged("c"), 0, 0},
        {"friend label", outcome([] { return BusApi::apiFacebookFriendTagChange({2}, QStringLiteral("d")); }), Post,
         QStringLiteral("/robot_browser_op/facebook_friend/tag"), tagged("d"), 0, 0},
        {"group delete", outcome([] { return BusApi::apiFacebookGroupDel({1}); }), Post,
         QStringLiteral("/robot_browser_op/facebook_group_del"), ids, 0, 0},
        {"chat delete", outcome([] { return BusApi::apiFacebookGroupChatDel({1}); }), Post,
         QStringLiteral("/robot_browser_op/facebook_group_chat_del"), ids, 0, 0},
        {"page delete", outcome([] { return BusApi::apiFacebookPageDel({1}); }), Post,
         QStringLiteral("/robot_browser_op/facebook_page_del"), ids, 0, 0},
        {"marketplace delete", outcome([] { return BusApi::apiFacebookMarketplaceDel({1}); }), Post,
         QStringLiteral("/robot_browser_op/facebook_marketplace/del"), ids, 0, 0},
        {"product delete", outcome([] { return BusApi::apiFbProductDel({3, 5}); }), Get,
         QStringLiteral("/bus/fb_product/del"), QJsonObject{{QStringLiteral("ids"), QJsonArray{3, 5}}}, 0, 0},
    };
    expectRequests(cases);
    const auto &groups = server->state().tables[QStringLiteral("fb_groups")];
    EXPECT_EQ(groups.size(), 3); // the first went, the sub-company's stays
    EXPECT_EQ(groups[0].value(QStringLiteral("tag")).toString(), QStringLiteral("a"));

    expectFailures(cases);
}

TEST_F(FacebookApiTest, WholeCollectionStopsAtTheFirstEmptyPageAndKeepsTheCompanysDevices)
{
    const ApiValue<QList<FacebookGroupModel>> groups = run(BusApi::apiFacebookAllGroup(0));
    ASSERT_TRUE(groups.ok);
    EXPECT_EQ(groups.msg, QStringLiteral("succ"));
    ASSERT_EQ(groups.value.size(), 2); // device 399 is not one of the company's devices
    EXPECT_EQ(groups.value[1].name, QStringLiteral("Bike Sellers"));
    const auto pages = server->requestsTo(apiPath(QStringLiteral("/robot_browser_op/facebook_group_all_page/")));
    ASSERT_EQ(pages.size(), 2);
    EXPECT_EQ(pages[0].path, apiPath(QStringLiteral("/robot_browser_op/facebook_group_all_page/1/1000")));
    EXPECT_EQ(pages[1].path, apiPath(QStringLiteral("/robot_browser_op/facebook_group_all_page/2/1000")));

    // Nothing of the company's: one request, and an empty success.
    server->state().tables[QStringLiteral("fb_friends")].clear();
    server->clearRequests();
    const ApiValue<QList<FacebookFriendModel>> none = run(BusApi::apiFacebookAllFriend(0));
    EXPECT_TRUE(none.ok);
    EXPECT_TRUE(none.value.isEmpty());
    EXPECT_EQ(requestCount(), 1);

    Settings::browserIds.remove();
    const ApiValue<QList<FacebookPageModel>> unknownDevices = run(BusApi::apiFacebookAllPage(0));
    EXPECT_TRUE(unknownDevices.ok);
    EXPECT_TRUE(unknownDevices.value.isEmpty());
}

TEST_F(FacebookApiTest, WholeCollectionEndsAtThePageLimit)
{
    // A back-end that never runs out of rows: the read still ends, after page 2999.
    server->setFault(QStringLiteral("GET /robot_browser_op/facebook_group_chat_all_page/<page>/<size>"),
                     Fault::nonEnvelope(QStringLiteral(
                         R"({"msg":"ok","data":[{"id":1,"uid":1001,"device_id":301,"name":"n","group_id":"g",)"
                         R"("group_name":"m","url":"/u","at":1}]})")));
    const ApiValue<QList<FacebookGroupChatModel>> chats = run(BusApi::apiFacebookAllGroupChat(0));
    EXPECT_TRUE(chats.ok);
    EXPECT_EQ(chats.value.size(), 2999);
    EXPECT_EQ(requestCount(), 2999);
    EXPECT_EQ(lastRequest().path, apiPath(QStringLiteral("/robot_browser_op/facebook_group_chat_all_page/2999/1000")));
}

TEST_F(FacebookApiTest, AFailedPageDropsWhatWasRead)
{
    QList<QJsonObject> &groups = server->state().tables[QStringLiteral("fb_groups")];
    for (int i = 0; i < 2500; ++i)
        groups << QJsonObject{{QStringLiteral("id"), 100 + i}, {QStringLiteral("uid"), 1001}, {QStringLiteral("device_id"), 301},
                              {QStringLiteral("name"), QStringLiteral("g")}, {QStringLiteral("group_id"), QStringLiteral("x")},
                              {QStringLiteral("avatar"), QString()}, {QStringLiteral("at"), 1}};
    QObject::connect(server.get(), &Standin::Server::answered, server.get(), [this](const Standin::LoggedRequest &request) {
        if (request.path.endsWith(QLatin1String("/2/1000")))
            server->setFault(QStringLiteral("*"), Fault::envelope(500, QStringLiteral("page lost")));
    });
    const ApiValue<QList<FacebookGroupModel>> all = run(BusApi::apiFacebookAllGroup(0));
    EXPECT_FALSE(all.ok);
    EXPECT_EQ(all.msg, QStringLiteral("page lost"));
    EXPECT_TRUE(all.value.isEmpty());
    EXPECT_EQ(requestCount(), 3);
}

// Pages of many rows are read on a worker, from the back-end and from the response cache alike:
// the company's rows kept, in their order.
TEST_F(FacebookApiTest, AWholeCollectionOfLongPagesKeepsTheCompanysRowsInOrder)
{
    QList<QJsonObject> &groups = server->state().tables[QStringLiteral("fb_groups")];
    groups.clear();
    for (int i = 0; i < 1200; ++i)
        groups << QJsonObject{{QStringLiteral("id"), 100 + i}, {QStringLiteral("uid"), 1001},
                              {QStringLiteral("device_id"), i % 2 ? 399 : 301}, {QStringLiteral("name"), QStringLiteral("g")},
                              {QStringLiteral("group_id"), QStringLiteral("x")}, {QStringLiteral("avatar"), QString()},
                              {QStringLiteral("at"), 1}};
    server->clearRequests();
    for (const qint64 cacheAge : {300, 300}) {
        SCOPED_TRACE(requestCount());
        const ApiValue<QList<FacebookGroupModel>> all = run(BusApi::apiFacebookAllGroup(cacheAge));
        ASSERT_TRUE(all.ok);
        ASSERT_EQ(all.value.size(), 600); // device 399 is not one of the company's devices
        for (qsizetype i = 0; i < all.value.size(); ++i)
            ASSERT_EQ(all.value.at(i).id, 100 + 2 * i);
        EXPECT_EQ(requestCount(), 3) << "the second read comes from the response cache";
    }
}

TEST_F(FacebookApiTest, ProductsAreStoredCreatedAndDeleted)
{
    const ApiValue<QList<FbSkuModel>> products = run(BusApi::apiFbProductAll(300));
    ASSERT_TRUE(products.ok);
    ASSERT_EQ(products.value.size(), 2);
    EXPECT_EQ(Settings::fbProducts.get().size(), 2);
    EXPECT_EQ(Settings::fbProducts.get().value(1).value<FbSkuModel>().title, QStringLiteral("Helmet"));

    FbSkuModel product;
    product.title = QStringLiteral("Lamp");
    product.price = 12;
    EXPECT_TRUE(run(BusApi::apiFbProductCreate(product)).ok);
    EXPECT_EQ(lastRequest().path, apiPath(QStringLiteral("/bus/fb_product/create")));
    EXPECT_EQ(bodyOf(lastRequest()), Record::toJson(product));

    // From the cache, and stored again all the same.
    Settings::fbProducts.remove();
    EXPECT_EQ(run(BusApi::apiFbProductAll(300)).value.size(), 2);
    EXPECT_EQ(Settings::fbProducts.get().size(), 2);

    server->setFault(QStringLiteral("*"), Fault::envelope(500, QStringLiteral("down")));
    Settings::fbProducts.remove();
    EXPECT_FALSE(run(BusApi::apiFbProductAll(0)).ok);
    EXPECT_FALSE(Settings::fbProducts.find().has_value());
}

} // namespace
