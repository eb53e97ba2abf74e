// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "generated/l10n.h"
#include "launcher_fixture.h"
#include "service/launcher/browser_device_ops.h"
#include "service/launcher/browser_ext_launch.h"
#include "service/launcher/profile_settings.h"
#include "service/proxy_core.h"
#include "util/helpers/helper_shells.h"
#include "util/store/boxes.h"

#include <QHttpServer>
#include <QJsonArray>

namespace {

using namespace LauncherTest;

QString readFile(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return QString::fromUtf8(file.readAll());
}

QStringList browserArguments(const QString &uuid)
{
    const QString record = ProfileSettings::dataFolder(uuid) + QStringLiteral("/user-data/standin-browser.json");
    QStringList out;
    for (const QJsonValue &v : QJsonDocument::fromJson(readFile(record).toUtf8()).object().value(QStringLiteral("arguments")).toArray())
        out << v.toString();
    return out;
}

class LaunchTest : public LauncherFixture
{
public:
    using LauncherFixture::server;
    using LauncherFixture::setOptions;

    // The core configurations asked of the back-end (the manager channel's path shares the prefix).
    QList<Standin::LoggedRequest> configRequests() const
    {
        QList<Standin::LoggedRequest> out;
        for (const Standin::LoggedRequest &r : server->requestsTo(QStringLiteral("/b/manager/")))
            if (r.path.contains(QStringLiteral("/proxy_config/")))
                out << r;
        return out;
    }
};

TEST_F(LaunchTest, ProxiedProfileStartsCoreHelperAndBrowserAndKeepsWhatItDrew)
{
    installAll();
    newProfile(QStringLiteral("b-301"), 5);

    const ApiResult launched = run(FBrowserModelExt::launchBrowser(stored(QStringLiteral("b-301"))));
    ASSERT_TRUE(launched.ok) << launched.msg.toStdString();
    const FBrowserModel p = stored(QStringLiteral("b-301"));
    EXPECT_TRUE(p.isRun);
    EXPECT_EQ(p.lastLaunch, clockMs);

    // Three distinct ports, the two of the core recorded before its configuration was asked for.
    EXPECT_EQ(QSet<qint64>({p.proxyPort, p.proxyCtrlPort, p.chromePort}).size(), 3);
    const auto config = configRequests().last().segments;
    EXPECT_EQ(config.mid(6), (QStringList{QStringLiteral("5"), QStringLiteral("3"), QString::number(p.proxyPort),
                                          QString::number(p.proxyCtrlPort)}));
    EXPECT_TRUE(answers(int(p.proxyCtrlPort), QStringLiteral("/providers/proxies/auto/healthcheck")));

    // Fonts, seed and location drawn; the location came through the proxy core.
    const QStringList fonts = p.fonts.split(QLatin1Char(','));
    EXPECT_GE(fonts.size(), 1);
    EXPECT_LE(fonts.size(), 49);
    EXPECT_EQ(QSet<QString>(fonts.begin(), fonts.end()).size(), fonts.size());
    EXPECT_GT(p.fp, 0);
    EXPECT_EQ(p.ipTimezone, QStringLiteral("Asia/Singapore"));
    EXPECT_DOUBLE_EQ(p.latitude, 1.28967);
    EXPECT_EQ(p.ipLang, QStringLiteral("en-SG"));

    // The settings file, private to the user, and what the helper passed on to the browser.
    const QString settings = ProfileSettings::settingsFile(p.uuid);
    const QString text = readFile(settings);
    EXPECT_TRUE(text.contains(QStringLiteral("headless: true\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("block_source: true\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("proxy: \"127.0.0.1:%1\"\n").arg(p.proxyPort)));
    EXPECT_TRUE(text.contains(QStringLiteral("timezone: \"Asia/Singapore\"\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("lang: \"en-US\"\n"))) << "chosen by hand";
    EXPECT_EQ(QFile::permissions(settings) & (QFile::ReadOther | QFile::ReadGroup), QFile::Permissions());
    ASSERT_TRUE(waitUntil([&] { return !browserArguments(p.uuid).isEmpty(); }));
    const QStringList args = browserArguments(p.uuid);
    EXPECT_TRUE(args.contains(QStringLiteral("--fonts=") + p.fonts));
    EXPECT_TRUE(args.contains(QStringLiteral("--headless")));
    EXPECT_TRUE(args.contains(QStringLiteral("--proxy-server=http://127.0.0.1:%1").arg(p.proxyPort)));
    EXPECT_EQ(args.last(), p.home);

    // Stopped, then launched again: what was drawn is kept and the location is not asked again.
    run(FBrowserModelExt::stop(p));
    EXPECT_FALSE(stored(p.uuid).isRun);
    EXPECT_TRUE(silent(int(p.chromePort), QStringLiteral("/")));
    EXPECT_TRUE(silent(int(p.proxyCtrlPort), QStringLiteral("/providers/proxies/auto")));
    EXPECT_FALSE(Config::shellWeb().contains(p.uuid));
    EXPECT_FALSE(Config::shellProxy().contains(p.uuid));
    const qsizetype geoAsked = server->requestsTo(QStringLiteral("/ipgeo")).size();
    ASSERT_TRUE(run(FBrowserModelExt::launchBrowser(stored(p.uuid))).ok);
    const FBrowserModel again = stored(p.uuid);
    EXPECT_EQ(again.fonts, p.fonts);
    EXPECT_EQ(again.fp, p.fp);
    EXPECT_EQ(again.chromePort, p.chromePort) << "a free port of its own is kept";
    EXPECT_EQ(server->requestsTo(QStringLiteral("/ipgeo")).size(), geoAsked);
    run(FBrowserModelExt::stop(again));
}

// A profile runs once: two launches at once, or a launch of a running profile, start one helper,
// one browser and one core; the later ones bring the running window to the front.
TEST_F(LaunchTest, ALaunchOfARunningProfileStartsNothingMore)
{
    installAll();
    install(QStringLiteral("robot"), QStringLiteral("robot"));
    newProfile(QStringLiteral("b-302"), 5);
    const QString uuid = QStringLiteral("b-302");
    const qsizetype configsBefore = configRequests().size();

    QCoro::Task<ApiResult> first = FBrowserModelExt::launchBrowser(stored(uuid));
    QCoro::Task<ApiResult> second = FBrowserModelExt::launchBrowser(stored(uuid));
    ASSERT_TRUE(run(std::move(first)).ok);
    ASSERT_TRUE(run(std::move(second)).ok);
    const FBrowserModel p = stored(uuid);
    Shell *helper = Config::shellWeb().value(uuid);
    Shell *core = Config::shellProxy().value(uuid);
    ASSERT_NE(helper, nullptr);
    ASSERT_NE(core, nullptr);
    const qint64 helperPid = helper->processId();
    EXPECT_EQ(configRequests().size(), configsBefore + 1) << "one core configured";

    // Launched again while it runs (the manager channel, the list's batch launch, the page).
    ASSERT_TRUE(run(FBrowserModelExt::launchBrowser(p)).ok);
    EXPECT_EQ(Config::shellWeb().value(uuid), helper);
    EXPECT_EQ(Config::shellProxy().value(uuid), core);
    EXPECT_EQ(helper->processId(), helperPid);
    EXPECT_EQ(stored(uuid).chromePort, p.chromePort);
    EXPECT_EQ(stored(uuid).proxyCtrlPort, p.proxyCtrlPort);
    EXPECT_EQ(configRequests().size(), configsBefore + 1);
    EXPECT_TRUE(run(FBrowserModelExt::bringToFront(p)));

    // Stop ends the one copy there is.
    run(FBrowserModelExt::stop(stored(uuid)));
    EXPECT_TRUE(silent(int(p.chromePort), QStringLiteral("/")));
    EXPECT_TRUE(silent(int(p.proxyCtrlPort), QStringLiteral("/providers/proxies/auto")));
}

// A profile launched before has its ports recorded: two launches asked together still start one
// helper and one core, and neither reads a shell the other replaced.
TEST_F(LaunchTest, TwoLaunchesAtOnceOfAProfileLaunchedBeforeStartOneCopy)
{
    installAll();
    install(QStringLiteral("robot"), QStringLiteral("robot"));
    const QString uuid = QStringLiteral("b-303");
    newProfile(uuid, 5);
    ASSERT_TRUE(run(FBrowserModelExt::launchBrowser(stored(uuid))).ok);
    run(FBrowserModelExt::stop(stored(uuid)));
    ASSERT_NE(stored(uuid).chromePort, 0);
    const qsizetype configsBefore = configRequests().size();

    QCoro::Task<ApiResult> first = FBrowserModelExt::launchBrowser(stored(uuid));
    QCoro::Task<ApiResult> second = FBrowserModelExt::launchBrowser(stored(uuid));
    const ApiResult a = run(std::move(first));
    const ApiResult b = run(std::move(second));
    EXPECT_TRUE(a.ok) << a.msg.toStdString();
    EXPECT_TRUE(b.ok) << b.msg.toStdString();
    EXPECT_EQ(configRequests().size(), configsBefore + 1) << "one core configured";
    Shell *helper = Config::shellWeb().value(uuid);
    ASSERT_NE(helper, nullptr);
    EXPECT_TRUE(helper->isRunning());
    EXPECT_TRUE(stored(uuid).isRun);

    const FBrowserModel p = stored(uuid);
    run(FBrowserModelExt::stop(p));
    EXPECT_TRUE(silent(int(p.chromePort), QStringLiteral("/")));
    EXPECT_TRUE(silent(int(p.proxyCtrlPort), QStringLiteral("/providers/proxies/auto")));
}

// A stop that comes while a launch waits for its helper ends that launch: the launch says it was
// stopped, and neither the helper, its browser nor the core is left running.
TEST_F(LaunchTest, AStopDuringALaunchEndsTheLaunchAndLeavesNothingRunning)
{
    installAll();
    const QString uuid = QStringLiteral("b-304");
    newProfile(uuid, 5);
    qputenv("MV_STANDIN_ORNIS_DELAY_MS", "60000"); // the helper runs, its browser never comes
    setOptions(60s);

    QCoro::Task<ApiResult> launch = FBrowserModelExt::launchBrowser(stored(uuid));
    ASSERT_TRUE(waitUntil([&] {
        const Shell *helper = Config::shellWeb().value(uuid);
        return helper && helper->isRunning();
    }));
    QCoro::Task<> stopping = FBrowserModelExt::stop(stored(uuid));
    const ApiResult launched = run(std::move(launch));
    run(std::move(stopping));

    EXPECT_FALSE(launched.ok);
    EXPECT_EQ(launched.msg, S::launchStopped());
    const FBrowserModel after = stored(uuid);
    EXPECT_FALSE(after.isRun);
    EXPECT_FALSE(Config::shellWeb().contains(uuid));
    EXPECT_FALSE(Config::shellProxy().contains(uuid));
    EXPECT_TRUE(silent(int(after.chromePort), QStringLiteral("/pid")));
    EXPECT_TRUE(silent(int(after.proxyCtrlPort), QStringLiteral("/providers/proxies/auto")));

    // The profile launches again afterwards.
    qunsetenv("MV_STANDIN_ORNIS_DELAY_MS");
    const ApiResult again = run(FBrowserModelExt::launchBrowser(stored(uuid)));
    EXPECT_TRUE(again.ok) << again.msg.toStdString();
    run(FBrowserModelExt::stop(stored(uuid)));
}

// A launch that finds the profile running but can bring no window of it forward says so, and
// starts nothing: whether a foreign program answers on the recorded port, or the profile's own
// helper runs and the robot cannot raise its window.
TEST_F(LaunchTest, ALaunchOfAProfileThatSeemsToRunButShowsNoWindowSaysSo)
{
    installAll();
    QFile::remove(Config::coreLib().value(QStringLiteral("robot")).filePath);

    QHttpServer foreign; // answers "/" and nothing else
    foreign.route(QStringLiteral("/"), [] { return QStringLiteral("hello"); });
    const int foreignPort = foreign.listen(QHostAddress::LocalHost, 0);
    ASSERT_GT(foreignPort, 0);
    FBrowserModel other = newProfile(QStringLiteral("b-305"), 5);
    other.chromePort = foreignPort;
    FBrowserModelExt::save(other);
    const qsizetype configsBefore = configRequests().size();
    const ApiResult foreignRun = run(FBrowserModelExt::launchBrowser(other));
    EXPECT_FALSE(foreignRun.ok);
    EXPECT_EQ(foreignRun.msg, S::launchRunsNoWindow());
    EXPECT_FALSE(Config::shellWeb().contains(other.uuid));
    EXPECT_EQ(configRequests().size(), configsBefore) << "no core started";

    const FBrowserModel own = newProfile(QStringLiteral("b-306"), 0);
    ASSERT_TRUE(run(FBrowserModelExt::launchBrowser(own)).ok);
    Shell *helper = Config::shellWeb().value(own.uuid);
    ASSERT_NE(helper, nullptr);
    const ApiResult again = run(FBrowserModelExt::launchBrowser(stored(own.uuid)));
    EXPECT_FALSE(again.ok);
    EXPECT_EQ(again.msg, S::launchRunsNoWindow());
    EXPECT_EQ(Config::shellWeb().value(own.uuid), helper) << "the running copy is kept";
    EXPECT_TRUE(helper->isRunning());
    EXPECT_TRUE(stored(own.uuid).isRun);
    run(FBrowserModelExt::stop(stored(own.uuid)));
}

// Every way a launch can fail after it has started something leaves nothing running.
TEST_F(LaunchTest, FailedLaunchStopsWhatItStarted)
{
    struct Case
    {
        const char *name;
        std::function<void(LaunchTest &)> arrange;
        bool coreStarts;
        std::function<QString()> message; // in the interface language
    };
    const QList<Case> cases{
        {"the helper never answers", [](LaunchTest &t) {
             qputenv("MV_STANDIN_ORNIS_DELAY_MS", "60000");
             t.setOptions(1500ms);
         }, true, &S::launchTimedOut},
        {"the helper is not installed", [](LaunchTest &) {
             QFile::remove(Config::coreLib().value(QStringLiteral("ornis")).filePath);
         }, true, &S::launchHelperFailed},
        {"the helper exits at once", [](LaunchTest &) {
             QFile::remove(Config::coreLib().value(QStringLiteral("browser")).filePath);
             QFile::remove(Config::coreLib().value(QStringLiteral("ornis")).filePath);
             QFile::copy(QStringLiteral("/bin/false"), Config::coreLib().value(QStringLiteral("ornis")).filePath);
         }, true, &S::launchHelperEnded},
        {"no configuration without a stored password", [](LaunchTest &) { Settings::password.remove(); }, false,
         &S::login},
        {"a configuration that opens the core to the network", [](LaunchTest &t) {
             t.server->setFault(
                 QStringLiteral("GET /manager/<phone>/<digest>/<device>/proxy_config/<proxy>/<pre>/<mixed>/<ctrl>"),
                 Standin::Fault::raw(200, QStringLiteral(R"({"msg": "success", "data": "external-controller: 0.0.0.0:9090\n"})")));
         }, false, &S::launchProxyUnsafe},
    };
    // The operator reads why in the interface language.
    S::load(S::localeForLang(QStringLiteral("zh")));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        installAll();
        setOptions(60s);
        c.arrange(*this);
        const FBrowserModel p = newProfile(QStringLiteral("fail-1"), 5);
        const ApiResult result = run(FBrowserModelExt::launchBrowser(p));
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.msg, c.message());
        const FBrowserModel after = stored(p.uuid);
        EXPECT_FALSE(after.isRun);
        if (c.coreStarts) {
            EXPECT_TRUE(silent(int(after.proxyCtrlPort), QStringLiteral("/providers/proxies/auto")));
        }
        EXPECT_FALSE(Config::shellWeb().contains(p.uuid));
        EXPECT_FALSE(Config::shellProxy().contains(p.uuid));
        if (after.chromePort) {
            EXPECT_TRUE(silent(int(after.chromePort), QStringLiteral("/")));
        }
        qunsetenv("MV_STANDIN_ORNIS_DELAY_MS");
    }
    EXPECT_EQ(S::launchTimedOut(), QStringLiteral("浏览器未能及时启动"));
    S::load(S::localeForLang(QStringLiteral("en")));
}

