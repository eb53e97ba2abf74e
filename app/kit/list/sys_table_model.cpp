// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "sys_table_model.h"

#include "generated/l10n.h"

// Maps view columns to data columns, shifting by one when the check box column is shown, and turns
// ticks into model signals. Reads go through data to the subclass's cell and isRowSelected; writes
// go through applySelection, followed by dataChanged and then selectionChanged. The heading relies
// on that order to update its tally from the changed rows alone.
SysTableModel::SysTableModel(QList<SysColumn> columns, bool showCheckbox, QObject *parent)
    : QAbstractTableModel(parent)
    , m_columns(std::move(columns))
    , m_showCheckbox(showCheckbox)
{
    connect(S::notifier(), &LanguageNotifier::languageChanged, this, &SysTableModel::retranslate);
}

int SysTableModel::columnCount(const QModelIndex &parent) const
{
    // A table has no child rows, so a valid parent has no columns. Four data columns with the
    // check box give 5.
    return parent.isValid() ? 0 : int(m_columns.size()) + (m_showCheckbox ? 1 : 0);
}

QVariant SysTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    // Answered ahead of the column checks, so every cell of a row, the check box included, reports
    // the tick.
    if (role == SelectedRole)
        return isRowSelected(index.row());
    if (isCheckColumn(index.column()))
        return role == Qt::CheckStateRole ? QVariant(isRowSelected(index.row()) ? Qt::Checked : Qt::Unchecked)
                                          : QVariant();
    // With the check box shown, view column 3 is data column 2.
    const int column = index.column() - (m_showCheckbox ? 1 : 0);
    if (role == Qt::TextAlignmentRole) {
        // An alignment given by the cell itself wins over the column's default.
        const QVariant own = cell(index.row(), column, role);
        if (own.isValid())
            return own;
        return int((m_columns.at(column).numeric ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    }
    return cell(index.row(), column, role);
}

bool SysTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || role != Qt::CheckStateRole)
        return false;
    // A partially checked value clears the row, since only Checked ticks it.
    setRowSelected(index.row(), value.value<Qt::CheckState>() == Qt::Checked);
    return true;
}

QVariant SysTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || isCheckColumn(section))
        return {};
    const int column = section - (m_showCheckbox ? 1 : 0);
    if (column < 0 || column >= m_columns.size())
        return {};
    if (role == Qt::DisplayRole)
        return m_columns.at(column).heading();
    if (role == Qt::TextAlignmentRole) {
        // Over centred cells (flags, pictures) the heading is centred too.
        const CellKind kind = m_columns.at(column).kind;
        if (kind == CellKind::YesNo || kind == CellKind::Icon)
            return int(Qt::AlignCenter);
        return int((m_columns.at(column).numeric ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    }
    return {};
}

Qt::ItemFlags SysTableModel::flags(const QModelIndex &index) const
{
    // Cells are neither selectable nor checkable by the view itself; ticks arrive through
    // toggleRow, setRowSelected, toggleAll or setData.
    return index.isValid() ? Qt::ItemIsEnabled : Qt::NoItemFlags;
}

void SysTableModel::toggleRow(int row)
{
    if (row >= 0 && row < rowCount())
        setRowSelected(row, !isRowSelected(row));
}

void SysTableModel::setRowSelected(int row, bool on)
{
    if (row < 0 || row >= rowCount())
        return;
    applySelection(row, on);
    // Spans the whole row because SelectedRole changes for each of its cells.
    Q_EMIT dataChanged(index(row, 0), index(row, columnCount() - 1));
    Q_EMIT selectionChanged();
}

bool SysTableModel::allSelected() const
{
    const int rows = rowCount();
    for (int row = 0; row < rows; ++row)
        if (!isRowSelected(row))
            return false;
    return rows > 0;
}

void SysTableModel::toggleAll()
{
    const int rows = rowCount();
    if (rows == 0)
        return;
    // Decided once before the loop, as each applied tick could change the answer. With 2 of 3 rows
    // ticked the first call ticks all, the next clears all.
    const bool on = !allSelected();
    for (int row = 0; row < rows; ++row)
        applySelection(row, on);
    // One change for the whole page rather than one per row.
    Q_EMIT dataChanged(index(0, 0), index(rows - 1, columnCount() - 1));
    Q_EMIT selectionChanged();
}

void SysTableModel::reload()
{
    beginResetModel();
    endResetModel();
    // Sent after the reset has ended, so listeners read the new rows.
    Q_EMIT selectionChanged();
}

void SysTableModel::retranslate()
{
    const int columns = columnCount();
    if (columns == 0)
        return;
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, columns - 1);
    // Without rows the last index would be row -1, hence the check.
    if (rowCount() > 0)
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, columns - 1));
}
