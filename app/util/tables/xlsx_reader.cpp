// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "xlsx_reader.h"

#include "util/helpers/zip_archive.h"
#include "util/log/logger.h"

#include <generated/l10n.h>

#include <QHash>
#include <QIODevice>
#include <QList>
#include <QXmlStreamReader>

#include <cmath>
#include <memory>

namespace {

// A part of the package read through a budget shared by all parts: past it, reading fails, so a
// package that claims small parts but unpacks to gigabytes is stopped while it is read.
class XlsxBudgetDevice : public QIODevice
{
public:
    XlsxBudgetDevice(QIODevice *inner, qint64 *budget)
        : m_inner(inner)
        , m_budget(budget)
    {
    }
    // Raised only by a read that finds nothing left of the budget, which lets xlsxPartFault tell a
    // spent budget from damaged XML.
    bool exhausted() const { return m_exhausted; }

protected:
    // Cuts each request to what is left of the shared budget: with 100 bytes left, a request for
    // 4096 asks the inner device for at most 100. If those are used up, the next call finds 0,
    // raises the flag and fails.
    qint64 readData(char *data, qint64 maxSize) override
    {
        if (*m_budget <= 0) {
            m_exhausted = true;
            return -1;
        }
        const qint64 got = m_inner->read(data, qMin(maxSize, *m_budget));
        // A failed read gives -1; subtracting it would enlarge the budget.
        if (got > 0)
            *m_budget -= got;
        return got;
    }
    qint64 writeData(const char *, qint64) override { return -1; }
    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return m_inner->bytesAvailable() + QIODevice::bytesAvailable(); }

private:
    // Both pointers are borrowed: the inner device and the counter must outlive this device.
    QIODevice *m_inner;
    qint64 *m_budget;
    bool m_exhausted = false;
};

// One open part of the package with its XML reader and the depth of the element it stands in.
struct XlsxPart
{
    // The order of these three matters: the XML reader points to the budget device and that one to
    // the entry device, and members are destroyed from last to first, so none outlives what it
    // reads from.
    std::unique_ptr<Zip::EntryDevice> file;
    std::unique_ptr<XlsxBudgetDevice> device;
    QXmlStreamReader xml;
    int depth = 0;
    int maxDepth = 0;
    // Set together with the raised XML error, so that xlsxPartFault can pick the sentence that
    // fits the refusal.
    enum { Readable, DocumentType, TooDeep } refused = Readable;
};

// False means the part is absent or cannot be opened, and the caller decides whether that matters.
// The entry device is given only the zip, not the name, so find() must come first to select the
// entry.
bool openXlsxPart(Zip::Reader &zip, const QString &name, qint64 *budget, int maxDepth, XlsxPart &part)
{
    if (!zip.find(name))
        return false;
    part.file = std::make_unique<Zip::EntryDevice>(&zip);
    if (!part.file->open(QIODevice::ReadOnly))
        return false;
    part.device = std::make_unique<XlsxBudgetDevice>(part.file.get(), budget);
    part.device->open(QIODevice::ReadOnly);
    part.xml.setDevice(part.device.get());
    part.maxDepth = maxDepth;
    return true;
}

// The part's problem as the operator reads it, if any: the budget, a declaration of a document
// type, a nesting too deep, or damaged XML (whose detail goes to the log).
QString xlsxPartFault(const XlsxPart &part, const QString &name)
{
    // Asked before the XML error, because a budget that runs out cuts the XML short and would
    // otherwise be reported as a damaged part.
    if (part.device && part.device->exhausted())
        return S::xlsxTooBig();
    if (!part.xml.hasError())
        return {};
    switch (part.refused) {
    case XlsxPart::DocumentType: return S::xlsxDocType();
    case XlsxPart::TooDeep: return S::xlsxTooDeep(part.maxDepth);
    case XlsxPart::Readable: break;
    }
    logger().warning(QStringLiteral("workbook part %1 cannot be read: %2 (line %3)")
                         .arg(name, part.xml.errorString())
                         .arg(part.xml.lineNumber()));
    return S::xlsxPartDamaged(name);
}

