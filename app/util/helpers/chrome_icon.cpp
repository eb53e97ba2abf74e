// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "chrome_icon.h"

#include "util/config/tools_paths.h"
#include "util/log/logger.h"
#include "util/net/media_address.h"

#include <QFile>
#include <QFileInfo>

namespace Tools {
namespace {

constexpr qint64 LastNumberedIcon = 999;
const QString AssetFolder = QStringLiteral(":/assets/icon/");

} // namespace

QString chromeIconPath(qint64 index)
{
    const QString folder = ensureFolder(cachePath() + QLatin1Char('/') + safeBaseName(packageInfo().version));
    const QString name = index > LastNumberedIcon ? QStringLiteral("browser.png")
                                                  : QString::number(index) + QStringLiteral(".png");
    const QString path = folder + QLatin1Char('/') + name;
    if (QFileInfo(path).isFile())
        return path;
    QFile asset(AssetFolder + name);
    if (!asset.copy(path)) {
        logger().error(QStringLiteral("no browser icon for profile %1: %2").arg(index).arg(asset.errorString()));
        return {};
    }
    // A copy of a resource is read-only; the folder's owner may replace it.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    return path;
}

} // namespace Tools
