// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "server.h"

#include "routes/routes.h"

#include <QHttpServer>
#include <QMetaEnum>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QWebSocket>

#include <stdexcept>
#include <utility>

namespace Standin {
namespace {

LoggedRequest logged(const QHttpServerRequest &request)
{
    LoggedRequest entry;
    const char *method = QMetaEnum::fromType<QHttpServerRequest::Method>().valueToKey(int(request.method()));
    entry.method = QString::fromLatin1(method ? method : "UNKNOWN").toUpper();
    entry.path = request.url().path(QUrl::FullyEncoded);
    for (const QString &part : pathParts(entry.path))
        entry.segments << QUrl::fromPercentEncoding(part.toUtf8());
    entry.query = request.query();
    entry.headers = request.headers();
    entry.body = request.body();
    return entry;
}

QHttpServerResponder::StatusCode statusCode(int status)
{
    return QHttpServerResponder::StatusCode(status);
}

} // namespace

void addAllRoutes(Router &router)
{
    addBusSessionRoutes(router);
    addBusCompanyRoutes(router);
    addBusBalanceRoutes(router);
    addBusServiceRoutes(router);
    addCountryPhoneRoutes(router);
    addHelpRoutes(router);
    addFacebookAssetRoutes(router);
    addSwitchBatchRoutes(router);
    addWhatsappRoutes(router);
    addContactRoutes(router);
    addWaBusinessRoutes(router);
    addWebsiteRoutes(router);
    addProxyPoolRoutes(router);
    addResourceUploadRoutes(router);
    addManagerProxyRoutes(router);
    addManagerRoutes(router);
    addTaskQueueRoutes(router);
    addCollectJobRoutes(router);
    addCollectMapExportRoutes(router);
    addTimerJobRoutes(router);     // batch jobs and robots
    addStoreProductRoutes(router); // Marketplace publish tasks
    addBrowserDeviceRoutes(router);
    addAndroidDeviceRoutes(router);
    addChannelControlRoutes(router);
    addWaChatRoutes(router); // WhatsApp chats
    addMapTileRoutes(router);
    addWsAvatarRoutes(router);
    addSelectorListRoutes(router);
    addWaLinkRoutes(router);
    addAdvRoutes(router);
    addWaBusinessChatRoutes(router);
}

Server::Server(const QJsonObject &data, QObject *parent)
    : QObject(parent)
    , m_http(new QHttpServer(this))
    , m_state(data)
{
    m_state.channels = &m_channels;
    m_channels.visitorSeat = [this](qint64 visitorId) -> qint64 {
        for (const QJsonObject &v : m_state.tables.value(QStringLiteral("website_visitors")))
            if (v.value(QStringLiteral("id")).toInteger() == visitorId)
                return v.value(QStringLiteral("user_id")).toInteger();
        return 0;
    };
    addAllRoutes(m_router);
    m_http->route(QStringLiteral("/b/chat/merchant/<arg>"),
                  [this](const QString &token, const QHttpServerRequest &request, QHttpServerResponder &&responder) {
                      handleChatUpgrade(token, request, std::move(responder));
                  });
    m_http->route(QStringLiteral("/b/manager/<arg>/<arg>/<arg>/ws/client"),
                  [this](const QString &phone, const QString &digest, const QString &device,
                         const QHttpServerRequest &request, QHttpServerResponder &&responder) {
                      handleManagerUpgrade(phone, digest, device, request, std::move(responder));
                  });
    m_http->setMissingHandler([this](const QHttpServerRequest &request, QHttpServerResponder &&responder) {
        handle(request, std::move(responder));
    });
    connect(m_http, &QAbstractHttpServer::newWebSocketConnection, this, &Server::acceptWebSockets);
}

Server::~Server() = default;

quint16 Server::listen(quint16 port)
{
    m_port = m_http->listen(QHostAddress::LocalHost, port);
    if (m_port == 0)
        throw std::runtime_error(QStringLiteral("cannot listen on 127.0.0.1:%1").arg(port).toStdString());
    m_state.baseUrl = baseUrl();
    return m_port;
}

QString Server::baseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_port);
}

QString Server::apiBase() const
{
    return baseUrl() + QStringLiteral("/b");
}

QList<LoggedRequest> Server::requestsTo(const QString &pathPrefix) const
{
    QList<LoggedRequest> out;
    for (const LoggedRequest &r : m_log)
        if (r.path.startsWith(pathPrefix))
            out << r;
    return out;
}

void Server::setFault(const QString &route, const Fault &fault)
{
    m_faults.insert(route, fault);
}

void Server::refuseConnections()
{
    for (QTcpServer *server : m_http->servers())
        server->close();
}

