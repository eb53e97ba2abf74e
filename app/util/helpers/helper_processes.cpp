// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "helper_processes.h"

#include "shell.h"
#include "util/config/tools_paths.h"
#include "util/log/logger.h"
#include "util/log/secret_mask.h"
#include "util/net/local_ip_request.h"

#include <QCoro/QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>

namespace Tools {
namespace {

HelperOptions &options()
{
    static HelperOptions o;
    return o;
}

BrowserProfileStops *&profileStops()
{
    static BrowserProfileStops *stops = nullptr;
    return stops;
}

} // namespace

const HelperOptions &helperOptions()
{
    return options();
}

void setHelperOptions(const HelperOptions &o)
{
    options() = o;
}

QCoro::Task<LocalAnswer> localGet(QUrl address, std::chrono::milliseconds timeout)
{
    co_return co_await localRequest(std::move(address), "GET", {}, timeout);
}

QCoro::Task<LocalAnswer> localPost(QUrl address, QByteArray body, std::chrono::milliseconds timeout)
{
    co_return co_await localRequest(std::move(address), "POST", std::move(body), timeout);
}

QCoro::Task<LocalAnswer> localRequest(QUrl address, QByteArray method, QByteArray body,
                                      std::chrono::milliseconds timeout)
{
    QNetworkRequest request(address);
    request.setTransferTimeout(int(timeout.count()));
    if (method == "POST")
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    QPointer<QNetworkReply> reply = lanNetwork().sendCustomRequest(request, method, body);
    co_await qCoro(reply.get()).waitForFinished();
    LocalAnswer answer;
    if (!reply) {
        answer.error = QString::fromUtf8("cancelled");
        co_return LocalAnswer{answer.ok, answer.status, answer.body, answer.error};
    }
    answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    answer.body = reply->readAll();
    answer.ok = reply->error() == QNetworkReply::NoError && answer.status / 100 == 2;
    if (!answer.ok)
        answer.error = SecretMask::apply(reply->errorString());
    reply->deleteLater();
    co_return LocalAnswer{answer.ok, answer.status, answer.body, answer.error};
}

Shell &shellFor(QMap<QString, Shell *> &map, const QString &key, LineStream &stream)
{
    Shell *&shell = map[key];
    if (!shell)
        shell = new Shell(&stream);
    return *shell;
}

Shell &replaceShell(QMap<QString, Shell *> &map, const QString &key, LineStream &stream)
{
    // What the old shell runs is stopped: once out of the map nothing could reach it any more.
    if (Shell *old = map.take(key)) {
        if (old->isRunning())
            logger().info(QStringLiteral("ending the helper that %1's new one replaces").arg(key));
        old->kill();
        old->deleteLater();
    }
    Shell *shell = new Shell(&stream);
    map.insert(key, shell);
    return *shell;
}

void setBrowserProfileStops(BrowserProfileStops *stops)
{
    profileStops() = stops;
}

bool browserProfileStopsInstalled()
{
    return profileStops() != nullptr;
}

QCoro::Task<> stopAll()
{
    if (BrowserProfileStops *stops = profileStops())
        co_await stops->stopAll();
}

QCoro::Task<> autoStopDeadProxy()
{
    if (BrowserProfileStops *stops = profileStops())
        co_await stops->autoStopDeadProxies();
}

QString initPupputeerPlugin(const QString &name)
{
    ensureFolder(mediaPath() + QLatin1Char('/') + name);
    return {};
}

} // namespace Tools
