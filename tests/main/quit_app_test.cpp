// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// Quitting the assembled application ends every process it started: the robot, the media server,
// and a launched profile's proxy core, helper and browser (which the helper started in turn), and
// nothing it did not start.
#include "app_fixture.h"
#include "build_paths.h"
#include "helper_setup.h"
#include "model/fbrowser_model.h"
#include "service/launcher/fbrowser_model_ext.h"
#include "util/config/core_lib.h"
#include "util/config/device_identity.h"
#include "util/helpers/helper_processes.h"
#include "util/helpers/media_server.h"
#include "util/helpers/robot.h"
#include "util/net/local_ip.h"
#include "websocket/manager_socket.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <csignal>
#include <optional>

namespace {

using namespace std::chrono_literals;

const QString QuitHostedProfile = QStringLiteral("b-351");

struct QuitProcess
{
    qint64 pid = 0;
    QString name;
};

// "pid (name) state ppid ...": the fields after the name, and the name.
std::optional<std::pair<QString, QList<QByteArray>>> procStat(qint64 pid)
{
    QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray line = file.readAll();
    const qsizetype open = line.indexOf('(');
    const qsizetype close = line.lastIndexOf(')');
    if (open < 0 || close < open)
        return std::nullopt;
    return std::pair{QString::fromUtf8(line.mid(open + 1, close - open - 1)), line.mid(close + 2).split(' ')};
}

// Every process below this one, however deep.
QList<QuitProcess> processesBelowThis()
{
    QHash<qint64, QList<QuitProcess>> children;
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool number = false;
        const qint64 pid = entry.toLongLong(&number);
        if (!number)
            continue;
        if (const auto s = procStat(pid); s && s->second.size() > 1 && s->second.at(0) != "Z")
            children[s->second.at(1).toLongLong()].append({pid, s->first});
    }
    QList<QuitProcess> out;
    QList<qint64> queue{QCoreApplication::applicationPid()};
    while (!queue.isEmpty())
        for (const QuitProcess &child : children.value(queue.takeFirst())) {
            out << child;
            queue << child.pid;
        }
    return out;
}

bool processRuns(qint64 pid)
{
    const auto s = procStat(pid);
    return s && !s->second.isEmpty() && s->second.at(0) != "Z";
}

class QuitApp : public AppTest::AppFixture
{
protected:
    void SetUp() override
    {
        // The multimedia library reads its plug-in registry from the user's cache and, when that
        // is missing or stale, scans the plug-ins in a child process of its own. The test gives it
        // a registry and a plug-in folder of its own, both empty, so that nothing is scanned and
        // what runs below the test does not depend on this computer's caches.
        for (const char *name : GstVariables)
            savedGst << (qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt);
        const QString plugins = documents.file(QStringLiteral("gst-plugins"));
        QDir().mkpath(plugins);
        qputenv("GST_REGISTRY_1_0", documents.file(QStringLiteral("gst-registry.bin")).toUtf8());
        qputenv("GST_PLUGIN_SYSTEM_PATH_1_0", plugins.toUtf8());
        qputenv("GST_PLUGIN_PATH_1_0", plugins.toUtf8());
        AppFixture::SetUp();
        server.state().addDemoRunRows(Standin::State::demoData());
        server.state().managerOf(1001, Tools::getDeviceId());
        // The robot and the media server on ports of their own, so that other runs on this
        // computer do not stand in their way. The start-up's own restarts of both may come before
        // or after the test's: the helpers are given the application's own pauses to let go of
        // their ports.
        Tools::LanOptions lan = Tools::lanOptions();
        lan.robotPort = HelperSetup::freeHelperPort();
        Tools::setLanOptions(lan);
    }

    // The stand-in programs where the components lie.
    void installComponents()
    {
        for (const char *key : {"pb", "ornis", "browser", "robot", "srs"}) {
            const Libx lib = Config::coreLib().value(QLatin1String(key));
            QDir().mkpath(QFileInfo(lib.filePath).path());
            QFile::remove(lib.filePath);
            ASSERT_TRUE(QFile::copy(MvTest::helperPrograms() + QLatin1Char('/') + QLatin1String(key), lib.filePath)) << key;
        }
        QFile conf(Config::coreLib().value(QStringLiteral("srs")).binDir + QStringLiteral("/srs.conf"));
        ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
        conf.write(QStringLiteral("http_api {\n    enabled on;\n    listen %1;\n}\n").arg(HelperSetup::freeHelperPort()).toUtf8());
        const Libx mmdb = Config::coreLib().value(QStringLiteral("mmdb"));
        QDir().mkpath(QFileInfo(mmdb.filePath).path());
        QFile(mmdb.filePath).open(QIODevice::WriteOnly);
    }

