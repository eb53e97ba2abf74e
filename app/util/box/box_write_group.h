// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>

class SealedBox;

// Groups the writes of sealed boxes that come in a burst (the channel's frames) into one
// transaction per box. While a Collect lives on a thread, a write there changes the box's memory
// and tells its listeners at once, as any write does, but reaches the file later: with the group,
// when the window ends, before the program quits, when the box is closed, or with the next write
// of that box made outside a group. Keys keep their order; what a reader sees is never behind the
// writes. A group that cannot be written is logged, reported through `failed`, and kept to be
// written again with the next flush.
//
// The default window is the event-loop turn: the group leaves for the file first thing in the
// next turn, before any event of that turn (a socket's next read) is handled. It is sealed and
// written there by a worker of the store's writers, each box in one transaction that the worker
// syncs to the disk (the box's whenWritten completes after it), while the window goes on: a
// process killed in a burst loses the writes of the turn it was killed in and those the worker
// had not committed yet, at most the turn before. (A zero-length timer would not do: the event
// loop may hand the next socket read over before its timers.) A longer window spans the turns
// within it, and a kill loses what the window collected. flush() and the quit write on the
// calling thread, after the worker's writes under way.
class BoxWriteGroup final : public QObject
{
    Q_OBJECT
public:
    // A box whose writes the group collects (the sealed box): the group knows it only by this, so
    // the box's file and the group's timing stay apart.
    class Member
    {
    public:
        // Whether writes collected by the group wait for the file.
        virtual bool hasCollected() const = 0;
        // Writes them in one transaction now; false (reported to the group) when that fails.
        virtual bool writeCollected() = 0;
        // Hands them to a worker of the store's writers.
        virtual void writeCollectedLater() = 0;

    protected:
        ~Member() = default;
    };

    class Collect
    {
    public:
        Collect();
        ~Collect();
        Collect(const Collect &) = delete;
        Collect &operator=(const Collect &) = delete;
    };

    // The group of the window's thread.
    static BoxWriteGroup &instance();
    // Whether writes on this thread are being collected.
    static bool collecting();

    // Writes every box's collected writes now, each box in one transaction. False when one of them
    // failed (each failure is reported).
    bool flush();
    // How long a group collects after its first write; 0 ends it with the event-loop turn.
    void setWindow(int milliseconds);
    int window() const { return m_timer.interval(); }
    bool pending() const;

Q_SIGNALS:
    void failed(const QString &box, const QString &error);

private:
    friend class SealedBox;
    BoxWriteGroup();
    // A box holding collected writes (alive while `lifetime` is, the box itself); the flush is
    // scheduled.
    void enlist(Member *box, QObject *lifetime);
    // The same, written with the next flush that comes (a failed write is not tried again at once).
    void keep(Member *box, QObject *lifetime);
    // The end of the window: every box's collected writes handed to the store's writers.
    void flushLater();
    void report(const QString &box, const QString &error);

    struct Held
    {
        Member *box = nullptr;
        QPointer<QObject> alive;
    };
    QList<Held> m_boxes;
    QTimer m_timer;
    bool m_flushPosted = false;
};
