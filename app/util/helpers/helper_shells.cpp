// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "helper_shells.h"

#include "shell.h"
#include "util/log/logger.h"

namespace Config {

QMap<QString, Shell *> &shellWeb()
{
    static QMap<QString, Shell *> shells;
    return shells;
}

QMap<QString, Shell *> &shellProxy()
{
    static QMap<QString, Shell *> shells;
    return shells;
}

QMap<QString, Shell *> &shellAndroid()
{
    static QMap<QString, Shell *> shells;
    return shells;
}

QMap<QString, Media::Runner *> &shellffmpeg()
{
    static QMap<QString, Media::Runner *> runners;
    return runners;
}

HelperLogs &helperLogs()
{
    static HelperLogs logs;
    return logs;
}

} // namespace Config
