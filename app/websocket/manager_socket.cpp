// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "manager_socket.h"

#include "api/api_path.h"
#include "manager_orders.h"
#include "util/config/config.h"
#include "util/config/device_identity.h"
#include "util/log/logger.h"
#include "util/log/secret_mask.h"
#include "util/store/settings.h"

#include <QCoro/QCoroSignal>
#include <QCoro/QCoroTimer>
#include <QJsonDocument>
#include <QWebSocket>

using namespace std::chrono_literals;

ManagerSocket &ManagerSocket::instance()
{
    static ManagerSocket socket;
    return socket;
}

ManagerSocket::ManagerSocket()
{
    m_supervision.setInterval(10s);
    connect(&m_supervision, &QTimer::timeout, this, [this] {
        if (!isOpen() && !m_connecting)
            connectChannel();
    });
    startSupervision();
}

void ManagerSocket::startSupervision()
{
    if (!m_supervision.isActive())
        m_supervision.start();
}

void ManagerSocket::stopSupervision()
{
    m_supervision.stop();
}

ManagerSocket::~ManagerSocket() = default;

bool ManagerSocket::isOpen() const
{
    return m_socket && m_socket->state() == QAbstractSocket::ConnectedState;
}

bool ManagerSocket::needsReconnect() const
{
    return m_connecting || !isOpen() || m_lastPhone != Settings::phone.get() || m_lastBase != Config::wsUrl();
}

QString ManagerSocket::address()
{
    const qint64 phone = Settings::phone.get();
    const QString password = Settings::password.get();
    if (phone == 0 || password.isEmpty())
        return {};
    return Config::wsUrl()
           + QStringLiteral("/manager/%1/%2/%3/ws/client")
                 .arg(phone)
                 .arg(Api::segment(password), Api::segment(Tools::getDeviceId()));
}

QCoro::Task<> ManagerSocket::connectChannel()
{
    const QString url = address();
    if (url.isEmpty() || m_connecting || isOpen())
        co_return;
    dropSocket();
    m_connecting = true;
    m_lastPhone = Settings::phone.get();
    m_lastBase = Config::wsUrl();
    m_socket = std::make_unique<QWebSocket>();
    m_socket->setMaxAllowedIncomingMessageSize(MaxIncomingMessage);
    m_socket->setMaxAllowedIncomingFrameSize(MaxIncomingMessage);
    // A disconnect or a reconnect may delete the socket while it opens. The opening then ends at
    // once and leaves the channel's state alone: it belongs to whoever replaced the socket.
    const QPointer<QWebSocket> socket = m_socket.get();
    const auto stillOurs = [this, &socket] { return socket && m_socket.get() == socket; };
    connect(socket, &QWebSocket::disconnected, this, [] { logger().info(QStringLiteral("manager channel closed")); });
    connect(socket, &QWebSocket::textMessageReceived, this,
            [this, socket](const QString &text) { order(socket, text); });
    socket->open(QUrl(url));
    // Wait for the outcome of the opening, at most ten seconds.
    QTimer limit;
    limit.setSingleShot(true);
    limit.start(10s);
    while (stillOurs() && socket->state() != QAbstractSocket::ConnectedState
           && socket->state() != QAbstractSocket::UnconnectedState && limit.isActive())
        co_await QCoro::sleepFor(50ms);
    if (!stillOurs())
        co_return;
    if (socket->state() != QAbstractSocket::ConnectedState) {
        logger().error(QStringLiteral("manager channel: connection failed: %1 (%2)")
                           .arg(socket->errorString(), SecretMask::url(url)));
        socket->abort();
    }
    m_connecting = false;
}

void ManagerSocket::dropSocket()
{
    if (!m_socket)
        return;
    m_socket->disconnect(this);
    m_socket->close(QWebSocketProtocol::CloseCodeGoingAway);
    m_socket.release()->deleteLater();
}

void ManagerSocket::disconnectChannel()
{
    // An opening under way ends with its socket, so the next connection may start at once.
    m_connecting = false;
    dropSocket();
}

QCoro::Task<> ManagerSocket::reconnect()
{
    // The pause lets the back-end see an open channel go before the next one signs in; an opening
    // that hangs has nothing to let go of, and the sign-in that ends it opens again at once.
    const bool wasOpening = m_connecting && !isOpen();
    disconnectChannel();
    logger().info(QStringLiteral("manager 账号切换"));
    if (!wasOpening)
        co_await QCoro::sleepFor(1s);
    co_await connectChannel();
}

QCoro::Task<> ManagerSocket::order(QPointer<QWebSocket> socket, QString text)
{
    // An order that cannot be read, or that fails while it is carried out, is logged (without its
    // content) and dropped; nothing of it escapes into the event loop.
    std::optional<CsMsgModel> order;
    try {
        const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8());
        if (doc.isObject() && doc.object().value(QStringLiteral("cmd")).isDouble())
            order = Record::fromJson<CsMsgModel>(doc.object());
    } catch (const std::exception &error) {
        logger().warning(QStringLiteral("manager channel: frame dropped (%1 characters): %2")
                             .arg(text.size())
                             .arg(QString::fromUtf8(error.what())));
        co_return;
    }
    if (!order) {
        logger().warning(QStringLiteral("manager channel: frame dropped (%1 characters)").arg(text.size()));
        co_return;
    }
    QJsonObject reply;
    try {
        reply = co_await ManagerOrders::answer(*order);
    } catch (const std::exception &error) {
        logger().warning(QStringLiteral("manager channel: order %1 failed: %2")
                             .arg(order->cmd)
                             .arg(QString::fromUtf8(error.what())));
        co_return;
    }
    // The channel may have been closed or replaced while the order ran; the reply belongs to the
    // old one and goes nowhere.
    if (socket && m_socket.get() == socket && isOpen())
        socket->sendTextMessage(QString::fromUtf8(QJsonDocument(reply).toJson(QJsonDocument::Compact)));
}
