// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "build_paths.h"
#include "generated/l10n.h"
#include "service/proxy_core.h"
#include "util/config/config.h"
#include "util/config/core_lib.h"
#include "util/config/tools_paths.h"
#include "util/helpers/helper_processes.h"
#include "util/helpers/helper_shells.h"
#include "util/helpers/media_server.h"
#include "util/helpers/process_registry.h"
#include "util/helpers/robot.h"
#include "util/helpers/shell.h"
#include "util/log/logger.h"
#include "util/net/local_ip.h"
#include "util/net/ports.h"

#include <QCoro/QCoroNetworkReply>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <api_fixture.h>
#include <helper_setup.h>
#include <map>
#include <memory>
#include <signal.h>
#include <sys/resource.h>
#include <temp_folder.h>

namespace {

using namespace ApiTest;
using namespace std::chrono_literals;

using HelperSetup::freeHelperPort;
using HelperSetup::freePort;
using HelperSetup::portIsFree;

struct Fetched
{
    int status = 0;
    QByteArray body;
    QByteArray allowOrigin; // the answer's Access-Control-Allow-Origin
};

// A request straight to a helper, or through an HTTP proxy when a proxy port is given.
QCoro::Task<Fetched> fetch(QString address, QByteArray method = "GET", QByteArray body = {}, quint16 proxyPort = 0)
{
    QNetworkAccessManager network;
    network.setProxy(proxyPort ? QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), proxyPort)
                               : QNetworkProxy(QNetworkProxy::NoProxy));
    QNetworkRequest request{QUrl(address)};
    // A media server's answer waits for its own network candidates.
    request.setTransferTimeout(10000);
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    QNetworkReply *reply = network.sendCustomRequest(request, method, body);
    co_await qCoro(reply).waitForFinished();
    Fetched out{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll(),
                reply->rawHeader("Access-Control-Allow-Origin")};
    delete reply;
    co_return Fetched{out.status, out.body, out.allowOrigin};
}

// A browser's receive-only offer as the live room's player page posts it (its codecs cut down to
// one per kind).
const char *const BrowserOffer =
    "v=0\r\no=- 8718701699882547493 2 IN IP4 127.0.0.1\r\ns=-\r\nt=0 0\r\na=group:BUNDLE 0 1\r\n"
    "a=extmap-allow-mixed\r\na=msid-semantic: WMS\r\n"
    "m=audio 9 UDP/TLS/RTP/SAVPF 111\r\nc=IN IP4 0.0.0.0\r\na=rtcp:9 IN IP4 0.0.0.0\r\n"
    "a=ice-ufrag:kznb\r\na=ice-pwd:gDTHTHParH7veXiFT9fIlde4\r\na=ice-options:trickle\r\n"
    "a=fingerprint:sha-256 C2:DB:B7:DA:BC:C4:A5:F7:1F:17:35:E6:F3:F9:F1:2D:87:EB:5E:D1:B9:E9:A9:7C:A2:16:6F:18:90:2E:0B:AD\r\n"
    "a=setup:actpass\r\na=mid:0\r\na=extmap:4 urn:ietf:params:rtp-hdrext:sdes:mid\r\na=recvonly\r\na=rtcp-mux\r\n"
    "a=rtpmap:111 opus/48000/2\r\na=rtcp-fb:111 transport-cc\r\na=fmtp:111 minptime=10;useinbandfec=1\r\n"
    "m=video 9 UDP/TLS/RTP/SAVPF 96 97\r\nc=IN IP4 0.0.0.0\r\na=rtcp:9 IN IP4 0.0.0.0\r\n"
    "a=ice-ufrag:kznb\r\na=ice-pwd:gDTHTHParH7veXiFT9fIlde4\r\na=ice-options:trickle\r\n"
    "a=fingerprint:sha-256 C2:DB:B7:DA:BC:C4:A5:F7:1F:17:35:E6:F3:F9:F1:2D:87:EB:5E:D1:B9:E9:A9:7C:A2:16:6F:18:90:2E:0B:AD\r\n"
    "a=setup:actpass\r\na=mid:1\r\na=extmap:4 urn:ietf:params:rtp-hdrext:sdes:mid\r\na=recvonly\r\na=rtcp-mux\r\n"
    "a=rtcp-rsize\r\na=rtpmap:96 VP8/90000\r\na=rtcp-fb:96 ccm fir\r\na=rtcp-fb:96 nack\r\na=rtcp-fb:96 nack pli\r\n"
    "a=rtpmap:97 rtx/90000\r\na=fmtp:97 apt=96\r\n";

