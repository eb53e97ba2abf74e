// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "api_fixture.h"
#include "generated/l10n.h"
#include "model/country_model.h"
#include "model/manager_model.h"
#include "service/launcher/browser_device_ops.h"
#include "service/launcher/browser_ext_device.h"
#include "service/launcher/browser_ext_launch.h"
#include "service/launcher/browser_im_send.h"
#include "service/launcher/browser_targets.h"
#include "service/launcher/fbrowser_model_ext.h"
#include "util/config/device_identity.h"
#include "util/store/settings.h"
#include "util/store/settings_records.h"
#include "util/store/boxes.h"
#include "websocket/ws_chat.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

using namespace ApiTest;

class BrowserExtDeviceTest : public ApiFixture
{
protected:
    static void putCountry(qint64 id, const char *en, const char *cn, const char *iso, qint64 code)
    {
        CountryModel c;
        c.id = id;
        c.nameEn = QString::fromUtf8(en);
        c.nameCn = QString::fromUtf8(cn);
        c.codeEn = QString::fromLatin1(iso);
        c.code = code;
        MvTest::store().country->putRecord(QString::number(id), c);
    }

    static BrowserModel device(qint64 id, qint64 target, const QString &account = QString())
    {
        BrowserModel d;
        d.id = id;
        d.target = target;
        d.account = account;
        return d;
    }

    QList<Standin::LoggedRequest> tasks() const { return server->requestsTo(QStringLiteral("/b/task/deze/browser_add")); }
};

