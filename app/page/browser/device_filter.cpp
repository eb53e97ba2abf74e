// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "device_filter.h"

#include "browser_keys.h"
#include "model/platform_code.h"

namespace {

constexpr qint64 HighDelay = 3000;

} // namespace

DeviceFilter DeviceFilter::current(const QString &search)
{
    DeviceFilter f;
    f.statue = BrowserKeys::statueSel.get();
    f.cate = BrowserKeys::cateSel.get();
    f.label = BrowserKeys::labelSel.get();
    f.online = BrowserKeys::deviceFilter.get();
    f.search = search;
    return f;
}

bool DeviceFilter::open() const
{
    return search.isEmpty() && online == QLatin1String("All") && statue == 0 && cate == 0 && label == 0;
}

bool highDelay(const BrowserModel &d, std::optional<qint64> local)
{
    if (d.proxyId == 0 || !d.preProxyId.isEmpty())
        return false;
    // Any local measure up to the limit, 0 included, keeps the device off the list (its badge is still red).
    const bool localBad = !local || *local > HighDelay;
    const bool recordedBad = d.proxyDelay == 0 || d.proxyDelay > HighDelay;
    return localBad && recordedBad;
}

bool DeviceFilter::matches(const BrowserModel &d, std::optional<qint64> localDelay) const
{
    if (statue == 1 && !d.block)
        return false;
    if (statue == 2 && !highDelay(d, localDelay))
        return false;
    if (!search.isEmpty()) {
        const QString text = search.toLower();
        const bool found = d.name.toLower().contains(text) || d.nick.toLower().contains(text)
                           || QString::number(d.id) == text || d.uuid.toLower().contains(text);
        if (!found)
            return false;
    }
    if (online == QLatin1String("Online") && !d.isOnline)
        return false;
    if (online != QLatin1String("All") && online != QLatin1String("Online") && d.isOnline)
        return false;
    if (cate == 1 ? !PlatformCode::isWhatsApp(d.target) : (cate != 0 && d.target != cate))
        return false;
    return label == 0 || d.label == label;
}

QList<qint64> visibleIds(const QList<qint64> &ids, const DeviceFilter &filter,
                         const std::function<std::optional<BrowserModel>(qint64)> &record,
                         const std::function<std::optional<qint64>(qint64)> &localDelay)
{
    if (filter.open())
        return ids;
    QList<qint64> out;
    for (const qint64 id : ids) {
        const auto d = record(id);
        if (!d)
            continue;
        const std::optional<qint64> local = d->proxyId ? localDelay(d->proxyId) : std::nullopt;
        if (filter.matches(*d, local))
            out << id;
    }
    return out;
}
