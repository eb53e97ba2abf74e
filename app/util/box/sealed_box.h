// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "box.h"
#include "box_file.h"
#include "box_index.h"
#include "box_write_group.h"
#include "row_sealer.h"

#include <QFuture>
#include <QFutureWatcher>
#include <QHash>
#include <QSet>

#include <atomic>
#include <memory>
#include <optional>

// A box kept in "<name in lower case>.box" in its folder, every row sealed under the box key.
// Opening reads and authenticates every row; values are decoded on their first read, so opening a
// large box costs little more than reading its file. Writes go to the file first and reach memory
// only once the file has them; then `changed` is emitted. Writes made while a BoxWriteGroup
// collects reach memory at once and the file with the group (see box_write_group.h).
//
// putAllLater reaches memory at once and the file from a worker of the store's writers: the
// values are encoded, sealed and written there in one transaction. While such a write runs, the
// box's other writes are collected as in a write group and reach the file after it, in their
// order; a write that must reach the file at once (clear, replaceAll) waits for it first, and so
// does closing the box. A write group's writes go the same way when the group ends its window,
// and so does a put of a long text or bytes (16 KiB or more: an answer kept for the cache).
//
// What is durable when. A write made in the file on the calling thread (a put of a short value,
// putAll, remove and removeAll outside a group while no worker writes; clear; replaceAll; a group
// written by BoxWriteGroup::flush) is in the file's journal when the call returns: another handle
// reads it, a crash of the program loses nothing of it, and it reaches the disk (survives a power
// cut) once the store's writers have synced the journal, moments later, off the calling thread.
// A worker's write (putAllLater, a long put, a group at the end of its window) is synced by the
// worker before it counts as written: whenWritten completes after that. Closing the box waits for
// its worker and checkpoints the journal (which syncs), so a box closed without a crash is on disk.
class SealedBox final : public Box, public BoxWriteGroup::Member
{
    Q_OBJECT
public:
    // Opens (creating when missing) the box; a plain-form file left by an older installation is
    // moved into it first. Throws BoxError naming the box (and the key, where one is known) when
    // the file is damaged, was sealed under another key, or holds a record of an unknown type.
    static std::unique_ptr<SealedBox> open(const QString &folder, const QString &name, const QByteArray &key);
    static QString fileName(const QString &name);
    // Writes what a write group collected before the box goes.
    ~SealedBox() override;

    QString name() const override { return m_name; }
    bool contains(const QString &key) const override { return m_entries.contains(key); }
    // Throws BoxError naming box and key when the stored value cannot be decoded.
    QVariant get(const QString &key, const QVariant &defaultValue = {}) const override;
    QStringList keys() const override;
    qsizetype size() const override { return m_entries.size(); }

    void put(const QString &key, const QVariant &value) override;
    void putAll(const QList<QPair<QString, QVariant>> &entries) override;
    void putAllLater(const QList<QPair<QString, QVariant>> &entries) override;
    QCoro::Task<> whenWritten() override;
    void remove(const QString &key) override;
    void removeAll(const QStringList &keys) override;
    void clear() override;
    void replaceAll(const QList<QPair<QString, QVariant>> &entries) override;
    // While a write group collects, the list is changed in memory in place and encoded once, when
    // the group is written; the ids it holds are indexed, so each put costs the same however long
    // the list is.
    bool putIdFirst(const QString &key, qint64 id) override;
    // The same in-place growth for any items.
    void putFirst(const QString &key, const QVariantList &items) override;

