// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "channel_hub.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QWebSocket>

namespace Standin {
namespace {

QString compact(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

QJsonObject message(qint64 id, qint64 cmd, const QString &data)
{
    return {{QStringLiteral("id"), id}, {QStringLiteral("cmd"), cmd}, {QStringLiteral("data"), data}};
}

} // namespace

void ChannelHub::addClient(QWebSocket *socket)
{
    m_clients.insert(socket);
    connect(socket, &QWebSocket::textMessageReceived, this, &ChannelHub::clientText);
}

void ChannelHub::addManager(QWebSocket *socket)
{
    m_managers.insert(socket);
    connect(socket, &QWebSocket::textMessageReceived, this, [this](const QString &text) {
        const QJsonObject reply = QJsonDocument::fromJson(text.toUtf8()).object();
        m_managerReplies << reply;
        Q_EMIT managerReply(reply);
    });
}

void ChannelHub::forget(QWebSocket *socket)
{
    m_clients.remove(socket);
    m_managers.remove(socket);
}

int ChannelHub::push(qint64 cmd, const QString &data)
{
    return pushText(compact(message(++m_lastId, cmd, data)));
}

int ChannelHub::pushText(const QString &text)
{
    for (QWebSocket *socket : std::as_const(m_clients))
        socket->sendTextMessage(text);
    return int(m_clients.size());
}

int ChannelHub::pushBinary(const QByteArray &frame)
{
    for (QWebSocket *socket : std::as_const(m_clients))
        socket->sendBinaryMessage(frame);
    return int(m_clients.size());
}

int ChannelHub::dropClients()
{
    const QSet<QWebSocket *> open = m_clients;
    for (QWebSocket *socket : open)
        socket->close(QWebSocketProtocol::CloseCodeGoingAway);
    return int(open.size());
}

qint64 ChannelHub::order(qint64 cmd, const QString &data)
{
    const qint64 id = ++m_lastId;
    const QString text = compact(message(id, cmd, data));
    for (QWebSocket *socket : std::as_const(m_managers))
        socket->sendTextMessage(text);
    return id;
}

int ChannelHub::orderText(const QString &text)
{
    for (QWebSocket *socket : std::as_const(m_managers))
        socket->sendTextMessage(text);
    return int(m_managers.size());
}

void ChannelHub::clientText(const QString &text)
{
    auto *socket = qobject_cast<QWebSocket *>(sender());
    const QJsonObject frame = QJsonDocument::fromJson(text.toUtf8()).object();
    m_clientFrames << frame;
    m_clientTexts << text;
    Q_EMIT clientFrame(frame);
    const qint64 cmd = frame.value(QStringLiteral("cmd")).toInteger();
    const QJsonObject data = QJsonDocument::fromJson(frame.value(QStringLiteral("data")).toString().toUtf8()).object();
    if (cmd == 500) {
        // A translation: the target in brackets before each text, line-break marks kept.
        const QString target = data.value(QStringLiteral("target")).toString();
        QJsonArray results;
        for (const QJsonValue &query : data.value(QStringLiteral("querys")).toArray())
            results.append(
                QJsonObject{{QStringLiteral("src"), query.toString()},
                            {QStringLiteral("dst"), QStringLiteral("[%1] %2").arg(target, query.toString())}});
        const QJsonObject answer{{QStringLiteral("to"), target}, {QStringLiteral("trans_result"), results}};
        if (socket)
            socket->sendTextMessage(compact(message(++m_lastId, 315, compact(answer))));
    } else if (cmd == 344 && socket) {
        // The agent's message to a visitor comes back as the visitor chat's new message, from the
        // seat serving the visitor.
        const qint64 visitor = data.value(QStringLiteral("visitor_id")).toInteger();
        const QJsonObject sent{{QStringLiteral("id"), ++m_lastId},
                               {QStringLiteral("web_id"), data.value(QStringLiteral("web_id"))},
                               {QStringLiteral("uid"), visitorSeat ? visitorSeat(visitor) : 0},
                               {QStringLiteral("visitor_id"), data.value(QStringLiteral("visitor_id"))},
                               {QStringLiteral("inout"), false},
                               {QStringLiteral("message"), data.value(QStringLiteral("message"))},
                               {QStringLiteral("at"), QDateTime::currentSecsSinceEpoch()}};
        socket->sendTextMessage(compact(message(++m_lastId, 343, compact(sent))));
    }
}

} // namespace Standin
