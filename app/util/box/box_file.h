// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

struct sqlite3;
struct sqlite3_stmt;

// The SQLite file of one box: a table of sealed rows (insertion sequence, row id, sealed data) and
// a small table of named values about the file. WAL journal. A commit is in the journal when it
// returns (another handle reads it, and a crash of the program loses nothing of it) but reaches
// the disk only with settleJournal (or the checkpoint of a close): the box decides which thread
// waits for the disk. Every failure throws BoxError naming the box.
class BoxFile
{
public:
    BoxFile(QString path, QString boxName);
    ~BoxFile();
    BoxFile(const BoxFile &) = delete;
    BoxFile &operator=(const BoxFile &) = delete;

    // Opens the file, creating it (and its tables) when missing. A new file is made whole under
    // creationPath() and only then takes its real name, so a file under the real name always has
    // its tables; what an interrupted creation left there is removed when the box is created again.
    void open();
    void close();
    QString path() const { return m_path; }
    QString creationPath() const { return m_path + QStringLiteral(".creating"); }

    // Called on a new file under its temporary name, its tables made, before it takes the real
    // name; an exception from it stops the creation there, as a kill would.
    static void setBeforeRenameForTest(std::function<void()> hook);

    std::optional<QByteArray> meta(const char *name);
    void setMeta(const char *name, const QByteArray &value);

    // Calls row(seq, id, sealed data, size) for every row in insertion order.
    // How many rows the file holds (to size what will hold them).
    qint64 rowCount();
    void forEachRow(const std::function<void(qint64, QByteArrayView, const char *, qsizetype)> &row);

    void upsert(qint64 seq, const QByteArray &id, const QByteArray &data);
    void remove(const QByteArray &id);
    void removeAll();

    void begin();
    void commit();
    void rollback() noexcept;

    // Pages the journal holds since its last checkpoint, as the last commit left it; readable on
    // any thread.
    std::shared_ptr<const std::atomic<int>> journalPages() const { return m_journalPages; }
    // Brings what the file at path has committed to the disk: the journal synced, or, once it
    // holds CheckpointPages or more, checkpointed into the file (which syncs both). Uses handles
    // of its own, never the file's connection: safe on any thread while the file is written;
    // nothing when the file is gone. A commit never checkpoints by itself: the thread that
    // commits never waits for the disk.
    static void settleJournal(const QString &path, int journalPages);
    static constexpr int CheckpointPages = 1000;

private:
    [[noreturn]] void fail(const QString &what) const;
    void exec(const char *sql);
    void connect(const QString &path, int flags);
    void create();
    void removeCreationLeftover();
    int tableCount();
    sqlite3_stmt *prepare(sqlite3_stmt *&cached, const char *sql);
    void finalizeAll();

    QString m_path;
    QString m_box;
    sqlite3 *m_db = nullptr;
    sqlite3_stmt *m_upsert = nullptr;
    sqlite3_stmt *m_remove = nullptr;
    sqlite3_stmt *m_metaGet = nullptr;
    sqlite3_stmt *m_metaSet = nullptr;
    std::shared_ptr<std::atomic<int>> m_journalPages = std::make_shared<std::atomic<int>>(0);
};

// Binds a statement's reset to a scope: a statement left mid-way would hold its read lock.
class StatementReset
{
public:
    explicit StatementReset(sqlite3_stmt *statement)
        : m_statement(statement)
    {
    }
    ~StatementReset();

private:
    sqlite3_stmt *m_statement;
};
