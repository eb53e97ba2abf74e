// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "ai_client.h"

#include "derr_ext.h"
#include "model/record_json_text.h"
#include "own_client.h"
#include "timed_reply.h"
#include "util/config/deployment.h"
#include "util/log/logger.h"

#include <QCoro/QCoroTimer>
#include <QJsonDocument>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace {

using namespace std::chrono_literals;

constexpr auto ConnectLimit = 10s;
constexpr auto ShortAnswerLimit = 60s;
// A local model may think for minutes; a pull downloads gigabytes.
constexpr auto ChatLimit = 15min;
constexpr auto PullLimit = 6h;

// A pull's body: the model's name, then the flags.
struct PullRequest
{
    QString model;
    bool insecure = false;
    bool stream = false;
    MV_RECORD(PullRequest, 0, MV_FIELD(model, "model", -1), MV_FIELD(insecure, "insecure", -1),
              MV_FIELD(stream, "stream", -1))
};

// Asked again when it could not be sent, or when the server was too busy to take it.
bool worthRetrying(const Api::Failure &failure)
{
    if (!failure.status)
        return failure.kind == Api::FailureKind::ConnectionError || failure.kind == Api::FailureKind::ConnectionTimeout;
    return *failure.status == 429 || *failure.status == 502 || *failure.status == 503 || *failure.status == 504;
}

// The text of a failure: the server's own `error` when its answer carries one.
QString textOf(const Api::Failure &failure)
{
    if (failure.status) {
        const QString own = QJsonDocument::fromJson(failure.body).object().value(QStringLiteral("error")).toString();
        if (!own.isEmpty())
            return own;
    }
    return DerrExt::errMessage(failure);
}

struct Attempt
{
    std::optional<QJsonObject> answer;
    Api::Failure failure;
};

QCoro::Task<Attempt> attempt(QByteArray method, QUrl url, QByteArray body, std::chrono::milliseconds receiveLimit,
                             qint64 sizeLimit)
{
    auto client = Api::ownClient(QString());
    Api::OwnClient network = std::move(std::get<Api::OwnClient>(client));
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    if (!body.isNull())
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    QNetworkReply *reply = body.isNull() ? network->sendCustomRequest(request, method)
                                         : network->sendCustomRequest(request, method, body);
    Api::ServiceReply read =
        co_await Api::readServiceReply(reply, {std::chrono::milliseconds(ConnectLimit), receiveLimit, sizeLimit},
                                       QStringLiteral("local model server"));
    if (read.failure)
        co_return Attempt{{}, std::move(*read.failure)};
    // Some answers have no body worth reading (a removal); an object is all that is used.
    co_return Attempt{QJsonDocument::fromJson(read.body).object(), {}};
}

} // namespace

QCoro::Task<ApiValue<QJsonObject>> AiClient::send(QByteArray method, QString path, QJsonObject body,
                                                  std::chrono::milliseconds receiveLimit)
{
    const QByteArray bytes = method == "GET" ? QByteArray() : QJsonDocument(body).toJson(QJsonDocument::Compact);
    return sendText(std::move(method), std::move(path), bytes, receiveLimit);
}

QCoro::Task<ApiValue<QJsonObject>> AiClient::sendText(QByteArray method, QString path, QByteArray bytes,
                                                      std::chrono::milliseconds receiveLimit)
{
    const QUrl url(Deployment::current().aiHost + QStringLiteral("/api") + path);
    const Retries retries = m_retries;
    for (int tried = 1;; ++tried) {
        Attempt result = co_await attempt(method, url, bytes, receiveLimit, m_maxAnswerBytes);
        if (result.answer)
            co_return ApiValue<QJsonObject>{true, QString(), *result.answer};
        const QString what = QStringLiteral("local model server %1 %2: %3")
                                 .arg(QString::fromLatin1(method), path, DerrExt::description(result.failure));
        if (tried >= retries.attempts || !worthRetrying(result.failure)) {
            logger().warning(what);
            co_return ApiValue<QJsonObject>{false, textOf(result.failure), {}};
        }
        logger().info(what + QStringLiteral(" (trying again)"));
        const std::chrono::milliseconds pause = retries.pause * tried;
        co_await QCoro::sleepFor(pause);
    }
}

QCoro::Task<ApiValue<QJsonObject>> AiClient::listModels()
{
    const QByteArray method = "GET";
    const QString path = QStringLiteral("/tags");
    return send(method, path, QJsonObject(), ShortAnswerLimit);
}

QCoro::Task<ApiResult> AiClient::pull(QString model)
{
    const QByteArray method = "POST";
    const QString path = QStringLiteral("/pull");
    const ApiValue<QJsonObject> answer =
        co_await sendText(method, path, Record::toJsonText(PullRequest{std::move(model)}), PullLimit);
    co_return ApiResult{answer.ok, answer.msg};
}

QCoro::Task<ApiResult> AiClient::remove(QString model)
{
    const QJsonObject body{{QStringLiteral("model"), model}};
    const QByteArray method = "DELETE";
    const QString path = QStringLiteral("/delete");
    const ApiValue<QJsonObject> answer = co_await send(method, path, body, ShortAnswerLimit);
    co_return ApiResult{answer.ok, answer.msg};
}

namespace {

QByteArray jsonText(const QJsonValue &value)
{
    return QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact).mid(1).chopped(1);
}

// The conversation as its format writes it: each message its role, then its content, then its
// other members (a tool call's, in their own order).
QByteArray messagesText(const QJsonArray &messages)
{
    QByteArray out = "[";
    for (const QJsonValue &entry : messages) {
        if (out.size() > 1)
            out += ',';
        const QJsonObject message = entry.toObject();
        QByteArray text = "{";
        const auto member = [&text, &message](const QString &key) {
            if (text.size() > 1)
                text += ',';
            text += jsonText(key) + ':' + jsonText(message.value(key));
        };
        for (const QString &first : {QStringLiteral("role"), QStringLiteral("content")})
            if (message.contains(first))
                member(first);
        for (const QString &key : message.keys())
            if (key != QLatin1String("role") && key != QLatin1String("content"))
                member(key);
        out += text + '}';
    }
    return out + ']';
}

} // namespace

QCoro::Task<ApiValue<QJsonObject>> AiClient::chat(QString model, QJsonArray messages, QJsonArray tools)
{
    return chat(std::move(model), std::move(messages), QJsonDocument(tools).toJson(QJsonDocument::Compact));
}

QCoro::Task<ApiValue<QJsonObject>> AiClient::chat(QString model, QJsonArray messages, QByteArray toolsText)
{
    // Written by hand so that the messages and the definitions keep the order of their members.
    QByteArray body = "{\"model\":";
    body += jsonText(model);
    body += ",\"messages\":" + messagesText(messages);
    body += ",\"stream\":false,\"keep_alive\":5,\"tools\":" + toolsText + '}';
    const QByteArray method = "POST";
    const QString path = QStringLiteral("/chat");
    return sendText(method, path, body, ChatLimit);
}

namespace Tools {

AiClient &aiClient()
{
    static AiClient client;
    return client;
}

} // namespace Tools
