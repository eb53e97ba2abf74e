// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "launcher_hooks.h"

#include "browser_device_sync.h"
#include "fbrowser_model_ext.h"
#include "hosted_devices.h"
#include "util/helpers/helper_processes.h"
#include "util/net/ports.h"
#include "websocket/device_sync.h"

namespace Launcher {
namespace {

class ProfileStops : public BrowserProfileStops
{
public:
    QCoro::Task<> stopAll() override
    {
        for (const FBrowserModel &profile : FBrowserModelExt::profiles())
            co_await FBrowserModelExt::stopBrowser(profile);
    }

    QCoro::Task<> autoStopDeadProxies() override
    {
        for (const FBrowserModel &profile : FBrowserModelExt::profiles())
            co_await FBrowserModelExt::autoStopProxy(profile, false);
    }
};

} // namespace

void install()
{
    Tools::PortSearch search;
    search.recordedPorts = &FBrowserModelExt::recordedPorts;
    Tools::setPortSearch(std::move(search));
    static ProfileStops stops;
    Tools::setBrowserProfileStops(&stops);
    HostedDevices::follow();
}

} // namespace Launcher