QByteArray playRequest(const QByteArray &sdp)
{
    return QJsonDocument(QJsonObject{{QStringLiteral("api"), QStringLiteral("x")},
                                     {QStringLiteral("streamurl"), QStringLiteral("webrtc://127.0.0.1/live/room1")},
                                     {QStringLiteral("clientip"), QJsonValue()},
                                     {QStringLiteral("sdp"), QString::fromLatin1(sdp)}})
        .toJson(QJsonDocument::Compact);
}

// The media section of the kind ("audio", "video") of a session description.
QString mediaSection(const QString &sdp, const QString &kind)
{
    const QStringList sections = sdp.split(QStringLiteral("\r\nm="));
    for (const QString &section : sections)
        if (section.startsWith(kind + QLatin1Char(' ')))
            return section;
    return {};
}

class HelperProcessTest : public ApiFixture
{
protected:
    void SetUp() override
    {
        ApiFixture::SetUp();
        Config::resetCoreLibForTest();
        ProcessRegistry::resetForTest();
        HelperOptions options;
        options.vendorSdk = QUrl(QStringLiteral("http://127.0.0.1:%1/query_myt").arg(freePort()));
        options.requestTimeout = 1000ms;
        options.robotStopPause = 100ms;
        options.srsKillPause = 100ms;
        options.localIpRecheck = 50ms;
        Tools::setHelperOptions(options);
        Tools::LanOptions lan;
        lan.robotPort = freeHelperPort();
        lan.robotTimeout = 1000ms;
        Tools::setLanOptions(lan);
        Tools::PortSearch search;
        search.isFree = [this](quint16 port) { return letGoAndProbe(this, port); };
        search.draw = &HelperSetup::drawPort;
        Tools::setPortSearch(search);
    }

    void TearDown() override
    {
        HelperSetup::endHelpers();
        Tools::setLanOptions({});
        held.clear();
        ApiFixture::TearDown();
    }

    // A free port for a profile to record, kept listened on by the test until the launcher's own
    // port search asks about it: with other programs drawing ports at the same time, a port merely
    // found free could be taken before that search, which then rightly draws another.
    quint16 holdPort()
    {
        for (;;) {
            auto server = std::make_unique<QTcpServer>();
            if (server->listen(QHostAddress::LocalHost, quint16(HelperSetup::drawPort()))) {
                const quint16 port = server->serverPort();
                held.emplace(port, std::move(server));
                return port;
            }
        }
    }

    // The port search's check: a held port is let go of first, then every port is probed.
    static QCoro::Task<bool> letGoAndProbe(HelperProcessTest *test, quint16 port)
    {
        test->held.erase(port);
        co_return portIsFree(port);
    }

    // Puts a stand-in program where its component is installed.
    Libx install(const QString &key, const QString &program)
    {
        EXPECT_TRUE(HelperSetup::installComponent(key, MvTest::helperPrograms() + QLatin1Char('/') + program));
        return Config::coreLib().value(key);
    }

    // The proxy core's stand-in with its empty geolocation database, for the signed-in account
    // whose configuration it asks the back-end for.
    void installProxyCore()
    {
        Settings::phone.set(DemoPhone);
        Settings::password.set(digest(DemoPassword));
        install(QStringLiteral("pb"), QStringLiteral("pb"));
        HelperSetup::placeEmptyGeoDatabase();
    }

    QString robotAddress(const QString &path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(Tools::lanOptions().robotPort).arg(path);
    }

    bool answers(const QString &address)
    {
        return waitUntil([&] { return run(fetch(address)).status == 200; });
    }

