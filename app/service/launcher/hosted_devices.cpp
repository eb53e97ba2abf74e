// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "hosted_devices.h"

#include "browser_device_ops.h"
#include "browser_device_sync.h"

#include "util/store/db_util.h"
#include "util/store/settings.h"
#include "websocket/sync.h"

namespace HostedDevices {
namespace {

// The manager id a round last ran for, kept on the box so a new store starts afresh.
constexpr const char *SeenProperty = "mvHostedManagerId";

bool running = false;
bool again = false;

} // namespace

QCoro::Task<> refresh()
{
    if (running) {
        again = true;
        co_return;
    }
    running = true;
    do {
        again = false;
        const ApiResult listed = co_await Sync::syncAllBrowserDevice(0);
        if (!listed.ok || !DBUtil::instance || !DBUtil::instance->browser)
            continue;
        // One after the other, in list order, as the forced synchronisation does.
        for (const qint64 id : Settings::browserIds.get())
            if (const auto device = DBUtil::instance->browser->record<BrowserModel>(QString::number(id))) {
                const BrowserModel stored = *device;
                co_await BrowserExt::syncFBrowser(stored);
            }
        co_await Sync::updateAllBrowserManager();
    } while (again);
    running = false;
}

void follow()
{
    if (!DBUtil::instance || !DBUtil::instance->manager)
        return;
    Box *managers = DBUtil::instance->manager;
    QObject::connect(
        managers, &Box::changed, managers,
        [managers] {
            const std::optional<ManagerModel> here = BrowserExt::findManager();
            const qint64 id = here ? here->id : 0;
            if (id == managers->property(SeenProperty).toLongLong())
                return;
            managers->setProperty(SeenProperty, id);
            if (id != 0)
                refresh();
        },
        Qt::QueuedConnection);
}

} // namespace HostedDevices
