// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// The old .xls workbooks of XlsxReader, read through FreeXL.
#include "xlsx_reader.h"

#include "util/log/logger.h"

#include <generated/l10n.h>

#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <freexl.h>

#include <memory>

namespace {

// The compound file's signature, the first eight bytes of every .xls workbook.
constexpr char CompoundSignature[] = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";

struct XlsHandle
{
    const void *handle = nullptr;
    ~XlsHandle()
    {
        // Closed even after a failed open, which may have taken memory already.
        if (handle)
            freexl_close(handle);
    }
};

// A cell's shown text: texts and dates as stored, numbers in plain decimal form.
QString xlsCellText(const FreeXL_CellValue &cell)
{
    switch (cell.type) {
    case FREEXL_CELL_INT: return QString::number(cell.value.int_value);
    case FREEXL_CELL_DOUBLE:
        return XlsxReader::numberText(QString::number(cell.value.double_value, 'g', QLocale::FloatingPointShortest));
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
    case FREEXL_CELL_TIME: return cell.value.text_value ? QString::fromUtf8(cell.value.text_value) : QString();
    default: return {};
    }
}

} // namespace

bool XlsxReader::isOldWorkbook(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return file.read(8) == QByteArray(CompoundSignature, 8);
}

bool XlsxReader::readOld(const QString &path, const RowSink &sink)
{
    // FreeXL holds the whole workbook in memory: its size on disk stands for what it unpacks to.
    if (QFileInfo(path).size() > m_limits.maxUnpackedBytes) {
        m_error = S::xlsxTooBig();
        return false;
    }
    XlsHandle xls;
    const int opened = freexl_open(QFile::encodeName(path).constData(), &xls.handle);
    unsigned int sheets = 0;
    unsigned int strings = 0;
    unsigned int password = 0;
    if (opened != FREEXL_OK || freexl_get_info(xls.handle, FREEXL_BIFF_PASSWORD, &password) != FREEXL_OK
        || password != FREEXL_BIFF_PLAIN || freexl_get_info(xls.handle, FREEXL_BIFF_SHEET_COUNT, &sheets) != FREEXL_OK) {
        logger().warning(QStringLiteral("old workbook %1 cannot be read (FreeXL %2, protected %3)")
                             .arg(QFileInfo(path).fileName())
                             .arg(opened)
                             .arg(password == FREEXL_BIFF_OBFUSCATED));
        m_error = S::xlsxNotWorkbook();
        return false;
    }
    if (freexl_get_info(xls.handle, FREEXL_BIFF_STRING_COUNT, &strings) == FREEXL_OK
        && qint64(strings) > m_limits.maxSharedStrings) {
        m_error = S::xlsxTooManyStrings(m_limits.maxSharedStrings);
        return false;
    }
    qint64 rowsRead = 0;
    qint64 cellsRead = 0;
    for (unsigned int s = 0; s < sheets; ++s) {
        unsigned int rows = 0;
        unsigned short columns = 0;
        if (freexl_select_active_worksheet(xls.handle, static_cast<unsigned short>(s)) != FREEXL_OK
            || freexl_worksheet_dimensions(xls.handle, &rows, &columns) != FREEXL_OK) {
            m_error = S::xlsxNotWorkbook();
            return false;
        }
        const int kept = std::min<int>(columns, m_limits.maxColumns);
        for (unsigned int r = 0; r < rows; ++r) {
            if (++rowsRead > m_limits.maxRows) {
                m_error = S::xlsxTooManyRows(m_limits.maxRows);
                return false;
            }
            cellsRead += columns;
            if (cellsRead > m_limits.maxCells) {
                m_error = S::xlsxTooManyCells(m_limits.maxCells);
                return false;
            }
            QStringList cells;
            cells.reserve(kept);
            for (int c = 0; c < kept; ++c) {
                FreeXL_CellValue cell;
                if (freexl_get_cell_value(xls.handle, r, static_cast<unsigned short>(c), &cell) != FREEXL_OK) {
                    m_error = S::xlsxNotWorkbook();
                    return false;
                }
                cells << xlsCellText(cell);
            }
            // Like the rows of an .xlsx sheet, which lists only the rows and cells that hold
            // something: no empty cells at the end, no empty rows.
            while (!cells.isEmpty() && cells.last().isEmpty())
                cells.removeLast();
            if (cells.isEmpty())
                continue;
            if (!sink(int(s), qint64(r) + 1, cells))
                return true;
        }
    }
    return true;
}
