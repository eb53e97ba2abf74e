// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// A manager order from the back-end reaching a browser profile hosted here, through the assembled
// application: its start-up, the sign-in, the forced device synchronisation that gives the hosted
// device its local profile, the manager channel and the launcher.
#include "app_fixture.h"
#include "build_paths.h"
#include "model/fbrowser_model.h"
#include "service/launcher/fbrowser_model_ext.h"
#include "service/launcher/profile_settings.h"
#include "util/config/config.h"
#include "util/config/core_lib.h"
#include "util/config/device_identity.h"
#include "util/helpers/helper_processes.h"
#include "util/helpers/helper_shells.h"
#include "websocket/manager_socket.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

namespace {

using namespace std::chrono_literals;

const QString HostedProfile = QStringLiteral("b-351");
const QString Elsewhere = QStringLiteral("b-352");

class ManagerOrderApp : public AppTest::AppFixture
{
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        server.state().addDemoRunRows(Standin::State::demoData());
        // The back-end knows this computer already and has given it the demo's hosted device.
        server.state().managerOf(1001, Tools::getDeviceId());
    }

    void TearDown() override
    {
        // Whatever a failed expectation left running is ended with the test.
        if (const auto p = FBrowserModelExt::profile(HostedProfile))
            MvTest::waitTask(FBrowserModelExt::stop(*p));
        AppFixture::TearDown();
    }

    // The stand-in helper programs where the components lie (the download is another test's).
    static void installComponents()
    {
        for (const char *key : {"pb", "ornis", "browser"}) {
            const Libx lib = Config::coreLib().value(QLatin1String(key));
            QDir().mkpath(QFileInfo(lib.filePath).path());
            QFile::remove(lib.filePath);
            ASSERT_TRUE(QFile::copy(MvTest::helperPrograms() + QLatin1Char('/') + QLatin1String(key), lib.filePath)) << key;
        }
        const Libx mmdb = Config::coreLib().value(QStringLiteral("mmdb"));
        QDir().mkpath(QFileInfo(mmdb.filePath).path());
        QFile(mmdb.filePath).open(QIODevice::WriteOnly);
    }

    // The reply to an order, once the application has sent it.
    std::optional<QJsonObject> replyTo(qint64 orderId)
    {
        std::optional<QJsonObject> found;
        waitUntil(
            [&] {
                for (const QJsonObject &reply : server.state().channels->managerReplies())
                    if (reply.value(QStringLiteral("id")).toInteger() == orderId)
                        found = reply;
                return found.has_value();
            },
            90s);
        return found;
    }

    bool helperAnswers(int port)
    {
        const QUrl address(QStringLiteral("http://127.0.0.1:%1/").arg(port));
        return MvTest::waitTask(Tools::localGet(address, 500ms)).ok;
    }
};

TEST_F(ManagerOrderApp, LaunchThenStopReachTheProfileHostedHere)
{
    signIn();
    ASSERT_TRUE(waitUntil([] { return ManagerSocket::instance().isOpen(); })) << "the manager channel";
    // The forced synchronisation made the profile of the device the back-end gave this computer and
    // reported its hosted devices; the device of another computer got no profile.
    ASSERT_TRUE(waitUntil([] { return FBrowserModelExt::profile(HostedProfile).has_value(); }));
    EXPECT_FALSE(FBrowserModelExt::profile(Elsewhere).has_value());
    const FBrowserModel profile = *FBrowserModelExt::profile(HostedProfile);
    EXPECT_EQ(profile.proxy, 5);
    EXPECT_EQ(profile.id, 351);
    ASSERT_FALSE(server.requestsTo(QStringLiteral("/b/robot_browser_op/manager_update")).isEmpty());

    installComponents();
    const qint64 launch = server.state().channels->order(2, HostedProfile);
    const std::optional<QJsonObject> launched = replyTo(launch);
    ASSERT_TRUE(launched.has_value()) << "the launch order was answered";
    ASSERT_EQ(launched->value(QStringLiteral("code")).toInt(), 0)
        << launched->value(QStringLiteral("msg")).toString().toStdString();
    const FBrowserModel running = *FBrowserModelExt::profile(HostedProfile);
    EXPECT_TRUE(running.isRun);
    EXPECT_TRUE(helperAnswers(int(running.chromePort)));
    EXPECT_TRUE(Config::shellWeb().contains(HostedProfile));
    EXPECT_TRUE(Config::shellProxy().contains(HostedProfile)) << "the device has a proxy: its core runs";
    EXPECT_TRUE(QFile::exists(ProfileSettings::settingsFile(HostedProfile)));

    const qint64 stop = server.state().channels->order(3, HostedProfile);
    const std::optional<QJsonObject> stopped = replyTo(stop);
    ASSERT_TRUE(stopped.has_value()) << "the stop order was answered";
    EXPECT_EQ(stopped->value(QStringLiteral("code")).toInt(), 0);
    EXPECT_FALSE(FBrowserModelExt::profile(HostedProfile)->isRun);
    EXPECT_TRUE(waitUntil([&] { return !helperAnswers(int(running.chromePort)); }));
    EXPECT_FALSE(Config::shellWeb().contains(HostedProfile));
    EXPECT_FALSE(Config::shellProxy().contains(HostedProfile));

    // A device this computer does not host is refused, and nothing starts.
    const std::optional<QJsonObject> refused = replyTo(server.state().channels->order(2, Elsewhere));
    ASSERT_TRUE(refused.has_value());
    EXPECT_EQ(refused->value(QStringLiteral("code")).toInt(), 1);
    EXPECT_FALSE(Config::shellWeb().contains(Elsewhere));
}

} // namespace
