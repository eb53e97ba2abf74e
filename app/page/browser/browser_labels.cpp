// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "browser_labels.h"

#include "util/store/db_util.h"

#include <QStringList>

#include <algorithm>

QList<LabelModel> storedLabels()
{
    QList<LabelModel> out;
    if (!DBUtil::instance || !DBUtil::instance->label)
        return out;
    QStringList keys = DBUtil::instance->label->keys();
    std::sort(keys.begin(), keys.end(),
              [](const QString &a, const QString &b) { return a.toLongLong() < b.toLongLong(); });
    for (const QString &key : keys)
        if (auto l = DBUtil::instance->label->record<LabelModel>(key))
            out << *l;
    return out;
}

QList<LabelModel> inListOrder(const QList<LabelModel> &chosen)
{
    QList<LabelModel> ordered;
    for (const LabelModel &l : storedLabels())
        for (const LabelModel &c : chosen)
            if (c.id == l.id)
                ordered << c;
    for (const LabelModel &c : chosen)
        if (std::none_of(ordered.cbegin(), ordered.cend(), [&](const LabelModel &o) { return o.id == c.id; }))
            ordered << c;
    return ordered;
}
