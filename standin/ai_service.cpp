// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "ai_service.h"

#include <QFile>
#include <QHttpServer>
#include <QHttpServerResponse>
#include <QJsonArray>
#include <QJsonDocument>

#include <stdexcept>

namespace Standin {
namespace {

using AiStatus = QHttpServerResponse::StatusCode;

QHttpServerResponse aiServiceText(const QByteArray &body, AiStatus status)
{
    return QHttpServerResponse(QByteArrayLiteral("text/plain; charset=utf-8"), body, status);
}

} // namespace

AiServiceServer::AiServiceServer(QObject *parent)
    : QObject(parent)
    , m_http(new QHttpServer(this))
{
    const auto guarded = [this](QString path, auto answer) {
        return [this, path, answer](const QHttpServerRequest &request) {
            const QByteArray body = request.body();
            const QByteArray authorization = request.value(QByteArrayLiteral("Authorization"));
            m_requests.append({path, authorization, body, QJsonDocument::fromJson(body).object()});
            if (m_failAfter > 0)
                --m_failAfter;
            else if (m_failTimes > 0) {
                --m_failTimes;
                return aiServiceText(QByteArrayLiteral("failed on purpose"), AiStatus(m_failStatus));
            }
            if (authorization != credential.toUtf8())
                return aiServiceText(QByteArrayLiteral("invalid credential"), AiStatus::Unauthorized);
            return answer(m_requests.last().json);
        };
    };
    m_http->route(QStringLiteral("/gpt/completions"), QHttpServerRequest::Method::Post,
                  guarded(QStringLiteral("/gpt/completions"), [this](const QJsonObject &body) {
                      const QJsonArray messages = body.value(QStringLiteral("messages")).toArray();
                      const QString prompt = messages.last().toObject().value(QStringLiteral("content")).toString();
                      ++m_counter;
                      const QString answer = QStringLiteral("Copy %1: %2").arg(m_counter).arg(prompt.left(40).simplified());
                      return aiServiceText(answer.toUtf8(), AiStatus::Ok);
                  }));
    for (const char *kind : {"generations", "edits", "variations"}) {
        const QString path = QStringLiteral("/images/") + QString::fromLatin1(kind);
        m_http->route(path, QHttpServerRequest::Method::Post, guarded(path, [this](const QJsonObject &) {
                          if (brokenImageAnswer)
                              return QHttpServerResponse(QJsonObject{{"error", "no data"}}, AiStatus::Ok);
                          QJsonArray data;
                          for (int i = 0; i < imagesPerAnswer; ++i)
                              data.append(QJsonObject{
                                  {"url", QStringLiteral("%1/img/ai_%2.png?sig=abc&exp=1").arg(baseUrl()).arg(++m_counter)}});
                          return QHttpServerResponse(QJsonObject{{"created", 1767300000}, {"data", data}}, AiStatus::Ok);
                      }));
    }
    m_http->route(QStringLiteral("/img/<arg>"), QHttpServerRequest::Method::Get, [](const QString &, const QHttpServerRequest &) {
        QFile file(QStringLiteral(":/standin/demo/library/helmet-red.png"));
        file.open(QIODevice::ReadOnly);
        return QHttpServerResponse(QByteArrayLiteral("image/png"), file.readAll(), AiStatus::Ok);
    });
}

AiServiceServer::~AiServiceServer() = default;

quint16 AiServiceServer::listen(quint16 port)
{
    m_port = m_http->listen(QHostAddress::LocalHost, port);
    if (m_port == 0)
        throw std::runtime_error(QStringLiteral("cannot listen on 127.0.0.1:%1").arg(port).toStdString());
    return m_port;
}

QString AiServiceServer::baseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_port);
}

} // namespace Standin
