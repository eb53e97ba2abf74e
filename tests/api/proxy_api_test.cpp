// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "api/proxy_api.h"
#include "api/proxy_config_api.h"
#include "util/box/box.h"
#include "util/config/device_identity.h"
#include "util/store/db_util.h"
#include "util/store/settings.h"

#include <QJsonArray>
#include <call_table.h>

using namespace ApiTest;

namespace {

class ProxyApiTest : public CallTableFixture
{
protected:
    void SetUp() override
    {
        CallTableFixture::SetUp();
        signIn();
    }

    static ProxyModel proxy(qint64 id, const QString &name, qint64 group = 0)
    {
        ProxyModel p;
        p.id = id;
        p.name = name;
        p.ptype = 0;
        p.content = QStringLiteral(R"({"name":"%1","type":"socks5","server":"h","port":1080})").arg(name);
        p.uid = 5;
        p.group = group;
        return p;
    }

    static QJsonObject body(const ProxyModel &p)
    {
        return QJsonObject{{QStringLiteral("id"), p.id},       {QStringLiteral("name"), p.name},
                           {QStringLiteral("ptype"), p.ptype}, {QStringLiteral("content"), p.content},
                           {QStringLiteral("create_at"), 0},   {QStringLiteral("uid"), p.uid},
                           {QStringLiteral("group"), p.group}};
    }

    static QJsonObject ids(std::initializer_list<qint64> list)
    {
        QJsonArray a;
        for (const qint64 id : list)
            a.append(id);
        return QJsonObject{{QStringLiteral("ids"), a}};
    }

    Box &groupsBox() { return *MvTest::store().proxyGroup; }
};

TEST_F(ProxyApiTest, PoolAndGroupCallsSendTheirRequests)
{
    ProxyGroupModel eu;
    eu.name = QStringLiteral("eu");
    eu.uid = 5;
    ProxyGroupModel renamed = eu;
    renamed.id = 1;
    renamed.name = QStringLiteral("europe");
    const QList<CallCase> cases = {
        {"add", outcome([] { return ProxyApi::apiProxyAdd(proxy(0, QStringLiteral("a"))); }), Post,
         QStringLiteral("/proxy/add"), body(proxy(0, QStringLiteral("a")))},
        {"add another", outcome([] { return ProxyApi::apiProxyAdd(proxy(0, QStringLiteral("b"))); }), Post,
         QStringLiteral("/proxy/add"), body(proxy(0, QStringLiteral("b")))},
        {"change", outcome([] { return ProxyApi::apiProxyMod(proxy(1, QStringLiteral("a2"), 1)); }), Post,
         QStringLiteral("/proxy/mod"), body(proxy(1, QStringLiteral("a2"), 1))},
        {"page", outcome([] { return ProxyApi::apiProxyList(1, 50, 0); }), Get, QStringLiteral("/proxy/list/1/50"), {}, 2, 2},
        // The total counts the whole pool, not the page.
        {"short page", outcome([] { return ProxyApi::apiProxyList(2, 1, 0); }), Get, QStringLiteral("/proxy/list/2/1"), {},
         1, 2},
        {"delete", outcome([] { return ProxyApi::apiProxyDel({2}); }), Post, QStringLiteral("/proxy/delete"), ids({2})},
        {"group add", outcome([eu] { return LabelApi::proxyGroups.add(eu); }), Post, QStringLiteral("/proxy_group/add"),
         Record::toJson(eu)},
        {"group change", outcome([renamed] { return LabelApi::proxyGroups.mod(renamed); }), Post,
         QStringLiteral("/proxy_group/mod"), Record::toJson(renamed)},
        {"group list", outcome([] { return LabelApi::proxyGroups.list(1, 1000, 0); }), Get,
         QStringLiteral("/proxy_group/list/1/1000"), {}, 1, 1},
        {"group delete", outcome([] { return LabelApi::proxyGroups.del({1}); }), Post,
         QStringLiteral("/proxy_group/delete"), ids({1})},
    };
    expectRequests(cases);
    const auto &rows = server->state().tables[QStringLiteral("proxies")];
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].value(QStringLiteral("name")).toString(), QStringLiteral("a2"));
    EXPECT_EQ(rows[0].value(QStringLiteral("group")).toInteger(), 1);
    expectFailures(cases);
}

TEST_F(ProxyApiTest, AGroupListReplacesTheBoxAndAFailedOneLeavesIt)
{
    groupsBox().put(QStringLiteral("99"), QVariant::fromValue(ProxyGroupModel{{{}, 99, QStringLiteral("old"), 0, 5}}));
    ProxyGroupModel eu;
    eu.name = QStringLiteral("eu");
    run(LabelApi::proxyGroups.add(eu));
    ASSERT_TRUE(run(LabelApi::proxyGroups.list()).ok);
    EXPECT_EQ(groupsBox().keys(), QStringList{QStringLiteral("1")});
    EXPECT_EQ(groupsBox().record<ProxyGroupModel>(QStringLiteral("1"))->name, QStringLiteral("eu"));

    server->setFault(QStringLiteral("*"), Standin::Fault::envelope(500, QStringLiteral("down")));
    EXPECT_FALSE(run(LabelApi::proxyGroups.list(1, 1000, 0)).ok);
    EXPECT_EQ(groupsBox().keys(), QStringList{QStringLiteral("1")});
}

TEST_F(ProxyApiTest, AnAnswerWithABadRowFailsWholeWithNoPartialList)
{
    run(ProxyApi::apiProxyAdd(proxy(0, QStringLiteral("a"))));
    server->state().tables[QStringLiteral("proxies")][0].remove(QStringLiteral("content"));
    const ApiPage<ProxyModel> page = run(ProxyApi::apiProxyList(1, 50, 0));
    EXPECT_FALSE(page.ok);
    EXPECT_EQ(page.total, 0);
    EXPECT_TRUE(page.list.isEmpty());
}

// The proxy core's configuration is asked for this computer: its device id, made on first use.
TEST_F(ProxyApiTest, ProxyConfigNamesThisComputer)
{
    Settings::deviceUUID.set(QString());
    MvTest::waitTask(BrowserApi::apiManagerProxyConfig(5, QString(), 7890, 9090));
    const QString id = Settings::deviceUUID.get();
    ASSERT_EQ(id.size(), 32) << "the id is made when the configuration is asked for";
    EXPECT_EQ(Tools::getDeviceId(), id);
    bool asked = false;
    for (const Standin::LoggedRequest &r : server->requests())
        asked = asked || r.path.endsWith(QStringLiteral("/%1/proxy_config/5/0/7890/9090").arg(id));
    EXPECT_TRUE(asked);
}

} // namespace
