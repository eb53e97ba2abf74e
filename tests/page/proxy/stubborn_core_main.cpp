// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers

// A proxy core that misbehaves on its control port, for the tests of the delay test's stop path.
// `-f=<config>` names the configuration (its "external-controller: 127.0.0.1:N" gives the port);
// MV_CORE_MODE says how it answers:
//   mute    accepts connections and never answers
//   nostop  answers the health check and the delay list, never the stop request
//   linger  answers everything, the stop request too, and stays running
//   deaf    never listens: every request is refused
//   busy    answers every health check with 204 (not ready yet), the delay list, never the stop

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>

#include <cstdio>

namespace {

void answer(QTcpSocket *socket, const QByteArray &body)
{
    socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: "
                  + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
    socket->flush();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QString configPath;
    for (const QString &arg : app.arguments())
        if (arg.startsWith(QLatin1String("-f=")))
            configPath = arg.mid(3);
    QFile config(configPath);
    if (!config.open(QIODevice::ReadOnly))
        return 1;
    static const QRegularExpression control(QStringLiteral("^external-controller:\\s*127\\.0\\.0\\.1:(\\d+)\\s*$"),
                                            QRegularExpression::MultilineOption);
    const QRegularExpressionMatch m = control.match(QString::fromUtf8(config.readAll()));
    if (!m.hasMatch())
        return 1;
    const QByteArray mode = qgetenv("MV_CORE_MODE");
    if (mode == "deaf") {
        std::printf("stubborn core, deaf\n");
        std::fflush(stdout);
        return app.exec();
    }
    QTcpServer server;
    if (!server.listen(QHostAddress::LocalHost, quint16(m.captured(1).toUInt())))
        return 1;
    QObject::connect(&server, &QTcpServer::newConnection, &app, [&] {
        while (QTcpSocket *socket = server.nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, mode] {
                const QByteArray request = socket->readAll();
                const QByteArray path = request.split(' ').value(1);
                if (mode == "mute")
                    return;
                if (path == "/stop") {
                    if (mode == "linger")
                        answer(socket, "{}");
                    return;
                }
                if (path.endsWith("/healthcheck") && mode == "busy")
                    socket->write("HTTP/1.1 204 No Content\r\nConnection: close\r\n\r\n");
                else if (path.endsWith("/healthcheck"))
                    answer(socket, "{}");
                else
                    answer(socket, R"({"proxies":[{"history":[{"delay":77}]}]})");
            });
        }
    });
    std::printf("stubborn core on %s (%s)\n", qPrintable(m.captured(1)), mode.constData());
    std::fflush(stdout);
    return app.exec();
}
