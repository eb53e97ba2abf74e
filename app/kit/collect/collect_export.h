// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "collect_kind.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>

// The export of a kind's rows of a time range into a workbook: pages of 5000 are asked one after
// the other on the window's thread, and each page is written in constant memory on a worker
// thread before the next is asked, so neither the rows nor the writing weigh on the window.
namespace CollectExport {

using Collect::CollectKind;
using Collect::ExportColumn;

// Fetches one page of the export (pages count from 1).
using PageFetch = std::function<QCoro::Task<ApiPage<CollectRow>>(qint64 page)>;

struct Outcome
{
    enum State {
        Written,   // the file holds every row of the range
        Empty,     // no row in the range: no file
        Failed,    // a page failed or the file could not be written: no file, `msg` says why
        Cancelled, // the operator stopped it: no file
    };
    State state = Failed;
    QString msg;
    qint64 rows = 0;
};

struct Control
{
    std::atomic_bool cancel = false;
    // Rows written so far and the number of rows the back-end counts in the range.
    std::function<void(qint64 rows, qint64 total)> progress;
};

// The file name the save dialog proposes: "<task_cmd or TASK>_<start text>.xlsx" with blanks and
// ":" made "_", and no path separator or other character a file name cannot hold.
QString proposedName(const CollectKind &kind, const QString &taskCmd, bool hasTask, const QString &startText);
// The chosen path with ".xlsx" appended unless it already ends so (any case).
QString withExtension(const QString &path);
// The heading row in the current language.
QStringList header(const CollectKind &kind);
// The workbook cells of one row.
QVariantList cells(const CollectKind &kind, const CollectRow &row);

// Runs the export into `path`. A page that fails stops the export and says so: a workbook that
// lacks a page is never written.
QCoro::Task<Outcome> run(const CollectKind &kind, PageFetch fetch, QString path, std::shared_ptr<Control> control);

// The fetch of the kind's export query for a device and range (a phone's, for a kind whose paths
// tell the device type, when `forPhone`).
PageFetch exportQuery(const CollectKind &kind, qint64 deviceId, qint64 start, qint64 end, bool forPhone = false);

} // namespace CollectExport
