// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "xlsx_stream.h"

#include "util/helpers/zip_archive.h"

#include <generated/l10n.h>

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <cmath>

namespace {

// Excel keeps at most this many characters in a cell and refuses a workbook with a longer one.
constexpr qsizetype XlsxStreamCellChars = 32767;
// Rows are gathered into a buffer of about this size before they go into the zip entry.
constexpr qsizetype XlsxStreamFlushBytes = 64 * 1024;

const QByteArray XlsxStreamXmlHead = QByteArrayLiteral(R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)");

// "A", "B", ..., "Z", "AA", ... for the zero-based column.
QByteArray xlsxStreamColumnName(int column)
{
    QByteArray name;
    for (int n = column + 1; n > 0; n = (n - 1) / 26)
        name.prepend(char('A' + (n - 1) % 26));
    return name;
}

// The text as XML character data: markup escaped, characters XML cannot carry dropped, and cut
// to what a cell holds.
void xlsxStreamAppendText(QByteArray &out, const QString &text)
{
    const QString cut = text.size() > XlsxStreamCellChars ? text.left(XlsxStreamCellChars) : text;
    QString clean;
    clean.reserve(cut.size());
    for (const QChar c : cut) {
        const char16_t u = c.unicode();
        if ((u < 0x20 && u != '\t' && u != '\n' && u != '\r') || u == 0xFFFE || u == 0xFFFF)
            continue;
        switch (u) {
        case '&': clean += QLatin1String("&amp;"); break;
        case '<': clean += QLatin1String("&lt;"); break;
        case '>': clean += QLatin1String("&gt;"); break;
        case '"': clean += QLatin1String("&quot;"); break;
        // A raw carriage return is read back as a line feed by every XML reader: kept as a reference.
        case '\r': clean += QLatin1String("&#13;"); break;
        default: clean += c;
        }
    }
    out += clean.toUtf8();
}

void xlsxStreamAppendCell(QByteArray &out, const QByteArray &ref, const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
        out += "<c r=\"" + ref + "\" t=\"b\"><v>" + (value.toBool() ? "1" : "0") + "</v></c>";
        return;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
        out += "<c r=\"" + ref + "\"><v>" + QByteArray::number(value.toLongLong()) + "</v></c>";
        return;
    case QMetaType::ULongLong:
        out += "<c r=\"" + ref + "\"><v>" + QByteArray::number(value.toULongLong()) + "</v></c>";
        return;
    case QMetaType::Double: {
        const double number = value.toDouble();
        if (std::isfinite(number))
            out += "<c r=\"" + ref + "\"><v>" + QByteArray::number(number, 'g', 17) + "</v></c>";
        return;
    }
    case QMetaType::QString: {
        const QString text = value.toString();
        if (text.isEmpty())
            return;
        out += "<c r=\"" + ref + "\" t=\"inlineStr\"><is><t xml:space=\"preserve\">";
        xlsxStreamAppendText(out, text);
        out += "</t></is></c>";
        return;
    }
    default: return;
    }
}

} // namespace

// The workbook is a zip package written into a temporary file beside the target (QSaveFile):
// each sheet's rows stream straight into its open zip entry, the package's other parts follow at
// close, and only a complete package, flushed to disk, takes the target's name, in one rename that
// replaces an earlier file. Until then the earlier file is there as it was; a temporary file that
// was not committed is removed with the book.
struct XlsxStream::Book
{
    QSaveFile file;
    // Made once the file is open; the file is closed by commit() or dropped with the book, never
    // by the zip.
    std::unique_ptr<Zip::Writer> zip;
    bool sheetOpen = false;
    QByteArray buffer;
    QList<QByteArray> columns; // "A", "B", ... for the heading's columns
    bool failed = false;

    explicit Book(const QString &path)
        : file(path)
    {
    }

    bool flush()
    {
        if (!failed && !buffer.isEmpty())
            failed = !zip->write(buffer);
        buffer.clear();
        return !failed;
    }

    const QByteArray &column(int index)
    {
        while (columns.size() <= index)
            columns.append(xlsxStreamColumnName(int(columns.size())));
        return columns.at(index);
    }

    bool addPart(const QString &name, const QByteArray &content) { return zip->add(name, content); }
};

XlsxStream::XlsxStream() = default;

XlsxStream::~XlsxStream()
{
    if (m_book)
        discard();
}

bool XlsxStream::open(const QString &path, const QStringList &header, double columnWidth, qint64 rowsPerSheet)
{
    m_book.reset();
    m_path = path;
    m_header = header;
    m_width = columnWidth > 0 ? columnWidth : 28;
    m_perSheet = qMax<qint64>(2, qMin(rowsPerSheet, SheetRows));
    m_rows = 0;
    m_sheets = 0;
    m_error.clear();
    const QFileInfo info(path);
    if (!QDir().mkpath(info.absolutePath())) {
        m_error = S::xlsxFolderFailed(info.absolutePath());
        return false;
    }
    auto book = std::make_unique<Book>(info.absoluteFilePath());
    if (!book->file.open(QIODevice::WriteOnly)) {
        m_error = S::xlsxNotWritten(path);
        return false;
    }
    book->zip = std::make_unique<Zip::Writer>(&book->file);
    if (!book->zip->isOpen()) {
        m_error = book->zip->missing() ? Zip::missingText() : S::xlsxNotWritten(path);
        book->file.cancelWriting();
        return false;
    }
    // Files the application writes are the user's own, an earlier file's permissions aside.
    book->file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    m_book = std::move(book);
    if (!startSheet()) {
        discard();
        return false;
    }
    return true;
}

