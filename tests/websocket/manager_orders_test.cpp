// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "channel_fixture.h"
#include "util/config/device_identity.h"
#include "util/store/settings.h"
#include "websocket/manager_orders.h"
#include "websocket/manager_socket.h"

#include <QCoro/QCoroTimer>
#include <QDir>
#include <QFile>

namespace {

using namespace std::chrono_literals;

// A profile host that records its launches and lets the test end them.
class FakeProfiles : public ManagerOrders::BrowserProfiles
{
public:
    bool hosts(const QString &uuid) const override { return uuid == QLatin1String("local-1"); }
    QCoro::Task<ManagerOrders::Outcome> launch(QString uuid) override
    {
        launches << uuid;
        while (!release)
            co_await QCoro::sleepFor(10ms);
        if (fails)
            throw std::runtime_error("the profile cannot be read");
        co_return ManagerOrders::Outcome{true, QStringLiteral("launched"), {}};
    }
    QCoro::Task<ManagerOrders::Outcome> stop(QString) override { co_return {true, QStringLiteral("Success"), {}}; }
    QCoro::Task<ManagerOrders::Outcome> reset(QString) override { co_return {true, QStringLiteral("reset"), {}}; }

    QStringList launches;
    bool release = true;
    bool fails = false;
};

class ManagerOrdersTest : public ChannelFixture
{
protected:
    void SetUp() override
    {
        ChannelFixture::SetUp();
        ManagerOrders::setBrowserProfiles(&ManagerOrders::unavailableBrowserProfiles());
        ManagerOrders::setAndroidContainers(&ManagerOrders::unavailableAndroidContainers());
        ASSERT_TRUE(waitUntil([&] { return server->channels().managers() == 1; }));
    }
    void TearDown() override
    {
        ManagerOrders::setBrowserProfiles(nullptr);
        ManagerOrders::setAndroidContainers(nullptr);
        ChannelFixture::TearDown();
    }

