// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "sealed_box.h"

#include <QFuture>
#include <QFutureWatcher>
#include <QThreadPool>

#include <functional>

// A sealed box opened off the window's thread: its file is read and authenticated on a worker of
// the given pool while the window is already up. Until then every call waits for the content (it
// is never read empty); screens that must not wait await whenOpen(). Once open it forwards to the
// sealed box and lives on the thread that created it.
class DeferredBox final : public Box
{
    Q_OBJECT
public:
    // When the file is read: at once; from start() or the first read or write (which then waits
    // for it), whenOpen() waiting for it without starting it; or as Later, whenOpen() starting it
    // too (a long history, read only once something asks for it).
    enum class Opening {
        Now,
        Later,
        WhenAsked
    };
    // With emptyOnOpen the box starts empty: what an earlier run left in it is deleted as it opens
    // (the file itself is kept). With cacheOnly a damaged file is set aside and the box opens
    // empty, to be filled again.
    DeferredBox(const QString &folder, const QString &name, const QByteArray &key, QThreadPool *pool,
                bool emptyOnOpen = false, bool cacheOnly = false, Opening opening = Opening::Now);
    ~DeferredBox() override;

    // Completes once the content is in memory and, for a failed opening, once the store has dealt
    // with it (see setOnFailure); throws BoxError when the box could not be opened.
    QCoro::Task<> whenOpen() override;
    bool isOpen() const override { return m_ready && m_box; }
    // Starts the opening on the pool, once; nothing when it started already.
    void start() const;
    bool isStarted() const { return !m_open; }
    bool opensWhenAsked() const { return m_opening == Opening::WhenAsked; }
    // True once the opening has ended (opened or failed); never waits.
    bool isSettled() const { return isStarted() && m_future.isFinished(); }
    // What is done, on the event loop, once the opening has failed and before those awaiting
    // whenOpen() hear of it: the store asks whether to set a damaged file aside
    // (setAsideAndReopen). The box may be deleted meanwhile (the store closed at a quit).
    void setOnFailure(std::function<void(DeferredBox &)> onFailure) { m_onFailure = std::move(onFailure); }
    // Whether the opening failed because the file is damaged (waits for the opening).
    bool failedDamaged() const;
    // After a failure for damage: sets the file aside and opens the box empty on this thread.
    // Throws BoxError when that fails too.
    void setAsideAndReopen();
    // Why the opening failed; empty when it did not.
    QString errorText() const
    {
        adopt();
        return m_error;
    }

    QString name() const override { return m_name; }
    bool contains(const QString &key) const override { return box().contains(key); }
    QVariant get(const QString &key, const QVariant &defaultValue = {}) const override
    {
        return box().get(key, defaultValue);
    }
    QStringList keys() const override { return box().keys(); }
    qsizetype size() const override { return box().size(); }

    void put(const QString &key, const QVariant &value) override { box().put(key, value); }
    void putAll(const QList<QPair<QString, QVariant>> &entries) override { box().putAll(entries); }
    void putAllLater(const QList<QPair<QString, QVariant>> &entries) override { box().putAllLater(entries); }
    QCoro::Task<> whenWritten() override;
    void remove(const QString &key) override { box().remove(key); }
    void removeAll(const QStringList &keys) override { box().removeAll(keys); }
    void clear() override { box().clear(); }
    void replaceAll(const QList<QPair<QString, QVariant>> &entries) override { box().replaceAll(entries); }
    bool putIdFirst(const QString &key, qint64 id) override { return box().putIdFirst(key, id); }
    void putFirst(const QString &key, const QVariantList &items) override { box().putFirst(key, items); }

Q_SIGNALS:
    // The opening has ended, opened or failed.
    void settled();
    // After settled, and after the failure's handling (setOnFailure) when it failed.
    void ready();

private:
    struct Opened
    {
        SealedBox *box = nullptr;
        QString error;
        QByteArray retryKey; // kept only when the file is damaged, for setAsideAndReopen
    };
    // The open box, waiting for the worker when needed; throws BoxError when it failed.
    SealedBox &box() const;
    void adopt() const;

    QString m_folder;
    QString m_name;
    QThreadPool *m_pool;
    // The opening, until it is started, and the key's copy it is given then (wiped by the opening,
    // or here when it never started).
    mutable std::function<Opened(QByteArray)> m_open;
    mutable QByteArray m_secret;
    mutable QFuture<Opened> m_future;
    mutable QFutureWatcher<Opened> m_watcher; // tells the awaiting screens on this thread
    mutable std::unique_ptr<SealedBox> m_box;
    mutable QString m_error;
    mutable QByteArray m_retryKey;
    mutable bool m_adopted = false;
    Opening m_opening;
    std::function<void(DeferredBox &)> m_onFailure;
    bool m_ready = false;
};
