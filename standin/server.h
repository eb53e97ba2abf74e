// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "channel_hub.h"
#include "fault.h"
#include "request_log.h"
#include "router.h"
#include "state.h"

#include <QHash>
#include <QList>
#include <QObject>

#include <functional>
#include <memory>
#include <vector>

class QHttpServer;
class QHttpServerRequest;
class QHttpServerResponder;
class QWebSocket;

namespace Standin {

// The stand-in back-end: the maker's JSON API and the client websocket on loopback, answering from
// its in-memory state. Tests run it in-process on port 0 and read its request log; the
// `morvane-standin` program runs it on its own for the demo.
class Server : public QObject
{
    Q_OBJECT
public:
    explicit Server(const QJsonObject &data = State::demoData(), QObject *parent = nullptr);
    ~Server() override;

    // Listens on 127.0.0.1 (port 0: any free one); returns the port. Throws std::runtime_error when
    // the port cannot be had.
    quint16 listen(quint16 port = 0);
    quint16 port() const { return m_port; }
    QString baseUrl() const; // "http://127.0.0.1:<port>"
    QString apiBase() const; // baseUrl + "/b"

    State &state() { return m_state; }
    const Router &router() const { return m_router; }

    const QList<LoggedRequest> &requests() const { return m_log; }
    // The requests to paths that begin with prefix ("/b/common/"), in order.
    QList<LoggedRequest> requestsTo(const QString &pathPrefix) const;
    void clearRequests() { m_log.clear(); }

    // A fault for the route named "METHOD pattern" ("GET /common/company_info"), or for every route
    // with "*".
    void setFault(const QString &route, const Fault &fault);
    void clearFaults() { m_faults.clear(); }
    // Sends the answers a Hold fault keeps back, in the order they were asked for; returns how
    // many were still awaited.
    int releaseHeld();
    int heldAnswers() const { return int(m_held.size()); }
    // Stops listening: new connections are refused from now on.
    void refuseConnections();

    int openWebSockets() const { return int(m_sockets.size()); }
    ChannelHub &channels() { return m_channels; }

Q_SIGNALS:
    void answered(const Standin::LoggedRequest &request);

private:
    void handle(const QHttpServerRequest &request, QHttpServerResponder &&responder);
    void handleManagerUpgrade(const QString &phone, const QString &digest, const QString &device,
                              const QHttpServerRequest &request, QHttpServerResponder &&responder);
    bool managerAllowed(const QString &phone, const QString &digest) const;
    void handleChatUpgrade(const QString &token, const QHttpServerRequest &request, QHttpServerResponder &&responder);
    void acceptWebSockets();
    Reply dispatch(const Router::Match &match, qsizetype logIndex);
    std::optional<Fault> takeFault(const QString &routeKey);
    void answer(QHttpServerResponder &responder, const Reply &reply, qsizetype logIndex);

    QHttpServer *m_http = nullptr;
    State m_state;
    Router m_router;
    quint16 m_port = 0;
    QList<LoggedRequest> m_log;
    QHash<QString, Fault> m_faults;
    QList<std::function<void()>> m_held;
    ChannelHub m_channels; // before the sockets: they leave it as they close
    std::vector<std::unique_ptr<QWebSocket>> m_sockets;
};

// Every route group of the stand-in.
void addAllRoutes(Router &router);

} // namespace Standin
