// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "columns.h"
#include "model/select_model.h"

#include <QAbstractTableModel>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

// The model side of SysDataTable: the columns, the optional check-box column in front, the tick of
// each row and the "tick all" of the heading. Rows come from the typed model below. Headings and
// cells are read again when the language changes.
class SysTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Role {
        SelectedRole = Qt::UserRole + 1,
        RawRole,   // a cell's raw value (a time, a count, a flag), for sorting and export
        TrailRole, // the pixels at the cell's right that its text keeps clear (a button over it)
        CopyRole,  // what a click on a copy cell puts on the clipboard, where it differs from the text shown
        MarkRole,  // a small picture drawn right behind the cell's text (a mark after a number)
        PictureRole, // a picture cell's CellPicture (columns.h), drawn in the cell's middle
        // The CellButtons (columns.h) painted side by side at the cell's right, taking the
        // TrailRole's pixels: copy buttons, or ones whose tap is the column's (pressButton).
        ButtonRole,
    };

    SysTableModel(QList<SysColumn> columns, bool showCheckbox, QObject *parent = nullptr);

    const QList<SysColumn> &columns() const { return m_columns; }
    bool showCheckbox() const { return m_showCheckbox; }
    // The view column of data column `column` (the check box, when shown, is view column 0).
    int viewColumn(int column) const { return column + (m_showCheckbox ? 1 : 0); }
    bool isCheckColumn(int viewColumn) const { return m_showCheckbox && viewColumn == 0; }

    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    virtual bool isRowSelected(int row) const = 0;
    // A tap on the row or its check box.
    void toggleRow(int row);
    void setRowSelected(int row, bool on);
    // The heading's check box: ticks every row of the page, or clears them when all are ticked.
    bool allSelected() const;
    void toggleAll();

    // The rows were replaced (a load); views start over.
    void reload();
    // Headings and cells are shown again (their texts follow the current language).
    void retranslate();
    // A click on a Link cell; false when the column opens nothing.
    virtual bool openCell(int row, int column)
    {
        Q_UNUSED(row);
        Q_UNUSED(column);
        return false;
    }

    // A tap on the cell's painted button `which` (counted among the cell's ButtonRole list) that
    // copies nothing; false when the column has no such button.
    virtual bool pressButton(int row, int column, int which)
    {
        Q_UNUSED(row);
        Q_UNUSED(column);
        Q_UNUSED(which);
        return false;
    }

    // A tap on a picture cell's picture or download button; false when the column takes none.
    virtual bool pressPicture(int row, int column, CellPicture::State shown)
    {
        Q_UNUSED(row);
        Q_UNUSED(column);
        Q_UNUSED(shown);
        return false;
    }

Q_SIGNALS:
    void selectionChanged();

protected:
    virtual void applySelection(int row, bool on) = 0;
    virtual QVariant cell(int row, int column, int role) const = 0;

private:
    QList<SysColumn> m_columns;
    bool m_showCheckbox;
};

// The rows of one record type, read from a list the screen state owns (its page of items).
// Its columns are Column<T> descriptions (columns.h), or, for a hand-drawn table, layouts plus a
// `cell` that answers a data column's value for a role (display text, decoration, colour, tool tip).
// A tick goes through `onSelect`, the row's selection-change callback (by default it sets the
// record's flag).
template<Selectable T>
class SysRowsModel : public SysTableModel
{
public:
    using Cell = std::function<QVariant(const T &row, int column, int role)>;
    using OnSelect = std::function<void(int row, bool on)>;

    SysRowsModel(QList<T> *rows, QList<SysColumn> columns, Cell cell, bool showCheckbox = true,
                 QObject *parent = nullptr)
        : SysTableModel(std::move(columns), showCheckbox, parent)
        , m_rows(rows)
        , m_cell(std::move(cell))
    {
    }

    SysRowsModel(QList<T> *rows, QList<Column<T>> columns, bool showCheckbox = true, QObject *parent = nullptr)
        : SysTableModel(Columns::layouts(columns), showCheckbox, parent)
        , m_rows(rows)
        , m_typed(std::move(columns))
    {
        m_cell = [this](const T &row, int column, int role) {
            const Column<T> &typed = m_typed.at(column);
            if (role == TrailRole && (typed.copy || !typed.buttons.isEmpty()))
                return QVariant(Columns::buttonWidth(typed));
            if (role == ButtonRole && (typed.copy || !typed.buttons.isEmpty()))
                return QVariant::fromValue(Columns::buttons(typed, row));
            return Columns::cell(typed, row, role, RawRole);
        };
    }

    const QList<Column<T>> &typedColumns() const { return m_typed; }

    void setOnSelect(OnSelect onSelect) { m_onSelect = std::move(onSelect); }

    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() || !m_rows ? 0 : int(m_rows->size());
    }
    bool isRowSelected(int row) const override { return m_rows->at(row).selected; }

protected:
    void applySelection(int row, bool on) override
    {
        if (m_onSelect)
            m_onSelect(row, on);
        else
            (*m_rows)[row].selected = on;
    }
    QVariant cell(int row, int column, int role) const override { return m_cell(m_rows->at(row), column, role); }
    bool openCell(int row, int column) override
    {
        if (column < 0 || column >= m_typed.size() || !m_typed.at(column).open || row < 0 || row >= rowCount())
            return false;
        m_typed.at(column).open(m_rows->at(row));
        return true;
    }
    bool pressButton(int row, int column, int which) override
    {
        if (column < 0 || column >= m_typed.size() || row < 0 || row >= rowCount())
            return false;
        const Column<T> &typed = m_typed.at(column);
        // The copy button comes first and is the table's own.
        const qsizetype own = Columns::pressedButton(typed, m_rows->at(row), which);
        if (own < 0 || !typed.buttons.at(own).press)
            return false;
        // Copies: the press may change the rows (a delete) and with them the columns' owner.
        const T record = m_rows->at(row);
        const auto press = typed.buttons.at(own).press;
        press(record);
        return true;
    }
    bool pressPicture(int row, int column, CellPicture::State shown) override
    {
        if (column < 0 || column >= m_typed.size() || !m_typed.at(column).pressPicture || row < 0 || row >= rowCount())
            return false;
        m_typed.at(column).pressPicture(m_rows->at(row), shown);
        return true;
    }

private:
    QList<T> *m_rows;
    Cell m_cell;
    QList<Column<T>> m_typed;
    OnSelect m_onSelect;
};