// The country of an account number: the longest calling code that begins it, box order among
// equal codes; nothing for an empty or unknown number.
TEST_F(BrowserExtDeviceTest, CountryTextOfTheAccountNumber)
{
    putCountry(1, "United States", "美国", "US", 1);
    putCountry(2, "Canada", "加拿大", "CA", 1);
    putCountry(3, "China", "中国", "CN", 86);
    putCountry(4, "Hong Kong", "中国香港", "HK", 852);
    putCountry(5, "Antigua and Barbuda", "安提瓜和巴布达", "AG", 1268);
    const struct
    {
        const char *account;
        const char *text;
    } cases[] = {
        {"8613800000000", "China/中国"},
        {"85291234567", "Hong Kong/中国香港"},
        {"12684601234", "Antigua and Barbuda/安提瓜和巴布达"},
        {"12025550123", "United States/美国"},
        {"33123456", ""},
        {"", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(BrowserExt::getCountryText(device(1, 1, QString::fromLatin1(c.account))), QString::fromUtf8(c.text))
            << c.account;
}

// Contact and account syncs, recent posts and the automatic login queue one device task each; a platform
// without the task sends nothing and says so.
TEST_F(BrowserExtDeviceTest, DeviceTasksAndTheirRefusals)
{
    signIn();
    const ApiResult contacts = run(BrowserExt::syncContacts(device(301, 2)));
    ASSERT_TRUE(contacts.ok) << contacts.msg.toStdString();
    EXPECT_EQ(contacts.msg, S::c11());
    ASSERT_EQ(tasks().size(), 1);
    EXPECT_EQ(bodyOf(tasks().last())[QStringLiteral("task_name")].toString(), QStringLiteral("DEZE_FACEBOOK_SYNC_TALK_USER"));

    const ApiResult account = run(BrowserExt::syncAccount(device(301, 15)));
    ASSERT_TRUE(account.ok) << account.msg.toStdString();
    EXPECT_EQ(account.msg, S::c11());
    EXPECT_EQ(bodyOf(tasks().last())[QStringLiteral("task_name")].toString(),
              QStringLiteral("DEZE_PINTEREST_SYNC_ACCOUNT"));
    const ApiResult unknown = run(BrowserExt::syncAccount(device(999, 2)));
    EXPECT_FALSE(unknown.ok);
    EXPECT_EQ(unknown.msg, QStringLiteral("no such browser device"));

    EXPECT_TRUE(run(BrowserExt::syncFBPost(device(301, 2))).ok);
    EXPECT_EQ(bodyOf(tasks().last())[QStringLiteral("task_name")].toString(), QStringLiteral("DEZE_FACEBOOK_POST_SYNC"));

    EXPECT_TRUE(run(BrowserExt::queueLogin(301, 2, QStringLiteral("user|pass|2fa"))).ok);
    EXPECT_EQ(bodyOf(tasks().last())[QStringLiteral("task_name")].toString(), QStringLiteral("DEZE_FACEBOOK_LOGIN"));
    EXPECT_EQ(BrowserExt::loginConfig(QStringLiteral("a\"b")), QStringLiteral("{\"meta\":\"a\\\"b\"}"));

    const qsizetype sent = tasks().size();
    for (const ApiResult &refused : {run(BrowserExt::syncContacts(device(302, 1))),
                                     run(BrowserExt::syncAccount(device(302, 4))),
                                     run(BrowserExt::queueLogin(302, 1, QStringLiteral("x"))),
                                     run(BrowserExt::queueLogin(301, 2, QString()))}) {
        EXPECT_FALSE(refused.ok);
        EXPECT_EQ(refused.msg, S::noSupport());
    }
    EXPECT_EQ(tasks().size(), sent);
}

// Each platform's direct message goes to its own path with its payload, after the input text was
// emptied; a device the back-end does not know fails with its message.
TEST_F(BrowserExtDeviceTest, DirectMessagesGoToTheirPlatformsPath)
{
    signIn();
    BrowserMessageData fb;
    fb.text = QStringLiteral("hello");
    fb.deviceId = 301;
    fb.userId = QStringLiteral("1000123");
    fb.host = BrowserMessageHost::facebook(fb.userId);
    BrowserInsMessageData ins;
    ins.deviceId = 301;
    ins.userId = QStringLiteral("shop.daily");
    ins.name = QStringLiteral("Shop");
    const struct
    {
        const char *platform;
        std::function<QCoro::Task<ApiResult>()> send;
    } cases[] = {
        {"facebook", [&] { return BrowserApi::apiBrowserFacebookSendMessage(fb); }},
        {"instagram", [&] { return BrowserApi::apiBrowserInsSendMessage(ins); }},
        {"tiktok", [&] { return BrowserApi::apiBrowserTkSendMessage(fb); }},
        {"twitter", [&] { return BrowserApi::apiBrowserTwitterSendMessage(fb); }},
        {"vk", [&] { return BrowserApi::apiBrowserVkSendMessage(fb); }},
        // A platform with the common payload and no call of its own goes to the path of its name.
        {"linkedin", [&] { return BrowserApi::apiBrowserImSend(QStringLiteral("linkedin"), fb); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.platform);
        WsChat::input.set(QStringLiteral("typed"));
        const ApiResult result = run(c.send());
        EXPECT_TRUE(result.ok) << result.msg.toStdString();
        EXPECT_TRUE(WsChat::input.get().isEmpty());
        const auto posted = server->requestsTo(QStringLiteral("/b/robot_browser_op/im_send/") + QLatin1String(c.platform));
        ASSERT_EQ(posted.size(), 1);
        EXPECT_EQ(bodyOf(posted.last())[QStringLiteral("device_id")].toInteger(), 301);
    }
    EXPECT_EQ(bodyOf(server->requestsTo(QStringLiteral("/b/robot_browser_op/im_send/instagram")).last())
                  [QStringLiteral("name")].toString(),
              QStringLiteral("Shop"));
    // The payloads go out with their keys in the records' order: Instagram's adds `name` last.
    for (const char *path : {"vk", "linkedin"})
        EXPECT_EQ(server->requestsTo(QStringLiteral("/b/robot_browser_op/im_send/") + QLatin1String(path)).last().body,
                  QByteArray(R"({"url":"","text":"hello","device_id":301,"user_id":"1000123",)"
                             R"("host":"https://www.facebook.com/profile.php?id=1000123"})"))
            << path;
    EXPECT_EQ(server->requestsTo(QStringLiteral("/b/robot_browser_op/im_send/instagram")).last().body,
              QByteArray(R"({"url":"","text":"","device_id":301,"user_id":"shop.daily","host":"","name":"Shop"})"));

    fb.deviceId = 999;
    const ApiResult unknown = run(BrowserApi::apiBrowserFacebookSendMessage(fb));
    EXPECT_FALSE(unknown.ok);
    EXPECT_FALSE(unknown.msg.isEmpty());
}

// A device hosted elsewhere is stopped through the back-end. The stop is told as soon as that
// answers: the offline mark that follows is not waited for, and the record is read again once the
// mark is answered.
TEST_F(BrowserExtDeviceTest, AStopIsToldWithoutWaitingForTheOfflineMark)
{
    signIn();
    ASSERT_TRUE(settleRequests());
    BrowserModel d = device(301, 2);
    d.uuid = QStringLiteral("b-301");
    d.isOnline = true;
    Boxes::browsers().put(301, d);
    server->setFault(QStringLiteral("POST /robot_browser_op/disonline/<id>"), Standin::Fault::held());

    const ApiResult stopped = run(BrowserExt::stopBrowser(d));
    EXPECT_TRUE(stopped.ok) << stopped.msg.toStdString();
    EXPECT_EQ(stopped.msg, S::success());
    EXPECT_EQ(server->requestsTo(QStringLiteral("/b/robot_browser_op/stop/b-301")).size(), 1);
    ASSERT_TRUE(waitUntil([&] { return server->heldAnswers() == 1; })) << "the offline mark is asked";
    EXPECT_TRUE(Boxes::browsers().find(301)->isOnline) << "read again only once the mark is answered";

    server->releaseHeld();
    EXPECT_TRUE(waitUntil([] { return !Boxes::browsers().find(301)->isOnline; }));
}

// The computer a device names, from box `manager`; none for 0 or a computer not stored.
TEST_F(BrowserExtDeviceTest, HostingComputer)
{
    ManagerModel office;
    office.id = 901;
    office.host = QStringLiteral("Office-PC");
    office.isOnline = true;
    MvTest::store().manager->putRecord(QStringLiteral("901"), office);
    BrowserModel d = device(352, 5);
    EXPECT_FALSE(BrowserExt::managerHost(d).has_value());
    d.managerId = 901;
    ASSERT_TRUE(BrowserExt::managerHost(d).has_value());
    EXPECT_EQ(BrowserExt::managerHost(d)->name, QStringLiteral("Office-PC"));
    EXPECT_TRUE(BrowserExt::managerHost(d)->online);
    d.managerId = 902;
    EXPECT_FALSE(BrowserExt::managerHost(d).has_value());
}

// A device that this computer's manager hosts gets its launch profile from its own record, once;
// a device of another computer, or of this computer under another user, gets none.
TEST_F(BrowserExtDeviceTest, AHostedDeviceGetsItsLaunchProfileFromItsRecord)
{
    LoginModel me;
    me.id = 1001;
    Settings::user.set(me);
    const qint64 user = me.id;
    const auto putManager = [](qint64 id, qint64 uid, const QString &uuid) {
        ManagerModel m;
        m.id = id;
        m.uid = uid;
        m.uuid = uuid;
        MvTest::store().manager->putRecord(QString::number(id), m);
    };
    putManager(7, user, Tools::getDeviceId());
    putManager(8, user + 1, Tools::getDeviceId());
    putManager(9, user, QStringLiteral("another-computer"));

    // The device as the company's list brings it.
    BrowserModel d = Record::fromJson<BrowserModel>(QJsonDocument::fromJson(
        R"({"id":361,"uuid":"u-361","target":3,"name":"Shop","proxy_id":12,"pre_proxy_id":"4,5","index":6,)"
        R"("host":"Office-PC","manager_id":7})").object());
    run(BrowserExt::syncFBrowser(d));
    const std::optional<FBrowserModel> made = FBrowserModelExt::profile(d.uuid);
    ASSERT_TRUE(made.has_value());
    EXPECT_EQ(made->home, BrowserExt::startPage(3));
    EXPECT_EQ(made->name, QStringLiteral("Shop"));
    EXPECT_EQ(made->target, 3);
    EXPECT_EQ(made->proxy, 12);
    EXPECT_EQ(made->preProxy, QStringLiteral("4,5"));
    EXPECT_EQ(made->index, 6);
    EXPECT_EQ(made->host, QStringLiteral("Office-PC"));
    EXPECT_GT(made->time, 0);

    d.name = QStringLiteral("Renamed");
    run(BrowserExt::syncFBrowser(d));
    EXPECT_EQ(FBrowserModelExt::profile(d.uuid)->name, QStringLiteral("Shop")) << "a profile held is kept";

    for (const qint64 manager : {qint64(0), qint64(8), qint64(9)}) {
        BrowserModel other = d;
        other.uuid = QStringLiteral("u-36%1").arg(manager);
        other.managerId = manager;
        run(BrowserExt::syncFBrowser(other));
        EXPECT_FALSE(FBrowserModelExt::profile(other.uuid).has_value()) << manager;
    }
}

} // namespace
