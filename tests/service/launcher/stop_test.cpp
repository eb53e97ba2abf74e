// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "launcher_fixture.h"

#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QProcess>

namespace {

using namespace LauncherTest;

// A helper or core on loopback that notes the requests it was sent.
class FakeControl
{
public:
    FakeControl(QStringList &log, QString who, bool browserRuns = true)
    {
        m_server.setMissingHandler([&log, who, browserRuns](const QHttpServerRequest &request,
                                                            QHttpServerResponder &&responder) {
            const QString method = request.method() == QHttpServerRequest::Method::Post ? QStringLiteral("POST")
                                                                                        : QStringLiteral("GET");
            log << who + QLatin1Char(' ') + method + QLatin1Char(' ') + request.url().path();
            const bool alive = browserRuns || request.url().path() != QLatin1String("/");
            responder.write(alive ? QHttpServerResponder::StatusCode::Ok : QHttpServerResponder::StatusCode::ServiceUnavailable);
        });
        m_port = m_server.listen(QHostAddress::LocalHost, 0);
    }
    int port() const { return m_port; }

private:
    QHttpServer m_server;
    int m_port = 0;
};

class StopTest : public LauncherFixture
{
protected:
    FBrowserModel profile(int chromePort, int ctrlPort, qint64 proxy = 5)
    {
        FBrowserModel p = newProfile(QStringLiteral("s-1"), proxy);
        p.chromePort = chromePort;
        p.proxyCtrlPort = ctrlPort;
        p.isRun = true;
        p.lastLaunch = clockMs;
        FBrowserModelExt::save(p);
        return p;
    }
};

TEST_F(StopTest, StopAsksHelperThenCoreAndIgnoresEitherBeingDown)
{
    struct Case
    {
        const char *name;
        bool helperUp;
        bool coreUp;
    };
    for (const Case c : {Case{"both up", true, true}, Case{"helper down", false, true}, Case{"core down", true, false},
                         Case{"both down", false, false}}) {
        SCOPED_TRACE(c.name);
        QStringList log;
        std::optional<FakeControl> helper, core;
        if (c.helperUp)
            helper.emplace(log, QStringLiteral("helper"));
        if (c.coreUp)
            core.emplace(log, QStringLiteral("core"));
        const FBrowserModel p = profile(helper ? helper->port() : freePort(), core ? core->port() : freePort());
        run(FBrowserModelExt::stop(p));
        QStringList expected;
        if (c.helperUp)
            expected << QStringLiteral("helper POST /stop");
        if (c.coreUp)
            expected << QStringLiteral("core GET /stop");
        EXPECT_EQ(log, expected);
        EXPECT_FALSE(stored(p.uuid).isRun);
    }
}

TEST_F(StopTest, AutoStopProxyStopsTheCoreOfADeadBrowserOnlyOutsideTheGraceUnlessForced)
{
    struct Case
    {
        const char *name;
        bool browserRuns;
        qint64 sinceLaunchMs;
        bool force;
        qint64 proxy;
        bool coreStopped;
    };
    const QList<Case> cases{
        {"browser runs", true, 60000, true, 5, false},
        {"dead, inside the window", false, 24999, false, 5, false},
        {"dead, at the window's end", false, 25000, false, 5, true},
        {"dead, outside the window", false, 60000, false, 5, true},
        {"dead, inside the window, forced", false, 1000, true, 5, true},
        {"dead, no proxy", false, 60000, true, 0, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QStringList log;
        FakeControl helper(log, QStringLiteral("helper"), c.browserRuns);
        FakeControl core(log, QStringLiteral("core"));
        const FBrowserModel p = profile(helper.port(), core.port(), c.proxy);
        clockMs += c.sinceLaunchMs;
        run(FBrowserModelExt::autoStopProxy(p, c.force));
        EXPECT_EQ(log.contains(QStringLiteral("core GET /stop")), c.coreStopped);
        EXPECT_EQ(stored(p.uuid).isRun, c.browserRuns);
    }

    // A helper that does not answer at all counts as a dead browser.
    QStringList log;
    FakeControl core(log, QStringLiteral("core"));
    const FBrowserModel gone = profile(freePort(), core.port());
    clockMs += 30000;
    run(FBrowserModelExt::autoStopProxy(gone, false));
    EXPECT_EQ(log, QStringList{QStringLiteral("core GET /stop")});
    EXPECT_FALSE(stored(gone.uuid).isRun);

    // The five-minute check reads the list first and checks one profile after the other: one that
    // was launched again meanwhile, on a new helper port, is judged as stored now, not as read.
    log.clear();
    FakeControl relaunched(log, QStringLiteral("helper"));
    const FBrowserModel before = profile(freePort(), core.port());
    clockMs += 60000;
    FBrowserModel now = before;
    now.chromePort = relaunched.port();
    now.lastLaunch = clockMs;
    FBrowserModelExt::save(now);
    run(FBrowserModelExt::autoStopProxy(before, false));
    EXPECT_EQ(log, QStringList{QStringLiteral("helper GET /")}) << "its core is left running";
    EXPECT_TRUE(stored(before.uuid).isRun);
}

// The start-up stop goes through the installed hook, profile by profile, and never touches a
// process it did not start.
TEST_F(StopTest, StopAllAtStartUpStopsEveryProfileAndNothingElse)
{
    QProcess foreign;
    foreign.start(QStringLiteral("/bin/sleep"), {QStringLiteral("30")});
    ASSERT_TRUE(foreign.waitForStarted());

    QStringList log;
    FakeControl first(log, QStringLiteral("first")), second(log, QStringLiteral("second"));
    for (const auto &[uuid, port] : {std::pair{QStringLiteral("all-1"), first.port()}, std::pair{QStringLiteral("all-2"), second.port()}}) {
        FBrowserModel p = newProfile(uuid, 0);
        p.chromePort = port;
        p.isRun = true;
        FBrowserModelExt::save(p);
    }
    ASSERT_TRUE(Tools::browserProfileStopsInstalled());
    run(Tools::stopAll());
    EXPECT_EQ(log, (QStringList{QStringLiteral("first POST /stop"), QStringLiteral("second POST /stop")}));
    for (const QString &uuid : {QStringLiteral("all-1"), QStringLiteral("all-2")})
        EXPECT_FALSE(stored(uuid).isRun);
    run(Tools::killall(QStringLiteral("pb-linux")));
    run(Tools::killall(QStringLiteral("sleep")));
    EXPECT_EQ(foreign.state(), QProcess::Running);
    foreign.kill();
    foreign.waitForFinished();
}

// Two profiles never get one port: a drawn port that another profile records is passed over.
TEST_F(StopTest, FreePortSearchPassesOverThePortsProfilesRecord)
{
    const quint16 taken = freePort();
    const quint16 other = freePort();
    FBrowserModel p = newProfile(QStringLiteral("ports-1"), 0);
    p.chromePort = taken;
    FBrowserModelExt::save(p);
    QList<int> draws{taken, other};
    Tools::PortSearch search;
    search.isFree = [](quint16 port) -> QCoro::Task<bool> { co_return HelperSetup::drawnPortIsFree(port); };
    search.recordedPorts = &FBrowserModelExt::recordedPorts;
    search.draw = [&] { return draws.isEmpty() ? int(other) : draws.takeFirst(); };
    Tools::setPortSearch(search);
    EXPECT_EQ(run(Tools::getUniqueFreePort(0)), other);
}

} // namespace
