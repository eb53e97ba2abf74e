// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "components_download.h"

#include "util/log/logger.h"
#include "util/log/secret_mask.h"

#include <generated/l10n.h>

#include <QCoro/QCoroNetworkReply>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>

#include <memory>

namespace Components {

QCoro::Task<DownloadResult> download(QNetworkAccessManager &network, const QString &url, const QString &path,
                                     std::function<void(qint64, qint64)> progress)
{
    co_return co_await download(network, url, path, std::move(progress), HopCheck());
}

QCoro::Task<DownloadResult> download(QNetworkAccessManager &network, const QString &url, const QString &path,
                                     std::function<void(qint64, qint64)> progress, HopCheck allowHop)
{
    // The address comes from the back-end: only the web is fetched, never a local file or another
    // scheme the network access would otherwise follow.
    const QUrl address(url);
    const QString scheme = address.scheme().toLower();
    if (!address.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        logger().warning(SecretMask::apply(QStringLiteral("download refused, not a web address: %1").arg(url)));
        co_return DownloadResult{false, S::downloadSchemeRefused(), std::nullopt};
    }
    const QString partial = path + QStringLiteral(".part");
    QDir().mkpath(QFileInfo(path).path());
    auto file = std::make_shared<QFile>(partial);
    if (!file->open(QIODevice::WriteOnly | QIODevice::Truncate))
        co_return DownloadResult{false, QStringLiteral("cannot write %1: %2").arg(partial, file->errorString()),
                                 std::nullopt};

    QNetworkRequest request{address};
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         allowHop ? QNetworkRequest::UserVerifiedRedirectPolicy
                                  : QNetworkRequest::NoLessSafeRedirectPolicy);
    // A transfer that stalls this long (no byte received) fails instead of hanging the cycle.
    request.setTransferTimeout(60000);
    std::unique_ptr<QNetworkReply> reply(network.get(request));
    auto writeError = std::make_shared<QString>();
    auto written = std::make_shared<qint64>(0);
    QNetworkReply *raw = reply.get();
    QObject::connect(raw, &QNetworkReply::readyRead, raw, [raw, file, writeError, written] {
        const QByteArray block = raw->readAll();
        if (!writeError->isEmpty())
            return;
        if (file->write(block) != block.size()) {
            *writeError = QStringLiteral("cannot write %1: %2").arg(file->fileName(), file->errorString());
            raw->abort();
            return;
        }
        *written += block.size();
    });
    if (progress)
        QObject::connect(raw, &QNetworkReply::downloadProgress, raw, progress);
    // The lengths the redirects announced, for telling the last hop's own (see announcedLength).
    auto redirectLengths = std::make_shared<QSet<QByteArray>>();
    QObject::connect(raw, &QNetworkReply::metaDataChanged, raw, [raw, redirectLengths] {
        const int status = raw->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (status >= 300 && status < 400)
            for (const QByteArray &value : raw->rawHeader("Content-Length").split(','))
                redirectLengths->insert(value.trimmed());
    });
    auto refusedHop = std::make_shared<bool>(false);
    if (allowHop) {
        // Each hop is looked at before it is followed; the reply waits meanwhile.
        QObject::connect(raw, &QNetworkReply::redirected, raw, [raw, allowHop, refusedHop](const QUrl &to) {
            [](QPointer<QNetworkReply> reply, HopCheck check, QUrl next, std::shared_ptr<bool> refused) -> QCoro::Task<> {
                const bool allowed = co_await check(next);
                if (!reply)
                    co_return;
                if (allowed) {
                    Q_EMIT reply->redirectAllowed();
                } else {
                    *refused = true;
                    reply->abort();
                }
            }(raw, allowHop, to, refusedHop);
        });
    }

    co_await qCoro(raw).waitForFinished(std::chrono::milliseconds(-1));

    // The last bytes may still wait in the reply when it finishes.
    if (raw->bytesAvailable() > 0 && writeError->isEmpty()) {
        const QByteArray block = raw->readAll();
        if (file->write(block) != block.size())
            *writeError = QStringLiteral("cannot write %1: %2").arg(partial, file->errorString());
        *written += block.size();
    }
    QString error = *writeError;
    if (error.isEmpty() && *refusedHop)
        error = QStringLiteral("a redirect to a host that is not allowed was refused");
    if (error.isEmpty() && raw->error() != QNetworkReply::NoError)
        error = SecretMask::apply(raw->errorString());
    const std::optional<qint64> length =
        announcedLength(raw->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                        raw->rawHeader("Content-Length"), *redirectLengths);
    if (error.isEmpty() && length && *length != *written)
        error = QStringLiteral("the transfer ended after %1 of %2 bytes").arg(*written).arg(*length);
    if (error.isEmpty() && !file->flush())
        error = QStringLiteral("cannot write %1: %2").arg(partial, file->errorString());
    file->close();
    if (error.isEmpty()) {
        QFile::remove(path);
        if (!QFile::rename(partial, path))
            error = QStringLiteral("cannot move the download to %1").arg(path);
    }
    if (!error.isEmpty()) {
        QFile::remove(partial);
        co_return DownloadResult{false, error, length};
    }
    co_return DownloadResult{true, {}, length};
}

std::optional<qint64> announcedLength(int status, const QByteArray &contentLength,
                                      const QSet<QByteArray> &redirectLengths)
{
    if (status >= 300 && status < 400)
        return std::nullopt;
    const QList<QByteArray> values = contentLength.split(',');
    const QByteArray last = values.constLast().trimmed();
    bool number = false;
    const qint64 length = last.toLongLong(&number);
    if (!number || length < 0 || (values.size() == 1 && redirectLengths.contains(last)))
        return std::nullopt;
    return length;
}

} // namespace Components