    // Whether writes collected by a write group wait for the file.
    bool hasCollected() const override { return !m_collected.isEmpty(); }
    // Writes them in one transaction, after the worker's write under way; false (reported to the
    // group) when that fails, and they are kept to be written again.
    bool writeCollected() override;
    // Hands them to a worker of the store's writers (after the one running); a failure is
    // reported to the group and they are kept for the box's next write or the next flush.
    void writeCollectedLater() override;
    // Whether a worker writes the box's file now.
    bool writing() const { return m_flying; }
    // Blocks until the store's writers have done all they were handed (the journals synced, the
    // workers' writes made): for measurements that count a write until it is on the disk. The
    // window's thread never waits so.
    static void waitForStoreWriters();

private:
    struct Entry
    {
        qint64 seq = 0;
        mutable QByteArray encoded; // holds the value's box form, from `offset` on, until its first read
        // Side by side in one word: an index of many entries is as small as it can be.
        mutable qint32 offset = 0;
        mutable bool decoded = false;
        mutable QVariant value;
        // The ids of the list value, kept by putIdFirst; dropped with every other write.
        std::shared_ptr<QSet<qint64>> ids;

        // An empty entry at its place.
        static Entry at(qint64 seq)
        {
            Entry entry;
            entry.seq = seq;
            return entry;
        }
    };
    using Encoded = QList<QPair<QString, QByteArray>>;
    // A collected write as it goes to a worker, with the value it writes.
    struct Flown
    {
        QString key;
        qint64 seq = 0;
        bool removeFirst = false;
        std::optional<QByteArray> encoded;
        std::optional<QVariant> value;
    };
    // What a collected write leaves for the file: the key's row deleted first (it was removed in
    // the group), then its last value written at its place.
    struct Collected
    {
        bool removeFirst = false;
        std::optional<QByteArray> encoded;
        bool fromMemory = false; // the key's value in memory is encoded when the group is written
        qint64 seq = 0;
    };

    SealedBox(const QString &folder, const QString &name, const QByteArray &key);
    void load();
    void movePlainForm(const QString &folder);
    [[noreturn]] void fail(const QString &key, const QString &what) const;
    QByteArray encode(const QString &key, const QVariant &value) const;
    Encoded encodeAll(const QList<QPair<QString, QVariant>> &entries) const;
    void checkStored(const QString &key, QByteArrayView encoded, bool full) const;
    void writeRow(qint64 seq, const QString &key, const QByteArray &encoded);
    void setEntry(qint64 seq, const QString &key, const QByteArray &encoded);
    // Runs the write in one transaction that also carries the collected writes.
    template<typename Write>
    void inTransaction(Write write);
    void collectPut(qint64 seq, const QString &key, const QByteArray &encoded);
    void collectRemove(const QString &key);
    // The key's value in memory collected, to be encoded when the group is written.
    void collectFromMemory(const QString &key, qint64 seq);
    // The key's entry (made at the next place when the box has none) with its value let go: the
    // list taken out of it is then the only holder of its items, and grows without a copy.
    Entry &releasedEntry(const QString &key, Entry *it);
    // The changed list kept decoded in its entry, with its ids (or none), and collected.
    void keepList(const QString &key, Entry &entry, QVariantList list, std::shared_ptr<QSet<qint64>> ids);
    // Whether a write goes to the collected writes instead of the file.
    bool deferred() const { return BoxWriteGroup::collecting() || m_flying; }
    // Hands the collected writes to a worker (after the one running, when one runs).
    void startFlight(QList<Flown> rows = {});
    QString writeFlown(const QList<Flown> &rows);
    // The worker's write ended: a failure keeps its rows to be written again; what was collected
    // meanwhile goes next.
    void landed(bool startNext);
    // Waits for the worker's write (the window waits): before the file is used here.
    void settle();
    // The journal synced by a worker, once for all the commits made here before it starts.
    void syncLater();

    QString m_name;
    RowSealer m_sealer;
    BoxFile m_file;
    BoxIndex<Entry> m_entries;
    qint64 m_nextSeq = 1;
    QHash<QString, Collected> m_collected;
    bool m_flying = false;
    bool m_flyAgain = false;
    QList<Flown> m_flown; // what the running worker writes
    QFuture<QString> m_flight; // its failure, or empty
    QFutureWatcher<QString> *m_flightWatch = nullptr;
    std::shared_ptr<std::atomic<bool>> m_syncQueued = std::make_shared<std::atomic<bool>>(false);
};
