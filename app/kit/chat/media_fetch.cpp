// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "media_fetch.h"

#include "media_rules.h"
#include "service/load_file.h"
#include "util/log/logger.h"
#include "util/net/media_address.h"

#include <QFileInfo>
#include <QUrl>

#include <optional>

namespace ChatMedia {

QString cached(const QString &folder, const QString &key)
{
    const QString path = Tools::autoFileCache(folder, key);
    return !path.isEmpty() && QFileInfo(path).isFile() ? path : QString();
}

QCoro::Task<Fetched> fetch(QString folder, QString key, qint64 seconds, bool force)
{
    if (key.isEmpty())
        co_return Fetched{{}, QStringLiteral("no file")};
    if (!force)
        if (const QString path = cached(folder, key); !path.isEmpty())
            co_return Fetched{path, {}};
    if (key.startsWith(QLatin1String("http"))) {
        const QUrl url(key);
        if (!addressAllowed(url, backendOrigins())) {
            logger().warning(QStringLiteral("chat media refused: %1 is not a back-end host").arg(url.host()));
            co_return Fetched{{}, QStringLiteral("refused address")};
        }
    }
    const std::optional<QString> got = co_await Tools::autoLoadFile(folder, key, seconds, force);
    if (!got || got->isEmpty())
        co_return Fetched{{}, QStringLiteral("not available")};
    co_return Fetched{*got, {}};
}

} // namespace ChatMedia
