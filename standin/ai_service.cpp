// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "ai_service.h"

#include <QFile>
#include <QHash>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QJsonArray>
#include <QJsonDocument>
#include <QUrl>

#include <stdexcept>

namespace Standin {
namespace {

using AiStatus = QHttpServerResponse::StatusCode;

QHttpServerResponse aiServiceText(const QByteArray &body, AiStatus status)
{
    return QHttpServerResponse(QByteArrayLiteral("text/plain; charset=utf-8"), body, status);
}

// A web chat of the named service: a few messages, an input, and the links and buttons the tests
// of the web pages use.
QByteArray webChatPage(const QString &service, const QString &path)
{
    QString html = QString::fromUtf8(R"html(<!doctype html><html><head><meta charset="utf-8"><title>%1</title>
<style>
body { margin: 0; font-family: sans-serif; background: #f4f6fb; color: #1f2430; }
header { background: #1f2430; color: white; padding: 14px 24px; font-size: 18px; }
main { max-width: 760px; margin: 24px auto; padding: 0 16px; }
.msg { padding: 12px 16px; border-radius: 12px; margin: 10px 0; max-width: 70%; line-height: 1.4; }
.me { background: #d7f5dd; margin-left: auto; }
.bot { background: white; box-shadow: 0 1px 3px rgba(0,0,0,.12); }
.links a, .links button { margin-right: 14px; font-size: 13px; }
form { display: flex; gap: 8px; margin-top: 20px; }
input { flex: 1; padding: 10px; border: 1px solid #c9cfdb; border-radius: 8px; }
</style></head><body>
<header>%1 &middot; <span id="path">%2</span></header>
<main>
<div class="msg bot">Hello! I am the %1 chat. How can I help you today?</div>
<div class="msg me">Write a short product description for a red bicycle helmet.</div>
<div class="msg bot">Ride safe in style: a light red helmet with twelve vents, a soft padded lining and a dial
fit that keeps it steady on every road.</div>
<form onsubmit="return false"><input placeholder="Message %1"><button>Send</button></form>
<p class="links"><a id="next" href="%4">Next page</a><a id="mail" href="mailto:someone@example.com">Mail</a>
<a id="custom" href="weixin://dl/chat">App link</a><a id="file" href="file:///etc/hostname">File</a>
<a id="download" href="%3">Download</a>
<button id="camera" onclick="askDevices()">Camera</button>
<button id="full" onclick="document.documentElement.requestFullscreen()">Full screen</button></p>
<p id="devices"></p>
</main>
<script>
function askDevices() {
  navigator.mediaDevices.getUserMedia({video: true, audio: true})
    .then(function () { document.getElementById('devices').textContent = 'granted'; })
    .catch(function (e) { document.getElementById('devices').textContent = e.name; });
}
</script></body></html>)html");
    static const QHash<QString, QString> titles = {
        {"chatgpt", "ChatGPT"}, {"deepseek", "DeepSeek"}, {"doubao", "Doubao"}, {"gemini", "Gemini"},
        {"grok", "Grok"},       {"kimi", "Kimi"},         {"wps", "WPS"},       {"yuanbao", "Xiaoyi"}};
    const QString base = QStringLiteral("/web/") + QString::fromLatin1(QUrl::toPercentEncoding(service));
    return html.arg(titles.value(service, service).toHtmlEscaped(), path.toHtmlEscaped(), base + QStringLiteral("/file"),
                    base + QStringLiteral("/next"))
        .toUtf8();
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
    for (const char *tail : {"/", "/chat/", "/app", "/next"}) {
        const QString pattern = QStringLiteral("/web/<arg>") + QString::fromLatin1(tail);
        m_http->route(pattern, QHttpServerRequest::Method::Get, [this](const QString &service, const QHttpServerRequest &request) {
            m_pages.append(request.url().path());
            return QHttpServerResponse(QByteArrayLiteral("text/html; charset=utf-8"), webChatPage(service, request.url().path()),
                                       AiStatus::Ok);
        });
    }
    m_http->route(QStringLiteral("/web/<arg>/file"), QHttpServerRequest::Method::Get, [](const QString &, const QHttpServerRequest &) {
        QHttpServerResponse response(QByteArrayLiteral("text/plain"), QByteArrayLiteral("chat export\n"), AiStatus::Ok);
        response.setHeader(QByteArrayLiteral("Content-Disposition"), QByteArrayLiteral("attachment; filename=\"../../chat export.txt\""));
        return response;
    });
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
