// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "web_page_rules.h"

#include <QHostAddress>

#include <algorithm>

namespace WebPageRules {

Navigation navigation(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("about"))
        return Navigation::Load;
    if (scheme == QLatin1String("mailto") && !url.path().isEmpty())
        return Navigation::Confirm;
    return Navigation::Refuse;
}

bool sameOrigin(const QUrl &a, const QUrl &b)
{
    const auto port = [](const QUrl &u) {
        const QString scheme = u.scheme().toLower();
        return u.port(scheme == QLatin1String("https") ? 443 : scheme == QLatin1String("http") ? 80 : -1);
    };
    return a.isValid() && b.isValid() && !a.host().isEmpty() && a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0
           && a.host().compare(b.host(), Qt::CaseInsensitive) == 0 && port(a) == port(b);
}

bool isLocalOrigin(const QUrl &url)
{
    if (url.scheme().toLower() != QLatin1String("http"))
        return false;
    const QString host = url.host().toLower();
    if (host == QLatin1String("localhost"))
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

bool grants(const QUrl &opened, const QUrl &requester)
{
    return isLocalOrigin(opened) && sameOrigin(opened, requester);
}

double progress(int percent)
{
    return std::clamp(percent, 0, 100) / 100.0;
}

} // namespace WebPageRules
