// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "media_rules.h"

#include "util/config/deployment.h"
#include "util/store/settings.h"
#include "util/store/settings_records.h"

#include <QFileInfo>
#include <QMimeDatabase>

namespace ChatMedia {
namespace {

// Decides which addresses may be fetched and which file names count as programs. The configured
// hosts and a message's address are reduced by the same function to one form of scheme, host and
// port, so the check is a plain string match. The list is worked out on every call and so follows
// a change of account. The program test goes by the name and does not read the file.
QString originOf(const QUrl &url)
{
    if (!url.isValid() || url.host().isEmpty())
        return {};
    // Fills in the default port, so that an https host written with :443 and one written without
    // it give the same text.
    const int port = url.port(url.scheme() == QLatin1String("https") ? 443 : 80);
    return QStringLiteral("%1://%2:%3").arg(url.scheme().toLower(), url.host().toLower()).arg(port);
}

} // namespace

QStringList backendOrigins()
{
    const Deployment &d = Deployment::current();
    QStringList origins;
    // Empty origins are left out: an address without a host also reduces to an empty string and
    // would match one.
    for (const QString &host : {d.directHost, d.apiHost, d.downloadHostDirect, d.downloadHostProxy, d.storeHost})
        if (const QString o = originOf(QUrl(host)); !o.isEmpty())
            origins << o;
    if (const auto user = Settings::user.find())
        if (const QString o = originOf(QUrl(user->staticUrl)); !o.isEmpty())
            origins << o;
    origins.removeDuplicates();
    return origins;
}

bool addressAllowed(const QUrl &address, const QStringList &origins)
{
    const QString scheme = address.scheme().toLower();
    if (scheme != QLatin1String("https") && scheme != QLatin1String("http"))
        return false;
    // A configured host is trusted as configured (the stand-in on loopback included); nothing else.
    return origins.contains(originOf(address));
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
    // The part after the last dot, in lower case: "report.pdf.EXE" gives "exe".
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (denied.contains(suffix))
        return true;
    // Catches extensions the list lacks; inherits() below also accepts types derived from the ones
    // named.
    const QMimeType type = QMimeDatabase().mimeTypeForFile(fileName, QMimeDatabase::MatchExtension);
    for (const char *kind : {"application/x-executable", "application/x-msdownload", "application/x-shellscript",
                             "application/x-sharedlib", "application/x-ms-dos-executable"})
        if (type.inherits(QLatin1String(kind)))
            return true;
    return false;
}

} // namespace ChatMedia
