// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "batch_leads.h"

#include "kit/collect/collect_kind.h"
#include "util/log/logger.h"

namespace BatchLeads {
namespace {

// The kind the leads are read from, and that it gives each row's target.
const Collect::CollectKind *leadKind(const Source &source)
{
    const Collect::CollectKind *kind = source.kindCode.isEmpty()
                                           ? (source.sourceCmd.isEmpty() ? nullptr : Collect::sourceKind(source.sourceCmd))
                                           : Collect::kind(source.kindCode);
    return kind && kind->source ? kind : nullptr;
}

} // namespace

QCoro::Task<qint64> count(Source source)
{
    logger().info(QStringLiteral("batch leads: %1").arg(source.sourceCmd));
    const Collect::CollectKind *kind = leadKind(source);
    if (!kind)
        co_return 0;
    const ApiPage<CollectRow> page =
        co_await CollectApi::exportQuery(kind->code, kind->schema, source.deviceId, source.start, source.end, 1, 10);
    co_return page.ok ? page.total : -1;
}

QCoro::Task<Fetched> fetch(Source source, qsizetype limit)
{
    logger().info(QStringLiteral("batch leads fetched: %1").arg(source.sourceCmd));
    Fetched out;
    const Collect::CollectKind *kind = leadKind(source);
    if (!kind)
        co_return out;
    for (qint64 page = 1; page <= CollectApi::LastExportPage; ++page) {
        const ApiPage<CollectRow> rows = co_await CollectApi::exportQuery(kind->code, kind->schema, source.deviceId,
                                                                          source.start, source.end, page);
        if (!rows.ok) {
            out.ok = false;
            out.msg = rows.msg;
            out.targets.clear();
            co_return out;
        }
        if (rows.list.isEmpty())
            break;
        for (const CollectRow &row : rows.list)
            out.targets << kind->source->target(row);
        if (out.targets.size() > limit)
            break;
    }
    co_return out;
}

} // namespace BatchLeads
