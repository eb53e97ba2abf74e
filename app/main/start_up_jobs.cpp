// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "start_up_jobs.h"

#include "api/bus_api_service.h"
#include "page/routes/navigation.h"
#include "service/session.h"
#include "util/config/core_lib.h"
#include "util/domain/domain_job.h"
#include "util/domain/domain_list.h"
#include "util/helpers/components.h"
#include "util/helpers/helper_processes.h"
#include "util/helpers/media_server.h"
#include "util/helpers/process_registry.h"
#include "util/helpers/robot.h"
#include "util/log/logger.h"
#include "util/store/settings.h"

#include <QFileInfo>
#include <QTimer>

#include <exception>

using namespace std::chrono_literals;

namespace StartUpJobs {
namespace {

// Profiles, dead proxy cores and left-over helpers of an earlier run stopped. A failure ends this
// block only: it is logged and the job goes on.
QCoro::Task<> cleanUp()
{
    try {
        co_await Tools::stopAll();
        co_await Tools::autoStopDeadProxy();
        co_await Tools::killall(QFileInfo(Config::coreLib().value(QStringLiteral("pb")).filePath).fileName());
        co_await Tools::killall(QStringLiteral("ffmpeg"));
    } catch (const std::exception &e) {
        logger().info(QStringLiteral("start-up clean-up: %1").arg(QString::fromUtf8(e.what())));
    }
}

} // namespace

void schedule(QObject *owner, QTimer &periodic)
{
    QTimer::singleShot(1s, owner, [] { afterOneSecond(); });
    QTimer::singleShot(8s, owner, [] { afterEightSeconds(); });
    periodic.setInterval(300s);
    QObject::connect(&periodic, &QTimer::timeout, owner, [] { everyFiveMinutes(); });
    periodic.start();
}

QCoro::Task<> afterOneSecond()
{
    // Nothing of a video mix, a model download or a listing synchronisation survives a restart.
    Settings::videoMixProcess.set(0.0);
    // No install of the global domain list is under way; the list is only tested here, downloaded
    // when the operator asks for it.
    Tools::initDomainUpdate();
    Tools::checkLib();
    Settings::aiDonwload.set(QString());
    // No domain search runs yet.
    Tools::stopDomainTask();
    Tools::restartRobot();
    Tools::restartSRS();
    co_await cleanUp();
    Settings::quentaSync.set(false);
}

QCoro::Task<> afterEightSeconds()
{
    co_await BusApi::apiVersionName();
}

void everyFiveMinutes()
{
    Tools::autoStopDeadProxy();
    BusApi::apiVersionName();
    // The workflow list needs a session: asked without one, the back-end's 401 would sign the
    // login screen "out" again with a warning every five minutes.
    if (Session::signedIn())
        BusApi::apiSyncComfyUiItems();
}

} // namespace StartUpJobs
