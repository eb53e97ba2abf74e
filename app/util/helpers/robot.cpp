// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "robot.h"

#include "util/config/config.h"
#include "util/config/core_lib.h"
#include "helper_processes.h"
#include "util/net/local_ip.h"
#include "util/log/logger.h"
#include "process_registry.h"
#include "shell.h"
#include "util/config/tools_paths.h"

#include <QFile>
#include <QTimer>

#include <QCoro/QCoroTimer>

namespace Tools {

QCoro::Task<> restartRobot()
{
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

    Shell &shell = shellFor(Config::shellWeb(), QString::fromUtf8("robot"), Config::controllerShell());
    const QString robot = Config::coreLib().value(QString::fromUtf8("robot")).filePath;
    // Program and arguments are passed as a list, so folders with blanks need no quoting.
    if (!robot.isEmpty() && QFile::exists(robot))
        startHelper(shell, robot, {QString::number(port), serverPath()});

    // Also without a robot: the re-check then finds none and keeps the stored address.
    QTimer::singleShot(options.localIpRecheck, [] { resetLocalIp(); });
}

} // namespace Tools
