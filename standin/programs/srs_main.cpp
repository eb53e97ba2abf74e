// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers

// srs: the stand-in of the media server. `srs -c <conf>` reads the HTTP API port from the
// configuration ("http_api { listen N; }", 1985 when absent) and serves on 127.0.0.1:
//   POST /rtc/v1/play/  takes {api, streamurl, clientip, sdp} and answers {code: 0, sdp}; there is
//                       no media, the answer only completes the play exchange
//   GET /api/v1/versions  a liveness answer

#include "helper_common.h"

#include <QCoreApplication>
#include <QFile>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <cstdio>

namespace {

quint16 apiPort(const QByteArray &conf)
{
    static const QRegularExpression listen(QStringLiteral("http_api\\s*\\{[^}]*?listen\\s+(\\d+)\\s*;"));
    const auto match = listen.match(QString::fromUtf8(conf));
    return match.hasMatch() ? HelperStandin::portFrom(match.captured(1)).value_or(1985) : 1985;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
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

    QHttpServer server;
    server.setMissingHandler([](const QHttpServerRequest &request, QHttpServerResponder &&responder) {
        const QString path = request.url().path();
        if (path == QLatin1String("/api/v1/versions")) {
            responder.write(QJsonDocument(QJsonObject{{QStringLiteral("code"), 0}}),
                            QHttpServerResponder::StatusCode::Ok);
        } else if (path == QLatin1String("/rtc/v1/play/") && request.method() == QHttpServerRequest::Method::Post) {
            const QJsonObject offer = QJsonDocument::fromJson(request.body()).object();
            if (!offer.value(QStringLiteral("sdp")).isString() || !offer.value(QStringLiteral("streamurl")).isString()) {
                responder.write(QJsonDocument(QJsonObject{{QStringLiteral("code"), 400}}),
                                QHttpServerResponder::StatusCode::BadRequest);
                return;
            }
            HelperStandin::say(QStringLiteral("play %1").arg(offer.value(QStringLiteral("streamurl")).toString()));
            const QString sdp = QStringLiteral("v=0\r\no=- 0 0 IN IP4 127.0.0.1\r\ns=standin\r\nt=0 0\r\n");
            responder.write(QJsonDocument(QJsonObject{{QStringLiteral("code"), 0}, {QStringLiteral("sdp"), sdp}}),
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
