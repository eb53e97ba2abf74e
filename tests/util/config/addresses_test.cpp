// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "util/config/config.h"
#include "util/config/deployment.h"
#include "util/config/mv.h"
#include "util/config/mv_downloads.h"
#include "util/config/tools_paths.h"

#include <QFile>
#include <fake_plugins.h>
#include <gtest/gtest.h>
#include <temp_folder.h>

namespace {

class Addresses : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Deployment d;
        d.directHost = QStringLiteral("https://direct.example.com");
        d.apiHost = QStringLiteral("https://api.example.com");
        d.webHost = QStringLiteral("https://www.example.com");
        d.downloadHostDirect = QStringLiteral("https://dl.example.com");
        d.downloadHostProxy = QStringLiteral("https://dlp.example.com");
        Deployment::setCurrent(d);
        Config::setRouteReader([this] { return net; });
        Mv::resetForTest();
        Tools::setAppDocDir(documents.path());
    }
    void TearDown() override
    {
        Config::setRouteReader({});
        Deployment::setCurrent(Deployment::defaults());
        Mv::resetForTest();
    }

    QString net;
    MvTest::TempFolder documents;
};

TEST_F(Addresses, FollowTheRouteOnEveryCall)
{
    struct Case
    {
        const char *net;
        const char *api;
        const char *ws;
        const char *qiniu;
    };
    const Case cases[] = {
        {"", "https://direct.example.com/b", "wss://direct.example.com/b", "dl"},
        {"direct", "https://direct.example.com/b", "wss://direct.example.com/b", "dl"},
        {"proxy", "https://api.example.com/b", "wss://api.example.com/b", "dlp"},
        {"something-else", "https://direct.example.com/b", "wss://direct.example.com/b", "dl"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.net);
        net = QString::fromLatin1(c.net);
        EXPECT_EQ(Config::apiBase(), QLatin1String(c.api));
        EXPECT_EQ(Config::wsUrl(), QLatin1String(c.ws));
        EXPECT_EQ(Config::getQiniu(), QLatin1String(c.qiniu));
    }
}

TEST_F(Addresses, PlainHttpHostGivesPlainWebsocket)
{
    Deployment d = Deployment::current();
    d.directHost = QStringLiteral("http://127.0.0.1:8123");
    Deployment::setCurrent(d);
    EXPECT_EQ(Config::apiBase(), QStringLiteral("http://127.0.0.1:8123/b"));
    EXPECT_EQ(Config::wsUrl(), QStringLiteral("ws://127.0.0.1:8123/b"));
}

TEST_F(Addresses, UpdateFeedKeepsTheRouteOfItsFirstUse)
{
    net = QStringLiteral("proxy");
    EXPECT_EQ(Config::apiUpdate(), QStringLiteral("https://www.example.com/appcast.xml"));
    net = QStringLiteral("direct");
    EXPECT_EQ(Config::apiUpdate(), QStringLiteral("https://www.example.com/appcast.xml"));
    EXPECT_EQ(Config::apiBase(), QStringLiteral("https://direct.example.com/b"));
    Mv::resetForTest();
    EXPECT_EQ(Config::apiUpdate(), QStringLiteral("https://direct.example.com/appcast.xml"));
}

TEST_F(Addresses, EditionTables)
{
    EXPECT_EQ(Mv::docPath().value(QStringLiteral("morvane")), QStringLiteral("Morvane"));
    EXPECT_EQ(Mv::docPath().value(QStringLiteral("belk")), QStringLiteral("BELK"));
    EXPECT_EQ(Mv::color1().value(QStringLiteral("morvane")), 0xFF1C293Bu);
    EXPECT_EQ(Mv::color2().value(QStringLiteral("ostra")), 0xFF8D8D0Eu);
    EXPECT_EQ(Mv::updateUrl().value(QStringLiteral("belk")), QStringLiteral("https://direct.example.com/appcast_belk.xml"));

    const Libx chrome = Mv::chrome().value(QStringLiteral("morvane"));
    const QString cache = documents.path() + QStringLiteral("/Morvane/cache");
    EXPECT_EQ(chrome.name, QStringLiteral("browser"));
    EXPECT_EQ(chrome.url, QStringLiteral("https://dl.example.com/app/linux/chrome_v10.zip"));
    EXPECT_EQ(chrome.savePath, cache + QStringLiteral("/chrome_v10.zip"));
    EXPECT_EQ(chrome.extraPath, cache + QStringLiteral("/chrome_v10"));
    EXPECT_EQ(chrome.filePath, cache + QStringLiteral("/chrome_v10/nexaro"));
    EXPECT_EQ(chrome.md5.size(), 32);
    EXPECT_EQ(Mv::chrome().value(QStringLiteral("belk")).extraPath, cache + QStringLiteral("/ostra_v10"));
}

TEST_F(Addresses, DeploymentFileAndEnvironment)
{
    QFile ini(documents.file(QStringLiteral("morvane.ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[hosts]\ndirect=http://127.0.0.1:9000/\napi=http://127.0.0.1:9001\n");
    ini.close();
    qputenv("MV_API_HOST", "http://127.0.0.1:9999");
    const Deployment d = Deployment::load(documents.path());
    qunsetenv("MV_API_HOST");
    EXPECT_EQ(d.directHost, QStringLiteral("http://127.0.0.1:9000"));
    EXPECT_EQ(d.apiHost, QStringLiteral("http://127.0.0.1:9999"));
    EXPECT_EQ(d.webHost, Deployment::defaults().webHost);
    EXPECT_EQ(d.comfyuiHost, QStringLiteral("http://127.0.0.1:8000"));
    qputenv("MV_COMFYUI_HOST", "http://127.0.0.1:8124/");
    EXPECT_EQ(Deployment::load(documents.path()).comfyuiHost, QStringLiteral("http://127.0.0.1:8124"));
    qunsetenv("MV_COMFYUI_HOST");
}

TEST_F(Addresses, PrimaryDisplayIsAskedOnce)
{
    Config::resetPrimaryDisplayForTest();
    MvTest::FakeDisplayInfo display;
    EXPECT_EQ(Config::getPrimaryDisplay(display).size, QSize(1920, 1080));
    EXPECT_EQ(Config::getPrimaryDisplay(display).scale, 2.0);
    EXPECT_EQ(display.asked, 1);
}

TEST(ConfigTables, LanguageNames)
{
    EXPECT_EQ(Config::cnName().value(QStringLiteral("zh")), QStringLiteral("简体中文"));
    EXPECT_EQ(Config::cnName().value(QStringLiteral("ko")), QStringLiteral("한국어"));
    EXPECT_EQ(Config::cnName().size(), 5);
}

} // namespace
