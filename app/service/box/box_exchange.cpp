// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "box_exchange.h"

#include "api/derr_ext.h"
#include "util/net/answer_limit.h"
#include "util/net/local_ip_request.h"

#include <QCoro/QCoroNetworkReply>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

#include <memory>

namespace BoxExchange {
namespace {

Api::FailureKind kindOf(QNetworkReply::NetworkError error, bool timedOut)
{
    if (timedOut)
        return Api::FailureKind::ReceiveTimeout;
    switch (error) {
    case QNetworkReply::OperationCanceledError:
    case QNetworkReply::TimeoutError:
        return Api::FailureKind::ReceiveTimeout;
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::NetworkSessionFailedError:
        return Api::FailureKind::ConnectionError;
    default:
        return error >= QNetworkReply::ContentAccessDenied && error <= QNetworkReply::UnknownServerError
                   ? Api::FailureKind::BadResponse
                   : Api::FailureKind::ConnectionError;
    }
}

qint64 &answerLimit()
{
    static qint64 bytes = DefaultMaxAnswerBytes;
    return bytes;
}

} // namespace

qint64 maxAnswerBytes()
{
    return answerLimit();
}

void setMaxAnswerBytes(qint64 bytes)
{
    answerLimit() = bytes;
}

QUrl url(const QString &host, quint16 port, const QStringList &segments, const Query &query)
{
    QByteArray text = "http://" + host.toLatin1() + ':' + QByteArray::number(port);
    for (const QString &segment : segments)
        text += '/' + QUrl::toPercentEncoding(segment);
    if (!query.isEmpty()) {
        QByteArrayList pairs;
        for (const auto &[key, value] : query)
            pairs << QUrl::toPercentEncoding(key) + '=' + QUrl::toPercentEncoding(value);
        text += '?' + pairs.join('&');
    }
    return QUrl::fromEncoded(text, QUrl::StrictMode);
}

QCoro::Task<Answer> send(QUrl url, bool post, std::optional<QJsonObject> body, std::chrono::milliseconds timeout,
                         bool expectJson)
{
    QNetworkRequest request(url);
    std::unique_ptr<QNetworkReply> reply;
    if (post) {
        QByteArray bytes;
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
        if (body)
            bytes = QJsonDocument(*body).toJson(QJsonDocument::Compact);
        reply.reset(Tools::lanNetwork().post(request, bytes));
    } else {
        reply.reset(Tools::lanNetwork().get(request));
    }
    // The limit bounds the whole exchange, a box that trickles its answer included.
    bool timedOut = false;
    QNetworkReply *raw = reply.get();
    const qint64 sizeLimit = maxAnswerBytes();
    const std::shared_ptr<const bool> tooLarge = Tools::limitAnswerSize(raw, sizeLimit);
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, raw, [raw, &timedOut] {
        timedOut = true;
        raw->abort();
    });
    limit.start(timeout);
    co_await qCoro(raw).waitForFinished();
    limit.stop();

    Answer answer;
    if (*tooLarge) {
        Api::Failure failure;
        failure.kind = Api::FailureKind::TooLarge;
        failure.message = QStringLiteral("The answer is larger than %1 bytes and was given up.").arg(sizeLimit);
        answer.error = DerrExt::errMessage(failure);
        co_return answer;
    }
    if (raw->error() != QNetworkReply::NoError || timedOut) {
        Api::Failure failure;
        failure.kind = kindOf(raw->error(), timedOut);
        failure.message = raw->errorString();
        answer.error = DerrExt::errMessage(failure);
        co_return answer;
    }
    answer.raw = raw->readAll();
    if (!expectJson) {
        answer.ok = true;
        co_return answer;
    }
    QJsonParseError parse;
    const QJsonDocument document = QJsonDocument::fromJson(answer.raw, &parse);
    if (parse.error != QJsonParseError::NoError || !document.isObject()) {
        Api::Failure failure;
        failure.kind = Api::FailureKind::BadResponse;
        failure.message = QStringLiteral("the box's answer is not a JSON object");
        answer.error = DerrExt::errMessage(failure);
        co_return answer;
    }
    answer.ok = true;
    answer.body = document.object();
    co_return answer;
}

} // namespace BoxExchange
