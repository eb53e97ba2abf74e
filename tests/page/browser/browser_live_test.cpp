// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "generated/l10n.h"
#include "launcher_fixture.h"
#include "kit/widgets/platform_widgets.h"
#include "page/browser/browser_fb_live_check.h"
#include "page/browser/browser_keys.h"
#include "page/browser/browser_remote.h"
#include "service/launcher/browser_device_sync.h"
#include "service/launcher/profile_settings.h"

#include <generated/l10n.h>

#include <QBuffer>
#include <QFile>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
#include <QtConcurrent/QtConcurrentRun>

using namespace LauncherTest;

namespace {

class BrowserLive : public LauncherFixture
{
protected:
    void SetUp() override
    {
        LauncherFixture::SetUp();
        signIn();
        for (QJsonObject &row : server->state().tables[QStringLiteral("browsers")])
            if (row.value(QStringLiteral("id")).toInteger() == 301)
                row.insert(QStringLiteral("is_online"), true);
        ASSERT_TRUE(run(Sync::syncAllBrowserDevice(0)).ok);
    }
    void TearDown() override
    {
        if (auto p = FBrowserModelExt::profile(QStringLiteral("b-301")))
            run(FBrowserModelExt::stop(*p));
        LauncherFixture::TearDown();
    }
    // The commands the helper stand-in received, in order.
    QList<QJsonObject> commands()
    {
        QFile file(QFileInfo(ProfileSettings::settingsFile(QStringLiteral("b-301"))).dir().filePath(
            QStringLiteral("commands.jsonl")));
        QList<QJsonObject> out;
        if (file.open(QIODevice::ReadOnly))
            for (const QByteArray &line : file.readAll().split('\n'))
                if (!line.trimmed().isEmpty())
                    out << QJsonDocument::fromJson(line).object();
        return out;
    }
};

} // namespace

TEST(BrowserRemoteData, PointerAndScrollTexts)
{
    EXPECT_EQ(BrowserRemote::pointerData(1.0, 1.0), QStringLiteral(R"({"x":1.0,"y":1.0})"));
    EXPECT_EQ(BrowserRemote::pointerData(-0.2, 1.7), QStringLiteral(R"({"x":0.0,"y":1.0})"));
    EXPECT_EQ(BrowserRemote::pointerData(0.25, 0.5), QStringLiteral(R"({"x":0.25,"y":0.5})"));
    EXPECT_EQ(BrowserRemote::scrollData(540, 120), QStringLiteral(R"({"height":540.0,"deltaY":120.0})"));
}

// A screenshot is decoded on a worker thread from its base64 text; a text that holds no picture
// gives none, so the one shown stays.
TEST(BrowserRemoteData, ScreenshotsDecodeOffTheWindowsThread)
{
    QImage shot(8, 6, QImage::Format_RGB32);
    shot.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly));
    ASSERT_TRUE(shot.save(&buffer, "PNG"));
    const QImage decoded = QtConcurrent::run(&BrowserRemote::decode, png.toBase64()).result();
    EXPECT_EQ(decoded.size(), QSize(8, 6));
    EXPECT_EQ(decoded.pixelColor(3, 3), QColor(Qt::red));
    EXPECT_TRUE(QtConcurrent::run(&BrowserRemote::decode, QByteArray("bm90IGEgcGljdHVyZQ==")).result().isNull());
}

