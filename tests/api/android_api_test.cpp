// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "api/android_api.h"
#include "api/android_sync.h"
#include "json_text.h"
#include "model/android_app_model.h"
#include "model/android_model.h"
#include "model/manager_model.h"
#include "util/config/device_identity.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <call_table.h>

using namespace ApiTest;

namespace {

const char *const FullPhone = R"({"id":7,"uid":1001,"uuid":"u-7","name":"n","api":"33","sys_info":"s",
    "network_info":"w","service_is_run":true,"proxy_is_run":true,"connect_at":1767225600,"create_at":5,
    "is_online":true,"proxy_enable":true,"proxy_id":3,"proxy_delay":120,"manager_id":9,"pre_proxy_id":"1,2",
    "risk_block":false,"risk_block_config":"{}","task_run":false,"target":4,"label":5,"mip":"10.1.1.2","mnum":6})";

const char *const BarePhone = R"({"id":7,"uid":1001,"uuid":"u-7","api":"33","sys_info":"s","network_info":"w",
    "service_is_run":false,"proxy_is_run":false,"connect_at":1,"create_at":1,"is_online":false,
    "proxy_enable":false,"proxy_id":0,"proxy_delay":0,"name":null,"mip":null,"mnum":null,"manager_id":12.7})";

TEST(AndroidRecord, AbsentAndNullKeysTakeTheirDefaults)
{
    const AndroidModel phone = Record::fromJson<AndroidModel>(MvTest::jsonObject(BarePhone));
    EXPECT_EQ(phone.name, QString());
    EXPECT_EQ(phone.mip, QString());
    EXPECT_EQ(phone.mnum, 0);
    EXPECT_EQ(phone.managerId, 12);
    EXPECT_TRUE(phone.taskRun);
    EXPECT_TRUE(phone.riskBlock);
    EXPECT_EQ(phone.preProxyId, QString());
    EXPECT_FALSE(phone.selected);

    // A required key missing, or of another kind, fails the whole record.
    for (const char *key : {"uuid", "is_online", "proxy_id"}) {
        SCOPED_TRACE(key);
        QJsonObject broken = MvTest::jsonObject(FullPhone);
        broken.remove(QLatin1String(key));
        EXPECT_THROW(Record::fromJson<AndroidModel>(broken), Record::RecordError);
        broken.insert(QLatin1String(key), QJsonArray{});
        EXPECT_THROW(Record::fromJson<AndroidModel>(broken), Record::RecordError);
    }
}

TEST(AndroidRecord, JsonAndBoxFormsRoundTripWithoutTheTick)
{
    AndroidModel phone = Record::fromJson<AndroidModel>(MvTest::jsonObject(FullPhone));
    phone.selected = true;
    EXPECT_EQ(Record::toJson(phone).keys().size(), 24);
    EXPECT_FALSE(Record::toJson(phone).contains(QStringLiteral("selected")));
    const AndroidModel back = Record::fromCbor<AndroidModel>(QCborValue::fromCbor(Record::toCbor(phone).toCbor()));
    EXPECT_EQ(Record::toJson(back), Record::toJson(phone));
    EXPECT_FALSE(back.selected);
    EXPECT_EQ(Record::fromJson<AndroidModel>(Record::toJson(phone)), phone);

    // A stored record from before fields 30 to 38 existed.
    QCborMap fields = Record::toCbor(phone).taggedValue().toArray().at(1).toMap();
    for (qint64 field = 30; field <= 38; ++field)
        fields.remove(field);
    const AndroidModel old = Record::fromCborFields<AndroidModel>(fields);
    EXPECT_EQ(old.managerId, 0);
    EXPECT_EQ(old.preProxyId, QString());
    EXPECT_TRUE(old.riskBlock);
    EXPECT_EQ(old.riskBlockConfig, QString());
    EXPECT_TRUE(old.taskRun);
    EXPECT_EQ(old.target, 0);
    EXPECT_EQ(old.label, 0);
    EXPECT_EQ(old.mip, QString());
    EXPECT_EQ(old.mnum, 0);
    EXPECT_EQ(old.proxyDelay, 120);

    const AndroidAppModel app = Record::fromJson<AndroidAppModel>(MvTest::jsonObject(
        R"({"id":1,"android_id":7,"name":"WhatsApp","package_name":"com.whatsapp","proxy":true,"uid":2,"version":"2"})"));
    EXPECT_EQ(Record::toJson(app).keys().size(), 7);
    EXPECT_EQ(Record::fromJson<AndroidAppModel>(Record::toJson(app)), app);
    EXPECT_THROW(Record::fromJson<AndroidAppModel>(MvTest::jsonObject(R"({"id":1})")), Record::RecordError);
}

