// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "robot.h"

#include "helper_lifetime.h"
#include "helper_processes.h"
#include "helper_shells.h"
#include "helper_turn.h"
#include "process_registry.h"
#include "process_wait.h"
#include "shell.h"
#include "util/config/config.h"
#include "util/config/core_lib.h"
#include "util/config/tools_paths.h"
#include "util/log/logger.h"
#include "util/net/local_ip.h"

#include <QCoro/QCoroTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QTimer>

#include <chrono>

namespace Tools {

QCoro::Task<> restartRobot()
{
    // Never destroyed: a restart under way when the application ends keeps it to the last.
    static HelperTurn *const turn = new HelperTurn;
    co_await turn->take();
    const auto done = qScopeGuard([] { turn->release(); });
    const HelperOptions options = helperOptions();
    const LocalAnswer sdk = co_await localGet(options.vendorSdk, options.requestTimeout);
    if (!sdk.ok)
        logger().info(QString::fromUtf8("vendor sdk: %1").arg(sdk.error));

    QUrl stop(QString::fromUtf8("http://127.0.0.1/stop"));
    const quint16 port = lanOptions().robotPort;
    stop.setPort(port);
    const LocalAnswer stopped = co_await localGet(stop, options.requestTimeout);
    if (!stopped.ok)
        logger().info(QString::fromUtf8("robot stop: %1").arg(stopped.error));

    co_await QCoro::sleepFor(options.robotStopPause);

    Shell &shell = shellFor(Config::shellWeb(), QString::fromUtf8("robot"), Config::helperLogs().web);
    const QString robot = Config::coreLib().value(QString::fromUtf8("robot")).filePath;
    // Program and arguments are passed as a list, so folders with blanks need no quoting.
    if (!robot.isEmpty() && QFile::exists(robot))
        startHelper(shell, robot, {QString::number(port), serverPath()});

    // Also without a robot: the re-check then finds none and keeps the stored address.
    QTimer::singleShot(options.localIpRecheck, [] { resetLocalIp(); });
}

QCoro::Task<bool> bringToFront(const QString &windowId)
{
    // Raising a window takes the robot a moment; one that hangs is not waited for without end.
    constexpr std::chrono::seconds limit{30};
    const QString robot = Config::coreLib().value(QString::fromUtf8("robot")).filePath;
    // A robot that is not installed fails at once; waiting for it to start would only hold the
    // caller for the whole limit.
    if (robot.isEmpty() || !QFileInfo(robot).isExecutable()) {
        logger().error(QString::fromUtf8("bring to front %1: the robot is not installed").arg(windowId));
        co_return false;
    }
    QProcess process;
    HelperLifetime::tieToApplication(process);
    process.setProgram(robot);
    // The id is one argument of its own: no shell reads it.
    process.setArguments({QString::fromUtf8("active"), windowId});
    process.setProcessChannelMode(QProcess::MergedChannels);
    const bool started = co_await startProcess(process, limit, QIODevice::ReadOnly);
    if (!started) {
        logger().error(QString::fromUtf8("bring to front %1: %2").arg(windowId, process.errorString()));
        co_return false;
    }
    const bool finished = co_await processFinished(process, limit);
    if (!finished) {
        process.kill();
        process.waitForFinished(1000);
        logger().error(QString::fromUtf8("bring to front %1: the robot did not end").arg(windowId));
        co_return false;
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        logger().error(QString::fromUtf8("bring to front %1: the robot ended with %2: %3")
                           .arg(windowId)
                           .arg(process.exitCode())
                           .arg(QString::fromLocal8Bit(process.readAll()).trimmed().left(200)));
        co_return false;
    }
    co_return true;
}

} // namespace Tools