TEST_F(BrowserLive, NoticesWithoutAHeadlessLocalProfile)
{
    BrowserRemote remote(301);
    EXPECT_EQ(remote.notice()->text(), S::deviceNotSremote()); // no profile here
    EXPECT_FALSE(remote.noticeIcon()->isVisibleTo(&remote)) << "no sign for a device of another computer";
    FBrowserModel p = newProfile(QStringLiteral("b-301"), 0);
    p.headless = false;
    FBrowserModelExt::save(p);
    remote.rebuild();
    EXPECT_EQ(remote.notice()->text(), S::bwindow());
    EXPECT_TRUE(remote.noticeIcon()->isVisibleTo(&remote));
    const qint64 windowSign = remote.noticeIcon()->pixmap().cacheKey();
    EXPECT_FALSE(remote.noticeIcon()->pixmap().isNull());
    for (QJsonObject &row : server->state().tables[QStringLiteral("browsers")])
        row.insert(QStringLiteral("is_online"), false);
    ASSERT_TRUE(run(Sync::syncAllBrowserDevice(0)).ok);
    remote.rebuild();
    EXPECT_EQ(remote.notice()->text(), S::nofplaunch());
    EXPECT_TRUE(remote.noticeIcon()->isVisibleTo(&remote));
    EXPECT_NE(remote.noticeIcon()->pixmap().cacheKey(), windowSign) << "each case its own sign";
    EXPECT_EQ(remote.maximumHeight(), 350) << "a notice keeps to its panel";
    // The notice follows a language switch.
    const QString english = remote.notice()->text();
    S::load(S::localeForLang(QStringLiteral("zh")));
    EXPECT_NE(remote.notice()->text(), english);
    EXPECT_EQ(remote.notice()->text(), S::nofplaunch());
    S::load(S::localeForLang(QStringLiteral("en")));
    EXPECT_EQ(remote.notice()->text(), S::nofplaunch());
    // A zero interval acts as one tick, never a division by zero.
    BrowserKeys::bquick.set(0);
    EXPECT_EQ(BrowserRemote::interval(), 1);
    BrowserKeys::bquick.set(-3);
    EXPECT_EQ(BrowserRemote::interval(), 3);
}

