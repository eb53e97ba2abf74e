// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "table_sheet.h"

#include <QDateTime>

QVariant TableSheet::cell(const QVariant &raw, CellKind kind)
{
    switch (kind) {
    case CellKind::Time: {
        const qint64 time = raw.toLongLong();
        if (time == 0)
            return QDateTime();
        // Fewer than 12 digits are seconds, as everywhere times are shown.
        return time < 100000000000LL && time > -100000000000LL ? QDateTime::fromSecsSinceEpoch(time)
                                                               : QDateTime::fromMSecsSinceEpoch(time);
    }
    case CellKind::YesNo:
        return raw.toBool();
    case CellKind::Text:
    case CellKind::CopyText:
    case CellKind::Link:
    case CellKind::Icon:
        break;
    }
    return raw;
}
