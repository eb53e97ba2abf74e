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
// The ranges of the installed list, in the order of their first lines: the table made from the
// list when it was installed and kept beside it; empty while no list is installed.
QList<ZoneRange> zoneLines();
// The range of one ending; none when the installed list's table has no entry for it.
std::optional<ZoneRange> zoneLine(const QString &zone);
// Replaces the table in memory (the installation, or nothing when the list goes).
void setZoneLines(QList<ZoneRange> ranges);
// The table is read again from beside the list at its next use.
void reloadZoneLines();

// The ranges of a list file, read as Tools::countDomain reads it: every ending's first and last
// line, in the order of their first lines; an error text when the file cannot be read to its end.
struct ZoneReading
{
    QList<ZoneRange> ranges;
    QString error;
};
ZoneReading readZoneLines(const QString &listPath);

// The table's file, one "ending<TAB>start<TAB>end" line a range.
bool saveZoneLines(const QString &path, const QList<ZoneRange> &ranges);
std::optional<QList<ZoneRange>> loadZoneLines(const QString &path);

// Rows of the maker's published list known beforehand, from "aaa" to the last line; and those of
// them that a table made from a list gives otherwise (a list that is not the maker's).
const QList<ZoneRange> &knownZoneLines();
QStringList zonesDisagreeing(const QList<ZoneRange> &table);

} // namespace Config
