// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "collect_export.h"

#include "util/tables/xlsx_stream.h"

#include <QCoro/QCoroFuture>
#include <QFuture>
#include <QRegularExpression>
#include <QtConcurrent/QtConcurrentRun>

namespace CollectExport {

QString proposedName(const CollectKind &kind, const QString &taskCmd, bool hasTask, const QString &startText)
{
    if (!kind.fixedFileName.isEmpty())
        return kind.fixedFileName;
    QString stem = (hasTask ? taskCmd : QStringLiteral("TASK")) + QLatin1Char('_') + startText;
    stem.replace(QLatin1Char(' '), QLatin1Char('_')).replace(QLatin1Char(':'), QLatin1Char('_'));
    // The command comes from the back-end: nothing in it may lead the file elsewhere.
    static const QRegularExpression unsafe(QStringLiteral(R"([/\\<>"|?*\x00-\x1f])"));
    stem.replace(unsafe, QStringLiteral("_"));
    while (stem.startsWith(QLatin1Char('.')))
        stem.remove(0, 1);
    return stem + QStringLiteral(".xlsx");
}

QString withExtension(const QString &path)
{
    return path.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive) ? path : path + QStringLiteral(".xlsx");
}

QStringList header(const CollectKind &kind)
{
    QStringList out;
    for (const ExportColumn &column : kind.exportColumns)
        out << column.heading();
    return out;
}

QVariantList cells(const CollectKind &kind, const CollectRow &row)
{
    QVariantList out;
    out.reserve(kind.exportColumns.size());
    for (const ExportColumn &column : kind.exportColumns)
        out << column.value(row);
    return out;
}

QCoro::Task<Outcome> run(const CollectKind &kind, PageFetch fetch, QString path, std::shared_ptr<Control> control)
{
    auto stream = std::make_shared<XlsxStream>();
    bool opened = false;
    qint64 written = 0;
    for (qint64 page = 1; page <= CollectApi::LastExportPage; ++page) {
        if (control->cancel)
            break;
        const ApiPage<CollectRow> one = co_await fetch(page);
        if (control->cancel)
            break;
        if (!one.ok) {
            stream->discard();
            co_return Outcome{Outcome::Failed, one.msg, written};
        }
        if (one.list.isEmpty()) {
            if (!opened)
                co_return Outcome{Outcome::Empty, {}, 0};
            QFuture<bool> closing = QtConcurrent::run([stream] { return stream->close(); });
            const bool closed = co_await closing;
            if (!closed)
                co_return Outcome{Outcome::Failed, stream->error(), written};
            co_return Outcome{Outcome::Written, {}, written};
        }
        if (!opened) {
            if (!stream->open(path, header(kind), kind.exportColumnWidth))
                co_return Outcome{Outcome::Failed, stream->error(), 0};
            opened = true;
        }
        QList<CollectRow> rows = one.list;
        if (kind.exportLookup) {
            // One look-up after the other, before the page is written; a failed one leaves its cell
            // empty and the export goes on.
            rows = co_await kind.exportLookup(rows);
            if (control->cancel)
                break;
        }
        // The cells are made on the worker too: the table's columns only read the row.
        auto pageRows = std::make_shared<const QList<CollectRow>>(std::move(rows));
        const CollectKind *table = &kind;
        const bool ok = co_await QtConcurrent::run([stream, pageRows, table] {
            for (const CollectRow &row : *pageRows)
                if (!stream->addRow(cells(*table, row)))
                    return false;
            return true;
        });
        if (!ok) {
            const QString error = stream->error();
            stream->discard();
            co_return Outcome{Outcome::Failed, error, written};
        }
        written = stream->rows();
        if (control->progress)
            control->progress(written, one.total);
    }
    if (control->cancel) {
        QFuture<void> dropping = QtConcurrent::run([stream] { stream->discard(); });
        co_await dropping;
        co_return Outcome{Outcome::Cancelled, {}, written};
    }
    // The last page the back-end may be asked for was full: what was read is written.
    if (!opened)
        co_return Outcome{Outcome::Empty, {}, 0};
    QFuture<bool> closing = QtConcurrent::run([stream] { return stream->close(); });
    const bool closed = co_await closing;
    co_return closed ? Outcome{Outcome::Written, {}, written} : Outcome{Outcome::Failed, stream->error(), written};
}

PageFetch exportQuery(const CollectKind &kind, qint64 deviceId, qint64 start, qint64 end, bool forPhone)
{
    return [code = kind.code, schema = kind.schema, deviceId, start, end,
            type = Collect::deviceType(kind, forPhone)](qint64 page) {
        return CollectApi::exportQuery(code, schema, deviceId, start, end, page, CollectApi::ExportPageSize, type);
    };
}

} // namespace CollectExport
