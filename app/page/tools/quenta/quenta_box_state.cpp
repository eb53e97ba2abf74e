// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "quenta_box_state.h"

#include <QStringList>

#include <algorithm>

void QuentaBoxState::load(QList<QuentaDataModel> all)
{
    std::sort(all.begin(), all.end(), [](const QuentaDataModel &a, const QuentaDataModel &b) { return a.id > b.id; });
    m_list.clear();
    for (const QuentaDataModel &listing : std::as_const(all)) {
        if (filter != QLatin1String("All") && listing.propertyLabel != filter)
            continue;
        if (!keyword.isEmpty() && !listing.quentaInfo.contains(keyword) && !listing.propertyLabel.contains(keyword))
            continue;
        m_list.append(listing);
    }
}

QuentaDataModel *QuentaBoxState::listed(qint64 id)
{
    const auto it = std::find_if(m_list.begin(), m_list.end(), [id](const QuentaDataModel &l) { return l.id == id; });
    return it == m_list.end() ? nullptr : &*it;
}

void QuentaBoxState::setSelected(qint64 id, bool selected)
{
    if (selected)
        m_selected.insert(id);
    else
        m_selected.remove(id);
}

QString QuentaBoxState::selectedIds() const
{
    QStringList ids;
    for (const QuentaDataModel &listing : m_list)
        if (m_selected.contains(listing.id))
            ids.append(QString::number(listing.id));
    return ids.join(QLatin1Char(','));
}

void QuentaBoxState::setAll(bool on)
{
    m_selectAll = on;
    for (const QuentaDataModel &listing : std::as_const(m_list))
        setSelected(listing.id, on);
}
