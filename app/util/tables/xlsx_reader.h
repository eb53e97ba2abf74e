// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Reads the cells of an .xlsx workbook as texts, sheet after sheet in the workbook's order and
// row after row, without holding the sheets in memory; an old .xls workbook (a compound file) is
// read through FreeXL, in memory, under the same caps (its size on disk, rows, cells, shared
// texts). A workbook comes from outside, so the reader refuses what it cannot read safely: a file
// that is neither a zip package nor a compound file, one
// whose parts unpack to more than the size cap, more rows, cells or shared texts than their caps
// (each counted as an item, however small), elements nested deeper than the depth cap, and any
// XML with a document type declaration (no entities are expanded). The reading keeps no stack of
// its own per element, so no nesting can exhaust the stack of the thread it runs on.
//
// A cell's text is its shown value: shared and inline strings (rich-text runs joined), formula
// results, "TRUE"/"FALSE" for flags, and numbers in plain decimal form, so that a phone number
// stored as a number (even as "8.613812345678E+12") reads "8613812345678". Cells stand at the
// column their reference names; a missing cell reads as an empty text.
class XlsxReader
{
public:
    struct Limits
    {
        qint64 maxUnpackedBytes = 512LL * 1024 * 1024; // all parts read, unpacked
        qint64 maxRows = 2'000'000;                    // rows of all sheets
        qint64 maxCells = 20'000'000;                  // cells of all sheets, dropped ones too
        qint64 maxSharedStrings = 2'000'000;           // entries of the shared-text table
        int maxColumns = 256;                          // cells beyond are dropped
        int maxDepth = 64;                             // elements inside one another in a part
    };

    // (sheet index from 0, row number from 1, cells from column A); false stops the reading.
    using RowSink = std::function<bool(int sheet, qint64 row, const QStringList &cells)>;

    explicit XlsxReader(Limits limits);
    XlsxReader();

    // Reads every row of every sheet into sink. False with error() when the workbook cannot be
    // read or breaks a limit; the rows read before the fault have been given already. The error is
    // a sentence in the interface language that names the limit broken; the technical detail of
    // an unreadable part goes to the log.
    bool read(const QString &path, const RowSink &sink);
    QString error() const { return m_error; }

    // The files it reads, as a file picker's filter.
    static QString pickerFilter() { return QStringLiteral("Excel (*.xlsx *.xls)"); }

    // "AB12" -> 27 (columns from 0); -1 when the reference names no column.
    static int columnOf(const QString &reference);
    // A number cell's text in plain decimal form: "8.613812345678E+12" -> "8613812345678",
    // "12.0" -> "12"; a fraction keeps its digits.
    static QString numberText(const QString &raw);

private:
    // Whether the file starts as a compound file does, as an .xls workbook does.
    static bool isOldWorkbook(const QString &path);
    bool readOld(const QString &path, const RowSink &sink);

    Limits m_limits;
    QString m_error;
};
