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
