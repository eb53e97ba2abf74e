// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/widgets/delay_badge.h"
#include "model/browser_model.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

// Which devices the list shows: the status, platform, label and online filters and the search
// text, as the settings hold them.
struct DeviceFilter
{
    qint64 statue = 0; // 0 all, 1 invalid accounts, 2 high proxy delay
    qint64 cate = 0;   // platform code; 1 also passes WhatsApp Business (14)
    qint64 label = 0;
    QString online = QStringLiteral("All"); // "All", "Online", anything else: offline
    QString search;                         // as typed

    // The filters as stored, with the search text of the field.
    static DeviceFilter current(const QString &search);

    // No filter and no search: every id is shown, without looking at the records.
    bool open() const;
    bool matches(const BrowserModel &device, std::optional<qint64> localDelay) const;
};

// A delay of 3000 ms or more, or a failed measure (0), counts as high.
bool highDelay(const BrowserModel &device, std::optional<qint64> localDelay);

// The ids of `ids` the filter keeps, in their order.
QList<qint64> visibleIds(const QList<qint64> &ids, const DeviceFilter &filter,
                         const std::function<std::optional<BrowserModel>(qint64)> &record,
                         const std::function<std::optional<qint64>(qint64 proxyId)> &localDelay);
