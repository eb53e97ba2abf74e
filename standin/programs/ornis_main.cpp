// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers

// ornis: the stand-in of the browser helper. `ornis --port=<control port> --settings=<setting.yaml>`
// reads the profile's settings (one "key: value" a line, each value a JSON scalar), starts the
// browser the settings name with the profile's switches, and serves on 127.0.0.1:<control port>:
//   GET  /                        200 once the browser runs (and is reported online), 503 before
//                                 and after
//   POST /stop                    ends the browser, answers, then quits
//   GET  /pid                     {"code": 0, "msg": "", "data": "<browser pid>"}
//   GET  /screenshot/0/<quality>  {"code": 0, "msg": "", "data": <base64 PNG>}: the profile's start
//                                 page as a browser would show it, with the time, so each differs
//   POST /cmd                     notes the command in commands.jsonl beside the settings, applies
//                                 the live view's pointer (94, 95) and scroll (96) to the page, and
//                                 answers {"code": 0, "msg": "ok", "data": ""}
// SIGTERM and SIGINT end the browser first, as /stop does.
// MV_STANDIN_ORNIS_DELAY_MS delays the start of the browser (tests of the launch wait).
// MV_STANDIN_ROBOT_HOST (a loopback http address of the back-end stand-in, as the demo run sets it)
// makes it report the device online once its browser runs and offline when it stops, as the robot
// reports to the back-end; the profile's uuid is the name of the settings file's folder.

#include "helper_common.h"
#include "ornis_page.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTimer>

#include <cstdio>

namespace {

QString option(const QStringList &args, const QString &prefix)
{
    for (const QString &arg : args)
        if (arg.startsWith(prefix))
            return arg.mid(prefix.size());
    return {};
}

// "key: value" lines whose values are JSON scalars; other lines are skipped.
QJsonObject readSettings(const QString &path)
{
    QFile file(path);
    QJsonObject out;
    if (!file.open(QIODevice::ReadOnly))
        return out;
    for (const QByteArray &raw : file.readAll().split('\n')) {
        const qsizetype colon = raw.indexOf(':');
        if (raw.startsWith('#') || colon <= 0)
            continue;
        const QByteArray value = "[" + raw.mid(colon + 1).trimmed() + "]";
        const QJsonDocument doc = QJsonDocument::fromJson(value);
        if (doc.isArray() && doc.array().size() == 1)
            out.insert(QString::fromUtf8(raw.left(colon).trimmed()), doc.array().first());
    }
    return out;
}

QStringList browserArguments(const QJsonObject &s)
{
    const auto text = [&](const char *key) { return s.value(QLatin1String(key)).toVariant().toString(); };
    QStringList args{QStringLiteral("--user-data-dir=") + text("user_data"),
                     QStringLiteral("--fonts=") + text("fonts"),
                     QStringLiteral("--timezone=") + text("timezone"),
                     QStringLiteral("--lang=") + text("lang"),
                     QStringLiteral("--fingerprint=") + text("fp"),
                     QStringLiteral("--geolocation=") + text("latitude") + QLatin1Char(',') + text("longitude"),
                     QStringLiteral("--window-name=") + text("name"),
                     QStringLiteral("--icon=") + text("icon")};
    if (!text("proxy").isEmpty())
        args << QStringLiteral("--proxy-server=http://") + text("proxy");
    if (s.value(QStringLiteral("headless")).toBool())
        args << QStringLiteral("--headless");
    if (s.value(QStringLiteral("block_source")).toBool())
        args << QStringLiteral("--block-source");
    if (s.value(QStringLiteral("fix_view")).toBool())
        args << QStringLiteral("--fix-view");
    args << text("home");
    return args;
}

QJsonObject envelope(const QJsonValue &data, const QString &msg = {})
{
    return {{QStringLiteral("code"), 0}, {QStringLiteral("msg"), msg}, {QStringLiteral("data"), data}};
}

QByteArray picture(const OrnisPage &page, int quality)
{
    const QImage image = page.render(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG", qBound(0, quality, 100));
    return bytes.toBase64();
}

// A live-view command (BsMsgModel: its "data" is JSON text) applied to the page.
void apply(OrnisPage &page, const QJsonObject &command)
{
    const int cmd = command.value(QStringLiteral("cmd")).toInt();
    const QJsonObject data = QJsonDocument::fromJson(command.value(QStringLiteral("data")).toString().toUtf8()).object();
    if (cmd == 94 || cmd == 95)
        page.pointer(cmd, data.value(QStringLiteral("x")).toDouble(), data.value(QStringLiteral("y")).toDouble());
    else if (cmd == 96)
        page.scroll(data.value(QStringLiteral("height")).toDouble(), data.value(QStringLiteral("deltaY")).toDouble());
}

// Tells the back-end stand-in whether the profile's browser runs; waits at most 3 s for it.
void reportOnline(QNetworkAccessManager &network, const QString &uuid, bool online)
{
    const QUrl host(qEnvironmentVariable("MV_STANDIN_ROBOT_HOST"));
    if (!host.isValid() || host.scheme() != QLatin1String("http") || !HelperStandin::isLoopbackHost(host.host()))
        return;
    QNetworkRequest request(host.resolved(QUrl(QStringLiteral("/standin/browser/online"))));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    request.setTransferTimeout(3000);
    const QJsonObject body{{QStringLiteral("uuid"), uuid}, {QStringLiteral("online"), online}};
    QNetworkReply *reply = network.post(request, QJsonDocument(body).toJson(QJsonDocument::Compact));
    QEventLoop wait;
    QObject::connect(reply, &QNetworkReply::finished, &wait, &QEventLoop::quit);
    wait.exec();
    reply->deleteLater();
}

} // namespace

int main(int argc, char **argv)
{
    // The helper draws its pictures without a screen; the browser it starts keeps the display it
    // was given.
    const QProcessEnvironment given = QProcessEnvironment::systemEnvironment();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    HelperStandin::quitOnSignals();
    const QStringList args = app.arguments().mid(1);
    const auto port = HelperStandin::portFrom(option(args, QStringLiteral("--port=")));
    const QString settingsPath = option(args, QStringLiteral("--settings="));
    if (!port || settingsPath.isEmpty()) {
        std::fprintf(stderr, "usage: ornis --port=<port> --settings=<setting.yaml>\n");
        return 2;
    }
    const QJsonObject settings = readSettings(settingsPath);
    const QString browser = settings.value(QStringLiteral("browser")).toString();
    if (browser.isEmpty()) {
        std::fprintf(stderr, "ornis: %s names no browser\n", qPrintable(settingsPath));
        return 1;
    }

    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.setProcessEnvironment(given);
    QNetworkAccessManager network;
    const QString uuid = QFileInfo(settingsPath).dir().dirName();
    OrnisPage page(settings.value(QStringLiteral("name")).toString(), settings.value(QStringLiteral("home")).toString());
    // The helper answers as running only once the back-end knows the device is online, so that
    // whoever waited for it reads the device online.
    bool ready = false;
    const auto startBrowser = [&] {
        child.start(browser, browserArguments(settings));
        if (!child.waitForStarted(10000)) {
            HelperStandin::say(QStringLiteral("cannot start %1: %2").arg(browser, child.errorString()));
            return;
        }
        HelperStandin::say(QStringLiteral("browser %1 started").arg(child.processId()));
        reportOnline(network, uuid, true);
        ready = true;
    };
    const auto stopBrowser = [&] {
        ready = false;
        if (child.state() == QProcess::NotRunning)
            return;
        child.terminate();
        if (!child.waitForFinished(3000))
            child.kill();
        reportOnline(network, uuid, false);
    };
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &app, stopBrowser);

