// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "socket_commands.h"
#include "util/helpers/helper_turn.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QTimer>

#include <chrono>
#include <memory>

class QWebSocket;
struct CsMsgModel;

// The client channel to the back-end: one websocket at "<channel address>/chat/merchant/<token>".
// Incoming frames go to the command table (socket_commands.h).
class Socket : public QObject
{
    Q_OBJECT
public:
    enum class State {
        Closed,
        Connecting,
        Open
    };

    static Socket &instance();
    // Drops the channel (tests); the next instance starts closed.
    static void resetForTest(std::chrono::milliseconds openTimeout = std::chrono::seconds(10));

    State state() const { return m_state; }

    // Every 10 s: connects the channel while a user is stored and it is closed; while it is open,
    // every 60th tick refreshes the Android and browser device lists. One such step at a time: a
    // tick that comes while the last one's is under way starts none. A step's failure or throw is
    // logged. The application starts it once at start-up.
    void startSupervision(std::chrono::milliseconds interval = std::chrono::seconds(10));
    // Ends the supervision (the application's shut-down); the channel itself stays as it is.
    void stopSupervision();

    // Opens the channel when it is neither open nor connecting and the HTTP client holds a session
    // token, then refreshes the Android and browser device lists (answers up to 300 s old) and runs
    // the one-time forced device synchronisation (Tools::forceRandomDevice), waiting for each. A
    // failure to open, or of a list refresh, is logged; a failure to open leaves the channel closed.
    // Neither is thrown. It is one step of the supervision's: it begins once a step under way has
    // ended, and no tick starts another while it runs.
    QCoro::Task<> connect();
    // Closes an open or connecting channel with code 1001.
    QCoro::Task<> disconnect();
    // While open: sends the message as one text frame and answers true; else sends nothing.
    bool sendData(const CsMsgModel &message);

    ~Socket() override;

    static constexpr qint64 DeviceListAge = 300;
    static constexpr int ResyncTicks = 60;
    // The largest message the channel takes (a screen image, a chat's translations): the channel
    // closes on a longer one before holding more of it, and the supervision opens it again.
    static constexpr quint64 MaxIncomingMessage = 16 * 1024 * 1024;

Q_SIGNALS:
    // After each tick of the supervision, once it has started what the tick asks for.
    void supervised();

private:
    explicit Socket(std::chrono::milliseconds openTimeout);
    void supervise();
    QCoro::Task<> runStep(QString what, QCoro::Task<SocketCommands::Failure> work);
    QCoro::Task<SocketCommands::Failure> reconnect();
    // What connect() does once it has the turn.
    QCoro::Task<> open();
    // Both lists, also when the first fails; why either failed, when one did.
    QCoro::Task<SocketCommands::Failure> refreshDeviceLists();

    std::unique_ptr<QWebSocket> m_socket;
    State m_state = State::Closed;
    std::chrono::milliseconds m_openTimeout;
    QTimer *m_supervision = nullptr;
    int m_ticksOpen = 0;
    // The one step under way: a supervision's reconnect or refresh, or a connect.
    Tools::HelperTurn m_step;
};
