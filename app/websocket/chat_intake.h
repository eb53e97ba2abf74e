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
// waiting messages land in the order they came, at most LandPerTurn of them on one turn of the
// event loop (the first slice at once, each further one on a later turn), so that a device that
// gathered hundreds of messages does not hold the window while they land. A message of a chat that
// still has one waiting, for its read or to land, waits behind it, so a chat's messages land in the
// order they came.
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
        // Messages that may land, in the order they came (at most LandPerTurn at a time).
        std::function<void(const QList<Incoming> &messages)> land;
        // Runs the next slice on a later turn of the event loop; none: a zero timer.
        std::function<void(std::function<void()> next)> later = {};
    };

    // Reads at a time: as many as the client opens connections to one host.
    static constexpr int MaxReads = 6;
    // Messages landed on one turn of the event loop.
    static constexpr qsizetype LandPerTurn = 32;

    explicit ChatIntake(Hooks hooks);
    ~ChatIntake();
    ChatIntake(const ChatIntake &) = delete;
    ChatIntake &operator=(const ChatIntake &) = delete;

    void take(const QString &chatKey, WsMessage message);

    // Messages waiting for a read, and reads under way.
    qsizetype waiting() const;
    int reading() const { return m_reading; }
    // Messages whose read ended, still to land on a later turn.
    qsizetype landing() const { return m_landing.size(); }

    // What one read stands for: the device and whether it reads groups.
    static QString readKeyOf(const QString &chatKey);

private:
    void startReads();
    QCoro::Task<> runRead(QString readKey, QString chatKey);
    void readEnded(const QString &readKey);
    void queueLanding(Incoming incoming);
    void landSlice();

    Hooks m_hooks;
    QHash<QString, QList<Incoming>> m_waiting; // by read
    QSet<QString> m_waitingChats;
    QQueue<QString> m_queued; // reads not started, with the chat that asked first
    QHash<QString, QString> m_firstChat;
    QSet<QString> m_started;
    QQueue<Incoming> m_landing;           // read ended, in the order they came
    QHash<QString, qsizetype> m_landingChats; // messages of each chat in m_landing
    bool m_sliceDue = false;              // a later slice is asked for
    int m_reading = 0;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