TEST(AndroidRecord, ListOrderIsSeatThenName)
{
    auto make = [](qint64 id, qint64 mnum, const char *name) {
        AndroidModel p;
        p.id = id;
        p.mnum = mnum;
        p.name = QLatin1String(name);
        return p;
    };
    QList<AndroidModel> phones{make(1, 3, "b"), make(2, 3, "a"), make(3, 0, "z"), make(4, 3, "B")};
    AndroidSync::sortPhones(phones);
    QList<qint64> ids;
    for (const AndroidModel &p : phones)
        ids << p.id;
    EXPECT_EQ(ids, (QList<qint64>{3, 4, 2, 1}));
}

class AndroidApiTest : public CallTableFixture
{
protected:
    void SetUp() override
    {
        CallTableFixture::SetUp();
        signIn();
    }

    QList<CallCase> calls() const
    {
        const QJsonObject target{{"target", 4}, {"name", "n"}, {"device_id", 401}, {"manager_id", 0},
                                 {"label", 5},  {"mip", ""},   {"mnum", 0}};
        const QJsonObject apps{{"open", true}, {"list", QJsonArray{9001}}, {"proxy_id", 3}, {"pre_proxys", "7,3"}};
        const QJsonObject maintain{{"device_id", 401}, {"cmd", "DEZE_TIKTOK_ANDROID_MAINTAIN"}, {"country_id", 2},
                                   {"day", 3}};
        const QJsonObject command{{"device_id", 401}, {"cmd", 63}, {"node", ""}, {"data", ""}};
        return {
            {"list", outcome([] { return DeviceApi::apiAndroidList(0); }), Get, "/robot_android_op/list/1/10000", {}, 3, 3},
            {"info", outcome([] { return DeviceApi::apiAndroidInfo(401, 0); }), Get, "/robot_android_op/info/401", {}, 1},
            {"query", outcome([] { return DeviceApi::apiAndroids(QStringLiteral("401,402")); }), Get,
             "/robot_android_op/query_list/401,402", {}, 2},
            {"reconnect", outcome([] { return DeviceApi::apiReconnection(401); }), Get, "/robot_android_op/reconnect/401"},
            {"update target", outcome([] { return DeviceApi::apiAndroidModTarget({401, 4, "n", 0, 5, "", 0}); }), Post,
             "/robot_android_op/update_target", target},
            {"apps", outcome([] { return DeviceApi::apiAppList(401, 0); }), Get, "/robot_android_op/app/list/401/1/2000",
             {}, 3, 3},
            {"fresh apps", outcome([] { return DeviceApi::apiFreshAppList(401); }), Get,
             "/robot_android_op/fresh_app_list/401", {}, 3, 3},
            {"proxy apps", outcome([] { return DeviceApi::apiAndroidModProxyApps(401, {true, {9001}, 3, "7,3"}); }), Post,
             "/robot_android_op/update_proxy_apps/401", apps},
            {"contacts", outcome([] { return DeviceApi::apiSyncContactList(401); }), Get,
             "/robot_android_op/fresh_contact_list/401"},
            {"maintain",
             outcome([] { return DeviceApi::apiAutoMaintain(QStringLiteral("DEZE_TIKTOK_ANDROID_MAINTAIN"), 2, 3, 401); }),
             Post, "/robot_android_op/maintain", maintain},
            {"command", outcome([] { return DeviceApi::apiAndroidCmdTask({401, 63, {}, {}}); }), Post,
             "/robot_android_op/send_task_to_robot", command},
            {"start", outcome([] { return DeviceApi::apiAndroidStart(QStringLiteral("a-402")); }), Post,
             "/robot_android_op/start/a-402"},
            {"stop", outcome([] { return DeviceApi::apiAndroidStop(QStringLiteral("a-402")); }), Post,
             "/robot_android_op/stop/a-402"},
            {"delete", outcome([] { return DeviceApi::apiAndroidDel({402}); }), Post, "/robot_android_op/delete",
             QJsonObject{{"ids", QJsonArray{402}}}},
        };
    }
};

TEST_F(AndroidApiTest, EveryCallSendsItsRequestAndReadsItsAnswer)
{
    expectRequests(calls());
}

TEST_F(AndroidApiTest, EveryCallFailsWithTheBackEndsMessage)
{
    expectFailures(calls());
    // A failed robot command still gives a text, the empty one.
    const ApiValue<QString> reply = run(DeviceApi::apiAndroidCmdTask({401, 172, {}, QStringLiteral("/x")}));
    EXPECT_FALSE(reply.ok);
    EXPECT_TRUE(reply.value.isEmpty());
}