TEST_F(BrowserLive, PictureAndCommandsReachTheHelper)
{
    installAll();
    newProfile(QStringLiteral("b-301"), 0);
    const ApiResult launched = run(FBrowserModelExt::launchBrowser(stored(QStringLiteral("b-301"))));
    ASSERT_TRUE(launched.ok) << launched.msg.toStdString();

    BrowserRemote remote(301);
    // Live, but no picture yet: the spinner turns (the hidden view asks for none).
    EXPECT_TRUE(remote.loading()->isVisibleTo(&remote));
    EXPECT_FALSE(remote.pictureShown());
    remote.resize(640, 480);
    remote.show();
    remote.rebuild();
    EXPECT_EQ(remote.maximumHeight(), 350);
    ASSERT_TRUE(waitUntil([&] { return remote.pictureShown(); }));
    EXPECT_FALSE(remote.loading()->isVisible());
    EXPECT_GT(remote.maximumHeight(), 350) << "the picture fills the room it has";

    // Every picture of the helper stand-in differs: each accepted one replaces the last.
    const qint64 before = remote.picture()->picture().cacheKey();
    remote.freshScreen();
    ASSERT_TRUE(waitUntil([&] { return remote.picture()->picture().cacheKey() != before; }));

    const QRect r = remote.picture()->pictureRect();
    QTest::mouseClick(remote.picture(), Qt::LeftButton, {}, r.bottomRight() + QPoint(1, 1));
    QTest::mouseClick(remote.picture(), Qt::LeftButton, {}, r.topLeft());
    // The cursor is moved by placing it, which is no move where it already is (the same test run
    // before in this program left it at the centre): from the corner first.
    QTest::mouseMove(remote.picture(), r.topLeft() + QPoint(1, 1));
    QTest::mouseMove(remote.picture(), r.center());
    QWheelEvent wheel(QPointF(r.center()), remote.picture()->mapToGlobal(QPointF(r.center())), QPoint(), QPoint(0, -120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(remote.picture(), &wheel);

    const auto ofCommand = [&](int cmd) {
        QList<QJsonObject> out;
        for (const QJsonObject &c : commands())
            if (c.value(QStringLiteral("cmd")).toInt() == cmd)
                out << c;
        return out;
    };
    ASSERT_TRUE(waitUntil([&] { return ofCommand(94).size() == 2 && ofCommand(96).size() == 1; }));
    const auto downs = ofCommand(94);
    // Each command goes on its own, so their order at the helper may differ.
    QSet<QString> points;
    for (const QJsonObject &c : downs) {
        points << c[QStringLiteral("data")].toString();
        EXPECT_EQ(c[QStringLiteral("device_id")].toInt(), 301);
        EXPECT_EQ(c[QStringLiteral("page")].toString(), QStringLiteral("0"));
    }
    EXPECT_EQ(points, (QSet<QString>{QStringLiteral(R"({"x":1.0,"y":1.0})"), QStringLiteral(R"({"x":0.0,"y":0.0})")}));
    EXPECT_FALSE(ofCommand(95).isEmpty());
    EXPECT_EQ(ofCommand(96)[0][QStringLiteral("data")].toString(),
              QStringLiteral(R"({"height":%1.0,"deltaY":120.0})").arg(r.height()));
}

namespace {

// The platform's public profile pictures: alive accounts are sent on to a 100x100 picture.
class GraphServer
{
public:
    GraphServer()
    {
        server.setMissingHandler([this](const QHttpServerRequest &request, QHttpServerResponder &&responder) {
            const QStringList parts = request.url().path().split(QLatin1Char('/'), Qt::SkipEmptyParts);
            if (parts.size() == 2 && parts.at(1) == QLatin1String("picture")) {
                asked << parts.at(0);
                const QByteArray to = alive.contains(parts.at(0)) ? "/img/100x100.jpg" : "/img/default.jpg";
                // Each answer closes its connection: a reused one may be dropped under the client.
                responder.write(QByteArray(), {{"Location", to}, {"Content-Type", "text/plain"}, {"Connection", "close"}},
                                QHttpServerResponder::StatusCode::Found);
                return;
            }
            responder.write(QByteArray("jpg"), {{"Content-Type", "image/jpeg"}, {"Connection", "close"}},
                            QHttpServerResponder::StatusCode::Ok);
        });
        port = server.listen(QHostAddress::LocalHost, 0);
    }
    QHttpServer server;
    quint16 port = 0;
    QStringList alive;
    QStringList asked;
};

class FbLiveCheck : public BrowserLive
{
protected:
    void SetUp() override
    {
        BrowserLive::SetUp();
        Deployment d = Deployment::current();
        d.graphHost = QStringLiteral("http://127.0.0.1:%1").arg(graph.port);
        Deployment::setCurrent(d);
        graph.alive = {QStringLiteral("1001"), QStringLiteral("1003")};
    }
    static BrowserModel device(qint64 id, const QString &home, const QString &login, bool block)
    {
        BrowserModel d;
        d.id = id;
        d.uid = 1001;
        d.target = 2;
        d.uuid = QStringLiteral("b-%1").arg(id);
        d.home = home;
        d.login = login;
        d.block = block;
        return d;
    }
    QList<QJsonObject> changes() { return requestsTo(QStringLiteral("/robot_browser_op/change")); }
    QList<QJsonObject> requestsTo(const QString &path) { return bodiesTo(path); }
    GraphServer graph;
};

} // namespace

TEST(FbLiveAccount, IdFromTheProfileAddressOrTheLoginLine)
{
    BrowserModel d;
    d.home = QStringLiteral("https://www.facebook.com/profile.php?id=777");
    d.login = QStringLiteral("555|pw|s");
    EXPECT_EQ(BrowserFbLiveState::accountId(d), QStringLiteral("777"));
    d.home = QStringLiteral("https://www.facebook.com/some.name");
    EXPECT_EQ(BrowserFbLiveState::accountId(d), QStringLiteral("555"));
    d.login.clear();
    EXPECT_EQ(BrowserFbLiveState::accountId(d), QString());
}

TEST_F(FbLiveCheck, MarksAndSkipsWithoutProxy)
{
    const QString prefix = QStringLiteral("https://www.facebook.com/profile.php?id=");
    const QList<BrowserModel> devices = {
        device(301, prefix + "1001", QStringLiteral("999|x|y"), true),  // alive, marked: unmarked
        device(302, QString(), QStringLiteral("1002|pw|s"), false),      // dead, not marked: marked
        device(303, QString(), QStringLiteral("1003"), false),           // alive, not marked: no save
        device(304, QStringLiteral("https://www.facebook.com/named"), QString(), false), // no id: skipped
    };
    server->clearRequests();
    const auto out = run(BrowserFbLiveState::check(devices, std::nullopt));
    EXPECT_EQ(out.alive, 2);
    EXPECT_EQ(out.dead, 1);
    EXPECT_EQ(out.skipped, 1);
    // Never an empty id (the network layer may repeat a request on a reused connection).
    EXPECT_EQ(QSet<QString>(graph.asked.cbegin(), graph.asked.cend()), (QSet<QString>{"1001", "1002", "1003"}));
    const auto saved = changes();
    ASSERT_EQ(saved.size(), 2);
    EXPECT_EQ(saved[0][QStringLiteral("id")].toInt(), 301);
    EXPECT_FALSE(saved[0][QStringLiteral("block")].toBool());
    EXPECT_EQ(saved[1][QStringLiteral("id")].toInt(), 302);
    EXPECT_TRUE(saved[1][QStringLiteral("block")].toBool());
    EXPECT_EQ(out.controlPort, 0);
}

// Two runs that overlap add their counts to the page's counters; neither overwrites the other.
TEST_F(FbLiveCheck, OverlappingRunsAddUp)
{
    const QString prefix = QStringLiteral("https://www.facebook.com/profile.php?id=");
    BrowserFbLiveCheck page;
    page.state().devices = {device(301, prefix + "1001", QString(), false), device(303, prefix + "1003", QString(), false)};
    QCoro::Task<> first = page.submit();
    page.state().devices = {device(302, prefix + "1002", QString(), false), device(305, prefix + "1003", QString(), false)};
    QCoro::Task<> second = page.submit();
    run(std::move(first));
    run(std::move(second));
    EXPECT_EQ(page.state().alive, 3);
    EXPECT_EQ(page.state().dead, 1);
    // The result line: the alive count on green, the dead count on red, both in white.
    EXPECT_EQ(page.aliveCount->text(), QStringLiteral("3"));
    EXPECT_EQ(page.deadCount->text(), QStringLiteral("1"));
}

TEST_F(FbLiveCheck, ThrowAwayCoreStoppedOnEveryPath)
{
    ProxyModel proxy;
    proxy.id = 5;
    // No core program: the run stops before any check.
    auto out = run(BrowserFbLiveState::check({device(302, QString(), QStringLiteral("1002"), false)}, proxy));
    EXPECT_TRUE(out.proxyFailed);
    EXPECT_TRUE(graph.asked.isEmpty());

    installAll();
    // Devices without an account id only: the core is started and stopped all the same.
    out = run(BrowserFbLiveState::check({device(304, QString(), QString(), false)}, proxy));
    ASSERT_FALSE(out.proxyFailed);
    EXPECT_TRUE(out.coreStopped);
    EXPECT_TRUE(silent(out.controlPort, QStringLiteral("/")));
}

// A page left while its test core comes up ends the run there: no account is checked or marked,
// and the core is stopped.
TEST_F(FbLiveCheck, LeftWhileTheCoreComesUpChecksNothing)
{
    installAll();
    ProxyModel proxy;
    proxy.id = 5;
    auto gone = std::make_unique<BrowserFbLiveState>();
    gone->devices = {device(302, QString(), QStringLiteral("1002"), false)};
    gone->proxy = proxy;
    server->clearRequests();
    auto waiting = gone->run();
    gone.reset();
    const auto out = run(std::move(waiting));
    ASSERT_FALSE(out.proxyFailed);
    EXPECT_TRUE(out.ended);
    EXPECT_TRUE(graph.asked.isEmpty());
    EXPECT_TRUE(changes().isEmpty());
    EXPECT_TRUE(out.coreStopped);
    EXPECT_TRUE(silent(out.controlPort, QStringLiteral("/")));
}

// The state's run adds its counts to the counters as they come and says so; a proxy whose core
// cannot start counts nothing; a state deleted while the run waits leaves the run whole.
TEST_F(FbLiveCheck, TheStatesRunAddsUpAndOutlivesTheState)
{
    const QString prefix = QStringLiteral("https://www.facebook.com/profile.php?id=");
    BrowserFbLiveState state;
    QSignalSpy counted(&state, &BrowserFbLiveState::countsChanged);
    state.devices = {device(301, prefix + "1001", QString(), false), device(302, prefix + "1002", QString(), false)};
    const auto out = run(state.run());
    EXPECT_EQ(out.alive, 1);
    EXPECT_EQ(out.dead, 1);
    EXPECT_EQ(state.alive, 1);
    EXPECT_EQ(state.dead, 1);
    EXPECT_EQ(counted.size(), 2);

    ProxyModel proxy;
    proxy.id = 5;
    state.proxy = proxy; // no core program here
    EXPECT_TRUE(run(state.run()).proxyFailed);
    EXPECT_EQ(state.alive + state.dead, 2);

    server->clearRequests();
    auto gone = std::make_unique<BrowserFbLiveState>();
    gone->devices = {device(304, prefix + "1004", QString(), false)};
    auto waiting = gone->run();
    gone.reset();
    EXPECT_EQ(run(std::move(waiting)).dead, 1);
    const auto saved = changes();
    ASSERT_EQ(saved.size(), 1);
    EXPECT_TRUE(saved[0][QStringLiteral("block")].toBool());
}
