// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "fb_host_state.h"

#include "service/launcher/browser_device_sync.h"

namespace {

// A refresh takes the devices read up to this long ago.
constexpr qint64 RefreshCacheSeconds = 60;

} // namespace

FbHostState::FbHostState(QObject *parent)
    : QObject(parent)
{
}

FbHostState::~FbHostState() = default;

QCoro::Task<std::optional<ApiResult>> FbHostState::refresh()
{
    if (m_refreshing)
        co_return std::nullopt;
    m_refreshing = true;
    const std::weak_ptr<int> alive = m_alive;
    const ApiResult result = co_await Sync::syncAllBrowserDevice(RefreshCacheSeconds);
    if (!alive.expired())
        m_refreshing = false;
    co_return result;
}