bool XlsxStream::endSheet()
{
    if (!m_book->sheetOpen)
        return true;
    m_book->buffer += "</sheetData></worksheet>";
    m_book->flush();
    m_book->sheetOpen = false;
    if (!m_book->zip->end() || m_book->failed) {
        m_book->failed = true;
        m_error = S::xlsxNotWritten(m_path);
        return false;
    }
    return true;
}

bool XlsxStream::startSheet()
{
    if (!endSheet())
        return false;
    ++m_sheets;
    const QString name = QStringLiteral("xl/worksheets/sheet%1.xml").arg(m_sheets);
    m_book->sheetOpen = m_book->zip->begin(name);
    if (!m_book->sheetOpen) {
        m_book->failed = true;
        m_error = S::xlsxNotWritten(m_path);
        return false;
    }
    QByteArray &out = m_book->buffer;
    out += XlsxStreamXmlHead;
    out += R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)";
    out += R"(<sheetFormatPr defaultRowHeight="15"/>)";
    if (!m_header.isEmpty())
        out += "<cols><col min=\"1\" max=\"" + QByteArray::number(m_header.size()) + "\" width=\""
               + QByteArray::number(m_width, 'g', 6) + "\" customWidth=\"1\"/></cols>";
    out += "<sheetData>";
    out += "<row r=\"1\">";
    for (int column = 0; column < m_header.size(); ++column)
        xlsxStreamAppendCell(out, m_book->column(column) + '1', m_header.at(column));
    out += "</row>";
    m_sheetRow = 1;
    return m_book->flush();
}

bool XlsxStream::addRow(const QVariantList &row)
{
    if (!m_book || m_book->failed)
        return false;
    if (m_sheetRow >= m_perSheet && !startSheet())
        return false;
    const QByteArray number = QByteArray::number(m_sheetRow + 1);
    QByteArray &out = m_book->buffer;
    out += "<row r=\"" + number + "\">";
    for (int column = 0; column < row.size(); ++column)
        xlsxStreamAppendCell(out, m_book->column(column) + number, row.at(column));
    out += "</row>";
    ++m_sheetRow;
    ++m_rows;
    if (out.size() >= XlsxStreamFlushBytes && !m_book->flush()) {
        m_error = S::xlsxNotWritten(m_path);
        return false;
    }
    return true;
}

bool XlsxStream::close()
{
    if (!m_book)
        return false;
    bool ok = endSheet();
    if (ok) {
        QByteArray types = XlsxStreamXmlHead
                           + R"(<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)"
                             R"(<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>)"
                             R"(<Default Extension="xml" ContentType="application/xml"/>)"
                             R"(<Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/>)";
        QByteArray sheets = "<sheets>";
        QByteArray rels = XlsxStreamXmlHead
                          + R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)";
        for (int n = 1; n <= m_sheets; ++n) {
            const QByteArray index = QByteArray::number(n);
            types += "<Override PartName=\"/xl/worksheets/sheet" + index
                     + ".xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>";
            sheets += "<sheet name=\"Sheet" + index + "\" sheetId=\"" + index + "\" r:id=\"rId" + index + "\"/>";
            rels += "<Relationship Id=\"rId" + index
                    + "\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
                      "Target=\"worksheets/sheet"
                    + index + ".xml\"/>";
        }
        types += "</Types>";
        sheets += "</sheets>";
        rels += "</Relationships>";
        const QByteArray workbook = XlsxStreamXmlHead
                                    + R"(<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" )"
                                      R"(xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">)"
                                    + sheets + "</workbook>";
        const QByteArray rootRels
            = XlsxStreamXmlHead
              + R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
                R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/>)"
                R"(</Relationships>)";
        ok = m_book->addPart(QStringLiteral("[Content_Types].xml"), types)
             && m_book->addPart(QStringLiteral("_rels/.rels"), rootRels)
             && m_book->addPart(QStringLiteral("xl/workbook.xml"), workbook)
             && m_book->addPart(QStringLiteral("xl/_rels/workbook.xml.rels"), rels);
    }
    ok = m_book->zip->close() && ok;
    // commit() flushes the package to disk and renames it over the target in one step; a package
    // that failed is not committed, and the target keeps what it held.
    ok = ok && m_book->file.commit();
    m_book.reset(); // an unfinished temporary file is removed with it
    if (!ok) {
        m_error = S::xlsxNotWritten(m_path);
        return false;
    }
    return true;
}

void XlsxStream::discard()
{
    if (!m_book)
        return;
    m_book->zip.reset(); // closes what is open of the package
    m_book->file.cancelWriting();
    m_book.reset(); // removes the temporary file; the target is left as it was
}