    // The media server's stand-in installed with its configuration (%1 the free port its HTTP API
    // listens on); `written` false when the configuration could not be written.
    struct MediaServer
    {
        Libx lib;
        quint16 port = 0;
        bool written = false;
        QString address(const char *path) const
        {
            return QStringLiteral("http://127.0.0.1:%1%2").arg(port).arg(QLatin1String(path));
        }
    };
    MediaServer installMediaServer(const QString &configuration)
    {
        MediaServer media{install(QStringLiteral("srs"), QStringLiteral("srs")), freeHelperPort()};
        QFile conf(media.lib.binDir + QStringLiteral("/srs.conf"));
        media.written = conf.open(QIODevice::WriteOnly) && conf.write(configuration.arg(media.port).toUtf8()) > 0;
        return media;
    }

    std::map<quint16, std::unique_ptr<QTcpServer>> held; // the ports holdPort keeps
};

TEST_F(HelperProcessTest, RobotStartsServesItsFolderAndIsReplacedByTheNextRestart)
{
    // Not installed: the shell is made, nothing runs.
    run(Tools::restartRobot());
    ASSERT_TRUE(Config::shellWeb().contains(QStringLiteral("robot")));
    Shell *shell = Config::shellWeb().value(QStringLiteral("robot"));
    EXPECT_FALSE(shell->isRunning());

    qputenv("MV_STANDIN_LOCALIP", "10.0.0.7,192.168.1.5");
    install(QStringLiteral("robot"), QStringLiteral("robot"));
    run(Tools::initWebRTCPlay());
    run(Tools::restartRobot());
    ASSERT_TRUE(answers(robotAddress(QStringLiteral("/localip"))));
    EXPECT_EQ(run(fetch(robotAddress(QStringLiteral("/localip")))).body, "10.0.0.7,192.168.1.5");
    EXPECT_TRUE(run(fetch(robotAddress(QStringLiteral("/vessa/webrtc.html")))).body.contains("WebRTCPlayer"));
    EXPECT_EQ(run(fetch(robotAddress(QStringLiteral("/vessa/..%2F..%2Fdb")))).status, 404);
    const qint64 first = shell->processId();
    EXPECT_EQ(ProcessRegistry::instance().entries().last().pid, first);

    // The second restart stops the first robot through its stop request and reuses the shell.
    run(Tools::restartRobot());
    EXPECT_EQ(Config::shellWeb().value(QStringLiteral("robot")), shell);
    ASSERT_TRUE(answers(robotAddress(QStringLiteral("/localip"))));
    EXPECT_NE(shell->processId(), first);
    EXPECT_FALSE(ProcessRegistry::runs(first, Config::coreLib().value(QStringLiteral("robot")).filePath));
    qunsetenv("MV_STANDIN_LOCALIP");
}

// The player page is written when it is missing or differs, and a page already current is left
// alone: the start-up writes it before the first screen, where replacing a file waits for the disk.
TEST_F(HelperProcessTest, PlayerPageIsWrittenOnlyWhenItDiffers)
{
    const QString path = Tools::serverPath() + QStringLiteral("/webrtc.html");
    QDir().mkpath(Tools::serverPath());
    QFile::remove(path);
    run(Tools::initWebRTCPlay());
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), Tools::webRtcPlayerPage());
    written.close();

    // Left as it is: its time stays the one set here.
    const QDateTime old = QDateTime::currentDateTimeUtc().addDays(-30);
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(old, QFileDevice::FileModificationTime));
    }
    run(Tools::initWebRTCPlay());
    EXPECT_EQ(QFileInfo(path).lastModified().toSecsSinceEpoch(), old.toSecsSinceEpoch());

    // An older version's page, one of the same length and a longer one are all replaced.
    const QByteArray page = Tools::webRtcPlayerPage();
    QByteArray sameLength = page;
    sameLength[sameLength.size() / 2] = sameLength[sameLength.size() / 2] == 'x' ? 'y' : 'x';
    for (const QByteArray &stale : {QByteArray("<html>old</html>"), sameLength, page + "<!-- more -->"}) {
        {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(stale);
        }
        run(Tools::initWebRTCPlay());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), page);
    }
}

