// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "xlsx_stream.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <xlsxwriter.h>

struct XlsxStream::Book
{
    lxw_workbook *workbook = nullptr;
    lxw_worksheet *sheet = nullptr;
    QByteArray path;
    QByteArray tmpdir;
};

XlsxStream::XlsxStream() = default;

XlsxStream::~XlsxStream()
{
    if (m_book)
        discard();
}

bool XlsxStream::open(const QString &path, const QStringList &header, double columnWidth, qint64 rowsPerSheet)
{
    m_path = path;
    m_header = header;
    m_width = columnWidth;
    m_perSheet = qMax<qint64>(2, qMin(rowsPerSheet, SheetRows));
    m_rows = 0;
    m_sheets = 0;
    const QFileInfo info(path);
    if (!QDir().mkpath(info.absolutePath())) {
        m_error = QStringLiteral("The folder %1 cannot be created").arg(info.absolutePath());
        return false;
    }
    m_book = std::make_unique<Book>();
    m_book->path = QFile::encodeName(path);
    m_book->tmpdir = QFile::encodeName(QDir::tempPath());
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    options.tmpdir = m_book->tmpdir.data();
    m_book->workbook = workbook_new_opt(m_book->path.constData(), &options);
    if (!m_book->workbook) {
        m_error = QStringLiteral("The workbook %1 cannot be started").arg(path);
        m_book.reset();
        return false;
    }
    return startSheet();
}

bool XlsxStream::startSheet()
{
    ++m_sheets;
    const QByteArray name = QStringLiteral("Sheet%1").arg(m_sheets).toUtf8();
    m_book->sheet = workbook_add_worksheet(m_book->workbook, name.constData());
    if (!m_book->sheet) {
        m_error = QStringLiteral("The sheet cannot be added");
        return false;
    }
    worksheet_set_default_row(m_book->sheet, 15, LXW_FALSE);
    worksheet_set_column(m_book->sheet, 0, lxw_col_t(qMax(0, int(m_header.size()) - 1)), m_width, nullptr);
    for (int column = 0; column < m_header.size(); ++column)
        worksheet_write_string(m_book->sheet, 0, lxw_col_t(column), m_header.at(column).toUtf8().constData(), nullptr);
    m_sheetRow = 1;
    return true;
}

bool XlsxStream::addRow(const QVariantList &row)
{
    if (!m_book)
        return false;
    if (m_sheetRow >= m_perSheet && !startSheet())
        return false;
    const lxw_row_t at = lxw_row_t(m_sheetRow);
    for (int column = 0; column < row.size(); ++column) {
        const QVariant &value = row.at(column);
        const lxw_col_t col = lxw_col_t(column);
        switch (value.typeId()) {
        case QMetaType::Bool: worksheet_write_boolean(m_book->sheet, at, col, value.toBool(), nullptr); break;
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Double: worksheet_write_number(m_book->sheet, at, col, value.toDouble(), nullptr); break;
        case QMetaType::QString: {
            const QString text = value.toString();
            if (!text.isEmpty())
                worksheet_write_string(m_book->sheet, at, col, text.toUtf8().constData(), nullptr);
            break;
        }
        default: break;
        }
    }
    ++m_sheetRow;
    ++m_rows;
    return true;
}

bool XlsxStream::close()
{
    if (!m_book)
        return false;
    const lxw_error result = workbook_close(m_book->workbook);
    m_book.reset();
    if (result != LXW_NO_ERROR) {
        m_error = QStringLiteral("The workbook %1 cannot be written: %2")
                      .arg(m_path, QString::fromUtf8(lxw_strerror(result)));
        QFile::remove(m_path);
        return false;
    }
    return true;
}

void XlsxStream::discard()
{
    if (!m_book)
        return;
    // Closing is the library's only way to free a workbook; the file it leaves goes with it.
    workbook_close(m_book->workbook);
    m_book.reset();
    QFile::remove(m_path);
}
