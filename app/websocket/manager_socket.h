// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <memory>

class QWebSocket;

// The manager channel: lets the back-end order this computer to launch or stop the devices it
// hosts. It signs in with the account's phone number, the stored password digest and this
// computer's device id; a supervision timer keeps it connected.
class ManagerSocket : public QObject
{
    Q_OBJECT
public:
    static ManagerSocket &instance();

    bool isOpen() const;
    // True when the channel is not connected (not yet, or its last opening failed, as with a
    // password changed since), or connected with another phone number or to another address than
    // the present one, or while an opening is still under way (one that hangs would otherwise hold
    // a new sign-in until the supervision's next try).
    bool needsReconnect() const;

    // Connects when the settings hold a phone number and a password digest; errors are logged.
    QCoro::Task<> connectChannel();
    void disconnectChannel();
    // Disconnects, waits a second and connects again; an opening under way is ended and the next
    // one starts at once (there is no open channel to let go of).
    QCoro::Task<> reconnect();
    // The supervision: every 10 s, connects the channel when it is neither open nor opening. Made
    // with the channel; the shut-down stops it and the next start-up starts it again.
    void startSupervision();
    void stopSupervision();
    bool isSupervising() const { return m_supervision.isActive(); }

    // The channel's address for the stored credentials (empty without them).
    static QString address();

    // The largest order the channel takes; it closes on a longer one before holding more of it.
    static constexpr quint64 MaxIncomingMessage = 1024 * 1024;

    ~ManagerSocket() override;

private:
    ManagerSocket();
    // Acts on one order (manager_orders.h) and replies on the channel it came by, if that is still
    // the channel and open.
    QCoro::Task<> order(QPointer<QWebSocket> socket, QString text);
    // Lets go of the present socket; it is deleted once the event loop is back.
    void dropSocket();

    std::unique_ptr<QWebSocket> m_socket;
    QTimer m_supervision;
    qint64 m_lastPhone = 0;
    QString m_lastBase;
    bool m_connecting = false;
};
