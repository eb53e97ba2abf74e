// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QSet>
#include <QStringList>

#include <functional>

class QWebSocket;

namespace Standin {

// The open websockets of the stand-in and what travels on them: frames pushed to the client
// channels (by tests and the demo through the control routes), the client's frames with the
// answers the back-end gives (500 -> 315, 344 -> 343), and the manager channel's orders with the
// replies the computer sent back.
class ChannelHub : public QObject
{
    Q_OBJECT
public:
    void addClient(QWebSocket *socket);
    void addManager(QWebSocket *socket);
    void forget(QWebSocket *socket);

    // To every open client channel; each returns how many got it.
    int push(qint64 cmd, const QString &data);
    int pushText(const QString &text);
    int pushBinary(const QByteArray &frame);
    // Closes the client channels (the computer should come back by itself).
    int dropClients();

    // An order to every open manager channel: {"id", "cmd", "data"}; returns the order id.
    qint64 order(qint64 cmd, const QString &data);
    // Any text to every open manager channel, as it stands; returns how many got it.
    int orderText(const QString &text);

    // The seat serving a visitor (0 for none), for the agent's echoed messages.
    std::function<qint64(qint64 visitorId)> visitorSeat;

    const QList<QJsonObject> &clientFrames() const { return m_clientFrames; }
    // The same frames as they came, byte for byte.
    const QStringList &clientTexts() const { return m_clientTexts; }
    const QList<QJsonObject> &managerReplies() const { return m_managerReplies; }
    int clients() const { return int(m_clients.size()); }
    int managers() const { return int(m_managers.size()); }

Q_SIGNALS:
    void clientFrame(const QJsonObject &frame);
    void managerReply(const QJsonObject &reply);

private:
    void clientText(const QString &text);

    QSet<QWebSocket *> m_clients;
    QSet<QWebSocket *> m_managers;
    QList<QJsonObject> m_clientFrames;
    QStringList m_clientTexts;
    QList<QJsonObject> m_managerReplies;
    qint64 m_lastId = 0;
};

} // namespace Standin
