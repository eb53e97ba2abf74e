// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers

// srs: the stand-in of the media server. `srs -c <conf>` reads the HTTP API port from the
// configuration ("http_api { listen N; }", 1985 when absent) and serves on 127.0.0.1:
//   POST /rtc/v1/play/  takes {api, streamurl, clientip, sdp} (the browser's receive-only offer)
//                       and answers {code: 0, sdp} with a peer of its own that sends a moving test
//                       card named after the stream; an offer it cannot answer gets a non-zero code
//   GET /api/v1/versions  a liveness answer
// Pages of another origin (the robot's player page) may call it, as they may the real server.

#include "helper_common.h"
#include "test_card_stream.h"

#include <QFile>
#include <QGuiApplication>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QUrl>

#include <cstdio>

namespace {

quint16 apiPort(const QByteArray &conf)
{
    static const QRegularExpression listen(QStringLiteral("http_api\\s*\\{[^}]*?listen\\s+(\\d+)\\s*;"));
    const auto match = listen.match(QString::fromUtf8(conf));
    return match.hasMatch() ? HelperStandin::portFrom(match.captured(1)).value_or(1985) : 1985;
}

// The answers carry the headers that let the player page of another origin read them.
void answerJson(QHttpServerResponder &responder, const QJsonObject &body, QHttpServerResponder::StatusCode status)
{
    responder.write(QJsonDocument(body).toJson(QJsonDocument::Compact),
                    {{"Content-Type", "application/json"}, {"Access-Control-Allow-Origin", "*"}}, status);
}

// "webrtc://host/live/room" -> "room".
QString streamName(const QString &streamUrl)
{
    const QString path = QUrl(QString(streamUrl).replace(QStringLiteral("webrtc://"), QStringLiteral("http://"))).path();
    const QString last = path.section(QLatin1Char('/'), -1);
    return last.isEmpty() ? streamUrl : last;
}

} // namespace

int main(int argc, char **argv)
{
    // The test card is painted off screen, whatever display the application has.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() != 2 || args.at(0) != QLatin1String("-c")) {
        std::fprintf(stderr, "usage: srs -c <conf>\n");
        return 2;
    }
    QFile conf(args.at(1));
    if (!conf.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "srs: cannot read %s\n", qPrintable(args.at(1)));
        return 1;
    }
    const quint16 port = apiPort(conf.readAll());

    TestCardStreams streams;
    QHttpServer server;
    server.setMissingHandler([&streams](const QHttpServerRequest &request, QHttpServerResponder &&responder) {
        const QString path = request.url().path();
        if (request.method() == QHttpServerRequest::Method::Options) {
            // The browser's question before a cross-origin JSON post.
            responder.write({{"Access-Control-Allow-Origin", "*"},
                             {"Access-Control-Allow-Methods", "GET, POST, OPTIONS"},
                             {"Access-Control-Allow-Headers", "Content-Type"},
                             {"Content-Length", "0"}},
                            QHttpServerResponder::StatusCode::Ok);
        } else if (path == QLatin1String("/api/v1/versions")) {
            answerJson(responder, QJsonObject{{QStringLiteral("code"), 0}}, QHttpServerResponder::StatusCode::Ok);
        } else if (path == QLatin1String("/rtc/v1/play/") && request.method() == QHttpServerRequest::Method::Post) {
            const QJsonObject offer = QJsonDocument::fromJson(request.body()).object();
            if (!offer.value(QStringLiteral("sdp")).isString() || !offer.value(QStringLiteral("streamurl")).isString()) {
                answerJson(responder, QJsonObject{{QStringLiteral("code"), 400}},
                           QHttpServerResponder::StatusCode::BadRequest);
                return;
            }
            const QString streamUrl = offer.value(QStringLiteral("streamurl")).toString();
            HelperStandin::say(QStringLiteral("play %1").arg(streamUrl));
            const TestCardStreams::Answer answer =
                streams.play(streamName(streamUrl), offer.value(QStringLiteral("sdp")).toString());
            if (answer.sdp.isEmpty()) {
                // The real server answers a session it cannot make with its own error code.
                HelperStandin::say(QStringLiteral("play %1 refused: %2").arg(streamUrl, answer.error));
                answerJson(responder, QJsonObject{{QStringLiteral("code"), 5012}, {QStringLiteral("msg"), answer.error}},
                           QHttpServerResponder::StatusCode::Ok);
                return;
            }
            answerJson(responder, QJsonObject{{QStringLiteral("code"), 0}, {QStringLiteral("sdp"), answer.sdp}},
                       QHttpServerResponder::StatusCode::Ok);
        } else {
            responder.write(QHttpServerResponder::StatusCode::NotFound);
        }
    });
    if (server.listen(QHostAddress::LocalHost, port) != port) {
        std::fprintf(stderr, "srs: cannot listen on 127.0.0.1:%u\n", unsigned(port));
        return 1;
    }
    HelperStandin::say(QStringLiteral("srs api on 127.0.0.1:%1").arg(port));
    return app.exec();
}