    std::optional<QJsonObject> launchReply()
    {
        for (const QJsonObject &reply : server.state().channels->managerReplies())
            if (reply.value(QStringLiteral("id")).toInteger() == m_launch)
                return reply;
        return std::nullopt;
    }

    void TearDown() override
    {
        AppFixture::TearDown();
        for (qsizetype i = 0; i < savedGst.size(); ++i) {
            if (savedGst.at(i))
                qputenv(GstVariables[i], *savedGst.at(i));
            else
                qunsetenv(GstVariables[i]);
        }
    }

    qint64 m_launch = 0;
    static constexpr const char *GstVariables[] = {"GST_REGISTRY_1_0", "GST_PLUGIN_SYSTEM_PATH_1_0",
                                                   "GST_PLUGIN_PATH_1_0"};
    QList<std::optional<QByteArray>> savedGst;
};

TEST_F(QuitApp, QuittingEndsEveryProcessItStartedAndOnlyThose)
{
    signIn();
    ASSERT_TRUE(waitUntil([] { return ManagerSocket::instance().isOpen(); }, 60s)) << "the manager channel";
    ASSERT_TRUE(waitUntil([] { return FBrowserModelExt::profile(QuitHostedProfile).has_value(); }, 60s));
    // The browser helpers' ports are drawn below the range of outgoing connections, where no
    // other test's connection takes one before the helper listens on it.
    Tools::PortSearch search;
    search.recordedPorts = &FBrowserModelExt::recordedPorts;
    search.draw = &HelperSetup::drawPort;
    Tools::setPortSearch(search);
    installComponents();
    MvTest::waitTask(Tools::restartRobot());
    MvTest::waitTask(Tools::restartSRS());
    m_launch = server.state().channels->order(2, QuitHostedProfile);
    ASSERT_TRUE(waitUntil([&] { return launchReply().has_value(); }, 60s)) << "the launch order was answered";
    ASSERT_TRUE(FBrowserModelExt::profile(QuitHostedProfile)->isRun)
        << QJsonDocument(*launchReply()).toJson(QJsonDocument::Compact).toStdString();

    // A process of the same name that the application did not start.
    QProcess foreign;
    const QString robotCopy = documents.file(QStringLiteral("robot"));
    ASSERT_TRUE(QFile::copy(MvTest::helperPrograms() + QStringLiteral("/robot"), robotCopy));
    foreign.start(robotCopy, {QString::number(HelperSetup::freeHelperPort()), documents.path()});
    ASSERT_TRUE(foreign.waitForStarted());

    QList<QuitProcess> started;
    QStringList names;
    ASSERT_TRUE(waitUntil([&] {
        started.clear();
        names.clear();
        for (const QuitProcess &p : processesBelowThis())
            if (p.pid != foreign.processId()) {
                started << p;
                names << p.name;
            }
        names.sort();
        return names.contains(QStringLiteral("nexaro")) && names.contains(QStringLiteral("robot"))
               && names.contains(QStringLiteral("srs"));
    }, 60s)) << names.join(QLatin1Char(' ')).toStdString();
    // Linux names, as ps shows them.
    EXPECT_EQ(names, (QStringList{"nexaro", "ornis-linux", "pb-linux", "robot", "srs"}));

    // The application quits as when its window closes.
    ASSERT_TRUE(QMetaObject::invokeMethod(qApp, "aboutToQuit", Qt::DirectConnection));

    for (const QuitProcess &p : std::as_const(started)) {
        SCOPED_TRACE(p.name.toStdString());
        EXPECT_FALSE(processRuns(p.pid));
    }
    EXPECT_EQ(foreign.state(), QProcess::Running) << "a program it did not start is left alone";
    foreign.kill();
    foreign.waitForFinished();
}

// The start-up stops the robot at its port and starts it again. Under the tests that port is one
// of the test's own: a test never stops the robot of a demo run on this computer (whose live-room
// preview would go blank) nor reads that robot's answers.
class StartUpRobot : public AppTest::AppFixture
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(robot.listen());
        robotPort = robot.port();
        AppFixture::SetUp();
    }

    HelperSetup::FakeRobot robot;
};

TEST_F(StartUpRobot, TheRobotTheStartUpRestartsIsTheTestsOwn)
{
    EXPECT_NE(Tools::lanOptions().robotPort, Tools::LanOptions().robotPort) << "the machine's robot port";
    ASSERT_TRUE(waitUntil([&] { return robot.asked.contains(QStringLiteral("GET /stop HTTP/1.1")); }))
        << robot.asked.join(QLatin1Char(' ')).toStdString();
}

} // namespace