    const QString commands = QFileInfo(settingsPath).dir().filePath(QStringLiteral("commands.jsonl"));
    QHttpServer control;
    control.setMissingHandler([&](const QHttpServerRequest &request, QHttpServerResponder &&responder) {
        const QString path = request.url().path();
        const bool post = request.method() == QHttpServerRequest::Method::Post;
        if (path == QLatin1String("/")) {
            const bool runs = ready && child.state() == QProcess::Running;
            responder.write(QJsonDocument(envelope(runs)), runs ? QHttpServerResponder::StatusCode::Ok
                                                                : QHttpServerResponder::StatusCode::ServiceUnavailable);
        } else if (path == QLatin1String("/stop") && post) {
            stopBrowser();
            responder.write(QJsonDocument(envelope(QString(), QStringLiteral("ok"))),
                            QHttpServerResponder::StatusCode::Ok);
            HelperStandin::say(QStringLiteral("stop requested"));
            QTimer::singleShot(50, &app, &QCoreApplication::quit);
        } else if (path == QLatin1String("/pid")) {
            responder.write(QJsonDocument(envelope(QString::number(child.processId()))),
                            QHttpServerResponder::StatusCode::Ok);
        } else if (path.startsWith(QLatin1String("/screenshot/0/"))) {
            const int quality = path.mid(14).toInt();
            responder.write(QJsonDocument(envelope(QString::fromLatin1(picture(page, quality)))),
                            QHttpServerResponder::StatusCode::Ok);
        } else if (path == QLatin1String("/cmd") && post) {
            const QJsonObject command = QJsonDocument::fromJson(request.body()).object();
            QFile log(commands);
            if (log.open(QIODevice::Append))
                log.write(QJsonDocument(command).toJson(QJsonDocument::Compact) + '\n');
            apply(page, command);
            responder.write(QJsonDocument(envelope(QString(), QStringLiteral("ok"))),
                            QHttpServerResponder::StatusCode::Ok);
        } else {
            responder.write(QHttpServerResponder::StatusCode::NotFound);
        }
    });
    if (control.listen(QHostAddress::LocalHost, *port) != *port) {
        std::fprintf(stderr, "ornis: cannot listen on 127.0.0.1:%u\n", unsigned(*port));
        return 1;
    }
    HelperStandin::say(QStringLiteral("ornis control port %1").arg(*port));
    const int delay = qEnvironmentVariableIntValue("MV_STANDIN_ORNIS_DELAY_MS");
    QTimer::singleShot(delay, &app, startBrowser);
    return app.exec();
}