// Reads the next token, refusing a document type declaration and elements nested deeper than the
// part allows; keeps the depth of the element the reader stands in.
bool nextXlsxToken(XlsxPart &part)
{
    if (part.xml.atEnd())
        return false;
    part.xml.readNext();
    switch (part.xml.tokenType()) {
    case QXmlStreamReader::DTD:
        part.refused = XlsxPart::DocumentType;
        part.xml.raiseError(QStringLiteral("a document type declaration is not accepted"));
        return false;
    case QXmlStreamReader::StartElement:
        // The root element has depth 1, so with a cap of 64 the 65th nested element is refused.
        if (++part.depth > part.maxDepth) {
            part.refused = XlsxPart::TooDeep;
            part.xml.raiseError(QStringLiteral("elements nested more than %1 deep").arg(part.maxDepth));
            return false;
        }
        break;
    // The depth drops before the caller sees the token: at its own end tag an element that stood
    // at depth 4 finds part.depth at 3. The loops below rely on this when they test for a depth
    // smaller than the one they started with.
    case QXmlStreamReader::EndElement: --part.depth; break;
    default: break;
    }
    return !part.xml.hasError();
}

// The text of the element the reader stands on with that of everything inside it; ends on its end
// element. Read token by token: the depth is bounded by the part, not by the stack.
QString xlsxElementText(XlsxPart &part)
{
    QString text;
    const int depth = part.depth;
    while (nextXlsxToken(part)) {
        if (part.xml.isCharacters())
            text += part.xml.text();
        else if (part.xml.isEndElement() && part.depth < depth)
            break;
    }
    return text;
}

// The text of the element the reader stands on, the texts of nested <t> runs joined (phonetic runs
// left out); ends on its end element.
QString xlsxStringItem(XlsxPart &part)
{
    QString text;
    // A counter rather than a flag, so that leaving an inner phonetic run does not end an outer
    // one.
    int phonetic = 0;
    const int depth = part.depth;
    while (nextXlsxToken(part)) {
        if (part.xml.isStartElement()) {
            if (part.xml.name() == QLatin1String("rPh"))
                ++phonetic;
            else if (part.xml.name() == QLatin1String("t") && phonetic == 0)
                text += xlsxElementText(part);
        } else if (part.xml.isEndElement()) {
            if (part.depth < depth)
                break;
            if (part.xml.name() == QLatin1String("rPh"))
                --phonetic;
        }
    }
    return text;
}

// "worksheets/sheet1.xml" or "/xl/worksheets/sheet1.xml" -> "xl/worksheets/sheet1.xml".
QString xlsxPartPath(const QString &target)
{
    // Names inside the zip carry no leading slash; a relative target counts from the folder of
    // workbook.xml, which is "xl".
    if (target.startsWith(QLatin1Char('/')))
        return target.mid(1);
    return QStringLiteral("xl/") + target;
}

} // namespace

XlsxReader::XlsxReader(Limits limits)
    : m_limits(limits)
{
}

XlsxReader::XlsxReader()
    : XlsxReader(Limits{})
{
}

int XlsxReader::columnOf(const QString &reference)
{
    int column = 0;
    int letters = 0;
    for (const QChar ch : reference) {
        const char16_t c = ch.toUpper().unicode();
        if (c < u'A' || c > u'Z')
            break;
        // Base 26 with digits from 1 to 26, there being no zero: for "AB12", A gives 1, B gives 1
        // * 26 + 2 = 28, the digit ends the loop and the result is 27.
        column = column * 26 + (c - u'A' + 1);
        // A fourth letter is refused, which also keeps the sum far from overflowing: "ZZZ" gives
        // 18277.
        if (++letters > 3)
            return -1;
    }
    return letters == 0 ? -1 : column - 1;
}

QString XlsxReader::numberText(const QString &raw)
{
    bool ok = false;
    const double value = raw.toDouble(&ok);
    // Text that is no number stays as it is, so a cell without a value stays empty; "inf" and
    // "nan" do convert and are caught by the second test.
    if (!ok || !std::isfinite(value))
        return raw;
    // Whole numbers up to 2^53 are exact in a double: written without exponent or ".0".
    if (value == std::floor(value) && std::fabs(value) < 9007199254740992.0)
        return QString::number(qint64(value));
    return raw;
}