// A profile deleted while its launch is under way (its device deleted) stays deleted: neither the
// launch, which a stop then ends, nor the stop writes it back.
TEST_F(LaunchTest, AProfileDeletedDuringItsLaunchIsNotWrittenBack)
{
    installAll();
    qputenv("MV_STANDIN_ORNIS_DELAY_MS", "60000");
    const FBrowserModel p = newProfile(QStringLiteral("gone-1"), 5);
    QCoro::Task<ApiResult> launch = FBrowserModelExt::launchBrowser(p);
    ASSERT_TRUE(waitUntil([&] { return Config::shellWeb().contains(p.uuid); }));
    const FBrowserModel started = stored(p.uuid); // with the ports the launch drew

    Boxes::profiles().remove(p.uuid);
    run(FBrowserModelExt::stop(started));
    const ApiResult result = run(std::move(launch));
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.msg, S::launchStopped());
    EXPECT_FALSE(FBrowserModelExt::profile(p.uuid).has_value());
    EXPECT_FALSE(Config::shellWeb().contains(p.uuid));
    EXPECT_FALSE(Config::shellProxy().contains(p.uuid));
    EXPECT_TRUE(silent(int(started.proxyCtrlPort), QStringLiteral("/providers/proxies/auto")));

    // Nor does the check of a dead browser write back a profile deleted after it was read.
    FBrowserModel dead = started;
    dead.isRun = true;
    run(FBrowserModelExt::autoStopProxy(dead, true));
    EXPECT_FALSE(FBrowserModelExt::profile(p.uuid).has_value());
}

