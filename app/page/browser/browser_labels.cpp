// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "browser_labels.h"

#include "util/store/boxes.h"

#include <QStringList>

#include <algorithm>

QList<LabelModel> storedLabels()
{
    QList<LabelModel> out;
    QList<qint64> keys = Boxes::labels().keys();
    std::sort(keys.begin(), keys.end());
    for (const qint64 key : keys)
        if (auto l = Boxes::labels().find(key))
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