// Works in a fixed order: declared sizes, relations, sheet list, shared texts, then the sheets,
// whose cells need the shared texts at hand. One budget runs through all the parts. Each XlsxPart
// lives in its own block, so it is gone before the next part is looked up in the same zip.
bool XlsxReader::read(const QString &path, const RowSink &sink)
{
    m_error.clear();
    if (isOldWorkbook(path))
        return readOld(path, sink);
    Zip::Reader zip(path);
    if (!zip.isOpen()) {
        m_error = zip.missing() ? Zip::missingText() : S::xlsxNotWorkbook();
        return false;
    }
    qint64 budget = m_limits.maxUnpackedBytes;
    // What the package says of itself is checked first; the budget holds it to that while reading.
    qint64 declared = 0;
    // Every entry counts here, including those that are not read later.
    for (bool more = zip.first(); more; more = zip.next()) {
        Zip::EntryInfo info;
        if (!zip.info(&info)) {
            m_error = S::xlsxNotWorkbook();
            return false;
        }
        declared += info.size;
    }
    if (declared > budget) {
        m_error = S::xlsxTooBig();
        return false;
    }

    // The sheets in the workbook's order, through the workbook's relations.
    QHash<QString, QString> targets;
    {
        XlsxPart rels;
        const QString name = QStringLiteral("xl/_rels/workbook.xml.rels");
        // This part may be absent: the table then stays empty and the sheets get their usual names
        // below.
        if (openXlsxPart(zip, name, &budget, m_limits.maxDepth, rels)) {
            while (nextXlsxToken(rels))
                if (rels.xml.isStartElement() && rels.xml.name() == QLatin1String("Relationship"))
                    targets.insert(rels.xml.attributes().value(QLatin1String("Id")).toString(),
                                   rels.xml.attributes().value(QLatin1String("Target")).toString());
            if (const QString fault = xlsxPartFault(rels, name); !fault.isEmpty()) {
                m_error = fault;
                return false;
            }
        }
    }
    QStringList sheets;
    {
        XlsxPart book;
        const QString name = QStringLiteral("xl/workbook.xml");
        if (!openXlsxPart(zip, name, &budget, m_limits.maxDepth, book)) {
            m_error = S::xlsxNotWorkbook();
            return false;
        }
        while (nextXlsxToken(book)) {
            if (!book.xml.isStartElement() || book.xml.name() != QLatin1String("sheet"))
                continue;
            QString id;
            // Compared without the namespace prefix, so "r:id" matches whatever prefix the file
            // uses, while "sheetId" does not.
            for (const QXmlStreamAttribute &a : book.xml.attributes())
                if (a.name() == QLatin1String("id"))
                    id = a.value().toString();
            const QString target = targets.value(id);
            // Without a known target the name follows the position: the third sheet becomes
            // "xl/worksheets/sheet3.xml".
            sheets << (target.isEmpty() ? QStringLiteral("xl/worksheets/sheet%1.xml").arg(sheets.size() + 1)
                                        : xlsxPartPath(target));
        }
        if (const QString fault = xlsxPartFault(book, name); !fault.isEmpty()) {
            m_error = fault;
            return false;
        }
    }

    QStringList shared;
    {
        XlsxPart strings;
        const QString name = QStringLiteral("xl/sharedStrings.xml");
        // Optional too: a workbook with only numbers or inline strings needs no such table.
        if (openXlsxPart(zip, name, &budget, m_limits.maxDepth, strings)) {
            while (nextXlsxToken(strings)) {
                if (!strings.xml.isStartElement() || strings.xml.name() != QLatin1String("si"))
                    continue;
                if (shared.size() >= m_limits.maxSharedStrings) {
                    m_error = S::xlsxTooManyStrings(m_limits.maxSharedStrings);
                    return false;
                }
                // Cells refer to these texts by position, so an empty item must be added as well
                // or the later indexes would shift.
                shared << xlsxStringItem(strings);
            }
            if (const QString fault = xlsxPartFault(strings, name); !fault.isEmpty()) {
                m_error = fault;
                return false;
            }
        }
    }

    // Counted across all sheets, so these two are not reset in the loop.
    qint64 rowsRead = 0;
    qint64 cellsRead = 0;
    for (int s = 0; s < sheets.size(); ++s) {
        XlsxPart sheet;
        if (!openXlsxPart(zip, sheets[s], &budget, m_limits.maxDepth, sheet)) {
            m_error = S::xlsxPartMissing(sheets[s]);
            return false;
        }
        QStringList cells;
        qint64 rowNumber = 0;
        int nextColumn = 0;
        while (nextXlsxToken(sheet)) {
            if (sheet.xml.isStartElement() && sheet.xml.name() == QLatin1String("row")) {
                if (++rowsRead > m_limits.maxRows) {
                    m_error = S::xlsxTooManyRows(m_limits.maxRows);
                    return false;
                }
                cells.clear();
                nextColumn = 0;
                bool ok = false;
                const qint64 r = sheet.xml.attributes().value(QLatin1String("r")).toLongLong(&ok);
                // A row without a usable number follows the one before it: after row 5 it is row
                // 6, and at the start of a sheet row 1.
                rowNumber = ok ? r : rowNumber + 1;
            } else if (sheet.xml.isEndElement() && sheet.xml.name() == QLatin1String("row")) {
                // Stopping at the sink's wish is a success, not a fault. A row is handed over only
                // at its end tag, so one cut off by an error never reaches the sink.
                if (!sink(s, rowNumber, cells))
                    return true;
            } else if (sheet.xml.isStartElement() && sheet.xml.name() == QLatin1String("c")) {
                if (++cellsRead > m_limits.maxCells) {
                    m_error = S::xlsxTooManyCells(m_limits.maxCells);
                    return false;
                }
                const int cellDepth = sheet.depth;
                const QXmlStreamAttributes attributes = sheet.xml.attributes();
                const QString reference = attributes.value(QLatin1String("r")).toString();
                const QString type = attributes.value(QLatin1String("t")).toString();
                int column = reference.isEmpty() ? nextColumn : columnOf(reference);
                // A reference that names no column is treated like a missing one: the cell goes
                // right after the previous cell, so after "C3" it lands in column 3, counted from
                // 0.
                if (column < 0)
                    column = nextColumn;
                nextColumn = column + 1;
                QString raw;
                QString inlineText;
                // Reads up to the cell's own end tag, keeping only the value and the inline text;
                // a formula's source is passed over.
                while (nextXlsxToken(sheet)) {
                    if (sheet.xml.isStartElement() && sheet.xml.name() == QLatin1String("v"))
                        raw = xlsxElementText(sheet);
                    else if (sheet.xml.isStartElement() && sheet.xml.name() == QLatin1String("is"))
                        inlineText = xlsxStringItem(sheet);
                    else if (sheet.xml.isEndElement() && sheet.depth < cellDepth)
                        break;
                }
                QString text;
                if (type == QLatin1String("s")) {
                    bool ok = false;
                    const qsizetype index = raw.toLongLong(&ok);
                    // An index that is no number or lies outside the table gives an empty text
                    // instead of failing the workbook.
                    text = ok && index >= 0 && index < shared.size() ? shared.at(index) : QString();
                } else if (type == QLatin1String("inlineStr")) {
                    text = inlineText;
                } else if (type == QLatin1String("b")) {
                    text = raw == QLatin1String("1") ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
                } else if (type == QLatin1String("str") || type == QLatin1String("e")) {
                    text = raw;
                } else {
                    // Also reached by types not named above; a value that is no number comes back
                    // unchanged.
                    text = numberText(raw);
                }
                // Cells past the cap are dropped but were counted above. Padding fills the gaps: a
                // row with only column C gives two empty texts and then its own. A repeated column
                // keeps the last text.
                if (column < m_limits.maxColumns) {
                    while (cells.size() <= column)
                        cells << QString();
                    cells[column] = text;
                }
            }
        }
        // Comes after the loop, so the sink may already hold rows of this sheet when the read
        // fails.
        if (const QString fault = xlsxPartFault(sheet, sheets[s]); !fault.isEmpty()) {
            m_error = fault;
            return false;
        }
    }
    return true;
}