// Raising a window runs the robot with "active" and the id as arguments of their own; whatever
// goes wrong is logged and nothing else happens.
TEST_F(HelperProcessTest, BringToFrontRunsTheRobotAndLogsAFailure)
{
    MvTest::TempFolder logs;
    logger().open(logs.file(QStringLiteral("log.txt")));
    const auto logText = [] {
        logger().flush();
        QFile log(logger().path());
        return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
    };

    // Not installed: the failure is logged.
    run(Tools::bringToFront(QStringLiteral("4711")));
    EXPECT_TRUE(logText().contains(QLatin1String("bring to front 4711"))) << logText().toStdString();

    // A stand-in robot that notes its arguments, and refuses one id.
    const Libx robot = Config::coreLib().value(QStringLiteral("robot"));
    QDir().mkpath(QFileInfo(robot.filePath).path());
    const QString noted = logs.file(QStringLiteral("args.txt"));
    {
        QFile script(robot.filePath);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(QStringLiteral("#!/bin/sh\nprintf '%s|' \"$@\" >> '%1'\n[ \"$2\" = 99 ] && { echo no such window; exit 3; }\nexit 0\n")
                         .arg(noted)
                         .toUtf8());
    }
    QFile::setPermissions(robot.filePath, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    run(Tools::bringToFront(QStringLiteral("12; touch x")));
    run(Tools::bringToFront(QStringLiteral("99")));
    QFile args(noted);
    ASSERT_TRUE(args.open(QIODevice::ReadOnly));
    EXPECT_EQ(args.readAll(), "active|12; touch x|active|99|");
    EXPECT_FALSE(logText().contains(QLatin1String("bring to front 12"))) << "a raised window logs no failure";
    EXPECT_TRUE(logText().contains(QLatin1String("bring to front 99: the robot ended with 3: no such window")))
        << logText().toStdString();
}

// Restarts asked for together (the start-up's and one after the components were installed, say)
// run one after the other: the second one's stop request comes only once the first has ended.
TEST_F(HelperProcessTest, RobotRestartsAskedTogetherRunOneAfterTheOther)
{
    HelperSetup::FakeRobot robot;
    ASSERT_TRUE(robot.listen(Tools::lanOptions().robotPort));
    const QString stop = QStringLiteral("GET /stop HTTP/1.1");
    QCoro::Task<> first = Tools::restartRobot();
    QCoro::Task<> second = Tools::restartRobot();
    run(std::move(first));
    EXPECT_EQ(robot.asked.count(stop), 1) << robot.asked.join(QLatin1Char(' ')).toStdString();
    run(std::move(second));
    EXPECT_EQ(robot.asked.count(stop), 2) << robot.asked.join(QLatin1Char(' ')).toStdString();
}

TEST_F(HelperProcessTest, MediaServerRestartEndsTheOldServerAndAnswersThePlayExchange)
{
    const MediaServer srs = installMediaServer(QStringLiteral("listen 1935;\nhttp_api {\n    enabled on;\n    listen %1;\n}\n"));
    ASSERT_TRUE(srs.written);
    // The application's own limit is low: the server's must be its own.
    rlimit own{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &own), 0);
    const rlimit saved = own;
    own.rlim_cur = 512;
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &own), 0);

    run(Tools::restartSRS());
    ::setrlimit(RLIMIT_NOFILE, &saved);
    const QString play = srs.address("/rtc/v1/play/");
    ASSERT_TRUE(answers(srs.address("/api/v1/versions")));
    const Fetched answer = run(fetch(play, "POST", playRequest(BrowserOffer)));
    EXPECT_EQ(answer.status, 200);
    EXPECT_TRUE(QJsonDocument::fromJson(answer.body).object().value(QStringLiteral("sdp")).isString());

    const qint64 first = Config::shellWeb().value(QStringLiteral("srs"))->processId();
    // Its open-file limit was set for it alone, as far as the hard limit allows.
    const rlim_t expected = own.rlim_max == RLIM_INFINITY || own.rlim_max >= 65535 ? 65535 : own.rlim_max;
    QFile limits(QStringLiteral("/proc/%1/limits").arg(first));
    ASSERT_TRUE(limits.open(QIODevice::ReadOnly));
    const QString openFiles = QString::fromUtf8(limits.readAll()).section(QStringLiteral("Max open files"), 1).simplified();
    EXPECT_EQ(openFiles.section(QLatin1Char(' '), 0, 0), QString::number(expected)) << openFiles.toStdString();
    run(Tools::restartSRS());
    ASSERT_TRUE(answers(srs.address("/api/v1/versions")));
    EXPECT_NE(Config::shellWeb().value(QStringLiteral("srs"))->processId(), first);
    EXPECT_FALSE(ProcessRegistry::runs(first, srs.lib.filePath));
}