TEST_F(AndroidApiTest, BodiesGoOutInTheirFormatsKeyOrder)
{
    struct Case
    {
        const char *name;
        std::function<QCoro::Task<ApiResult>()> call;
        const char *body;
    };
    const QList<Case> cases{
        {"update target", [] { return DeviceApi::apiAndroidModTarget({401, 4, "n", 9, 5, "10.1.1.2", 6}); },
         R"({"target":4,"name":"n","device_id":401,"manager_id":9,"label":5,"mip":"10.1.1.2","mnum":6})"},
        {"proxy apps", [] { return DeviceApi::apiAndroidModProxyApps(401, {true, {9001, 9002}, 3, "7,3"}); },
         R"({"open":true,"list":[9001,9002],"proxy_id":3,"pre_proxys":"7,3"})"},
        {"maintain", [] { return DeviceApi::apiAutoMaintain(QStringLiteral("DEZE_TIKTOK_ANDROID_MAINTAIN"), 2, 3, 401); },
         R"({"device_id":401,"cmd":"DEZE_TIKTOK_ANDROID_MAINTAIN","country_id":2,"day":3})"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(run(c.call()).ok);
        EXPECT_EQ(lastRequest().body.toStdString(), c.body);
    }
}

TEST_F(AndroidApiTest, OutsideTextStaysInsideItsPathSegment)
{
    run(DeviceApi::apiAndroidStart(QStringLiteral("../info/401?x=1")));
    EXPECT_EQ(lastRequest().path, apiPath(QStringLiteral("/robot_android_op/start/..%2Finfo%2F401%3Fx%3D1")));
    run(DeviceApi::apiAndroids(QStringLiteral("401,4/../2")));
    EXPECT_EQ(lastRequest().path, apiPath(QStringLiteral("/robot_android_op/query_list/401,4%2F..%2F2")));
}

TEST_F(AndroidApiTest, BindingNeedsThisComputersManager)
{
    MvTest::store().manager->clear();
    const ApiResult none = run(DeviceApi::apiAndroidSetTarget(QStringLiteral("a-402"), "n", "127.0.0.2", 2));
    EXPECT_FALSE(none.ok);
    EXPECT_EQ(requestCount(), 0);

    ManagerModel here;
    here.id = 7;
    here.uuid = Tools::getDeviceId();
    MvTest::store().manager->putRecord(QStringLiteral("7"), here);
    const ApiResult bound = run(DeviceApi::apiAndroidSetTarget(QStringLiteral("a-402"), "n", "127.0.0.2", 2));
    EXPECT_TRUE(bound.ok) << bound.msg.toStdString();
    EXPECT_EQ(bodyOf(lastRequest()), QJsonValue(QJsonObject{{"uuid", "a-402"}, {"manager_id", 7}, {"mip", "127.0.0.2"},
                                                            {"mnum", 2}, {"name", "n"}}));
    EXPECT_EQ(lastRequest().body.toStdString(), R"({"uuid":"a-402","manager_id":7,"mip":"127.0.0.2","mnum":2,"name":"n"})");
}

TEST_F(AndroidApiTest, SyncFillsTheBoxInListOrderAndHonoursTheCacheAge)
{
    const ApiResult synced = run(AndroidSync::syncAllAndroidDevice(300));
    ASSERT_TRUE(synced.ok) << synced.msg.toStdString();
    EXPECT_EQ(AndroidKeys::androidIds.get(), (QList<qint64>{401, 402, 403}));
    ASSERT_TRUE(AndroidSync::phone(403));
    EXPECT_EQ(AndroidSync::phone(403)->mip, QStringLiteral("127.0.0.2"));

    // A second sync within the cache age asks nothing; one past a short age asks again.
    nowMs += 100'000;
    run(AndroidSync::syncAllAndroidDevice(300));
    EXPECT_EQ(requestCount(), 1);
    nowMs += 60'000;
    run(AndroidSync::syncAllAndroidDevice(1));
    EXPECT_EQ(requestCount(), 2);

    // A failed sync leaves the box as it was; a single phone is refreshed on its own.
    run(DeviceApi::apiAndroidDel({402}));
    server->setFault(QStringLiteral("*"), Standin::Fault::envelope(500, QStringLiteral("down")));
    EXPECT_FALSE(run(AndroidSync::syncAllAndroidDevice(0)).ok);
    EXPECT_TRUE(AndroidSync::phone(402));
    server->clearFaults();
    run(DeviceApi::apiAndroidModTarget({401, 0, QStringLiteral("Renamed"), 0, 0, {}, 0}));
    EXPECT_TRUE(run(AndroidSync::androidChange(401, 0)).ok);
    EXPECT_EQ(AndroidSync::phone(401)->name, QStringLiteral("Renamed"));
    EXPECT_TRUE(run(AndroidSync::syncAllAndroidDevice(0)).ok);
    EXPECT_FALSE(AndroidSync::phone(402));
    EXPECT_EQ(AndroidKeys::androidIds.get(), (QList<qint64>{401, 403}));
}

TEST_F(AndroidApiTest, WaitingCountIsStoredPerPhone)
{
    EXPECT_EQ(AndroidKeys::watting(401).get(), 0);
    EXPECT_TRUE(run(AndroidSync::androidWattingSync(401, 0)).ok);
    EXPECT_TRUE(AndroidKeys::watting(401).find().has_value());
}

} // namespace
