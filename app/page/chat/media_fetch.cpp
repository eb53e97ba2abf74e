// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "media_fetch.h"

#include "media_rules.h"

#include "api/file_api.h"
#include "api/file_ext.h"
#include "util/config/tools_paths.h"
#include "util/log/logger.h"
#include "util/net/media_address.h"
#include "util/store/settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <QCoro/QCoroNetworkReply>

namespace ChatMedia {
namespace {

constexpr qint64 MaxBytes = 64LL * 1024 * 1024;

QNetworkAccessManager &network()
{
    static QNetworkAccessManager manager;
    return manager;
}

QString filesRoot()
{
    return Tools::serverPath() + QStringLiteral("/files");
}

} // namespace

QString cached(const QString &folder, const QString &key)
{
    const QString path = Tools::autoFileCache(folder, key);
    return !path.isEmpty() && QFileInfo(path).isFile() ? path : QString();
}

QCoro::Task<Fetched> fetch(QString folder, QString key, QString extension, qint64 storeAge)
{
    if (key.isEmpty())
        co_return Fetched{{}, QStringLiteral("no file")};
    if (const QString path = cached(folder, key); !path.isEmpty())
        co_return Fetched{path, {}};
    QString address = key;
    if (!key.startsWith(QLatin1String("http"))) {
        const auto files = co_await FileApi::apiFileByMd5s(key, storeAge);
        if (!files.ok || files.value.isEmpty())
            co_return Fetched{{}, files.ok ? QStringLiteral("not in the store") : files.msg};
        const FileModel file = files.value.first();
        if (extension.isEmpty())
            extension = file.ext;
        const auto url = co_await FileExt::downloadUrl(file);
        if (!url.ok)
            co_return Fetched{{}, url.msg};
        address = url.value;
    }
    const QUrl url(address);
    if (!addressAllowed(url, backendOrigins())) {
        logger().warning(QStringLiteral("chat media refused: %1 is not a back-end host").arg(url.host()));
        co_return Fetched{{}, QStringLiteral("refused address")};
    }
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(0);
    QNetworkReply *reply = network().get(request);
    co_await qCoro(reply).waitForFinished();
    reply->deleteLater();
    if (reply->error() != QNetworkReply::NoError)
        co_return Fetched{{}, reply->errorString()};
    const QByteArray body = reply->read(MaxBytes + 1);
    if (body.size() > MaxBytes)
        co_return Fetched{{}, QStringLiteral("file too large")};
    QString name = key.startsWith(QLatin1String("http")) ? url.path().section(QLatin1Char('/'), -1) : key;
    if (!extension.isEmpty() && !name.contains(QLatin1Char('.')))
        name += QLatin1Char('.') + extension;
    const QString path = cachedPath(filesRoot(), folder, name);
    if (path.isEmpty())
        co_return Fetched{{}, QStringLiteral("bad file name")};
    QDir().mkpath(QFileInfo(path).path());
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(body) != body.size())
        co_return Fetched{{}, out.errorString()};
    out.close();
    const bool byAddress = key.startsWith(QLatin1String("http"));
    Settings::autoFile(byAddress ? folder : QStringLiteral("static"), key).set(path);
    co_return Fetched{path, {}};
}

} // namespace ChatMedia
