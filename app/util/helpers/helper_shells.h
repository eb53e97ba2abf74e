// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QCoro/QCoroTask>
#include <QMap>
#include <QString>

class LineStream;
class Shell;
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
LineStream &controllerShell();
LineStream &controllerProxyShell();
LineStream &controllerVideoShell();

} // namespace Config