std::optional<Fault> Server::takeFault(const QString &routeKey)
{
    for (const QString &key : {routeKey, QStringLiteral("*")}) {
        auto it = m_faults.find(key);
        if (it == m_faults.end())
            continue;
        if (it->after > 0) {
            --it->after;
            return std::nullopt;
        }
        const Fault fault = it.value();
        if (it->times > 0 && --it->times == 0)
            m_faults.erase(it);
        return fault;
    }
    return std::nullopt;
}

void Server::handle(const QHttpServerRequest &request, QHttpServerResponder &&responder)
{
    m_log << logged(request);
    const qsizetype index = m_log.size() - 1;
    const LoggedRequest &entry = m_log.at(index);
    const Router::Match match = m_router.match(entry.method, entry.segments);
    if (!match.route) {
        answer(responder,
               match.wrongMethod ? Reply::fail(405, QStringLiteral("method not allowed"))
                                 : Reply::fail(404, QStringLiteral("no such route")),
               index);
        return;
    }

    const std::optional<Fault> fault = takeFault(match.route->key());
    if (!fault) {
        answer(responder, dispatch(match, index), index);
        return;
    }
    switch (fault->kind) {
    case Fault::Kind::EnvelopeStatus:
        answer(responder, Reply::fail(fault->status, fault->text), index);
        return;
    case Fault::Kind::PlainStatus:
        answer(responder, Reply::plain(fault->status, fault->text), index);
        return;
    case Fault::Kind::RawBody:
        answer(responder, Reply{fault->status, fault->text.toUtf8(), "application/json"}, index);
        return;
    case Fault::Kind::Unauthorized:
        answer(responder, Reply::fail(401, fault->text), index);
        return;
    case Fault::Kind::Drop:
        if (QTcpSocket *socket = responder.socket())
            socket->abort();
        return;
    case Fault::Kind::Delay: {
        // The state changes now; only the answer is late. The client may give up and close the
        // connection meanwhile, which deletes the socket, so it is watched.
        const Reply reply = dispatch(match, index);
        auto held = std::make_shared<QHttpServerResponder>(std::move(responder));
        QPointer<QTcpSocket> socket = held->socket();
        QTimer::singleShot(fault->delay, this, [this, held, socket, reply, index] {
            if (socket && socket->state() == QAbstractSocket::ConnectedState)
                answer(*held, reply, index);
        });
        return;
    }
    case Fault::Kind::Hold: {
        const Reply reply = dispatch(match, index);
        auto held = std::make_shared<QHttpServerResponder>(std::move(responder));
        QPointer<QTcpSocket> socket = held->socket();
        m_held << [this, held, socket, reply, index] {
            if (socket && socket->state() == QAbstractSocket::ConnectedState)
                answer(*held, reply, index);
        };
        return;
    }
    case Fault::Kind::Trickle: {
        // A slow peer: the status line and headers go at once, the body byte by byte, so the
        // client sees progress all the time and only a bound on the whole answer ends it.
        const Reply reply = dispatch(match, index);
        auto held = std::make_shared<QHttpServerResponder>(std::move(responder));
        QPointer<QTcpSocket> socket = held->socket();
        if (!socket)
            return;
        socket->write("HTTP/1.1 " + QByteArray::number(reply.status) + " OK\r\nContent-Type: " + reply.contentType
                      + "\r\nContent-Length: " + QByteArray::number(reply.body.size()) + "\r\n\r\n");
        auto *timer = new QTimer(this);
        auto sent = std::make_shared<qsizetype>(0);
        connect(timer, &QTimer::timeout, this, [held, socket, timer, sent, body = reply.body] {
            if (!socket || socket->state() != QAbstractSocket::ConnectedState || *sent >= body.size()) {
                timer->deleteLater();
                return;
            }
            socket->write(body.mid((*sent)++, 1));
        });
        timer->start(fault->delay);
        return;
    }
    case Fault::Kind::Cut:
    case Fault::Kind::Unsized: {
        // Written by hand: the server's own responder always announces the length and sends it all.
        const Reply reply = dispatch(match, index);
        QTcpSocket *socket = responder.socket();
        if (!socket)
            return;
        const bool cut = fault->kind == Fault::Kind::Cut;
        const QByteArray length = cut ? "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n"
                                      : QByteArray();
        socket->write("HTTP/1.1 " + QByteArray::number(reply.status) + " OK\r\nContent-Type: " + reply.contentType
                      + "\r\n" + length + "Connection: close\r\n\r\n");
        socket->write(cut ? reply.body.left(reply.body.size() / 2) : reply.body);
        socket->disconnectFromHost(); // once what was written has gone
        return;
    }
    }
}

int Server::releaseHeld()
{
    const QList<std::function<void()>> held = std::exchange(m_held, {});
    for (const std::function<void()> &send : held)
        send();
    return int(held.size());
}

