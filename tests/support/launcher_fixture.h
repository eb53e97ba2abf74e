// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api_fixture.h"
#include "build_paths.h"
#include "helper_setup.h"
#include "model/fbrowser_model.h"
#include "service/launcher/fbrowser_model_ext.h"
#include "service/launcher/launcher_hooks.h"
#include "service/launcher/launcher_options.h"
#include "util/config/config.h"
#include "util/config/core_lib.h"
#include "util/helpers/helper_processes.h"
#include "util/helpers/helper_shells.h"
#include "util/helpers/process_registry.h"
#include "util/helpers/shell.h"
#include "util/net/ports.h"

#include <QDir>
#include <QFile>
#include <QTcpServer>

namespace LauncherTest {

using namespace ApiTest;
using namespace std::chrono_literals;

using HelperSetup::freePort;
using HelperSetup::portIsFree;

// The stand-in back-end, boxes and the three helper stand-ins installed where their components
// lie; the launcher installed as at start-up, with short bounds and a clock the test sets.
class LauncherFixture : public ApiFixture
{
protected:
    void SetUp() override
    {
        ApiFixture::SetUp();
        HelperSetup::useLoopbackHelpers(1000ms);
        Launcher::install();
        Tools::PortSearch search;
        search.isFree = [](quint16 port) -> QCoro::Task<bool> { co_return HelperSetup::drawnPortIsFree(port); };
        search.recordedPorts = &FBrowserModelExt::recordedPorts;
        search.draw = &HelperSetup::drawPort;
        Tools::setPortSearch(search);
        // The product's own bound: a loaded machine starts the helpers slowly; a test of a time-out
        // sets a short one itself.
        setOptions(60s);
    }

    void TearDown() override
    {
        HelperSetup::endHelpers();
        qunsetenv("MV_STANDIN_ORNIS_DELAY_MS");
        Tools::setBrowserProfileStops(nullptr);
        Launcher::setOptions({});
        ApiFixture::TearDown();
    }

    void setOptions(std::chrono::milliseconds readyTimeout)
    {
        LauncherOptions o;
        o.readyTimeout = readyTimeout;
        o.proxyReadyTimeout = 60s;
        o.pollInterval = 20ms;
        o.controlTimeout = 1000ms;
        o.nowMs = [this] { return clockMs; };
        Launcher::setOptions(o);
    }

    void install(const QString &key, const QString &program)
    {
        const Libx lib = Config::coreLib().value(key);
        QDir().mkpath(QFileInfo(lib.filePath).path());
        QFile::remove(lib.filePath);
        ASSERT_TRUE(QFile::copy(MvTest::helperPrograms() + QLatin1Char('/') + program, lib.filePath));
    }

    void installAll()
    {
        install(QStringLiteral("pb"), QStringLiteral("pb"));
        install(QStringLiteral("ornis"), QStringLiteral("ornis"));
        install(QStringLiteral("browser"), QStringLiteral("browser"));
        const Libx mmdb = Config::coreLib().value(QStringLiteral("mmdb"));
        QDir().mkpath(QFileInfo(mmdb.filePath).path());
        QFile(mmdb.filePath).open(QIODevice::WriteOnly);
        Settings::phone.set(DemoPhone);
        Settings::password.set(digest(DemoPassword));
    }

    static FBrowserModel newProfile(const QString &uuid, qint64 proxy)
    {
        FBrowserModel p;
        p.uuid = uuid;
        p.name = QStringLiteral("Profile ") + uuid;
        p.home = QStringLiteral("https://www.facebook.com");
        p.proxy = proxy;
        p.preProxy = proxy ? QStringLiteral("3") : QString();
        p.headless = true;
        p.blockSource = true;
        p.cookie = QStringLiteral("[{\"name\":\"c_user\",\"value\":\"secret-cookie\"}]");
        FBrowserModelExt::save(p);
        return p;
    }

    static FBrowserModel stored(const QString &uuid) { return FBrowserModelExt::profile(uuid).value(); }

    bool answers(int port, const QString &path)
    {
        return run(Tools::localGet(QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port).arg(path)), 500ms)).ok;
    }

    // True once nothing answers on the port any more.
    bool silent(int port, const QString &path)
    {
        return waitUntil([&] { return !answers(port, path); });
    }

    qint64 clockMs = 1'800'000'000'000;
};

} // namespace LauncherTest
