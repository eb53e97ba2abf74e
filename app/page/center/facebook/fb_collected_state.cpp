// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "fb_collected_state.h"

#include "api/task_api.h"
#include "kit/list/list_fetch.h"
#include "util/tables/xlsx_stream.h"

#include <generated/l10n.h>

#include <QCoro/QCoroFuture>
#include <QtConcurrent/QtConcurrentRun>

namespace {

constexpr int ExportPageRows = 1000;
constexpr qint64 ExportLastPage = 4999;

// Writes the rows into the workbook off the window's thread; the error text, empty on success.
QString writeBook(const QString &path, const QStringList &header, const QList<Collect::ExportColumn> &columns,
                  const QList<CollectRow> &rows)
{
    XlsxStream book;
    bool ok = book.open(path, header, 28);
    for (int i = 0; ok && i < rows.size(); ++i) {
        QVariantList cells;
        for (const Collect::ExportColumn &column : columns)
            cells << column.value(rows.at(i));
        ok = book.addRow(cells);
    }
    ok = ok && book.close();
    if (ok)
        return {};
    const QString error = book.error().isEmpty() ? S::fail() : book.error();
    book.discard();
    return error;
}

QCoro::Task<PageAnswer<CollectRow>> pageOf(FbCollectedKind::Fetch fetch, qint64 device, int page, int rows, int sec)
{
    co_return ListFetch::answer(co_await fetch(device, page, rows, sec));
}

QCoro::Task<ApiResult> queueOnDevice(qint64 device, QString command, QString title)
{
    const ApiValue<qint64> got = co_await TaskApi::apiDezeTaskQuickAddBrowser(device, QStringLiteral("{}"), command, title);
    co_return ApiResult{got.ok, got.msg};
}

} // namespace

FbCollectedState::FbCollectedState(FbCollectedKind kind, qint64 device, QObject *parent)
    : QObject(parent)
    , m_kind(std::move(kind))
    , m_device(device)
{
}

std::function<QCoro::Task<PageAnswer<CollectRow>>(int, int, int)> FbCollectedState::pageFetch() const
{
    return [fetch = m_kind.fetch, device = m_device](int page, int rows, int sec) {
        return pageOf(fetch, device, page, rows, sec);
    };
}

QCoro::Task<ApiResult> FbCollectedState::label(QList<qint64> ids, QString tag) const
{
    const auto call = m_kind.label; // this frame's own: the object may go while the call waits
    co_return co_await call(std::move(ids), std::move(tag));
}

QCoro::Task<ApiResult> FbCollectedState::remove(QList<qint64> ids) const
{
    const auto call = m_kind.remove;
    co_return co_await call(std::move(ids));
}

QCoro::Task<ApiResult> FbCollectedState::sync() const
{
    if (m_kind.syncAll) {
        const auto all = m_kind.syncAll;
        co_return co_await all();
    }
    co_return co_await queueOnDevice(m_device, m_kind.syncCommand, m_kind.syncTitle);
}

QString FbCollectedState::proposedName() const
{
    if (!m_kind.exportSpec)
        return {};
    const QString &proposed = m_kind.exportSpec->proposed;
    return proposed.contains(QLatin1String("%1")) ? proposed.arg(m_device) : proposed;
}

QString FbCollectedState::withXlsx(const QString &path)
{
    return path.endsWith(QLatin1String(".xlsx")) ? path : path + QStringLiteral(".xlsx");
}

QList<qint64> FbCollectedState::idsOf(const QList<CollectRow> &rows)
{
    QList<qint64> ids;
    for (const CollectRow &row : rows)
        ids << row.id();
    return ids;
}

QCoro::Task<FbCollectedState::ExportEnd> FbCollectedState::exportTo(QString chosen, QList<CollectRow> shown) const
{
    if (!m_kind.exportSpec || chosen.isEmpty())
        co_return ExportEnd{};
    // Everything the export needs is copied before the first wait.
    const FbCollectedKind::Export spec = *m_kind.exportSpec;
    const QString path = withXlsx(chosen);
    const qint64 device = m_device;
    const int pageSize = m_kind.pageSize;
    const FbCollectedKind::Fetch fetch = spec.pages ? spec.pages : m_kind.fetch;

    QList<CollectRow> rows;
    if (spec.source == FbCollectedKind::Export::Shown) {
        rows = std::move(shown);
    } else if (spec.source == FbCollectedKind::Export::Reload) {
        const ApiPage<CollectRow> got = co_await fetch(device, 1, pageSize, spec.sec);
        if (got.ok)
            rows = got.list;
    } else {
        // Page after page until an empty one. A failed page ends the export with its message:
        // a workbook that lacks rows is never written.
        for (qint64 page = 1; page <= ExportLastPage; ++page) {
            const ApiPage<CollectRow> got = co_await fetch(device, page, ExportPageRows, spec.sec);
            if (!got.ok)
                co_return ExportEnd{.written = false, .path = path, .text = got.msg, .warning = false};
            if (got.list.isEmpty())
                break;
            rows += got.list;
        }
    }
    if (rows.isEmpty() && spec.source != FbCollectedKind::Export::Shown)
        co_return ExportEnd{.written = false, .path = path, .text = S::dataNoData(), .warning = true};
    QStringList header;
    for (const Collect::ExportColumn &column : spec.columns)
        header << column.heading();
    const QList<Collect::ExportColumn> columns = spec.columns;
    QFuture<QString> writing = QtConcurrent::run([path, header, columns, rows] { return writeBook(path, header, columns, rows); });
    const QString error = co_await writing;
    if (!error.isEmpty())
        co_return ExportEnd{.written = false, .path = path, .text = error, .warning = false};
    co_return ExportEnd{.written = true, .path = path, .text = {}, .warning = false};
}
