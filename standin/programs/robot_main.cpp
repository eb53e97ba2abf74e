// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers

// robot: the stand-in of the local robot helper. `robot <port> <folder>` serves on 127.0.0.1:
//   GET /localip       this computer's IPv4 addresses, comma-separated (MV_STANDIN_LOCALIP replaces
//                      them, so tests can set the answer)
//   GET /stop          answers, then quits
//   GET /vessa/<path>  the files under <folder>, never anything outside it
//   POST /wap/<timeout> the page of the address in the body, from the generated demo websites
// `robot active <window id>` only says so and ends: there is no window to raise here.

#include "helper_common.h"
#include "sites/demo_sites.h"

#include <QCoreApplication>
#include <QFile>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QMimeDatabase>
#include <QNetworkInterface>
#include <QTimer>

#include <cstdio>

namespace {

QString localIps()
{
    const QString fixed = qEnvironmentVariable("MV_STANDIN_LOCALIP");
    if (!fixed.isEmpty())
        return fixed;
    QStringList out;
    for (const QHostAddress &address : QNetworkInterface::allAddresses())
        if (address.protocol() == QAbstractSocket::IPv4Protocol && !address.isLoopback())
            out << address.toString();
    return out.join(QLatin1Char(','));
}

void answer(QHttpServerResponder &responder, const QByteArray &body, const QByteArray &type,
            QHttpServerResponder::StatusCode status = QHttpServerResponder::StatusCode::Ok)
{
    responder.write(body, type, status);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() == 2 && args.at(0) == QLatin1String("active")) {
        HelperStandin::say(QStringLiteral("active %1").arg(args.at(1)));
        return 0;
    }
    const auto port = args.size() == 2 ? HelperStandin::portFrom(args.at(0)) : std::nullopt;
    if (!port) {
        std::fprintf(stderr, "usage: robot <port> <folder> | robot active <window id>\n");
        return 2;
    }
    const QString folder = args.at(1);

    QHttpServer server;
    server.setMissingHandler([&](const QHttpServerRequest &request, QHttpServerResponder &&responder) {
        const QString path = request.url().path(QUrl::FullyEncoded);
        if (request.method() == QHttpServerRequest::Method::Post && path.startsWith(QLatin1String("/wap/"))) {
            answer(responder, Standin::RobotSites::answer(request.body()), "application/json");
        } else if (request.method() != QHttpServerRequest::Method::Get) {
            answer(responder, "method not allowed", "text/plain", QHttpServerResponder::StatusCode::MethodNotAllowed);
        } else if (path == QLatin1String("/localip")) {
            answer(responder, localIps().toUtf8(), "text/plain");
        } else if (path == QLatin1String("/stop")) {
            answer(responder, "ok", "text/plain");
            HelperStandin::say(QStringLiteral("stop requested"));
            // Give the answer time to leave before the port is given up.
            QTimer::singleShot(50, &app, &QCoreApplication::quit);
        } else if (path.startsWith(QLatin1String("/vessa/"))) {
            const auto file = HelperStandin::fileUnder(folder, path.mid(7));
            QFile in(file.value_or(QString()));
            if (!file || !in.open(QIODevice::ReadOnly)) {
                answer(responder, "not found", "text/plain", QHttpServerResponder::StatusCode::NotFound);
                return;
            }
            answer(responder, in.readAll(), QMimeDatabase().mimeTypeForFile(*file).name().toUtf8());
        } else {
            answer(responder, "not found", "text/plain", QHttpServerResponder::StatusCode::NotFound);
        }
    });
    if (server.listen(QHostAddress::LocalHost, *port) != *port) {
        std::fprintf(stderr, "robot: cannot listen on 127.0.0.1:%u\n", unsigned(*port));
        return 1;
    }
    HelperStandin::say(QStringLiteral("robot serving %1 on 127.0.0.1:%2").arg(folder).arg(*port));
    return app.exec();
}
