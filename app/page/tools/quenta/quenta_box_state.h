// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "model/quenta_data_model.h"

#include <QList>
#include <QSet>
#include <QString>

// What the listing box shows and sends, without a window: the listings of the box that pass the
// label filter and the keyword, highest Id first; the ticks, which outlive a reload and a filter;
// and the select-all flag, which only its own box changes.
class QuentaBoxState
{
public:
    QString filter = QStringLiteral("All"); // "All", "Sale", "Rent" or "Rent and Sale"
    QString keyword;                        // as typed: a case-sensitive part of the text or label

    // The box's listings, sorted and filtered into the listed ones.
    void load(QList<QuentaDataModel> all);
    const QList<QuentaDataModel> &listings() const { return m_list; }
    // The listed listing of that Id, as the screen holds it; none when it is not listed.
    QuentaDataModel *listed(qint64 id);

    bool isSelected(qint64 id) const { return m_selected.contains(id); }
    void setSelected(qint64 id, bool selected);
    // The Ids of the ticked listings among the listed ones, in list order, joined by ",".
    QString selectedIds() const;

    bool selectAll() const { return m_selectAll; }
    // The select-all box: its flag, and the tick of every listed listing.
    void setAll(bool on);

private:
    QList<QuentaDataModel> m_list;
    QSet<qint64> m_selected;
    bool m_selectAll = false;
};
