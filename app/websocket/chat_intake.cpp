// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "chat_intake.h"

#include "model/wa_message_ext.h"
#include "util/log/logger.h"

#include <QTimer>

#include <algorithm>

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
    if (!m_waitingChats.contains(chatKey) && m_landingChats.contains(chatKey)) {
        // Its read ended, but earlier messages of the chat are still to land.
        queueLanding(Incoming{chatKey, std::move(message)});
        return;
    }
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
    QList<Incoming> messages = m_waiting.take(readKey);
    for (Incoming &incoming : messages) {
        m_waitingChats.remove(incoming.chatKey);
        queueLanding(std::move(incoming));
    }
    startReads();
    if (!m_sliceDue)
        landSlice();
}

void ChatIntake::queueLanding(Incoming incoming)
{
    ++m_landingChats[incoming.chatKey];
    m_landing.enqueue(std::move(incoming));
}

void ChatIntake::landSlice()
{
    m_sliceDue = false;
    QList<Incoming> slice;
    slice.reserve(std::min(m_landing.size(), LandPerTurn));
    while (!m_landing.isEmpty() && slice.size() < LandPerTurn) {
        Incoming incoming = m_landing.dequeue();
        if (const auto count = m_landingChats.find(incoming.chatKey); count != m_landingChats.end() && --*count <= 0)
            m_landingChats.erase(count);
        slice.append(std::move(incoming));
    }
    if (!m_landing.isEmpty()) {
        m_sliceDue = true;
        auto next = [this, alive = std::weak_ptr<bool>(m_alive)] {
            if (const auto living = alive.lock(); living && *living)
                landSlice();
        };
        if (m_hooks.later)
            m_hooks.later(std::move(next));
        else
            QTimer::singleShot(0, std::move(next));
    }
    if (!slice.isEmpty())
        m_hooks.land(slice);
}
