// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "proxy_import_state.h"

#include "api/proxy_api.h"
#include "generated/l10n.h"
#include "util/log/logger.h"
#include "util/store/settings.h"

#include <QCoro/QCoroFuture>
#include <QtConcurrent/QtConcurrentRun>

namespace {

// How many entries left out the report lists by name.
constexpr qsizetype ReportedEntries = 20;

} // namespace

ProxyImportState::ProxyImportState(QObject *parent)
    : QObject(parent)
{
}

ProxyImportState::~ProxyImportState() = default;

QCoro::Task<std::optional<ProxyImport::Result>> ProxyImportState::read(QString text)
{
    // A pasted configuration is bounded, but may still take a moment to read.
    const std::weak_ptr<int> alive = m_alive;
    m_running = true;
    ProxyImport::Result parsed = co_await QtConcurrent::run(&ProxyImport::parse, text);
    if (alive.expired())
        co_return std::nullopt;
    m_running = false;
    if (!parsed.error.isEmpty())
        logger().info(QStringLiteral("proxy import: ") + parsed.error);
    co_return parsed;
}

QCoro::Task<ProxyImportState::Added> ProxyImportState::add(QList<ProxyImport::Proxy> proxies)
{
    const std::weak_ptr<int> alive = m_alive;
    m_running = true;
    const qint64 owner = Settings::userId();
    const qint64 group = m_group ? m_group->id : 0;
    Added out;
    for (const ProxyImport::Proxy &proxy : proxies) {
        ProxyModel record;
        record.name = proxy.name;
        record.ptype = proxy.ptype;
        record.content = proxy.content;
        record.uid = owner;
        record.group = group;
        const ApiResult result = co_await ProxyApi::apiProxyAdd(record);
        if (result.ok) {
            ++out.added;
        } else {
            ++out.failed;
            out.refused << QStringLiteral("%1: %2").arg(proxy.name, result.msg);
        }
    }
    if (!alive.expired())
        m_running = false;
    co_return out;
}

QStringList ProxyImportState::leftOut(const ProxyImport::Result &parsed)
{
    QStringList lines;
    for (const ProxyImport::Problem &problem : parsed.problems)
        lines << QStringLiteral("#%1: %2")
                     .arg(problem.where)
                     .arg(problem.bound == YamlTree::Bound::None ? S::b3() : boundText(problem.bound));
    return lines;
}

QString ProxyImportState::boundText(YamlTree::Bound bound)
{
    const YamlTree::Limits limits;
    switch (bound) {
    case YamlTree::Bound::Size:
        return S::proxyImportTooLarge(ProxyImport::readableMegabytes());
    case YamlTree::Bound::Depth:
        return S::proxyImportTooDeep(limits.maxDepth);
    case YamlTree::Bound::Values:
        return S::proxyImportTooMany(qint64(limits.maxValues));
    case YamlTree::Bound::None:
        break;
    }
    return {};
}

void ProxyImportState::logLeftOut(const ProxyImport::Result &parsed)
{
    for (const ProxyImport::Problem &problem : parsed.problems)
        logger().info(QStringLiteral("%1: entry %2, %3")
                          .arg(parsed.configuration ? QStringLiteral("jump") : QStringLiteral("proxy import"))
                          .arg(problem.where)
                          .arg(problem.reason));
}

QStringList ProxyImportState::bounded(QStringList report)
{
    if (report.size() > ReportedEntries) {
        const qsizetype more = report.size() - ReportedEntries;
        report.resize(ReportedEntries);
        report << S::listMore(more);
    }
    return report;
}
