// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "start_up_jobs.h"

#include "api/bus_api.h"
#include "util/settings.h"

#include <QTimer>

using namespace std::chrono_literals;

namespace StartUpJobs {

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
    // The component, domain-list and helper-program upkeep join this job with those services.
    Settings::videoMixProcess.set(0.0);
    Settings::aiDonwload.set(QString());
    Settings::quentaSync.set(false);
    co_return;
}

QCoro::Task<> afterEightSeconds()
{
    co_await BusApi::apiVersionName();
}

void everyFiveMinutes()
{
    BusApi::apiVersionName();
    BusApi::apiSyncComfyUiItems();
}

} // namespace StartUpJobs
