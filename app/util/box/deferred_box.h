// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "sealed_box.h"

#include <QFuture>
#include <QFutureWatcher>
#include <QThreadPool>

// A sealed box opened off the window's thread: its file is read and authenticated on a worker of
// the given pool while the window is already up. Until then every call waits for the content (it
// is never read empty); screens that must not wait await whenOpen(). Once open it forwards to the
// sealed box and lives on the thread that created it.
class DeferredBox final : public Box
{
    Q_OBJECT
public:
    // With emptyOnOpen the box starts empty: what an earlier run left in it is deleted as it opens
    // (the file itself is kept).
    DeferredBox(const QString &folder, const QString &name, const QByteArray &key, QThreadPool *pool,
                bool emptyOnOpen = false);
    ~DeferredBox() override;

    QCoro::Task<> whenOpen() override;
    // True once the opening has ended (opened or failed); never waits.
    bool isSettled() const { return m_future.isFinished(); }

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
    void remove(const QString &key) override { box().remove(key); }
    void removeAll(const QStringList &keys) override { box().removeAll(keys); }
    void clear() override { box().clear(); }
    void replaceAll(const QList<QPair<QString, QVariant>> &entries) override { box().replaceAll(entries); }

Q_SIGNALS:
    void settled();

private:
    struct Opened
    {
        SealedBox *box = nullptr;
        QString error;
    };
    // The open box, waiting for the worker when needed; throws BoxError when it failed.
    SealedBox &box() const;
    void adopt() const;

    QString m_name;
    mutable QFuture<Opened> m_future;
    QFutureWatcher<Opened> m_watcher; // tells the awaiting screens on this thread
    mutable std::unique_ptr<SealedBox> m_box;
    mutable QString m_error;
    mutable bool m_adopted = false;
};
