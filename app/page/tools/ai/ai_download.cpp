// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "ai_download.h"

#include "api/derr_ext.h"
#include "api/timed_reply.h"
#include "util/log/logger.h"
#include "util/log/secret_mask.h"
#include "util/net/answer_limit.h"

#include <generated/l10n.h>

#include <QCoro/QCoroNetworkReply>
#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QSaveFile>

namespace AiDownload {

std::optional<QString> safeName(const QString &name)
{
    QString last = name;
    last.replace(QLatin1Char('\\'), QLatin1Char('/'));
    last = last.section(QLatin1Char('/'), -1);
    if (last.isEmpty() || last == QLatin1String(".") || last == QLatin1String(".."))
        return std::nullopt;
    return last;
}

QString nameOfAddress(const QString &address)
{
    return address.section(QLatin1Char('?'), 0, 0).section(QLatin1Char('/'), -1);
}

QString outputName(const QString &stem, int number, const QString &serverName)
{
    static const QStringList known = {QStringLiteral("png"), QStringLiteral("jpg"),  QStringLiteral("jpeg"),
                                      QStringLiteral("webp"), QStringLiteral("gif"), QStringLiteral("bmp"),
                                      QStringLiteral("mp4"), QStringLiteral("webm"), QStringLiteral("mov"),
                                      QStringLiteral("mp3"), QStringLiteral("wav"),  QStringLiteral("flac")};
    const qsizetype dot = serverName.lastIndexOf(QLatin1Char('.'));
    const QString extension = dot < 0 ? QString() : serverName.mid(dot + 1).toLower();
    return QStringLiteral("%1_%2.%3").arg(stem).arg(number).arg(known.contains(extension) ? extension : QStringLiteral("bin"));
}

QString keptName(const QString &serverName, const QString &stem, int number)
{
    const std::optional<QString> safe = safeName(serverName);
    if (safe && !safe->startsWith(QLatin1Char('.')))
        return *safe;
    return outputName(stem, number, serverName);
}

QCoro::Task<std::optional<QString>> save(QString address, QString folder, QString name)
{
    const std::optional<QString> safe = safeName(name);
    if (!safe) {
        logger().warning(QStringLiteral("download of %1: no usable file name").arg(SecretMask::url(address)));
        co_return S::netBadAnswer();
    }
    QNetworkAccessManager network;
    QNetworkRequest request{QUrl(address)};
    request.setTransferTimeout(60'000);
    QNetworkReply *reply = network.get(request);
    QSaveFile file(QDir(folder).filePath(*safe));
    if (!file.open(QIODevice::WriteOnly)) {
        reply->abort();
        reply->deleteLater();
        co_return file.errorString();
    }
    const std::shared_ptr<const bool> tooLarge = Tools::limitAnswerSize(reply, MaxDownloadBytes);
    QObject::connect(reply, &QNetworkReply::readyRead, &file, [&file, reply, tooLarge] {
        if (!*tooLarge)
            file.write(reply->readAll());
    });
    co_await qCoro(reply).waitForFinished();
    if (!*tooLarge)
        file.write(reply->readAll());
    const QVariant statusCode = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const int status = statusCode.toInt();
    // The operator reads a sentence in the interface language; the log gets the detail, and
    // neither gets the address's secret parts (Qt's error text names the address).
    std::optional<QString> error;
    QString detail;
    if (*tooLarge) {
        error = S::downloadTooBig(MaxDownloadBytes / (1024 * 1024));
        detail = *error;
    } else if (statusCode.isValid() && (status < 200 || status >= 300)) {
        error = S::serverErr();
        detail = QStringLiteral("status %1").arg(status);
    } else if (reply->error() != QNetworkReply::NoError) {
        const Api::Failure failure = Api::transportFailure(reply);
        error = DerrExt::errMessage(failure);
        detail = DerrExt::description(failure);
    } else if (status < 200 || status >= 300) {
        error = S::serverErr();
        detail = QStringLiteral("status %1").arg(status);
    }
    reply->deleteLater();
    if (error) {
        file.cancelWriting();
        logger().warning(QStringLiteral("download of %1 failed: %2").arg(SecretMask::url(address), detail));
        co_return error;
    }
    if (!file.commit())
        co_return file.errorString();
    co_return std::nullopt;
}

QNetworkReply *getPreview(const QString &address)
{
    static QNetworkAccessManager network;
    QNetworkRequest request{QUrl(address)};
    request.setTransferTimeout(60'000);
    QNetworkReply *reply = network.get(request);
    Tools::limitAnswerSize(reply, MaxPreviewBytes);
    return reply;
}

} // namespace AiDownload