Reply Server::dispatch(const Router::Match &match, qsizetype logIndex)
{
    const LoggedRequest &entry = m_log.at(logIndex);
    RouteContext context{entry, match.args, QString::fromUtf8(entry.header("Authorization")), 0, m_state};
    context.companyId = m_state.sessionCompany(context.token);
    if (match.route->access == Access::Token && (context.token.isEmpty() || !context.companyId))
        return Reply::fail(401, QStringLiteral("Please sign in again"));
    try {
        return match.route->handler(context);
    } catch (const BadRequest &e) {
        return Reply::fail(400, QString::fromUtf8(e.what()));
    }
}

void Server::answer(QHttpServerResponder &responder, const Reply &reply, qsizetype logIndex)
{
    responder.write(reply.body, reply.contentType, statusCode(reply.status));
    if (logIndex < m_log.size()) {
        m_log[logIndex].status = reply.status;
        Q_EMIT answered(m_log.at(logIndex));
    }
}

void Server::handleChatUpgrade(const QString &token, const QHttpServerRequest &request, QHttpServerResponder &&responder)
{
    m_log << logged(request);
    const qsizetype index = m_log.size() - 1;
    if (m_log.at(index).header("Upgrade").compare("websocket", Qt::CaseInsensitive) != 0) {
        answer(responder, Reply::fail(400, QStringLiteral("websocket upgrade expected")), index);
        return;
    }
    // Refusing here fails the client's handshake with 401; leaving the responder unwritten lets the
    // upgrade go on.
    if (!m_state.sessionCompany(token)) {
        answer(responder, Reply::fail(401, QStringLiteral("Please sign in again")), index);
        return;
    }
    m_log[index].status = 101;
    Q_EMIT answered(m_log.at(index));
}

bool Server::managerAllowed(const QString &phone, const QString &digest) const
{
    const Account *account = const_cast<State &>(m_state).accountByPhone(phone.toLongLong());
    return account && account->passwordDigest == digest;
}

void Server::handleManagerUpgrade(const QString &phone, const QString &digest, const QString &device,
                                  const QHttpServerRequest &request, QHttpServerResponder &&responder)
{
    Q_UNUSED(device);
    m_log << logged(request);
    const qsizetype index = m_log.size() - 1;
    if (m_log.at(index).header("Upgrade").compare("websocket", Qt::CaseInsensitive) != 0) {
        answer(responder, Reply::fail(400, QStringLiteral("websocket upgrade expected")), index);
        return;
    }
    if (!managerAllowed(phone, digest)) {
        answer(responder, Reply::fail(401, QStringLiteral("Please sign in again")), index);
        return;
    }
    m_log[index].status = 101;
    Q_EMIT answered(m_log.at(index));
}

void Server::acceptWebSockets()
{
    while (m_http->hasPendingWebSocketConnections()) {
        std::unique_ptr<QWebSocket> socket = m_http->nextPendingWebSocketConnection();
        const QStringList parts = pathParts(socket->requestUrl().path());
        if (parts.value(1) == QLatin1String("manager")) {
            // /b/manager/<phone>/<digest>/<device>/ws/client
            if (!managerAllowed(parts.value(2), parts.value(3))) {
                socket->abort();
                socket.release()->deleteLater();
                continue;
            }
            const QString device = parts.value(4);
            m_state.managerOf(m_state.accountByPhone(parts.value(2).toLongLong())->companyId, device);
            m_state.managersOnline.insert(device);
            QWebSocket *raw = socket.get();
            m_channels.addManager(raw);
            connect(raw, &QWebSocket::disconnected, this, [this, raw, device] {
                m_state.managersOnline.remove(device);
                m_channels.forget(raw);
                for (auto it = m_sockets.begin(); it != m_sockets.end(); ++it)
                    if (it->get() == raw) {
                        it->release()->deleteLater();
                        m_sockets.erase(it);
                        break;
                    }
            });
            m_sockets.push_back(std::move(socket));
            continue;
        }
        const QString token = parts.value(3);
        if (!m_state.sessionCompany(token)) {
            // Its handshake was already refused.
            socket->abort();
            socket.release()->deleteLater();
            continue;
        }
        QWebSocket *raw = socket.get();
        m_channels.addClient(raw);
        connect(raw, &QWebSocket::disconnected, this, [this, raw] {
            m_channels.forget(raw);
            // Deleted later: this runs inside the socket's own signal.
            for (auto it = m_sockets.begin(); it != m_sockets.end(); ++it)
                if (it->get() == raw) {
                    it->release()->deleteLater();
                    m_sockets.erase(it);
                    break;
                }
        });
        m_sockets.push_back(std::move(socket));
    }
}

} // namespace Standin
