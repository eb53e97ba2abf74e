// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "domain_store.h"

#include "util/log/logger.h"
#include "util/store/database.h"

#include <QCoreApplication>
#include <QCoro/QCoroFuture>
#include <QFutureWatcher>
#include <QThreadPool>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <utility>

namespace DomainStore {
namespace {

QThreadPool &worker()
{
    static QThreadPool *pool = [] {
        auto *p = new QThreadPool;
        p->setMaxThreadCount(1); // one after another: a read never meets a batch half written
        return p;
    }();
    return *pool;
}

struct Waiting
{
    Database *db = nullptr;
    QString path; // the database's file when the rows were found: a database opened again is another
    QList<DomainSearchModel> rows;
    QTimer *timer = nullptr;
};

Waiting &waiting()
{
    static Waiting w;
    return w;
}

QString writeBatch(Database &db, const QList<DomainSearchModel> &rows)
{
    try {
        db.exec(QStringLiteral("BEGIN"));
        try {
            for (const DomainSearchModel &row : rows)
                DomainResults::insert(db, row);
            db.exec(QStringLiteral("COMMIT"));
        } catch (...) {
            try {
                db.exec(QStringLiteral("ROLLBACK"));
            } catch (const std::exception &) {
            }
            throw;
        }
        return QString();
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    }
}

// Hands the waiting rows to the worker; its failure is logged here, on the window's thread.
void handOver()
{
    Waiting &w = waiting();
    if (w.timer)
        w.timer->stop();
    if (w.rows.isEmpty() || !w.db)
        return;
    Database *db = w.db;
    const QList<DomainSearchModel> rows = std::exchange(w.rows, {});
    if (!db->isOpen() || db->path() != w.path) {
        logger().warning(QStringLiteral("domain search: %1 found rows not stored: the database closed").arg(rows.size()));
        return;
    }
    auto *watch = new QFutureWatcher<QString>;
    QObject::connect(watch, &QFutureWatcherBase::finished, watch, [watch, count = rows.size()] {
        if (const QString error = watch->result(); !error.isEmpty())
            logger().warning(QStringLiteral("domain search: %1 found rows not stored: %2").arg(count).arg(error));
        watch->deleteLater();
    });
    watch->setFuture(QtConcurrent::run(&worker(), [db, rows] { return writeBatch(*db, rows); }));
}

} // namespace

QCoro::Task<PageRead> readPage(Database &db, qint64 page, int pageSize)
{
    handOver(); // the page counts every row found so far
    Database *at = &db;
    co_return co_await QtConcurrent::run(&worker(), [at, page, pageSize] {
        PageRead read;
        try {
            read.total = DomainResults::count(*at);
            read.rows = DomainResults::page(*at, page, pageSize);
            read.ok = true;
        } catch (const std::exception &e) {
            read.error = QString::fromUtf8(e.what());
        }
        return read;
    });
}

void insertLater(Database &db, const DomainSearchModel &row)
{
    Waiting &w = waiting();
    if (w.db != &db || w.path != db.path())
        handOver();
    w.db = &db;
    w.path = db.path();
    w.rows.append(row);
    if (w.rows.size() >= BatchRows) {
        handOver();
        return;
    }
    if (!w.timer) {
        w.timer = new QTimer(QCoreApplication::instance());
        w.timer->setSingleShot(true);
        w.timer->setInterval(BatchWaitMs);
        QObject::connect(w.timer, &QTimer::timeout, [] { handOver(); });
    }
    if (!w.timer->isActive())
        w.timer->start();
}

QCoro::Task<QString> clear(Database &db)
{
    Waiting &w = waiting();
    if (w.db == &db) {
        w.rows.clear();
        if (w.timer)
            w.timer->stop();
    }
    Database *at = &db;
    co_return co_await QtConcurrent::run(&worker(), [at] {
        try {
            DomainResults::clear(*at);
            return QString();
        } catch (const std::exception &e) {
            return QString::fromUtf8(e.what());
        }
    });
}

void finish()
{
    handOver();
    worker().waitForDone();
}

} // namespace DomainStore
