// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "socket.h"

#include "api/android_sync.h"
#include "api/api_box.h"
#include "api/api_path.h"
#include "browser_devices.h"
#include "device_sync.h"
#include "model/cs_msg_model.h"
#include "model/record_json_text.h"
#include "socket_commands.h"
#include "translation_requests.h"
#include "util/config/config.h"
#include "util/log/logger.h"
#include "util/log/secret_mask.h"
#include "util/store/settings.h"
#include "util/store/settings_records.h"

#include <QCoro/QCoroWebSocket>
#include <QPointer>
#include <QScopeGuard>
#include <QWebSocket>

namespace {

std::chrono::milliseconds &pendingTimeout()
{
    static std::chrono::milliseconds timeout = std::chrono::seconds(10);
    return timeout;
}

std::unique_ptr<Socket> &current()
{
    static std::unique_ptr<Socket> socket;
    return socket;
}

} // namespace

Socket::Socket(std::chrono::milliseconds openTimeout)
    : m_openTimeout(openTimeout)
{
    // The translation requests go out on the socket in use, which they do not include.
    TranslationRequests::setChannel({[] { return Socket::instance().state() == Socket::State::Open; },
                                     [](const CsMsgModel &frame) { return Socket::instance().sendData(frame); }});
}

Socket::~Socket()
{
    if (m_socket)
        m_socket->abort();
}

Socket &Socket::instance()
{
    if (!current())
        current().reset(new Socket(pendingTimeout()));
    return *current();
}

void Socket::startSupervision(std::chrono::milliseconds interval)
{
    if (m_supervision)
        return;
    m_supervision = new QTimer(this);
    m_supervision->setInterval(interval);
    QObject::connect(m_supervision, &QTimer::timeout, this, [this] {
        supervise();
        Q_EMIT supervised();
    });
    m_supervision->start();
}

void Socket::supervise()
{
    // A step still under way is not started again beside itself: a refresh slower than the ticks,
    // a reconnect whose lists are still coming in when the channel drops again, or a sign-in's
    // connect.
    if (m_state == State::Closed) {
        m_ticksOpen = 0;
        if (!m_step.held() && Settings::user.find())
            runStep(QStringLiteral("channel reconnect"), reconnect());
        return;
    }
    if (m_state == State::Open && ++m_ticksOpen % ResyncTicks == 0 && !m_step.held())
        runStep(QStringLiteral("channel device lists refresh"), refreshDeviceLists());
}

QCoro::Task<> Socket::runStep(QString what, QCoro::Task<SocketCommands::Failure> work)
{
    const QPointer<Socket> self(this);
    co_await m_step.take();
    co_await SocketCommands::runLogged(std::move(what), std::move(work));
    if (self)
        self->m_step.release();
}

QCoro::Task<SocketCommands::Failure> Socket::reconnect()
{
    co_await open();
    co_return std::nullopt;
}

void Socket::stopSupervision()
{
    delete m_supervision;
    m_supervision = nullptr;
}

void Socket::resetForTest(std::chrono::milliseconds openTimeout)
{
    pendingTimeout() = openTimeout;
    current().reset();
}

QCoro::Task<> Socket::connect()
{
    const QPointer<Socket> self(this);
    co_await m_step.take();
    // Given back however the connect ends, a throw of the forced synchronisation included.
    const auto done = qScopeGuard([self] {
        if (self)
            self->m_step.release();
    });
    co_await open();
}

QCoro::Task<> Socket::open()
{
    if (m_state != State::Closed)
        co_return;
    const QString token = ApiBox::instance().getToken();
    if (token.isEmpty())
        co_return;

    const QUrl address(Config::wsUrl() + QStringLiteral("/chat/merchant/") + Api::segment(token));
    m_socket = std::make_unique<QWebSocket>();
    QWebSocket *socket = m_socket.get();
    socket->setMaxAllowedIncomingMessageSize(MaxIncomingMessage);
    socket->setMaxAllowedIncomingFrameSize(MaxIncomingMessage);
    QObject::connect(socket, &QWebSocket::disconnected, this, [this, socket] {
        if (m_socket.get() == socket)
            m_state = State::Closed;
    });
    QObject::connect(socket, &QWebSocket::textMessageReceived, this,
                     [](const QString &text) { SocketCommands::dispatchText(text); });
    QObject::connect(socket, &QWebSocket::binaryMessageReceived, this,
                     [](const QByteArray &frame) { SocketCommands::dispatchBinary(frame); });
    m_state = State::Connecting;
    const bool opened = co_await qCoro(socket).open(address, m_openTimeout);
    if (m_socket.get() != socket)
        co_return; // closed meanwhile
    if (!opened || socket->state() != QAbstractSocket::ConnectedState) {
        // Qt's text may name the address, which carries the token.
        QString error = socket->errorString();
        error.replace(address.toString(), SecretMask::url(address));
        logger().error(QStringLiteral("Connection failed: %1").arg(SecretMask::apply(error)));
        m_state = State::Closed;
        m_socket.release()->deleteLater();
        co_return;
    }
    m_state = State::Open;
    if (const SocketCommands::Failure failure = co_await refreshDeviceLists())
        SocketCommands::logFailed(QStringLiteral("channel device lists refresh"), *failure);
    co_await Tools::forceRandomDevice();
}

QCoro::Task<SocketCommands::Failure> Socket::refreshDeviceLists()
{
    const ApiResult android = co_await AndroidSync::syncAllAndroidDevice(DeviceListAge);
    const ApiResult browsers = co_await BrowserDevices::syncAll(DeviceListAge);
    QStringList failures;
    if (!android.ok)
        failures << QStringLiteral("android devices: %1").arg(android.msg);
    if (!browsers.ok)
        failures << QStringLiteral("browser devices: %1").arg(browsers.msg);
    if (failures.isEmpty())
        co_return std::nullopt;
    co_return failures.join(QStringLiteral("; "));
}

QCoro::Task<> Socket::disconnect()
{
    if (m_state == State::Closed || !m_socket)
        co_return;
    m_state = State::Closed;
    m_socket->close(QWebSocketProtocol::CloseCodeGoingAway);
    m_socket.release()->deleteLater();
    co_return;
}

bool Socket::sendData(const CsMsgModel &message)
{
    if (m_state != State::Open || !m_socket)
        return false;
    // {"id", "cmd", "data"}, in this order.
    m_socket->sendTextMessage(QString::fromUtf8(Record::toJsonText(message)));
    return true;
}
