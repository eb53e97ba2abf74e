// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "util/tables/table_sheet.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

// One column of a SysDataTable as the table lays it out and heads it. The typed Column<T> below
// makes one; hand-written tables give the fields themselves.
struct SysColumn
{
    enum class Size {
        Small,
        Medium,
        Large
    }; // share of the free width: 0.67 : 1 : 1.2

    QString label;        // a fixed heading, used when `text` is not set
    bool numeric = false; // right-aligned
    Size size = Size::Medium;
    std::optional<int> fixedWidth;
    MessageText text = nullptr; // the heading, read again after a change of language
    CellKind kind = CellKind::Text;

    QString heading() const { return text ? text() : label; }
};

// How wide a column is: a share of the free width, or a fixed number of pixels.
struct ColumnWidth
{
    SysColumn::Size size = SysColumn::Size::Medium;
    std::optional<int> fixed;

    static ColumnWidth stretch(SysColumn::Size size = SysColumn::Size::Medium) { return {size, {}}; }
    static ColumnWidth fixedAt(int pixels) { return {SysColumn::Size::Medium, pixels}; }
};

// A record's column: heading, raw value, width and cell kind. The table shows the value by its
// kind (texts, "Yes"/"No", times, pictures), answers it unchanged under SysTableModel::RawRole for
// sorting, and the export writes it through rowsFor() (util/tables/table_sheet.h).
//
//     {.label = &S::hostName, .value = &ManagerModel::host, .width = ColumnWidth::stretch()}
template<typename T>
struct Column
{
    using Value = std::function<QVariant(const T &)>;
    // Any other role of a cell (the picture of an Icon cell, a bold font, a colour, a tool tip);
    // an invalid answer leaves the kind's own.
    using Look = std::function<QVariant(const T &, int role)>;
    // What a click on a Link cell does.
    using Open = std::function<void(const T &)>;

    MessageText label = nullptr;
    Value value;
    CellKind kind = CellKind::Text;
    ColumnWidth width{};
    bool numeric = false;
    Look look{}; // (brace forms: gcc 12 fails on "= {}" here)
    Open open{};

    SysColumn layout() const { return {{}, numeric, width.size, width.fixed, label, kind}; }
};

namespace Columns {

// The shown form of a raw value of the kind (display role); Icon cells show no text.
QVariant display(const QVariant &raw, CellKind kind);
// The kind's own answer for the other roles (alignment, colour, tool tip), or nothing.
QVariant kindRole(CellKind kind, int role);

template<typename T>
QVariant cell(const Column<T> &column, const T &record, int role, int rawRole)
{
    if (role == rawRole)
        return column.value ? column.value(record) : QVariant();
    if (column.look && role != Qt::DisplayRole) {
        const QVariant own = column.look(record, role);
        if (own.isValid())
            return own;
    }
    if (role == Qt::DisplayRole)
        return display(column.value ? column.value(record) : QVariant(), column.kind);
    return kindRole(column.kind, role);
}

template<typename T>
QList<SysColumn> layouts(const QList<Column<T>> &columns)
{
    QList<SysColumn> out;
    out.reserve(columns.size());
    for (const Column<T> &column : columns)
        out << column.layout();
    return out;
}

} // namespace Columns
