// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// The back-end's orders to start and stop a container of a phone this computer hosts, through the
// assembled application: its start-up, the sign-in that fills the phone list, the manager channel
// and a cloud-phone box.
#include "app_fixture.h"
#include "phone_box.h"
#include "service/box/myt_sim_ext.h"
#include "util/net/local_ip.h"
#include "util/store/boxes.h"
#include "websocket/manager_socket.h"

namespace {

using namespace std::chrono_literals;

constexpr qint64 Phone = 4801;

class ContainerOrdersStartUp : public AppTest::AppFixture
{
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        ASSERT_TRUE(box.listen(QStringLiteral("127.0.0.2")));
        Tools::LanOptions lan = Tools::lanOptions();
        lan.boxPort = box.port();
        Tools::setLanOptions(lan);
        // The box's waits (between a stop and a start, between the stop polls) pass at once.
        MytSimModelExt::Options options;
        options.sleep = [](std::chrono::milliseconds) -> QCoro::Task<> { co_return; };
        MytSimModelExt::setOptions(options);

        // The back-end lists a phone in a container of the box; its companion settings name it
        // already, so the start has nothing to deliver.
        server.state().tables[QStringLiteral("androids")].append(QJsonObject{
            {"id", Phone}, {"uid", 1001}, {"uuid", "a-4801"}, {"name", "a"}, {"api", "32"}, {"sys_info", "Android 12"},
            {"network_info", "wifi"}, {"service_is_run", true}, {"proxy_is_run", false}, {"connect_at", 1767225600},
            {"create_at", 1767225600}, {"is_online", true}, {"proxy_enable", false}, {"proxy_id", 0},
            {"proxy_delay", 0}, {"task_run", false}, {"mip", box.address()}, {"mnum", 1}});
        box.containers = {{QStringLiteral("p_1_a"), 1, QStringLiteral("exited"),
                           QStringLiteral("<map>\n    <string name=\"deviceId\">a-4801</string>\n</map>\n")}};
    }

    void TearDown() override
    {
        ManagerSocket::instance().disconnectChannel();
        MytSimModelExt::setOptions({});
        AppFixture::TearDown();
    }

    // The reply to an order, once the application has sent it.
    std::optional<QJsonObject> order(qint64 cmd, const QString &data)
    {
        const qint64 id = server.channels().order(cmd, data);
        std::optional<QJsonObject> found;
        waitUntil(
            [&] {
                for (const QJsonObject &reply : server.channels().managerReplies())
                    if (reply.value(QStringLiteral("id")).toInteger() == id)
                        found = reply;
                return found.has_value();
            },
            30s);
        return found;
    }

    Standin::PhoneBox box;
};

TEST_F(ContainerOrdersStartUp, StartThenStopTheContainerOfAHostedPhone)
{
    signIn();
    ASSERT_TRUE(waitUntil([] { return ManagerSocket::instance().isOpen(); })) << "the manager channel";
    ASSERT_TRUE(waitUntil([&] { return server.channels().managers() == 1; }));
    ASSERT_TRUE(waitUntil([] { return Boxes::phones().find(Phone).has_value(); })) << "the sign-in listed the phone";

    const std::optional<QJsonObject> started = order(5, QString::number(Phone));
    ASSERT_TRUE(started.has_value()) << "the start order was answered";
    EXPECT_EQ(started->value("cmd").toInteger(), 5);
    EXPECT_EQ(started->value("code").toInt(), 0) << started->value("msg").toString().toStdString();
    EXPECT_EQ(started->value("msg").toString(), QStringLiteral("启动当前窗口成功:4801 - a"));
    EXPECT_EQ(box.containers.at(0).state, QStringLiteral("running"));

    const std::optional<QJsonObject> stopped = order(6, QString::number(Phone));
    ASSERT_TRUE(stopped.has_value()) << "the stop order was answered";
    EXPECT_EQ(stopped->value("cmd").toInteger(), 6);
    EXPECT_EQ(stopped->value("code").toInt(), 0) << stopped->value("msg").toString().toStdString();
    EXPECT_EQ(stopped->value("msg").toString(), QStringLiteral("停止当前窗口成功:4801 - a"));
    EXPECT_EQ(box.containers.at(0).state, QStringLiteral("exited"));

    // Each order closed its line of the launch log with its outcome.
    QStringList closing;
    for (const SimLaunchModel &line : Boxes::launchLog().all())
        if (line.action.endsWith(QLatin1String(" End")))
            closing << line.action + QLatin1Char(' ') + QString::number(line.statue);
    closing.sort();
    EXPECT_EQ(closing, (QStringList{"Launch End 1", "Stop End 1"}));

    // The application lives on and still answers on the same channel.
    const std::optional<QJsonObject> ping = order(0, QString());
    ASSERT_TRUE(ping.has_value());
    EXPECT_EQ(ping->value("data").toString(), QStringLiteral("pong"));
}

} // namespace
