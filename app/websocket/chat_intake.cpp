// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "chat_intake.h"

#include "model/wa_message_ext.h"
#include "util/log/logger.h"

ChatIntake::ChatIntake(Hooks hooks)
    : m_hooks(std::move(hooks))
{
}

ChatIntake::~ChatIntake()
{
    *m_alive = false;
}

QString ChatIntake::readKeyOf(const QString &chatKey)
{
    return (WsMessageExt::isGroupKey(chatKey) ? QStringLiteral("group:") : QStringLiteral("contact:"))
           + QString::number(WsMessageExt::deviceIdOf(chatKey));
}

qsizetype ChatIntake::waiting() const
{
    qsizetype count = 0;
    for (const QList<Incoming> &messages : m_waiting)
        count += messages.size();
    return count;
}

void ChatIntake::take(const QString &chatKey, WsMessage message)
{
    if (!m_waitingChats.contains(chatKey) && m_hooks.known(chatKey)) {
        m_hooks.land({Incoming{chatKey, std::move(message)}});
        return;
    }
    const QString readKey = readKeyOf(chatKey);
    m_waitingChats.insert(chatKey);
    QList<Incoming> &messages = m_waiting[readKey];
    messages.append(Incoming{chatKey, std::move(message)});
    if (messages.size() == 1 && !m_started.contains(readKey)) {
        m_queued.enqueue(readKey);
        m_firstChat.insert(readKey, chatKey);
    }
    startReads();
}

void ChatIntake::startReads()
{
    while (m_reading < MaxReads && !m_queued.isEmpty()) {
        const QString readKey = m_queued.dequeue();
        ++m_reading;
        m_started.insert(readKey);
        runRead(readKey, m_firstChat.take(readKey));
    }
}

QCoro::Task<> ChatIntake::runRead(QString readKey, QString chatKey)
{
    const std::shared_ptr<bool> alive = m_alive;
    try {
        co_await m_hooks.read(chatKey);
    } catch (const std::exception &e) {
        // The messages land without what the read would have brought.
        logger().warning(QStringLiteral("the chats of %1 could not be read: %2").arg(readKey, QString::fromUtf8(e.what())));
    }
    if (*alive)
        readEnded(readKey);
}

void ChatIntake::readEnded(const QString &readKey)
{
    --m_reading;
    m_started.remove(readKey);
    const QList<Incoming> messages = m_waiting.take(readKey);
    for (const Incoming &incoming : messages)
        m_waitingChats.remove(incoming.chatKey);
    if (!messages.isEmpty())
        m_hooks.land(messages);
    startReads();
}
