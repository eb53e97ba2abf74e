// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "helpers_start.h"

#include "helper_shells.h"
#include "media_server.h"
#include "shell.h"
#include "util/log/logger.h"

namespace Tools {

void initHelpers()
{
    static bool logged = false;
    if (!logged) {
        logged = true;
        QObject::connect(&Config::helperLogs().web, &LineStream::lineAdded,
                         [](const QString &line) { logger().info(QStringLiteral("web:") + line); });
        QObject::connect(&Config::helperLogs().proxy, &LineStream::lineAdded,
                         [](const QString &line) { logger().info(QStringLiteral("proxy:") + line); });
        QObject::connect(&Config::helperLogs().video, &LineStream::lineAdded,
                         [](const QString &line) { logger().info(QStringLiteral("video:") + line); });
    }
    initWebRTCPlay();
}

} // namespace Tools
