// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "model/android_model.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

// Which phones the phone list shows: the search text and the four filters of the settings box.
struct AndroidListFilter
{
    QString search;
    QString online = QStringLiteral("All"); // "All", "Online", anything else: offline only
    qint64 label = 0;                       // 0: every label
    QString box;                            // a box address, "": every box
    QString seat = QStringLiteral("ALL");   // "ALL" or "1" to "12"

    // The filters as the settings box holds them, with the search text typed.
    static AndroidListFilter stored(const QString &search);

    bool active() const;
    bool match(const AndroidModel &phone) const;
    // The ids to list, in list order. Without an active filter every id, a phone missing from the
    // box too (an empty slot); with one, only phones the box holds and that match.
    QList<qint64> listed(const QList<qint64> &ids,
                         const std::function<std::optional<AndroidModel>(qint64)> &lookup) const;
};
