// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "shell.h"

#include <QCoro/QCoroTask>
#include <QMap>
#include <QString>

namespace Media {
class Runner;
}

// The process-wide helper shells by key, and the three output-line streams the log reads.
namespace Config {

QMap<QString, Shell *> &shellWeb();
QMap<QString, Shell *> &shellProxy();
QMap<QString, Shell *> &shellAndroid();
// The media tools' runners by name ("video_mix"), made by `Media::runner` on first use.
QMap<QString, Media::Runner *> &shellffmpeg();

// The output lines of the browser, robot and media-server shells, of the proxy shells and of the
// media tools.
struct HelperLogs
{
    LineStream web;
    LineStream proxy;
    LineStream video;
};

HelperLogs &helperLogs();

} // namespace Config
