// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "ai_service.h"

#include "api_keys.h"
#include "bus_api_company.h"
#include "model/record_json_text.h"
#include "own_client.h"
#include "timed_reply.h"
#include "util/config/deployment.h"
#include "util/log/logger.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace AiService {
namespace {

constexpr qint64 MaxAnswerBytes = 16 * 1024 * 1024;

struct Answer
{
    bool ok = false;
    QString msg;
    QByteArray body;
};

QCoro::Task<Answer> post(QString path, QByteArray body)
{
    // The record stored in the settings goes without the credential; this run keeps it in memory.
    const std::optional<CompanyModel> stored = ApiKeys::company.find();
    if (!stored)
        co_return Answer{false, QStringLiteral("No company information: sign in again."), {}};
    const QString credential = CompanySecrets::withSecrets(*stored).gpt;
    auto client = Api::ownClient(QString());
    Api::OwnClient network = std::move(std::get<Api::OwnClient>(client));
    QNetworkRequest request(QUrl(Deployment::current().aiServiceHost + path));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    request.setRawHeader(QByteArrayLiteral("Authorization"), credential.toUtf8());
    QNetworkReply *reply = network->post(request, body);
    const Api::ServiceReply read = co_await Api::readServiceReply(
        reply, {std::chrono::milliseconds(SendLimit), std::chrono::milliseconds(ReceiveLimit), MaxAnswerBytes},
        QStringLiteral("AI service"));
    Answer answer{!read.failure, Api::serviceFailureText(read), read.body};
    if (!answer.ok)
        logger().warning(QStringLiteral("AI service %1: %2").arg(path, answer.msg));
    co_return answer;
}

} // namespace

QByteArray orderedJson(const Members &members)
{
    QByteArray text = "{";
    for (qsizetype i = 0; i < members.size(); ++i) {
        if (i > 0)
            text += ',';
        // A one-element array writes the key and the value with the toolkit's own escaping.
        text += QJsonDocument(QJsonArray{members.at(i).first}).toJson(QJsonDocument::Compact).mid(1).chopped(1);
        text += ':';
        text += QJsonDocument(QJsonArray{members.at(i).second}).toJson(QJsonDocument::Compact).mid(1).chopped(1);
    }
    return text + '}';
}

namespace {

// The completion request, each message's role before its content.
struct CompletionMessage
{
    QString role;
    QString content;
    MV_RECORD(CompletionMessage, 0, MV_FIELD(role, "role", -1), MV_FIELD(content, "content", -1))
};

struct CompletionRequest
{
    QList<CompletionMessage> messages;
    qint64 maxTokens = 1000;
    QString model = QStringLiteral("gpt-4-turbo");
    bool stream = false;
    qint64 temperature = 1;
    MV_RECORD(CompletionRequest, 0, MV_FIELD(messages, "messages", -1), MV_FIELD(maxTokens, "max_tokens", -1),
              MV_FIELD(model, "model", -1), MV_FIELD(stream, "stream", -1), MV_FIELD(temperature, "temperature", -1))
};

} // namespace

QByteArray completionBody(const QString &systemText, const QString &prompt)
{
    CompletionRequest request;
    request.messages = {{QStringLiteral("system"), systemText}, {QStringLiteral("user"), prompt}};
    return Record::toJsonText(request);
}

QCoro::Task<ApiValue<QString>> completions(QByteArray body)
{
    const Answer answer = co_await post(QStringLiteral("/gpt/completions"), std::move(body));
    if (!answer.ok)
        co_return ApiValue<QString>{false, answer.msg, {}};
    co_return ApiValue<QString>{true, QString(), QString::fromUtf8(answer.body)};
}

QCoro::Task<ApiValue<QStringList>> images(QString path, QByteArray body)
{
    const Answer answer = co_await post(path, std::move(body));
    if (!answer.ok)
        co_return ApiValue<QStringList>{false, answer.msg, {}};
    const QJsonValue data = QJsonDocument::fromJson(answer.body).object().value(QStringLiteral("data"));
    const QString bad = QStringLiteral("The AI service's answer holds no image addresses.");
    if (!data.isArray())
        co_return ApiValue<QStringList>{false, bad, {}};
    QStringList urls;
    for (const QJsonValue &entry : data.toArray()) {
        const QJsonValue url = entry.toObject().value(QStringLiteral("url"));
        if (!url.isString())
            co_return ApiValue<QStringList>{false, bad, {}};
        urls.append(url.toString());
    }
    co_return ApiValue<QStringList>{true, QString(), urls};
}

} // namespace AiService