// Deleting the device of a profile that runs here, or is being launched, stops its helper, browser
// and core before the profile goes; its data folder stays.
TEST_F(LaunchTest, DeletingTheDeviceOfARunningProfileStopsItFirst)
{
    installAll();
    for (const bool launching : {false, true}) {
        SCOPED_TRACE(launching ? "while it is being launched" : "while it runs");
        const FBrowserModel p = newProfile(launching ? QStringLiteral("del-2") : QStringLiteral("del-1"), 5);
        std::optional<QCoro::Task<ApiResult>> launch;
        if (launching) {
            qputenv("MV_STANDIN_ORNIS_DELAY_MS", "60000");
            launch.emplace(FBrowserModelExt::launchBrowser(p));
            ASSERT_TRUE(waitUntil([&] { return Config::shellWeb().contains(p.uuid); }));
        } else {
            ASSERT_TRUE(run(FBrowserModelExt::launchBrowser(p)).ok);
        }
        const FBrowserModel started = stored(p.uuid);
        ASSERT_TRUE(answers(int(started.proxyCtrlPort), QStringLiteral("/providers/proxies/auto")));
        if (!launching) {
            ASSERT_TRUE(answers(int(started.chromePort), QStringLiteral("/")));
        }

        BrowserModel device;
        device.id = 4242;
        device.uuid = p.uuid;
        QCoro::Task<ApiResult> deletion = BrowserExt::deleteDeviceNoTip(device);
        if (!launching) {
            // A launch asked while the deletion is under way comes after it, and starts nothing.
            launch.emplace(FBrowserModelExt::launchBrowser(p));
        }
        const qsizetype configsAsked = configRequests().size();
        run(std::move(deletion));
        if (launch) {
            const ApiResult result = run(std::move(*launch));
            EXPECT_FALSE(result.ok);
            EXPECT_EQ(result.msg, S::launchStopped());
            qunsetenv("MV_STANDIN_ORNIS_DELAY_MS");
        }
        EXPECT_FALSE(FBrowserModelExt::profile(p.uuid).has_value());
        EXPECT_FALSE(Config::shellWeb().contains(p.uuid));
        EXPECT_FALSE(Config::shellProxy().contains(p.uuid));
        EXPECT_TRUE(silent(int(started.chromePort), QStringLiteral("/")));
        EXPECT_TRUE(silent(int(started.proxyCtrlPort), QStringLiteral("/providers/proxies/auto")));
        EXPECT_TRUE(QDir(ProfileSettings::dataFolder(p.uuid)).exists());
        EXPECT_EQ(configRequests().size(), configsAsked) << "no core started again";
    }
}

