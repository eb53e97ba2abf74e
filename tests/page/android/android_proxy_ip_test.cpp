// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "api/android_sync.h"
#include "build_paths.h"
#include "service/box/android_proxy_ip.h"
#include "util/config/config.h"
#include "util/config/core_lib.h"
#include "util/config/tools_paths.h"
#include "util/helpers/helper_processes.h"
#include "util/helpers/helper_shells.h"
#include "util/helpers/process_registry.h"
#include "util/helpers/shell.h"
#include "port_wait.h"
#include "util/net/ports.h"

#include <QCoro/QCoroTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTcpServer>
#include <QTimer>
#include <api_fixture.h>
#include <helper_setup.h>

using namespace ApiTest;
using namespace std::chrono_literals;

namespace {

// The proxy exit test against the stand-in's configuration route, the proxy core stand-in and the
// geolocation peer: the core's proxy port forwards to loopback only.
class AndroidProxyIp : public ApiFixture
{
protected:
    void SetUp() override
    {
        ApiFixture::SetUp();
        HelperSetup::useLoopbackHelpers(1000ms);
        HelperSetup::placeEmptyGeoDatabase();
        signIn();
        ASSERT_TRUE(run(AndroidSync::syncAllAndroidDevice(0)).ok);
        server->clearRequests();
        // The look-up goes once the core takes connections on the port it asks through.
        options.settle = [](int port) { return MvTest::listening(port); };
    }

    void TearDown() override
    {
        HelperSetup::endHelpers();
        ApiFixture::TearDown();
    }

    void installCore()
    {
        ASSERT_TRUE(HelperSetup::installComponent(QStringLiteral("pb"), MvTest::helperPrograms() + QStringLiteral("/pb")));
    }

    QString testFolder() const { return Tools::cachePath() + QStringLiteral("/proxy/test"); }
    Shell *shell() const { return Config::shellProxy().value(QStringLiteral("test")); }

    AndroidExt::ProxyIpOptions options;
};

TEST_F(AndroidProxyIp, WithoutAProxyTheAddressIsThisComputers)
{
    const ApiValue<QString> ip = run(AndroidExt::findProxyIp(*AndroidSync::phone(401), options));
    EXPECT_TRUE(ip.ok) << ip.msg.toStdString();
    EXPECT_EQ(ip.value, QStringLiteral("203.0.113.7"));
    EXPECT_EQ(shell(), nullptr);
    EXPECT_FALSE(QFileInfo::exists(testFolder() + QStringLiteral("/config_401.yaml")));
}

TEST_F(AndroidProxyIp, ThroughTheCoreWhichIsStoppedAndItsConfigurationRemoved)
{
    installCore();
    const ApiValue<QString> ip = run(AndroidExt::findProxyIp(*AndroidSync::phone(403), options));
    EXPECT_TRUE(ip.ok) << ip.msg.toStdString();
    EXPECT_EQ(ip.value, QStringLiteral("203.0.113.7"));
    ASSERT_EQ(server->requestsTo(apiPath(QStringLiteral("/proxy/android_proxy/403/"))).size(), 1);
    ASSERT_NE(shell(), nullptr);
    EXPECT_TRUE(waitUntil([&] { return !shell()->isRunning(); }));
    EXPECT_FALSE(QFileInfo::exists(testFolder() + QStringLiteral("/config_403.yaml")));
}

TEST_F(AndroidProxyIp, FailuresAreReportedAndTheCoreNeverOutlivesTheTest)
{
    // The configuration call fails: its message, and no core.
    server->setFault(QStringLiteral("GET /proxy/android_proxy/<id>/<mixed>/<ctrl>"),
                     Standin::Fault::envelope(500, QStringLiteral("no proxy config")));
    ApiValue<QString> ip = run(AndroidExt::findProxyIp(*AndroidSync::phone(403), options));
    EXPECT_FALSE(ip.ok);
    EXPECT_EQ(ip.msg, QStringLiteral("no proxy config"));
    EXPECT_EQ(shell(), nullptr);
    server->clearFaults();

    // The core starts but the look-up fails: the look-up's message, and the core stopped.
    installCore();
    server->setFault(QStringLiteral("GET /ipgeo"), Standin::Fault::plain(503, QStringLiteral("geo down")));
    ip = run(AndroidExt::findProxyIp(*AndroidSync::phone(403), options));
    EXPECT_FALSE(ip.ok);
    EXPECT_FALSE(ip.msg.isEmpty());
    ASSERT_NE(shell(), nullptr);
    EXPECT_TRUE(waitUntil([&] { return !shell()->isRunning(); }));
    EXPECT_FALSE(QFileInfo::exists(testFolder() + QStringLiteral("/config_403.yaml")));
}

} // namespace
