// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "web_links.h"

#include "generated/l10n.h"
#include "util/config/platform.h"
#include "util/tables/support_contacts.h"

#include <QUrl>

namespace Tools {
namespace {

bool open(const QUrl &url)
{
    auto *opener = Platform::plugin<Mv::Platform::LinkOpener>();
    return opener && opener->openUrl(url);
}

QString encoded(const QString &text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

} // namespace

bool isLaunchableUrl(const QString &address)
{
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("mailto"))
        return !url.path().isEmpty();
    return (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty();
}

LaunchResult launchWebURL(const QString &address)
{
    if (!isLaunchableUrl(address))
        return {false, S::c62()};
    // The opener tells no "cannot open" apart from "failed to open"; both get the message.
    if (!open(QUrl(address.trimmed(), QUrl::StrictMode)))
        return {false, S::c62()};
    return {true, QString()};
}

QString supportMailUrl(const QString &subject, const QString &body)
{
    return QStringLiteral("mailto:") + SupportContacts::mailbox() + QStringLiteral("?cc=")
           + encoded(SupportContacts::mailCopy()) + QStringLiteral("&subject=") + encoded(subject)
           + QStringLiteral("&body=") + encoded(body);
}

LaunchResult launchEmailURL(const QString &subject, const QString &body)
{
    const QUrl url(supportMailUrl(subject, body), QUrl::TolerantMode);
    if (!open(url))
        return {false, S::c64()};
    return {true, QString()};
}

} // namespace Tools
