// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "media_server.h"

#include "helper_processes.h"
#include "helper_shells.h"
#include "helper_turn.h"
#include "process_registry.h"
#include "shell.h"
#include "util/config/config.h"
#include "util/config/core_lib.h"
#include "util/config/tools_paths.h"
#include "util/log/logger.h"

#include <QCoro/QCoroTimer>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QScopeGuard>

namespace Tools {
namespace {

// The media server's limit of open files (one per stream and client connection).
constexpr qint64 MediaServerOpenFiles = 65535;

// What the clean-up knows the server by: its executable's file name.
QString processName(const Libx &srs)
{
    return srs.filePath.isEmpty() ? QStringLiteral("srs") : QFileInfo(srs.filePath).fileName();
}

} // namespace

QCoro::Task<> restartSRS()
{
    // Never destroyed: a restart under way when the application ends keeps it to the last.
    static HelperTurn *const turn = new HelperTurn;
    co_await turn->take();
    const auto done = qScopeGuard([] { turn->release(); });
    const Libx srs = Config::coreLib().value(QString::fromUtf8("srs"));
    const QString name = processName(srs);
    co_await killall(name);
    co_await QCoro::sleepFor(helperOptions().srsKillPause);

    Shell &shell = shellFor(Config::shellWeb(), QString::fromUtf8("srs"), Config::helperLogs().web);
    if (srs.filePath.isEmpty() || !QFile::exists(srs.filePath))
        co_return;
    // Started directly from its folder, where its configuration lies, with room for many open
    // streams; no shell script runs.
    startHelper(shell, srs.filePath, {QString::fromUtf8("-c"), QString::fromUtf8("./srs.conf")}, srs.binDir,
                MediaServerOpenFiles);
}

QCoro::Task<> initWebRTCPlay()
{
    const QString path = ensureFolder(serverPath()) + QString::fromUtf8("/webrtc.html");
    const QByteArray page = webRtcPlayerPage();
    // Written only when it is missing or another version left a different page: the start-up
    // runs this before the first screen, and replacing a file waits for the disk.
    if (QFile current(path);
        current.size() == page.size() && current.open(QIODevice::ReadOnly) && current.read(page.size() + 1) == page)
        co_return;
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(page) < 0 || !out.commit())
        logger().error(QString::fromUtf8("cannot write %1: %2").arg(path, out.errorString()));
    co_return;
}

} // namespace Tools
