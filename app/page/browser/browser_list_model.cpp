// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "browser_list_model.h"

#include "model/topic.h"
#include "util/store/boxes.h"
#include "util/store/settings.h"

#include <algorithm>

BrowserListModel::BrowserListModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

int BrowserListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_ids.size());
}

QVariant BrowserListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_ids.size())
        return {};
    if (role == IdRole)
        return m_ids.at(index.row());
    return {};
}

void BrowserListModel::refresh(const QString &search)
{
    QList<qint64> next = visibleIds(Settings::browserIds.get(), DeviceFilter::current(search), &record, &localDelay);
    if (next == m_ids) {
        if (!m_ids.isEmpty())
            Q_EMIT dataChanged(index(0), index(int(m_ids.size()) - 1));
        return;
    }
    beginResetModel();
    m_ids = std::move(next);
    m_rows.clear();
    m_rows.reserve(m_ids.size());
    for (qsizetype row = 0; row < m_ids.size(); ++row)
        m_rows.insert(m_ids.at(row), row);
    endResetModel();
}

void BrowserListModel::touch(const QList<qint64> &ids)
{
    // One notice for the span of the rows touched: a synchronisation may touch thousands.
    int first = -1;
    int last = -1;
    for (const qint64 id : ids)
        if (const int row = rowOf(id); row >= 0) {
            first = first < 0 ? row : std::min(first, row);
            last = std::max(last, row);
        }
    if (first >= 0)
        Q_EMIT dataChanged(index(first), index(last));
}

std::optional<BrowserModel> BrowserListModel::record(qint64 id)
{
    return Boxes::browsers().find(id);
}

std::optional<qint64> BrowserListModel::localDelay(qint64 proxyId)
{
    const QVariant v = Settings::box().get(Topic::proxyDelay(proxyId));
    if (!v.isValid())
        return std::nullopt;
    return v.toLongLong();
}
