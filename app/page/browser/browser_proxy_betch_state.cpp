// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "browser_proxy_betch_state.h"

#include "api/browser_api.h"
#include "service/launcher/browser_device_sync.h"
#include "util/store/boxes.h"

#include <QStringList>

BrowserProxyBetchState::BrowserProxyBetchState(QObject *parent)
    : QObject(parent)
{
}

BrowserProxyBetchState::~BrowserProxyBetchState() = default;

QCoro::Task<BrowserProxyBetchState::Outcome> BrowserProxyBetchState::assign(QList<BrowserModel> devices,
                                                                            QList<ProxyModel> targets,
                                                                            QList<ProxyModel> pre)
{
    Outcome out;
    out.ran = true;
    QStringList preIds;
    for (const ProxyModel &p : pre)
        preIds << QString::number(p.id);
    const QString preText = preIds.join(QLatin1Char(','));
    for (qsizetype k = 0; k < devices.size(); ++k) {
        // The turn is used up even by a device that is gone.
        const qint64 proxyId = targets.isEmpty() ? 0 : targets.at(k % targets.size()).id;
        const qint64 id = devices.at(k).id;
        auto stored = Boxes::browsers().find(id);
        if (!stored) {
            ++out.failed;
            continue;
        }
        stored->proxyId = proxyId;
        stored->preProxyId = preText;
        Boxes::browsers().put(id, *stored);
        const BrowserModel changed = *stored;
        const ApiResult saved = co_await BrowserApi::apiBrowserChange(changed);
        ++(saved.ok ? out.ok : out.failed);
    }
    co_await Sync::syncAllBrowserDevice(5);
    co_return out;
}

QCoro::Task<BrowserProxyBetchState::Outcome> BrowserProxyBetchState::run()
{
    // The lists go as they are now; after the wait nothing of this object is read, so a page
    // closed meanwhile leaves the assignment whole.
    return assign(devices, targets, pre);
}
