// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "hosted_devices.h"

#include "browser_device_ops.h"
#include "browser_device_sync.h"
#include "util/store/boxes.h"
#include "util/store/settings.h"
#include "websocket/sync.h"

namespace HostedDevices {
namespace {

// The manager id a round last ran for; following a new store starts afresh.
qint64 seenManagerId = 0;

bool running = false;
bool again = false;
// Counts the runs of the application that followed the store (one per start-up). A round cut off
// by a shut-down (its request never answered once the store closed) never comes back to clear
// its mark; the next run starts without it, and a round of an earlier run stops where it wakes.
int run = 0;

} // namespace

QCoro::Task<> refresh()
{
    if (running) {
        again = true;
        co_return;
    }
    running = true;
    const int mine = run;
    do {
        again = false;
        const ApiResult listed = co_await Sync::syncAllBrowserDevice(0);
        if (run != mine)
            co_return;
        if (!listed.ok)
            continue;
        // One after the other, in list order, as the forced synchronisation does.
        for (const qint64 id : Settings::browserIds.get())
            if (const auto device = Boxes::browsers().find(id)) {
                const BrowserModel stored = *device;
                co_await BrowserExt::syncFBrowser(stored);
                if (run != mine)
                    co_return;
            }
        co_await Sync::updateAllBrowserManager();
        if (run != mine)
            co_return;
    } while (again);
    running = false;
}

void follow()
{
    // The connection ends with the store's box; the follower only receives.
    static QObject follower;
    ++run;
    running = false;
    again = false;
    seenManagerId = 0;
    Boxes::managers().listenKeys(
        &follower,
        [](const QList<qint64> &) {
            const std::optional<ManagerModel> here = BrowserExt::findManager();
            const qint64 id = here ? here->id : 0;
            if (id == seenManagerId)
                return;
            seenManagerId = id;
            if (id != 0)
                refresh();
        },
        Qt::QueuedConnection);
}

} // namespace HostedDevices
