// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "chat_list_model.h"

#include <QSize>

void ChatListModel::setKeys(const QStringList &keys)
{
    if (keys == m_keys)
        return;
    beginResetModel();
    m_keys = keys;
    endResetModel();
}

void ChatListModel::refreshRows()
{
    if (!m_keys.isEmpty())
        Q_EMIT dataChanged(index(0), index(int(m_keys.size()) - 1));
}

int ChatListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_keys.size());
}

QVariant ChatListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_keys.size())
        return {};
    const QString &key = m_keys.at(index.row());
    switch (role) {
    case KeyRole:
        return key;
    case Qt::SizeHintRole:
        return QSize(0, RowHeight);
    case Qt::DisplayRole:
        return key;
    default:
        return {};
    }
}
