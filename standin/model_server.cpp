// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "model_server.h"

#include <QDateTime>
#include <QHttpServer>
#include <QHttpServerResponse>
#include <QJsonDocument>
#include <QRegularExpression>

#include <stdexcept>

namespace Standin {
namespace {

QJsonObject modelEntry(const QString &name, qint64 size, const QString &modified)
{
    return {{"name", name},
            {"model", name},
            {"modified_at", modified},
            {"size", size},
            {"digest", QString::fromLatin1(QByteArray::number(qHash(name), 16).rightJustified(64, '0'))},
            {"details", QJsonObject{{"format", "gguf"}, {"family", name.section(QLatin1Char(':'), 0, 0)}}}};
}

QHttpServerResponse json(const QJsonObject &object, QHttpServerResponse::StatusCode status)
{
    return QHttpServerResponse(object, status);
}

QHttpServerResponse error(const QString &text, QHttpServerResponse::StatusCode status)
{
    return json(QJsonObject{{"error", text}}, status);
}

using Status = QHttpServerResponse::StatusCode;

} // namespace

ModelServer::ModelServer(QObject *parent)
    : QObject(parent)
    , m_http(new QHttpServer(this))
    , m_models(demoModels())
{
    // Every request is logged and may be failed on purpose before its route answers.
    const auto guarded = [this](QString method, QString path, auto answer) {
        return [this, method, path, answer](const QHttpServerRequest &request) {
            const QJsonObject body = QJsonDocument::fromJson(request.body()).object();
            m_requests.append({method, path, body, request.body()});
            if (m_failTimes > 0) {
                --m_failTimes;
                return error(m_failText, Status(m_failStatus));
            }
            return answer(body);
        };
    };
    m_http->route(QStringLiteral("/api/tags"), QHttpServerRequest::Method::Get,
                  guarded(QStringLiteral("GET"), QStringLiteral("/api/tags"), [this](const QJsonObject &) {
                      return json(m_tagsAnswer.value_or(QJsonObject{{"models", m_models}}), Status::Ok);
                  }));
    m_http->route(QStringLiteral("/api/pull"), QHttpServerRequest::Method::Post,
                  guarded(QStringLiteral("POST"), QStringLiteral("/api/pull"), [this](const QJsonObject &body) {
                      const QString name = body.value(QStringLiteral("model")).toString().trimmed();
                      if (name.isEmpty())
                          return error(QStringLiteral("model is required"), Status::BadRequest);
                      const QString full = name.contains(QLatin1Char(':')) ? name : name + QStringLiteral(":latest");
                      const QString now = QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
                      for (qsizetype i = 0; i < m_models.size(); ++i)
                          if (m_models.at(i).toObject().value(QStringLiteral("model")).toString() == full)
                              m_models.removeAt(i--);
                      m_models.prepend(modelEntry(full, 1'234'567'890, now));
                      return json(QJsonObject{{"status", "success"}}, Status::Ok);
                  }));
    m_http->route(QStringLiteral("/api/delete"), QHttpServerRequest::Method::Delete,
                  guarded(QStringLiteral("DELETE"), QStringLiteral("/api/delete"), [this](const QJsonObject &body) {
                      const QString name = body.value(QStringLiteral("model")).toString();
                      for (qsizetype i = 0; i < m_models.size(); ++i)
                          if (m_models.at(i).toObject().value(QStringLiteral("model")).toString() == name) {
                              m_models.removeAt(i);
                              return json(QJsonObject(), Status::Ok);
                          }
                      return error(QStringLiteral("model '%1' not found").arg(name), Status::NotFound);
                  }));
    m_http->route(
        QStringLiteral("/api/chat"), QHttpServerRequest::Method::Post,
        guarded(QStringLiteral("POST"), QStringLiteral("/api/chat"), [this](const QJsonObject &body) {
            if (!m_chatScript.isEmpty())
                return json(QJsonObject{{"model", body.value(QStringLiteral("model"))},
                                        {"created_at", QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs)},
                                        {"message", m_chatScript.takeFirst()},
                                        {"done", true}},
                            Status::Ok);
            const QJsonArray messages = body.value(QStringLiteral("messages")).toArray();
            const QString last =
                messages.isEmpty() ? QString() : messages.last().toObject().value(QStringLiteral("content")).toString();
            // A request to set a proxy, with the browser's and the proxy's numbers, calls the tool.
            static const QRegularExpression numbers(QStringLiteral("\\d+"));
            QList<double> found;
            for (auto it = numbers.globalMatch(last); it.hasNext();)
                found.append(it.next().captured().toDouble());
            if (last.contains(QStringLiteral("proxy"), Qt::CaseInsensitive) && found.size() >= 2 &&
                !body.value(QStringLiteral("tools")).toArray().isEmpty())
                return json(QJsonObject{{"model", body.value(QStringLiteral("model"))},
                                        {"message", toolCalls({{QStringLiteral("set_browser_proxy"),
                                                                QJsonObject{{"browserId", found.at(0)}, {"proxyId", found.at(1)}}}})},
                                        {"done", true}},
                            Status::Ok);
            return json(QJsonObject{{"model", body.value(QStringLiteral("model"))},
                                    {"created_at", QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs)},
                                    {"message", QJsonObject{{"role", "assistant"},
                                                            {"content", QStringLiteral("You said: ") + last}}},
                                    {"done", true}},
                        Status::Ok);
        }));
}

ModelServer::~ModelServer() = default;

quint16 ModelServer::listen(quint16 port)
{
    m_port = m_http->listen(QHostAddress::LocalHost, port);
    if (m_port == 0)
        throw std::runtime_error(QStringLiteral("cannot listen on 127.0.0.1:%1").arg(port).toStdString());
    return m_port;
}

QString ModelServer::baseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_port);
}

QJsonArray ModelServer::demoModels()
{
    return {
        modelEntry(QStringLiteral("qwen2.5:7b"), 4'683'087'332, QStringLiteral("2025-11-20T09:15:42.123456789+08:00")),
        modelEntry(QStringLiteral("llama3.2:3b"), 2'019'393'189, QStringLiteral("2025-10-02T18:03:10.5Z")),
        modelEntry(QStringLiteral("nomic-embed-text:latest"), 274'302'450, QStringLiteral("2025-09-14T07:00:00Z"))};
}

QJsonObject ModelServer::toolCalls(const QList<QPair<QString, QJsonObject>> &calls)
{
    QJsonArray list;
    for (const auto &call : calls)
        list.append(QJsonObject{{"function", QJsonObject{{"name", call.first}, {"arguments", call.second}}}});
    return {{"role", "assistant"}, {"content", ""}, {"tool_calls", list}};
}

void ModelServer::failNext(int status, const QString &text, int times)
{
    m_failStatus = status;
    m_failText = text;
    m_failTimes = times;
}

} // namespace Standin