// The player page lives on the robot's origin: the server lets it ask, answers its offer with a
// peer that sends video (VP8, as the page's browser offered it) with this side's candidates in the
// answer, and refuses what is not an offer with an error code of its own.
TEST_F(HelperProcessTest, MediaServerAnswersTheBrowserOfferWithAVideoStream)
{
    const MediaServer srs = installMediaServer(QStringLiteral("http_api {\n    listen %1;\n}\n"));
    ASSERT_TRUE(srs.written);
    run(Tools::restartSRS());
    ASSERT_TRUE(answers(srs.address("/api/v1/versions")));
    const QString play = srs.address("/rtc/v1/play/");

    const Fetched preflight = run(fetch(play, "OPTIONS"));
    EXPECT_EQ(preflight.status, 200);
    EXPECT_EQ(preflight.allowOrigin, "*");

    const Fetched answered = run(fetch(play, "POST", playRequest(BrowserOffer)));
    EXPECT_EQ(answered.allowOrigin, "*");
    const QJsonObject answer = QJsonDocument::fromJson(answered.body).object();
    ASSERT_EQ(answer.value(QStringLiteral("code")).toInt(-1), 0) << answered.body.toStdString();
    const QString sdp = answer.value(QStringLiteral("sdp")).toString();
    const QString video = mediaSection(sdp, QStringLiteral("video"));
    EXPECT_TRUE(video.contains(QLatin1String("a=sendonly"))) << sdp.toStdString();
    EXPECT_TRUE(video.contains(QLatin1String("a=rtpmap:96 VP8/90000"))) << sdp.toStdString();
    EXPECT_TRUE(video.contains(QLatin1String("a=mid:1")));
    EXPECT_FALSE(mediaSection(sdp, QStringLiteral("audio")).contains(QLatin1String("a=sendonly")))
        << "no sound is offered";
    EXPECT_TRUE(sdp.contains(QLatin1String("a=candidate:"))) << "the answer carries this side's candidates";
    // The browser on this machine reaches it over loopback, also where that is the only interface.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("a=candidate:\\S+ 1 UDP \\d+ 127\\.0\\.0\\.1 \\d+ typ host"))
                    .match(sdp)
                    .hasMatch())
        << sdp.toStdString();
    EXPECT_TRUE(sdp.contains(QLatin1String("a=fingerprint:sha-256")));

    for (const QByteArray &offer : {QByteArray("v=0"), QByteArray("not a session")}) {
        SCOPED_TRACE(offer.toStdString());
        const Fetched refused = run(fetch(play, "POST", playRequest(offer)));
        const QJsonObject body = QJsonDocument::fromJson(refused.body).object();
        EXPECT_NE(body.value(QStringLiteral("code")).toInt(0), 0);
        EXPECT_FALSE(body.contains(QStringLiteral("sdp")));
    }
}

