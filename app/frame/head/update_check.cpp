// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "update_check.h"

#include "kit/toast/frame_keys.h"
#include "update_dialog.h"
#include "util/config/config.h"
#include "util/config/mv_downloads.h"
#include "util/config/platform.h"
#include "util/config/tools_paths.h"
#include "util/log/logger.h"
#include "util/net/update_feed.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSet>
#include <QTimer>

#include <chrono>

namespace UpdateCheck {
namespace {

bool &isInstalled()
{
    static bool installed = false;
    return installed;
}

// The application owns the timer. The QPointer turns null when the timer is deleted, so deleting
// through it again does nothing.
QPointer<QTimer> &schedule()
{
    static QPointer<QTimer> timer;
    return timer;
}

// The releases the operator has been told of in this run.
QSet<QString> &offered()
{
    static QSet<QString> versions;
    return versions;
}

// The version is taken by value, so the coroutine holds its own copy across the wait. Failures are
// logged here and still returned, as an outcome for the caller to judge.
QCoro::Task<UpdateFeed::Check> fetch(QString runningVersion)
{
    const QUrl feed = feedUrl();
    const UpdateFeed::Limits bounds{};
    UpdateFeed::Check result = co_await UpdateFeed::check(feed, runningVersion, bounds);
    switch (result.outcome) {
    case UpdateFeed::Outcome::Newer:
    case UpdateFeed::Outcome::Latest:
        logger().info(QStringLiteral("update check: the feed's latest release is %1, this build is %2")
                          .arg(result.latestVersion, runningVersion));
        break;
    case UpdateFeed::Outcome::Unreachable:
    case UpdateFeed::Outcome::Unreadable:
        logger().warning(QStringLiteral("update check: %1: %2").arg(feed.toString(), result.detail));
        break;
    }
    co_return result;
}

} // namespace

// Evaluated afresh at each check, so a feed given to the plug-in later takes effect at the next
// one.
QUrl feedUrl()
{
    if (auto *updater = Platform::plugin<Mv::Platform::AutoUpdater>(); updater && !updater->feedUrl().isEmpty())
        return updater->feedUrl();
    return QUrl(Config::apiUpdate());
}

void install()
{
    // Set even when no timer follows, as without the plug-in or with an interval of 0.
    isInstalled() = true;
    // A second install() replaces the timer instead of adding another.
    delete schedule().data();
    auto *updater = Platform::plugin<Mv::Platform::AutoUpdater>();
    const int seconds = updater ? updater->scheduledCheckInterval() : 0;
    if (seconds <= 0)
        return;
    auto *timer = new QTimer(QCoreApplication::instance());
    timer->setInterval(std::chrono::seconds(seconds));
    QObject::connect(timer, &QTimer::timeout, timer, [] { checkScheduled(); });
    timer->start();
    schedule() = timer;
}

void uninstall()
{
    isInstalled() = false;
    delete schedule().data();
}

bool installed()
{
    return isInstalled();
}

QCoro::Task<> checkNow(QWidget *anchor)
{
    // The anchor is used only before the wait, as it may be gone afterwards. The dialog may go
    // meanwhile too, so the QPointer is tested again before the result is shown.
    QPointer<UpdateDialog> dialog = UpdateDialog::open(anchor);
    if (!dialog)
        co_return;
    const QString running = Tools::packageInfo().version;
    const UpdateFeed::Check result = co_await fetch(running);
    if (!dialog)
        co_return;
    dialog->showResult(result, running);
    // Recorded only once shown: checkScheduled() then stays silent about this release, while a
    // dialog gone before the answer leaves it to be offered later.
    if (result.outcome == UpdateFeed::Outcome::Newer)
        offered().insert(result.latestVersion);
}

QCoro::Task<> checkScheduled()
{
    const QString running = Tools::packageInfo().version;
    const UpdateFeed::Check result = co_await fetch(running);
    // Only a release the operator has not been told of is worth a dialog they did not ask for;
    // failures stay in the log.
    if (result.outcome != UpdateFeed::Outcome::Newer || offered().contains(result.latestVersion))
        co_return;
    // Looked up after the wait, so the window is a current one. Without a window, or with an
    // update dialog open in it, the release is not recorded here and a later scheduled check can
    // still offer it.
    QWidget *window = Tools::toastWindow(nullptr);
    if (!window || UpdateDialog::current(window))
        co_return; // a check the operator asked for is showing already
    if (UpdateDialog *dialog = UpdateDialog::open(window)) {
        dialog->showResult(result, running);
        offered().insert(result.latestVersion);
    }
}

// The timer and the installed flag stay as they are.
void resetForTest()
{
    offered().clear();
}

} // namespace UpdateCheck
