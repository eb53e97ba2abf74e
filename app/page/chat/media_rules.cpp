// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "media_rules.h"

#include "util/config/deployment.h"
#include "util/net/media_address.h"
#include "util/store/settings.h"

#include <QDir>
#include <QFileInfo>
#include <QHostAddress>
#include <QMimeDatabase>

namespace ChatMedia {
namespace {

QString originOf(const QUrl &url)
{
    if (!url.isValid() || url.host().isEmpty())
        return {};
    const int port = url.port(url.scheme() == QLatin1String("https") ? 443 : 80);
    return QStringLiteral("%1://%2:%3").arg(url.scheme().toLower(), url.host().toLower()).arg(port);
}

} // namespace

QStringList backendOrigins()
{
    const Deployment &d = Deployment::current();
    QStringList origins;
    for (const QString &host : {d.directHost, d.apiHost, d.downloadHostDirect, d.downloadHostProxy, d.storeHost})
        if (const QString o = originOf(QUrl(host)); !o.isEmpty())
            origins << o;
    if (const auto user = Settings::user.find())
        if (const QString o = originOf(QUrl(user->staticUrl)); !o.isEmpty())
            origins << o;
    origins.removeDuplicates();
    return origins;
}

bool isLocalAddress(const QString &host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    if (address.isNull())
        return false;
    if (address.isLoopback() || address.isLinkLocal() || address.isSiteLocal() || address.isUniqueLocalUnicast()
        || address == QHostAddress::AnyIPv4 || address == QHostAddress::AnyIPv6)
        return true;
    for (const char *net : {"10.0.0.0/8", "172.16.0.0/12", "192.168.0.0/16", "100.64.0.0/10", "169.254.0.0/16"})
        if (address.isInSubnet(QHostAddress::parseSubnet(QLatin1String(net))))
            return true;
    return false;
}

bool addressAllowed(const QUrl &address, const QStringList &origins)
{
    const QString scheme = address.scheme().toLower();
    if (scheme != QLatin1String("https") && scheme != QLatin1String("http"))
        return false;
    // A configured host is trusted as configured (the stand-in on loopback included); nothing else.
    return origins.contains(originOf(address));
}

QString cachedPath(const QString &root, const QString &folder, const QString &name)
{
    const QString base = QDir::cleanPath(root);
    const QString path = QDir::cleanPath(base + QLatin1Char('/') + Tools::safeBaseName(folder) + QLatin1Char('/')
                                         + Tools::safeBaseName(name));
    if (!path.startsWith(base + QLatin1Char('/')))
        return {};
    return path;
}

bool isExecutable(const QString &fileName)
{
    static const QStringList denied = {
        QStringLiteral("exe"), QStringLiteral("msi"),     QStringLiteral("bat"),      QStringLiteral("cmd"),
        QStringLiteral("com"), QStringLiteral("scr"),     QStringLiteral("ps1"),      QStringLiteral("vbs"),
        QStringLiteral("js"),  QStringLiteral("jar"),     QStringLiteral("sh"),       QStringLiteral("command"),
        QStringLiteral("app"), QStringLiteral("pkg"),     QStringLiteral("dmg"),      QStringLiteral("run"),
        QStringLiteral("bin"), QStringLiteral("desktop"), QStringLiteral("appimage"), QStringLiteral("deb"),
        QStringLiteral("rpm"), QStringLiteral("lnk"),     QStringLiteral("reg"),      QStringLiteral("hta"),
        QStringLiteral("py"),  QStringLiteral("pl"),      QStringLiteral("workflow"),
    };
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (denied.contains(suffix))
        return true;
    const QMimeType type = QMimeDatabase().mimeTypeForFile(fileName, QMimeDatabase::MatchExtension);
    for (const char *kind : {"application/x-executable", "application/x-msdownload", "application/x-shellscript",
                             "application/x-sharedlib", "application/x-ms-dos-executable"})
        if (type.inherits(QLatin1String(kind)))
            return true;
    return false;
}

} // namespace ChatMedia