    QJsonObject order(qint64 cmd, const QString &data)
    {
        const qint64 id = server->channels().order(cmd, data);
        QJsonObject reply;
        EXPECT_TRUE(waitUntil([&] {
            for (const QJsonObject &r : server->channels().managerReplies())
                if (r.value("id").toInteger() == id)
                    reply = r;
            return !reply.isEmpty();
        })) << "order " << cmd;
        EXPECT_EQ(reply.value("cmd").toInteger(), cmd);
        return reply;
    }
};

TEST_F(ManagerOrdersTest, EachOrderGetsItsReply)
{
    struct Case
    {
        qint64 cmd;
        QString data;
        int code;
        QString msg;
        QString replyData;
    };
    const QList<Case> cases = {
        {0, "", 0, "Success", "pong"},
        {1, "", 0, "Success", Tools::getDeviceName()},
        {2, "local-1", 1, "not available", ""}, // no launcher installed yet
        {3, "local-1", 1, "not available", ""},
        {4, "local-1", 1, "not available", ""},
        {5, "7", 1, "not available", ""},
        {5, "seven", 1, "数据格式异常!", ""},
        {7, "7||com.app||x", 1, "数据格式异常!", ""}, // three parts
        {9, "7||com.app||x||y||z", 1, "数据格式异常!", ""}, // five parts
        {8, "7||com.app||x||y", 1, "not available", ""},
        {10, "", 1, "unknown", ""},
        {11, "", 1, "unknown", ""},
        {12, "../../etc/passwd", 1, "no such file", ""},
        {12, "missing.png", 1, "no such file", ""},
    };
    for (const Case &c : cases) {
        const QJsonObject reply = order(c.cmd, c.data);
        EXPECT_EQ(reply.value("code").toInt(), c.code) << c.cmd << " " << c.data.toStdString();
        EXPECT_EQ(reply.value("msg").toString(), c.msg) << c.cmd << " " << c.data.toStdString();
        EXPECT_EQ(reply.value("data").toString(), c.replyData) << c.cmd;
    }
}

TEST_F(ManagerOrdersTest, FileLinkOnlyInsideTheServedFolder)
{
    QDir().mkpath(Tools::cachePath() + "/server/files");
    QFile file(Tools::cachePath() + "/server/files/shot one.png");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("png");
    file.close();
    QFile outside(Tools::cachePath() + "/server/secret.txt");
    ASSERT_TRUE(outside.open(QIODevice::WriteOnly));
    outside.close();

    // The link is on the local address the robot reported (stored as the local choice).
    Settings::localIp.set("192.168.5.77");
    const QJsonObject reply = order(12, "shot one.png");
    EXPECT_EQ(reply.value("code").toInt(), 0);
    EXPECT_EQ(reply.value("data").toString(), "http://192.168.5.77:18999/vessa/files/shot%20one.png");
    for (const char *name : {"../secret.txt", "..", ""})
        EXPECT_FALSE(ManagerOrders::fileLink(name, "192.168.5.77").has_value()) << name;
}

TEST_F(ManagerOrdersTest, LaunchWaitsForAFreshLockAndIgnoresAStaleOne)
{
    FakeProfiles profiles;
    ManagerOrders::setBrowserProfiles(&profiles);
    EXPECT_EQ(order(2, "elsewhere-9").value("msg").toString(), "not hosted on this computer");

    // Another launch took the lock just now: this one waits for its release.
    Settings::box().put("blaunch", true);
    Settings::box().put("blaunch_time", QDateTime::currentSecsSinceEpoch());
    const qint64 id = server->channels().order(2, "local-1");
    MvTest::spin(500ms);
    EXPECT_TRUE(profiles.launches.isEmpty());
    Settings::box().put("blaunch", false);
    EXPECT_TRUE(waitUntil([&] { return server->channels().managerReplies().size() == 2; }));
    EXPECT_EQ(server->channels().managerReplies().last().value("id").toInteger(), id);
    EXPECT_EQ(server->channels().managerReplies().last().value("msg").toString(), "launched");
    EXPECT_FALSE(Settings::box().get("blaunch").toBool()) << "released when the launch ends";

    // A lock older than its age limit is taken over.
    Settings::box().put("blaunch", true);
    Settings::box().put("blaunch_time", QDateTime::currentSecsSinceEpoch() - 121);
    EXPECT_EQ(order(2, "local-1").value("code").toInt(), 0);
    EXPECT_EQ(profiles.launches.size(), 2);
}

// A launch that ends by an error is answered as failed and lets go of the lock: the next launch
// does not wait for the lock's age to run out.
TEST_F(ManagerOrdersTest, ALaunchEndedByAnErrorReleasesTheLock)
{
    FakeProfiles profiles;
    profiles.fails = true;
    ManagerOrders::setBrowserProfiles(&profiles);
    const QJsonObject failed = order(2, "local-1");
    EXPECT_EQ(failed.value("code").toInt(), 1);
    EXPECT_EQ(failed.value("msg").toString(), "the profile cannot be read");
    EXPECT_FALSE(Settings::box().get("blaunch").toBool());

    profiles.fails = false;
    EXPECT_EQ(order(2, "local-1").value("msg").toString(), "launched");
    EXPECT_EQ(profiles.launches.size(), 2);
}

// An order still running when the channel is replaced (another account signs in) is not answered
// on the new channel: its reply belongs to the old one.
TEST_F(ManagerOrdersTest, AnOrderThatOutlivesItsChannelIsNotAnsweredOnTheNext)
{
    FakeProfiles profiles;
    profiles.release = false;
    ManagerOrders::setBrowserProfiles(&profiles);
    const qint64 stale = server->channels().order(2, "local-1");
    ASSERT_TRUE(waitUntil([&] { return !profiles.launches.isEmpty(); }));

    run(ManagerSocket::instance().reconnect());
    ASSERT_TRUE(waitUntil([&] { return ManagerSocket::instance().isOpen() && server->channels().managers() == 1; }));
    profiles.release = true;
    ASSERT_TRUE(waitUntil([&] { return !Settings::box().get("blaunch").toBool(); })) << "the launch ended";
    // Replies travel in order: once the ping's is in, a reply of the old order would be too.
    EXPECT_EQ(order(0, "").value("data").toString(), "pong");
    for (const QJsonObject &reply : server->channels().managerReplies())
        EXPECT_NE(reply.value("id").toInteger(), stale);
}

} // namespace
