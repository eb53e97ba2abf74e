// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

// A workbook written row after row in constant memory: each row is compressed into the package
// as it is added, so a sheet of a million rows costs no more memory than one row. Texts are
// inline strings. A sheet is full at the format's last row; further rows continue on "Sheet2",
// "Sheet3", ..., each under the same heading. The package is written beside the target under a
// temporary name, flushed to disk and renamed over the target in one step only when complete, so
// an earlier file of that name is never removed first: a failed, discarded or interrupted export
// leaves it as it was. One thread at a time may use it.
class XlsxStream
{
public:
    // The largest number of rows of one sheet, the heading included.
    static constexpr qint64 SheetRows = 1048576;

    XlsxStream();
    ~XlsxStream();
    XlsxStream(const XlsxStream &) = delete;
    XlsxStream &operator=(const XlsxStream &) = delete;

    // Starts the workbook at the path (its folder is created) with the heading and the default
    // column width; false with error() when it cannot. `rowsPerSheet` is for tests.
    bool open(const QString &path, const QStringList &header, double columnWidth = 28,
              qint64 rowsPerSheet = SheetRows);
    // One row: a QString is a text cell, a number a number cell, a bool a flag cell, anything
    // else (or an empty text) an empty cell.
    bool addRow(const QVariantList &row);
    // Writes the workbook out; false with error() when the file cannot be written.
    bool close();
    // Drops the workbook and removes what was written of it; the target is left untouched.
    void discard();

    qint64 rows() const { return m_rows; }
    QString error() const { return m_error; }

private:
    bool startSheet();
    bool endSheet();

    struct Book;
    std::unique_ptr<Book> m_book;
    QString m_path;
    QStringList m_header;
    double m_width = 28;
    qint64 m_perSheet = SheetRows;
    qint64 m_rows = 0;     // data rows written
    qint64 m_sheetRow = 0; // next row of the current sheet
    int m_sheets = 0;
    QString m_error;
};
