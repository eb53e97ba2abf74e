// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "media_fetch.h"

#include "media_rules.h"
#include "picture_failures.h"
#include "service/load_file.h"
#include "util/log/logger.h"
#include "util/net/media_address.h"

#include <QCoro/QCoroFuture>
#include <QFileInfo>
#include <QUrl>
#include <QtConcurrent/QtConcurrentRun>

#include <optional>

namespace ChatMedia {

// Resolves a media key to a local file in stages: the cached copy, the host check for addresses,
// then the download. A failure comes back as an empty path with a short reason. The picture
// functions build on this: they decode on a worker thread and fall back to a download when the
// kept copy yields no picture.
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

QCoro::Task<QPixmap> readPicture(QString path, PictureReader read)
{
    if (path.isEmpty())
        co_return QPixmap();
    const QImage image = co_await QtConcurrent::run(read, path);
    // Made after the wait, back on the caller's side: the worker handles a QImage, as a QPixmap
    // belongs to the window's thread.
    co_return QPixmap::fromImage(image);
}

QCoro::Task<std::optional<QPixmap>> keptOrFetchedPicture(QPointer<QObject> owner, QString folder, QString address,
                                                         PictureReader read)
{
    const QString kept = cached(folder, address);
    QPixmap pixmap = co_await readPicture(kept, read);
    if (!owner)
        co_return std::nullopt;
    if (!pixmap.isNull())
        co_return pixmap;
    // Force is on just when a kept path was found. That copy did not decode, and an ordinary fetch
    // would return it again; without a kept copy an ordinary fetch is enough.
    const Fetched fetched = co_await fetch(folder, address, PictureFailures::PauseSeconds, !kept.isEmpty());
    if (!owner)
        co_return std::nullopt;
    pixmap = co_await readPicture(fetched.path, read);
    if (!owner)
        co_return std::nullopt;
    co_return pixmap;
}

} // namespace ChatMedia
