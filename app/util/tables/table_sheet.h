// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

// Widget-free: the column description a list screen shows is also what its export writes.

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

// moc of Qt 6.4 cannot read <concepts>; it needs none of this.
#ifndef Q_MOC_RUN
#include <concepts>
#endif

// A text of the message catalogue read when it is needed (an accessor of S such as &S::name), so
// that a heading built once follows a change of language.
using MessageText = QString (*)();

// What a column's cells hold; the table draws each kind its own way, the export writes the raw
// value.
enum class CellKind {
    Text,     // plain text
    CopyText, // text the user copies with a click
    Link,     // an address or action the user opens with a click
    YesNo,    // a flag shown as "Yes" or "No"
    Icon,     // a picture only; the raw value says what it shows
    Time,     // a Unix time (seconds or milliseconds), 0 for none
};

#ifndef Q_MOC_RUN
// A column description: its heading, the raw value of a record and the kind of its cells.
template<typename C, typename T>
concept ColumnOf = requires(const C &column, const T &record) {
    { column.label } -> std::convertible_to<MessageText>;
    { column.value(record) } -> std::convertible_to<QVariant>;
    { column.kind } -> std::convertible_to<CellKind>;
};
#endif

// A table as an exporter writes it: the headings in the current language and, per record, one raw
// value per column. Texts stay texts, flags stay booleans, times become QDateTime (null for none)
// and numbers stay numbers, so that a sheet can sort and sum them.
struct TableSheet
{
    QStringList header;
    QList<QVariantList> rows;

    // The value written for a raw value of the given kind.
    static QVariant cell(const QVariant &raw, CellKind kind);
};

#ifndef Q_MOC_RUN
// The sheet of records under columns (a list screen's own columns, so both show the same thing).
template<typename T, typename C>
    requires ColumnOf<C, T>
TableSheet rowsFor(const QList<C> &columns, const QList<T> &records)
{
    TableSheet sheet;
    for (const C &column : columns)
        sheet.header << (column.label ? column.label() : QString());
    sheet.rows.reserve(records.size());
    for (const T &record : records) {
        QVariantList row;
        row.reserve(columns.size());
        for (const C &column : columns)
            row << TableSheet::cell(column.value(record), column.kind);
        sheet.rows << row;
    }
    return sheet;
}
#endif
