// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The top-level domains of the global domain list: the endings the search screen offers, and the
// line ranges the endings occupy in the installed list.
namespace Config {

// The first and the last line (both counted from 0 and inclusive) of one ending.
struct ZoneRange
{
    QString zone;
    qint64 start = 0;
    qint64 end = 0;

    bool operator==(const ZoneRange &) const = default;
};

// The 1,406 endings offered for ticking, without their leading dot.
const QStringList &zones();
// The known ranges of the installed list, in the list's order.
const QList<ZoneRange> &zoneLines();
// The range of one ending; none when the installed list's table has no entry for it.
std::optional<ZoneRange> zoneLine(const QString &zone);

} // namespace Config
