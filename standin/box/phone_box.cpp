// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "phone_box.h"

#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrlQuery>

namespace Standin {
namespace {

QJsonObject code(int value, const QJsonValue &msg = QString())
{
    return QJsonObject{{QStringLiteral("code"), value}, {QStringLiteral("msg"), msg}};
}

} // namespace

PhoneBox::PhoneBox(QObject *parent)
    : QObject(parent)
    , m_server(std::make_unique<QHttpServer>())
    , m_network(new QNetworkAccessManager(this))
{
    m_network->setProxy(QNetworkProxy::NoProxy);
    m_server->setMissingHandler([this](const QHttpServerRequest &http, QHttpServerResponder &&responder) {
        Request request;
        request.method = http.method() == QHttpServerRequest::Method::Post ? "POST" : "GET";
        const QString path = http.url().path(QUrl::FullyEncoded);
        for (const QString &part : path.split(QLatin1Char('/'), Qt::SkipEmptyParts))
            request.segments << QUrl::fromPercentEncoding(part.toUtf8());
        for (const auto &[key, value] : QUrlQuery(http.url()).queryItems(QUrl::FullyDecoded))
            request.query.append({key, value});
        request.body = QJsonDocument::fromJson(http.body()).object();
        m_requests.append(request);
        const QString route = request.segments.value(0);
        Q_EMIT asked(route);
        if (hang.contains(route))
            return; // the connection stays open, unanswered
        auto held = std::make_shared<QHttpServerResponder>(std::move(responder));
        QPointer<QTcpSocket> socket = held->socket();
        auto send = [held, socket](const QJsonObject &answer, std::optional<QByteArray> raw) {
            if (!socket || socket->state() != QAbstractSocket::ConnectedState)
                return;
            if (raw)
                held->write(*raw, "text/xml");
            else
                held->write(QJsonDocument(answer));
        };
        const std::chrono::milliseconds delay = delays.value(route, delays.value(QString()));
        auto respond = [this, request, send] {
            if (request.segments.value(0) == QLatin1String("upload2_file")
                && !codes.contains(QStringLiteral("upload2_file"))) {
                pull(request, [send](QJsonObject answer) { send(answer, std::nullopt); });
                return;
            }
            std::optional<QByteArray> raw;
            const QJsonObject answer = dispatch(request, raw);
            send(answer, raw);
        };
        if (delay.count() > 0)
            QTimer::singleShot(delay, this, respond);
        else
            respond();
    });
}

PhoneBox::~PhoneBox() = default;

bool PhoneBox::listen(const QString &address, quint16 port)
{
    const QHostAddress host(address);
    // Loopback only: the stand-in never answers on a real network.
    if (host.protocol() != QAbstractSocket::IPv4Protocol || !host.isLoopback())
        return false;
    m_port = m_server->listen(host, port);
    m_address = address;
    return m_port != 0;
}

quint16 PhoneBox::port() const
{
    return m_port;
}

QStringList PhoneBox::routesAsked() const
{
    QStringList out;
    for (const Request &r : m_requests)
        out << r.segments.value(0);
    return out;
}

int PhoneBox::findContainer(const QString &names) const
{
    for (int i = 0; i < containers.size(); ++i)
        if (containers.at(i).names == names)
            return i;
    return -1;
}

QJsonObject PhoneBox::dispatch(const Request &request, std::optional<QByteArray> &raw)
{
    const QString route = request.segments.value(0);
    if (codes.contains(route))
        return code(codes.value(route), QStringLiteral("forced"));
    const QString name = request.segments.value(2);
    const int at = findContainer(name);
    const bool containerRoute = !QStringList{QStringLiteral("get"), QStringLiteral("get_img_list"),
                                             QStringLiteral("get_host_ver"), QStringLiteral("create"),
                                             QStringLiteral("download")}
                                     .contains(route);
    if (containerRoute && at < 0)
        return code(2, QStringLiteral("no such container"));

    if (route == QLatin1String("get")) {
        QJsonArray list;
        for (const Container &c : containers)
            list.append(QJsonObject{{QStringLiteral("State"), c.state},
                                    {QStringLiteral("Names"), c.names},
                                    {QStringLiteral("index"), c.index},
                                    {QStringLiteral("ip"), m_address}});
        return code(200, list);
    }
    if (route == QLatin1String("get_img_list")) {
        QJsonArray list;
        for (const QJsonObject &image : images)
            list.append(image);
        return code(200, list);
    }
    if (route == QLatin1String("get_host_ver"))
        return code(200, QStringLiteral("v1"));
    if (route == QLatin1String("create")) {
        Container c;
        c.index = request.segments.value(2).toInt();
        c.names = request.segments.value(3);
        containers.append(c);
        return code(200);
    }
    if (route == QLatin1String("rename")) {
        containers[at].names = request.segments.value(3);
        return code(200);
    }
    if (route == QLatin1String("remove")) {
        containers.removeAt(at);
        return code(200);
    }
    if (route == QLatin1String("run")) {
        containers[at].state = QStringLiteral("running");
        return code(200);
    }
    if (route == QLatin1String("stop")) {
        containers[at].state = QStringLiteral("exited");
        return code(200);
    }
    if (route == QLatin1String("get_android_boot_status"))
        return containers.at(at).state == QLatin1String("running") ? code(200) : code(201);
    if (route == QLatin1String("get_api_info")) {
        m_downloadFrom = at;
        const QString api = QStringLiteral("%1:%2").arg(m_address).arg(m_port);
        return code(200, QJsonObject{{QStringLiteral("API"), api},
                                     {QStringLiteral("ADB"), QStringLiteral("%1:%2").arg(m_address).arg(5555 + at)}});
    }
    if (route == QLatin1String("download")) {
        if (m_downloadFrom < 0 || m_downloadFrom >= containers.size())
            return code(2);
        raw = containers.at(m_downloadFrom).settings.toUtf8();
        return {};
    }
    if (route == QLatin1String("screenshots")) {
        if (containers.at(at).state != QLatin1String("running"))
            return code(2);
        const QString shot = drawScreen ? drawScreen(containers.at(at))
                                        : screenshots.value(std::min(m_shot++, int(screenshots.size()) - 1));
        return QJsonObject{{QStringLiteral("code"), 200},
                           {QStringLiteral("msg"), shot},
                           {QStringLiteral("url"), QStringLiteral("/shot.png")}};
    }
    // shell, run_apk, set_auto_run, set_app_permissions, set_app_resloution_filter, devinfo,
    // set_cam_stream, set_cam_rot: accepted, recorded in the request log.
    static const QStringList accepted{QStringLiteral("shell"),
                                      QStringLiteral("run_apk"),
                                      QStringLiteral("set_auto_run"),
                                      QStringLiteral("set_app_permissions"),
                                      QStringLiteral("set_app_resloution_filter"),
                                      QStringLiteral("devinfo"),
                                      QStringLiteral("set_cam_stream"),
                                      QStringLiteral("set_cam_rot")};
    if (accepted.contains(route))
        return code(200);
    return code(404, QStringLiteral("unknown route"));
}

void PhoneBox::pull(const Request &request, std::function<void(QJsonObject)> done)
{
    const int at = findContainer(request.segments.value(2));
    if (at < 0) {
        done(code(2));
        return;
    }
    const QUrl link(request.body.value(QStringLiteral("url")).toString());
    const QString folder = request.body.value(QStringLiteral("remote_path")).toString();
    if (!link.isValid() || folder.isEmpty()) {
        done(code(2));
        return;
    }
    QNetworkReply *reply = m_network->get(QNetworkRequest(link));
    const QString names = containers.at(at).names;
    connect(reply, &QNetworkReply::finished, this, [this, reply, link, folder, names, done] {
        reply->deleteLater();
        if (reply->error() != QNetworkReply::NoError) {
            done(code(3));
            return;
        }
        const QByteArray content = reply->readAll();
        const QString file = link.path().section(QLatin1Char('/'), -1);
        pulled.insert(folder + file, content);
        const int at = findContainer(names);
        if (at >= 0 && file == QLatin1String("service.xml"))
            containers[at].settings = QString::fromUtf8(content);
        done(code(200));
    });
}

} // namespace Standin
