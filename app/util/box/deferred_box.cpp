// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "deferred_box.h"

#include "box_damaged.h"
#include "box_set_aside.h"
#include "util/log/logger.h"

#include <QCoro/QCoroSignal>
#include <QElapsedTimer>
#include <QPointer>
#include <QThread>
#include <QtConcurrent/QtConcurrentRun>
#include <openssl/crypto.h>

#include <utility>

DeferredBox::DeferredBox(const QString &folder, const QString &name, const QByteArray &key, QThreadPool *pool,
                         bool emptyOnOpen, bool cacheOnly, Opening opening)
    : m_folder(folder)
    , m_name(name)
    , m_pool(pool)
    , m_secret(key.constData(), key.size()) // the worker's own copy of the key, wiped once the box is open
    , m_opening(opening)
{
    QThread *home = thread();
    m_open = [folder, name, home, emptyOnOpen, cacheOnly](QByteArray secret) -> Opened {
        Opened opened;
        try {
            std::unique_ptr<SealedBox> box = BoxSetAside::open(folder, name, secret, cacheOnly, false);
            if (emptyOnOpen && box->size() > 0)
                box->clear(); // nobody listens yet
            box->moveToThread(home);
            opened.box = box.release();
        } catch (const BoxDamaged &e) {
            opened.error = QString::fromUtf8(e.what());
            opened.retryKey = QByteArray(secret.constData(), secret.size());
        } catch (const std::exception &e) {
            opened.error = QString::fromUtf8(e.what());
        }
        OPENSSL_cleanse(secret.data(), size_t(secret.size()));
        return opened;
    };
    connect(&m_watcher, &QFutureWatcherBase::finished, this, [this] {
        adopt();
        Q_EMIT settled();
        if (!m_box && m_onFailure) {
            // Dealt with on a turn of its own: the store may ask the operator, and the box may go
            // while it does.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    QPointer<DeferredBox> alive(this);
                    m_onFailure(*this);
                    if (!alive)
                        return;
                    m_ready = true;
                    Q_EMIT ready();
                },
                Qt::QueuedConnection);
            return;
        }
        m_ready = true;
        Q_EMIT ready();
    });
    if (opening == Opening::Now)
        start();
}

void DeferredBox::start() const
{
    if (!m_open)
        return;
    std::function<Opened(QByteArray)> open = std::exchange(m_open, nullptr);
    // The key's copy goes with the task, which is then its only holder.
    m_future = QtConcurrent::run(m_pool, [open = std::move(open), secret = std::exchange(m_secret, QByteArray())]() mutable {
        return open(std::move(secret));
    });
    m_watcher.setFuture(m_future);
}

DeferredBox::~DeferredBox()
{
    m_watcher.disconnect(this);
    if (!isStarted()) {
        // Never opened: nothing to adopt.
        OPENSSL_cleanse(m_secret.data(), size_t(m_secret.size()));
        return;
    }
    adopt();
    OPENSSL_cleanse(m_retryKey.data(), size_t(m_retryKey.size()));
}

void DeferredBox::adopt() const
{
    if (m_adopted)
        return;
    start();
    m_future.waitForFinished();
    m_adopted = true;
    Opened opened = m_future.result();
    m_box.reset(opened.box);
    m_error = opened.error;
    m_retryKey = opened.retryKey;
    if (m_box)
        connect(m_box.get(), &Box::changed, this, &Box::changed);
}

SealedBox &DeferredBox::box() const
{
    start();
    if (!m_adopted && !m_future.isFinished() && QThread::currentThread() == thread()) {
        // A read that comes before the box is open holds the window still until it is: screens
        // await whenOpen() instead. Said in the log, so that such a read is found and mended.
        QElapsedTimer waited;
        waited.start();
        adopt();
        logger().warning(QStringLiteral("box %1 was read before it opened; the window waited %2 ms")
                             .arg(m_name)
                             .arg(waited.elapsed()));
    }
    adopt();
    if (!m_box)
        throw BoxError(m_error);
    return *m_box;
}

QCoro::Task<> DeferredBox::whenOpen()
{
    if (m_opening == Opening::WhenAsked)
        start();
    if (!m_ready)
        co_await qCoro(this, &DeferredBox::ready);
    box();
}

bool DeferredBox::failedDamaged() const
{
    adopt();
    return !m_box && !m_retryKey.isEmpty();
}

void DeferredBox::setAsideAndReopen()
{
    if (!failedDamaged())
        return;
    const QString kept = BoxSetAside::setAside(m_folder, m_name);
    BoxSetAside::note(m_name, kept);
    m_box = SealedBox::open(m_folder, m_name, m_retryKey);
    OPENSSL_cleanse(m_retryKey.data(), size_t(m_retryKey.size()));
    m_retryKey.clear();
    m_error.clear();
    connect(m_box.get(), &Box::changed, this, &Box::changed);
}

QCoro::Task<> DeferredBox::whenWritten()
{
    // A box never adopted has had no write.
    if (m_adopted && m_box)
        co_await m_box->whenWritten();
}
