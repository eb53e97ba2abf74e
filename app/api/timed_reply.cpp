// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "timed_reply.h"

#include "derr_ext.h"
#include "util/log/secret_mask.h"
#include "util/net/answer_limit.h"

#include <QCoro/QCoroNetworkReply>
#include <QNetworkReply>
#include <QTimer>

namespace Api {
namespace {

FailureKind kindOf(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::BackgroundRequestNotAllowedError:
    case QNetworkReply::UnknownNetworkError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyAuthenticationRequiredError:
    case QNetworkReply::UnknownProxyError:
        return FailureKind::ConnectionError;
    case QNetworkReply::TimeoutError:
    case QNetworkReply::ProxyTimeoutError:
        return FailureKind::ConnectionTimeout;
    case QNetworkReply::SslHandshakeFailedError:
        return FailureKind::BadCertificate;
    case QNetworkReply::OperationCanceledError:
        return FailureKind::Cancelled;
    default:
        return FailureKind::Unknown;
    }
}

QString messageOf(FailureKind kind)
{
    switch (kind) {
    case FailureKind::ConnectionError:
        return QStringLiteral("The connection failed.");
    case FailureKind::ConnectionTimeout:
        return QStringLiteral("The connection timed out.");
    case FailureKind::BadCertificate:
        return QStringLiteral("The server's certificate was not accepted.");
    case FailureKind::Cancelled:
        return QStringLiteral("The request was cancelled.");
    default:
        return QStringLiteral("The request failed.");
    }
}

QString duration(std::chrono::milliseconds ms)
{
    return ms.count() % 1000 == 0 ? QStringLiteral("%1 s").arg(ms.count() / 1000)
                                  : QStringLiteral("%1 ms").arg(ms.count());
}

} // namespace

QCoro::Task<std::optional<FailureKind>> finishWithin(QNetworkReply *reply, std::chrono::milliseconds connectTimeout,
                                                     std::chrono::milliseconds receiveTimeout)
{
    std::optional<FailureKind> timedOut;
    QTimer connectTimer;
    QTimer receiveTimer;
    connectTimer.setSingleShot(true);
    receiveTimer.setSingleShot(true);
    // The timers are the connections' context: nothing fires into this frame after it ends. The
    // abort is queued: aborting finishes the reply, which resumes this coroutine and ends its frame,
    // timers included, and that must not happen while a timer is still emitting.
    const auto giveUp = [&timedOut, reply](FailureKind kind) {
        if (!timedOut)
            timedOut = kind;
        QMetaObject::invokeMethod(reply, &QNetworkReply::abort, Qt::QueuedConnection);
    };
    QObject::connect(&connectTimer, &QTimer::timeout, reply, [giveUp] { giveUp(FailureKind::ConnectionTimeout); });
    QObject::connect(&receiveTimer, &QTimer::timeout, reply, [giveUp] { giveUp(FailureKind::ReceiveTimeout); });
    // The receive time-out bounds the whole answer: a peer that trickles a byte now and then
    // would otherwise hold the call (and the screen's overlay) for ever.
    QObject::connect(reply, &QNetworkReply::requestSent, &receiveTimer, [&] {
        connectTimer.stop();
        receiveTimer.start(receiveTimeout);
    });
    connectTimer.start(connectTimeout);
    co_await reply;
    co_return timedOut;
}

QString timeoutMessage(FailureKind kind, std::chrono::milliseconds limit)
{
    return QStringLiteral("The %1 took longer than %2 and was given up.")
        .arg(kind == FailureKind::ConnectionTimeout ? QStringLiteral("connection") : QStringLiteral("answer"),
             duration(limit));
}

Failure transportFailure(QNetworkReply *reply)
{
    const FailureKind kind = kindOf(reply->error());
    const QString address = reply->url().toString(QUrl::FullyEncoded);
    QString error = reply->errorString();
    error.replace(address, SecretMask::url(address));
    error.replace(reply->url().toString(), SecretMask::url(address));
    return {kind, messageOf(kind), SecretMask::apply(error), {}, {}};
}

QCoro::Task<ServiceReply> readServiceReply(QNetworkReply *reply, ServiceLimits limits, QString service)
{
    const std::shared_ptr<const bool> tooLarge = limits.maxBytes ? Tools::limitAnswerSize(reply, *limits.maxBytes)
                                                                 : std::make_shared<const bool>(false);
    const std::optional<FailureKind> timedOut = co_await finishWithin(reply, limits.connect, limits.receive);
    if (*tooLarge)
        co_return ServiceReply{
            Failure{FailureKind::TooLarge,
                    QStringLiteral("The answer is larger than %1 bytes and was given up.").arg(*limits.maxBytes),
                    {},
                    {},
                    {}},
            {},
            false};
    if (timedOut)
        co_return ServiceReply{
            Failure{*timedOut,
                    timeoutMessage(*timedOut,
                                   *timedOut == FailureKind::ConnectionTimeout ? limits.connect : limits.receive),
                    {},
                    {},
                    {}},
            {},
            false};
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid())
        co_return ServiceReply{transportFailure(reply), {}, true};
    QByteArray body = reply->readAll();
    if (status.toInt() < 200 || status.toInt() >= 300)
        co_return ServiceReply{
            Failure{FailureKind::BadResponse,
                    QStringLiteral("The %1 answered with status %2.").arg(service, QString::number(status.toInt())),
                    {},
                    status.toInt(),
                    std::move(body)},
            {},
            false};
    co_return ServiceReply{std::nullopt, std::move(body), false};
}

QString serviceFailureText(const ServiceReply &reply)
{
    if (!reply.failure)
        return {};
    return reply.network ? DerrExt::errMessage(*reply.failure) : reply.failure->message;
}

} // namespace Api