TEST_F(HelperProcessTest, TestProxyCoreForwardsToLoopbackOnlyAndStops)
{
    installProxyCore();

    const QString folder = Tools::cachePath() + QStringLiteral("/proxy/test");
    const ClashTestLaunch core = run(Tools::launchClashForTest(5, folder));
    ASSERT_TRUE(core.ok);
    EXPECT_TRUE(QFile::exists(folder + QStringLiteral("/Country.mmdb")));
    const QString control = QStringLiteral("http://127.0.0.1:%1").arg(core.controlPort);
    ASSERT_TRUE(answers(control + QStringLiteral("/providers/proxies/auto/healthcheck")));
    // The configuration request carried both ports.
    const auto asked = server->requestsTo(QStringLiteral("/b/manager/")).last().segments;
    EXPECT_EQ(asked.mid(6), (QStringList{QStringLiteral("5"), QStringLiteral("0"), QString::number(core.mixedPort),
                                         QString::number(core.controlPort)}));

    // Through the mixed port: loopback answers, anything else is refused without leaving the machine.
    const Fetched local = run(fetch(server->apiBase() + QStringLiteral("/public/helps/morvane"), "GET", {},
                                    quint16(core.mixedPort)));
    EXPECT_EQ(local.status, 200);
    EXPECT_EQ(run(fetch(QStringLiteral("http://192.0.2.1/"), "GET", {}, quint16(core.mixedPort))).status, 403);
    QTcpSocket tunnel;
    tunnel.connectToHost(QHostAddress::LocalHost, quint16(core.mixedPort));
    ASSERT_TRUE(tunnel.waitForConnected(2000));
    tunnel.write("CONNECT 192.0.2.1:443 HTTP/1.1\r\nHost: 192.0.2.1:443\r\n\r\n");
    ASSERT_TRUE(waitUntil([&] { return tunnel.canReadLine(); }));
    EXPECT_TRUE(tunnel.readLine().startsWith("HTTP/1.1 403"));

    Shell *shell = Config::shellProxy().value(QStringLiteral("test"));
    run(Tools::stopProxyCore(core.controlPort));
    EXPECT_TRUE(waitUntil([&] { return !shell->isRunning(); }));
}

TEST_F(HelperProcessTest, ProfileProxyCoreKeepsItsFreePortsAndSavesThemFirst)
{
    installProxyCore();

    // Two held ports are two different ones.
    ProxyCoreProfile profile{QStringLiteral("uuid-1"), holdPort(), holdPort()};
    QList<ProxyCoreProfile> saved;
    const QString folder = Tools::cachePath() + QStringLiteral("/proxy/uuid-1");
    const ClashLaunch launch = run(Tools::launchClash(
        7, QStringLiteral("3,4"), profile, folder, Tools::mediaPath() + QStringLiteral("/uuid-1"),
        [&](const ProxyCoreProfile &p) { saved << p; }));
    ASSERT_TRUE(launch.ok) << launch.text.toStdString();
    EXPECT_EQ(launch.profile.proxyPort, profile.proxyPort);
    EXPECT_EQ(launch.profile.proxyCtrlPort, profile.proxyCtrlPort);
    ASSERT_EQ(saved.size(), 2);
    EXPECT_EQ(saved.first().proxyPort, profile.proxyPort);
    EXPECT_TRUE(launch.text.endsWith(QStringLiteral(" -d=%1 -f=%1/config.yaml").arg(folder)));
    EXPECT_EQ(server->requestsTo(QStringLiteral("/b/manager/")).last().segments.value(7), QStringLiteral("3,4"));
    ASSERT_TRUE(answers(QStringLiteral("http://127.0.0.1:%1/providers/proxies/auto").arg(profile.proxyCtrlPort)));
    run(Tools::stopProxyCore(int(profile.proxyCtrlPort)));
    EXPECT_TRUE(waitUntil([&] { return !Config::shellProxy().value(QStringLiteral("uuid-1"))->isRunning(); }));

    // Without a stored phone and password the back-end is not asked.
    Settings::password.remove();
    const ClashLaunch refused = run(Tools::launchClash(7, QString(), profile, folder, folder, [](auto &) {}));
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.text, S::login());
}

// A search that finds no free port gives 0: the launch ends there, before the back-end is asked for
// a configuration and before a core is started that could never answer.
TEST_F(HelperProcessTest, ProfileProxyCoreWithoutAFreePortFailsAtOnce)
{
    installProxyCore();
    const QString folder = Tools::cachePath() + QStringLiteral("/proxy/uuid-2");
    // How many ports the search still finds free: none, or the mixed port only.
    for (const int freeAnswers : {0, 1}) {
        SCOPED_TRACE(freeAnswers);
        int left = freeAnswers;
        Tools::PortSearch search;
        search.isFree = [&left](quint16) -> QCoro::Task<bool> { co_return left-- > 0; };
        search.recordedPorts = [] { return QList<int>(); };
        search.draw = &HelperSetup::drawPort;
        Tools::setPortSearch(search);
        const qsizetype asked = server->requestsTo(QStringLiteral("/b/manager/")).size();
        QList<ProxyCoreProfile> saved;
        const ClashLaunch launch =
            run(Tools::launchClash(7, QString(), ProxyCoreProfile{QStringLiteral("uuid-2"), 0, 0}, folder, folder,
                                   [&](const ProxyCoreProfile &p) { saved << p; }));
        EXPECT_FALSE(launch.ok);
        EXPECT_EQ(launch.text, S::launchProxyFailed());
        EXPECT_EQ(launch.profile.proxyCtrlPort, 0);
        EXPECT_EQ(launch.profile.proxyPort != 0, freeAnswers == 1);
        // A port found is still saved; a 0 is never recorded in its place.
        EXPECT_EQ(saved.size(), freeAnswers);
        EXPECT_EQ(server->requestsTo(QStringLiteral("/b/manager/")).size(), asked);
        EXPECT_FALSE(Config::shellProxy().contains(QStringLiteral("uuid-2")));
    }
}

