// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "web_engine_profile.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>
#include <QPointer>
#include <QWebEngineProfile>

namespace WebEngineProfile {

QWebEngineProfile *of(const WebSurface::Options &options)
{
    if (options.profile.isEmpty())
        return nullptr;
    static QHash<QString, QPointer<QWebEngineProfile>> made;
    QPointer<QWebEngineProfile> &profile = made[options.profile + QLatin1Char('\n') + options.storageFolder];
    if (!profile) {
        profile = new QWebEngineProfile(options.profile, QCoreApplication::instance());
        if (!options.storageFolder.isEmpty()) {
            const QDir folder(options.storageFolder);
            profile->setPersistentStoragePath(folder.filePath(QStringLiteral("storage")));
            profile->setCachePath(folder.filePath(QStringLiteral("cache")));
        }
        profile->setPersistentCookiesPolicy(QWebEngineProfile::AllowPersistentCookies);
    }
    return profile;
}

QWebEngineProfile *shared()
{
    QWebEngineProfile *profile = of(WebSurfaces::sharedOptions());
    return profile ? profile : QWebEngineProfile::defaultProfile();
}

} // namespace WebEngineProfile
