// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "model/wa_message.h"

#include <QCoro/QCoroTask>

#include <QHash>
#include <QList>
#include <QQueue>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>

// The way in of incoming WhatsApp messages. A message of a chat its device's list holds lands at
// once. A message of a chat the device has not read yet waits for one read of that device's
// contacts (or groups): every message that comes for the same device while it waits shares that
// read, so a burst reads each device once, and at most MaxReads devices are read at a time, the
// others in the order their first message came. When the read ends, well or not, the device's
// waiting messages land together in the order they came. A message of a chat that still has one
// waiting waits behind it, so a chat's messages land in the order they came.
class ChatIntake
{
public:
    struct Incoming
    {
        QString chatKey;
        WsMessage message;
    };

    struct Hooks
    {
        // Whether the chat is in its device's list (no read needed).
        std::function<bool(const QString &chatKey)> known;
        // The device's contacts, or its groups for a group chat, read into the store. Its answer is
        // not awaited for anything but the end: a failure lands the messages all the same.
        std::function<QCoro::Task<>(QString chatKey)> read;
        // Messages that may land, in the order they came.
        std::function<void(const QList<Incoming> &messages)> land;
    };

    // Reads at a time: as many as the client opens connections to one host.
    static constexpr int MaxReads = 6;

    explicit ChatIntake(Hooks hooks);
    ~ChatIntake();
    ChatIntake(const ChatIntake &) = delete;
    ChatIntake &operator=(const ChatIntake &) = delete;

    void take(const QString &chatKey, WsMessage message);

    // Messages waiting for a read, and reads under way.
    qsizetype waiting() const;
    int reading() const { return m_reading; }

    // What one read stands for: the device and whether it reads groups.
    static QString readKeyOf(const QString &chatKey);

private:
    void startReads();
    QCoro::Task<> runRead(QString readKey, QString chatKey);
    void readEnded(const QString &readKey);

    Hooks m_hooks;
    QHash<QString, QList<Incoming>> m_waiting; // by read
    QSet<QString> m_waitingChats;
    QQueue<QString> m_queued; // reads not started, with the chat that asked first
    QHash<QString, QString> m_firstChat;
    QSet<QString> m_started;
    int m_reading = 0;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