// A shell replaced under its key takes its process with it: nothing is left running out of reach.
TEST_F(HelperProcessTest, AReplacedShellsProcessEnds)
{
    QMap<QString, Shell *> shells;
    LineStream lines;
    Shell &first = Tools::replaceShell(shells, QStringLiteral("p"), lines);
    ASSERT_TRUE(first.start(QStringLiteral("/bin/sleep"), {QStringLiteral("30")}));
    ASSERT_TRUE(waitUntil([&] { return first.isRunning(); }));
    QPointer<Shell> old(&first);
    const qint64 pid = first.processId();
    Shell &second = Tools::replaceShell(shells, QStringLiteral("p"), lines);
    EXPECT_NE(::kill(pid_t(pid), 0), 0) << "the old process has ended";
    EXPECT_NE(&second, old.data());
    EXPECT_EQ(shells.value(QStringLiteral("p")), &second);
    EXPECT_TRUE(waitUntil([&] { return old.isNull(); })) << "the old shell goes";
    qDeleteAll(shells);
}

// A helper's standard output reaches its log stream line by line; what it writes to its error
// output does not.
TEST_F(HelperProcessTest, AShellPassesOnlyTheStandardOutput)
{
    LineStream lines;
    QStringList seen;
    QObject::connect(&lines, &LineStream::lineAdded, &lines, [&seen](const QString &line) { seen << line; });
    Shell shell(&lines);
    bool ended = false;
    QObject::connect(&shell, &Shell::finished, &shell, [&ended] { ended = true; });
    ASSERT_TRUE(shell.start(QStringLiteral("/bin/sh"),
                            {QStringLiteral("-c"), QStringLiteral("echo first; echo wrong >&2; echo second")}));
    ASSERT_TRUE(waitUntil([&] { return ended; }));
    EXPECT_EQ(seen, QStringList({QStringLiteral("first"), QStringLiteral("second")}));
}

TEST_F(HelperProcessTest, CleanUpEndsOnlyTheRecordedProcessesOfThatName)
{
    const QString sleep = QStringLiteral("/bin/sleep");
    QProcess ours, foreign, gone;
    for (QProcess *p : {&ours, &foreign, &gone})
        p->start(sleep, {QStringLiteral("30")});
    for (QProcess *p : {&ours, &foreign, &gone})
        ASSERT_TRUE(p->waitForStarted());
    const qint64 gonePid = gone.processId();
    gone.kill();
    gone.waitForFinished();

    ProcessRegistry &registry = ProcessRegistry::instance();
    registry.record(ours.processId(), sleep);
    registry.record(gonePid, sleep);
    // A pid taken by another program than the one recorded (pids are reused) is not touched.
    registry.record(foreign.processId(), QStringLiteral("/opt/elsewhere/sleep"));

    EXPECT_EQ(registry.killRecorded(QStringLiteral("sleep")), 1);
    EXPECT_TRUE(ours.waitForFinished(3000));
    EXPECT_EQ(foreign.state(), QProcess::Running);
    EXPECT_TRUE(registry.entries().isEmpty());
    // Nothing left to end is no failure.
    run(Tools::killall(QStringLiteral("sleep")));
    EXPECT_EQ(foreign.state(), QProcess::Running);
    foreign.kill();
    foreign.waitForFinished();
}

} // namespace
