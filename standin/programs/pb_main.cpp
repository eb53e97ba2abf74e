// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers

// pb: the stand-in of the proxy core. `pb -d=<home> -f=<config>` reads the mixed port
// ("mixed-port: N") and the control port ("external-controller: 127.0.0.1:N") from the
// configuration the back-end wrote, then serves on 127.0.0.1:
//   mixed port    an HTTP proxy (CONNECT and absolute addresses) that forwards to loopback only
//   control port  GET /stop (answers, then quits), GET /providers/proxies/auto/healthcheck (200),
//                 GET /providers/proxies/auto (the delay history of the one stand-in proxy)

#include "forward_proxy.h"
#include "helper_common.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTimer>

#include <cstdio>

namespace {

struct Ports
{
    std::optional<quint16> mixed;
    std::optional<quint16> control;
};

Ports readPorts(const QByteArray &config)
{
    Ports ports;
    static const QRegularExpression mixed(QStringLiteral("^mixed-port:\\s*(\\d+)\\s*$"),
                                          QRegularExpression::MultilineOption);
    static const QRegularExpression control(QStringLiteral("^external-controller:\\s*['\"]?[^:\\s]+:(\\d+)['\"]?\\s*$"),
                                            QRegularExpression::MultilineOption);
    const QString text = QString::fromUtf8(config);
    if (const auto m = mixed.match(text); m.hasMatch())
        ports.mixed = HelperStandin::portFrom(m.captured(1));
    if (const auto m = control.match(text); m.hasMatch())
        ports.control = HelperStandin::portFrom(m.captured(1));
    return ports;
}

QString option(const QStringList &args, const QString &prefix)
{
    for (const QString &arg : args)
        if (arg.startsWith(prefix))
            return arg.mid(prefix.size());
    return {};
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    const QString home = option(args, QStringLiteral("-d="));
    const QString configPath = option(args, QStringLiteral("-f="));
    if (home.isEmpty() || configPath.isEmpty()) {
        std::fprintf(stderr, "usage: pb -d=<home> -f=<config.yaml>\n");
        return 2;
    }
    QFile config(configPath);
    if (!config.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "pb: cannot read %s\n", qPrintable(configPath));
        return 1;
    }
    const Ports ports = readPorts(config.readAll());
    if (!ports.mixed || !ports.control) {
        std::fprintf(stderr, "pb: the configuration names no mixed-port or external-controller\n");
        return 1;
    }
    if (!QFile::exists(QDir(home).filePath(QStringLiteral("Country.mmdb"))))
        HelperStandin::say(QStringLiteral("warning: no Country.mmdb in %1").arg(home));

    HelperStandin::ForwardProxy proxy;
    if (!proxy.listen(QHostAddress::LocalHost, *ports.mixed)) {
        std::fprintf(stderr, "pb: cannot listen on 127.0.0.1:%u\n", unsigned(*ports.mixed));
        return 1;
    }

    QHttpServer control;
    control.setMissingHandler([&](const QHttpServerRequest &request, QHttpServerResponder &&responder) {
        const QString path = request.url().path();
        if (path == QLatin1String("/stop")) {
            responder.write(QJsonDocument(QJsonObject{}), QHttpServerResponder::StatusCode::Ok);
            HelperStandin::say(QStringLiteral("stop requested"));
            QTimer::singleShot(50, &app, &QCoreApplication::quit);
        } else if (path == QLatin1String("/providers/proxies/auto/healthcheck")) {
            responder.write(QJsonDocument(QJsonObject{}), QHttpServerResponder::StatusCode::Ok);
        } else if (path == QLatin1String("/providers/proxies/auto")) {
            const QJsonObject stub{{QStringLiteral("name"), QStringLiteral("standin")},
                                   {QStringLiteral("history"), QJsonArray{QJsonObject{{QStringLiteral("delay"), 42}}}}};
            responder.write(QJsonDocument(QJsonObject{{QStringLiteral("proxies"), QJsonArray{stub}}}),
                            QHttpServerResponder::StatusCode::Ok);
        } else {
            responder.write(QHttpServerResponder::StatusCode::NotFound);
        }
    });
    if (control.listen(QHostAddress::LocalHost, *ports.control) != *ports.control) {
        std::fprintf(stderr, "pb: cannot listen on 127.0.0.1:%u\n", unsigned(*ports.control));
        return 1;
    }
    HelperStandin::say(QStringLiteral("pb mixed port %1, control port %2").arg(*ports.mixed).arg(*ports.control));
    return app.exec();
}
