// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "domain_results.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

class Database;

// The domain database off the window's thread: one worker of its own runs the page reads and the
// writes of found rows one after another, so a table of millions of rows never holds the window
// and a read never sees a batch half written. Found rows wait and go in batches, each in one
// transaction: BatchRows rows, or BatchWaitMs after the first row of the batch.
namespace DomainStore {

constexpr int BatchRows = 100;
constexpr int BatchWaitMs = 500;

struct PageRead
{
    bool ok = false;
    qint64 total = 0;
    QList<DomainSearchModel> rows;
    QString error;
};

// The number of rows and the rows of one page (DomainResults::count and page), read on the worker
// after the rows found so far.
QCoro::Task<PageRead> readPage(Database &db, qint64 page, int pageSize = DomainResults::PageSize);
// Keeps a found row for the next batch. A batch that cannot be written (or whose database was
// closed meanwhile) is logged and dropped.
void insertLater(Database &db, const DomainSearchModel &row);
// Empties the table on the worker; the rows waiting for their batch are dropped with it. The
// failure's text, or empty.
QCoro::Task<QString> clear(Database &db);
// Hands the waiting rows over and waits until the worker has written them (the window waits):
// before the database closes.
void finish();

} // namespace DomainStore
