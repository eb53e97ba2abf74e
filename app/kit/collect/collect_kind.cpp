// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "collect_kind.h"

#include "generated/l10n.h"
#include "util/net/web_links.h"

#include <QUrl>

namespace Collect {

QString BatchButton::traceLabel() const
{
    return (title ? title() : S::userTrace()) + QLatin1Char('\n') + (detail ? detail() : S::userTraceDesc());
}

QString completed(const QString &origin, const QString &value)
{
    const QUrl url(value, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty())
        return value;
    // A path is put behind the origin as it is; an empty one leaves the bare origin. A bare name
    // gets the slash it lacks, which would otherwise run into the host.
    if (value.isEmpty() || value.startsWith(QLatin1Char('/')))
        return origin + value;
    return origin + QLatin1Char('/') + value;
}

bool openCollected(const QString &address)
{
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) || url.host().isEmpty())
        return false;
    return Tools::launchWebURL(url.toString()).ok;
}

QString linkListText(const QString &origin, const QString &value)
{
    if (value.isEmpty())
        return {};
    QStringList entries = value.split(QStringLiteral("==sep=="));
    for (QString &entry : entries)
        if (entry.startsWith(QLatin1String("/user/")))
            entry.prepend(origin);
    return entries.join(QStringLiteral("\r\n\r\n")).replace(QStringLiteral("||"), QStringLiteral("\r\n标题:"));
}

const QList<CollectKind> &kinds()
{
    static const QList<CollectKind> all = [] {
        QList<CollectKind> out = facebookUserKinds();
        out += facebookGroupKinds();
        out += instagramKinds();
        out += linkedinKinds();
        out += pinterestKinds();
        out += webKinds();
        out += youtubeKinds();
        out += searchKinds();
        out += youtubeContactKinds();
        out += whatsappNumberKinds();
        out += vkKinds();
        out += redditKinds();
        out += tiktokKinds();
        out += xThreadsKinds();
        return out;
    }();
    return all;
}

std::optional<bool> deviceType(const CollectKind &kind, bool forPhone)
{
    switch (kind.deviceSegment) {
    case DeviceSegment::None: return std::nullopt;
    case DeviceSegment::ForPhone: return forPhone;
    case DeviceSegment::Browser: return false;
    }
    return std::nullopt;
}

const CollectKind *kind(const QString &code)
{
    for (const CollectKind &one : kinds())
        if (one.code == code)
            return &one;
    return nullptr;
}

const CollectKind *sourceKind(const QString &originCmd)
{
    for (const CollectKind &one : kinds())
        if (one.source && !one.source->originCmd.isEmpty() && one.source->originCmd == originCmd)
            return &one;
    return nullptr;
}

} // namespace Collect