TEST_F(LaunchTest, ProfileWithoutProxyStartsNoCoreAndLooksUpItsOwnLocation)
{
    installAll();
    FBrowserModel p = newProfile(QStringLiteral("plain-1"), 0);
    p.headless = false;
    p.blockSource = false;
    FBrowserModelExt::save(p);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const ApiResult launched = run(FBrowserModelExt::launchBrowser(p));
    ASSERT_TRUE(launched.ok) << launched.msg.toStdString();
    const FBrowserModel after = stored(p.uuid);
    EXPECT_EQ(after.proxyPort, 0);
    EXPECT_FALSE(Config::shellProxy().contains(p.uuid));
    EXPECT_TRUE(configRequests().isEmpty());
    const QString text = readFile(ProfileSettings::settingsFile(p.uuid));
    EXPECT_TRUE(text.contains(QStringLiteral("headless: false\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("block_source: false\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("proxy: \"\"\n")));
    run(FBrowserModelExt::stop(after));
}

TEST_F(LaunchTest, UuidsThatCouldNameOtherFoldersAreRefusedBeforeAnythingIsMade)
{
    for (const char *good : {"b-301", "A_b-9", "0123456789abcdef0123456789abcdef"})
        EXPECT_TRUE(ProfileSettings::validUuid(QString::fromLatin1(good))) << good;
    for (const char *bad : {"", "..", "../x", "a/b", "a b", "a\\b", "é"})
        EXPECT_FALSE(ProfileSettings::validUuid(QString::fromUtf8(bad))) << bad;
    EXPECT_FALSE(ProfileSettings::validUuid(QString(65, QLatin1Char('a'))));

    installAll();
    FBrowserModel evil;
    evil.uuid = QStringLiteral("../../escape");
    const ApiResult launched = run(FBrowserModelExt::launchBrowser(evil));
    EXPECT_FALSE(launched.ok);
    EXPECT_EQ(launched.msg, S::launchBadProfile());
    EXPECT_FALSE(QDir(Tools::mediaPath() + QStringLiteral("/../../escape")).exists());
    EXPECT_TRUE(configRequests().isEmpty());

    // A manager order for a profile this computer does not hold touches nothing.
    for (const QString &uuid : {QStringLiteral("../../escape"), QStringLiteral("b-999")}) {
        EXPECT_EQ(run(BrowserExt::launchLocal(uuid)).msg, S::deviceNotLocal());
        EXPECT_EQ(run(BrowserExt::stopLocal(uuid)).msg, S::deviceNotLocal());
        EXPECT_EQ(run(BrowserExt::resetLocal(uuid)).msg, S::deviceNotLocal());
    }
}

TEST_F(LaunchTest, ProxyConfigurationMustKeepItsControllerOnLoopback)
{
    const QList<QPair<const char *, bool>> cases{
        {"mixed-port: 1\nexternal-controller: 127.0.0.1:9090\n", true},
        {"external-controller: '127.0.0.1:9090'\n", true},
        {"external-controller: \"127.0.0.1:9090\" # local\n", true},
        {"external-controller: 0.0.0.0:9090\n", false},
        {"external-controller: :9090\n", false},
        {"external-controller: 192.168.1.2:9090\n", false},
        {"external-controller: 127.0.0.1:9090\nexternal-controller: 0.0.0.0:9091\n", false},
        {"mixed-port: 1\n", false},
        // Read as YAML: a merge key sets the effective value; the map's own key wins over it.
        {"base: &b\n  external-controller: 0.0.0.0:9090\n<<: *b\nmixed-port: 1\n", false},
        {"base: &b\n  external-controller: 0.0.0.0:9090\n<<: *b\nexternal-controller: 127.0.0.1:9090\n", true},
        {"base: &b {allow-lan: true}\n<<: [*b]\nexternal-controller: 127.0.0.1:9090\n", false},
        {"{external-controller: 0.0.0.0:9090}\n", false},
        {"external-controller: >-\n  0.0.0.0:9090\n", false},
        {"external-controller: 127.0.0.1:9090\nexternal-controller-tls: 0.0.0.0:9443\n", false},
        // The proxy ports stay on this computer unless the configuration binds them to it.
        {"external-controller: 127.0.0.1:9090\nallow-lan: true\n", false},
        {"external-controller: 127.0.0.1:9090\nallow-lan: yes\n", false},
        {"external-controller: 127.0.0.1:9090\nallow-lan: true\nbind-address: '*'\n", false},
        {"external-controller: 127.0.0.1:9090\nallow-lan: true\nbind-address: 127.0.0.1\n", true},
        {"external-controller: 127.0.0.1:9090\nallow-lan: false\n", true},
        {"external-controller: 127.0.0.1:9090\nlisteners:\n  - {name: m, type: mixed, port: 7, listen: 0.0.0.0}\n", false},
        {"external-controller: 127.0.0.1:9090\nlisteners:\n  - {name: m, type: mixed, port: 7, listen: 127.0.0.1}\n", true},
        {"external-controller: [127.0.0.1:9090\n", false},
    };
    for (const auto &[config, safe] : cases)
        EXPECT_EQ(Tools::controllerOnLoopback(QString::fromLatin1(config)), safe) << config;
}

// Every other key under which the core opens a port: each row is one such place, on every
// interface or on this computer only.
TEST_F(LaunchTest, ProxyConfigurationMustKeepEveryListeningKeyOnLoopback)
{
    const QString controller = QStringLiteral("external-controller: 127.0.0.1:9090\n");
    const QList<QPair<const char *, bool>> cases{
        {"dns:\n  enable: true\n  listen: 0.0.0.0:1053\n", false},
        {"dns:\n  enable: true\n  listen: ':53'\n", false},
        {"dns:\n  enable: true\n  listen: 127.0.0.1:1053\n", true},
        {"dns:\n  enable: true\n  nameserver: [1.1.1.1]\n", true},
        {"dns: 0.0.0.0:53\n", false},
        {"base: &b\n  listen: 0.0.0.0:53\ndns:\n  <<: *b\n", false},
        {"tunnels:\n  - tcp/udp,0.0.0.0:6553,114.114.114.114:53,proxy\n", false},
        {"tunnels:\n  - tcp/udp,:6553,114.114.114.114:53,proxy\n", false},
        {"tunnels:\n  - tcp/udp, 127.0.0.1:6553, 114.114.114.114:53, proxy\n", true},
        {"tunnels:\n  - {network: [tcp, udp], address: 0.0.0.0:7777, target: target.com, proxy: p}\n", false},
        {"tunnels:\n  - {network: [tcp, udp], address: 127.0.0.1:7777, target: target.com, proxy: p}\n", true},
        {"tunnels:\n  - {network: [tcp], target: target.com}\n", false},
        {"tunnels:\n  - tcp/udp,127.0.0.1:1,a:2\n  - tcp,0.0.0.0:2,b:3\n", false},
        {"tunnels: tcp,0.0.0.0:1,a:2\n", false},
        {"listeners:\n  - {name: m, type: mixed, port: 7}\n", false},
        {"listeners: {name: m, listen: 0.0.0.0}\n", false},
        {"tuic-server:\n  enable: true\n  listen: 0.0.0.0:10443\n", false},
        {"tuic-server:\n  enable: true\n", false},
        {"tuic-server:\n  enable: true\n  listen: 127.0.0.1:10443\n", true},
        {"tuic-server:\n  enable: false\n  listen: 0.0.0.0:10443\n", true},
        {"external-controller-tls: 0.0.0.0:9443\n", false},
        {"external-controller-tls: 127.0.0.1:9443\n", true},
        {"ss-config: ss://AEAD_CHACHA20_POLY1305:pw@:8388\n", false},
        {"vmess-config: vmess://uuid@:8389\n", false},
        {"tcptun-config: 127.0.0.1:801=www.example.com:80\n", false},
        {"udptun-config: 127.0.0.1:5353=8.8.8.8:53\n", false},
        {"ss-config: ''\n", true},
        // The proxy ports follow "allow-lan", whichever of them the configuration opens.
        {"port: 7890\nsocks-port: 7891\nmixed-port: 7892\nredir-port: 7893\ntproxy-port: 7894\n", true},
        {"port: 7890\nsocks-port: 7891\nallow-lan: true\n", false},
    };
    for (const auto &[config, safe] : cases)
        EXPECT_EQ(Tools::controllerOnLoopback(controller + QString::fromLatin1(config)), safe) << config;
}

// The manager channel's orders reach a profile hosted here: launch, stop, then reset.
TEST_F(LaunchTest, ManagerOrdersLaunchStopAndResetALocalProfile)
{
    installAll();
    const FBrowserModel p = newProfile(QStringLiteral("b-302"), 0);
    const ApiResult launched = run(BrowserExt::launchLocal(p.uuid));
    ASSERT_TRUE(launched.ok) << launched.msg.toStdString();
    const int port = int(stored(p.uuid).chromePort);
    EXPECT_TRUE(answers(port, QStringLiteral("/")));

    // While it runs: a screenshot, and a live-view command the helper notes with the device id.
    EXPECT_FALSE(run(FBrowserModelExt::screenshot(stored(p.uuid), 60)).isEmpty());
    BsMsgModel click;
    click.cmd = 94;
    click.data = QStringLiteral("{\"x\":0.5,\"y\":0.25}");
    FBrowserModel running = stored(p.uuid);
    running.id = 302;
    const FBrowserModelExt::LocalCmdResult sent = run(FBrowserModelExt::execLocalCmd(running, click));
    EXPECT_TRUE(sent.ok) << sent.msg.toStdString();
    const QJsonObject noted = QJsonDocument::fromJson(
        readFile(ProfileSettings::dataFolder(p.uuid) + QStringLiteral("/commands.jsonl")).toUtf8()).object();
    EXPECT_EQ(noted.value(QStringLiteral("device_id")).toInteger(), 302);
    EXPECT_EQ(noted.value(QStringLiteral("cmd")).toInteger(), 94);
    // A message id of its own, in the shape the robot knows (at least day, hour, minute, second and
    // five digits).
    EXPECT_GE(noted.value(QStringLiteral("mid")).toInteger(), 1000000);

    EXPECT_TRUE(run(BrowserExt::stopLocal(p.uuid)).ok);
    EXPECT_TRUE(silent(port, QStringLiteral("/")));

    ASSERT_TRUE(QDir(ProfileSettings::dataFolder(p.uuid)).exists());
    EXPECT_TRUE(run(BrowserExt::resetLocal(p.uuid)).ok);
    const FBrowserModel reset = stored(p.uuid);
    EXPECT_EQ(reset.fp, 0);
    EXPECT_TRUE(reset.fonts.isEmpty());
    EXPECT_TRUE(reset.ipTimezone.isEmpty());
    EXPECT_EQ(reset.latitude, 0.0);
    EXPECT_FALSE(QDir(ProfileSettings::dataFolder(p.uuid)).exists());
}

} // namespace
