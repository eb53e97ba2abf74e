// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "temp_folder.h"
#include "util/tables/xlsx_reader.h"
#include "util/tables/xlsx_stream.h"

#include <generated/l10n.h>

#include <QFile>
#include <QFileInfo>
#include <QFuture>
#include <QMap>
#include <QtConcurrent/QtConcurrentRun>
#include <gtest/gtest.h>
#include <quazip.h>
#include <quazipfile.h>

namespace {

using Rows = QList<QStringList>;

// A file in the folder that starts as the old binary workbooks do; its path, empty when it could
// not be written.
QString oldBinaryWorkbook(const MvTest::TempFolder &folder)
{
    QFile xls(folder.file(QStringLiteral("old.xls")));
    if (!xls.open(QIODevice::WriteOnly))
        return {};
    // The length is given for the signature bytes, and the zeros behind them are plain filler:
    // there is a recognisable start but no workbook to read.
    xls.write(QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + QByteArray(512, '\0'));
    // The name is copied out before the QFile is destroyed, which flushes and closes the file for
    // the caller.
    return xls.fileName();
}

// A package of the given parts, written as they are (for the XML a writer of ours never makes).
QString package(const QString &path, const QMap<QString, QByteArray> &parts)
{
    QuaZip zip(path);
    // EXPECT and not ASSERT here, because the fatal form returns without a value and so cannot
    // stand in a function that returns one.
    EXPECT_TRUE(zip.open(QuaZip::mdCreate));
    // QMap iterates by key, so the parts are written in the order of their paths and not in the
    // order of the sheets. Each part is closed before the next is opened, as a zip being written
    // takes one open entry at a time.
    for (auto it = parts.begin(); it != parts.end(); ++it) {
        QuaZipFile part(&zip);
        EXPECT_TRUE(part.open(QIODevice::WriteOnly, QuaZipNewInfo(it.key())));
        part.write(it.value());
        part.close();
    }
    zip.close();
    return path;
}

QByteArray sheetXml(const QByteArray &rows)
{
    // The rows go in unescaped, which lets a test pass broken, empty or deeply nested XML through
    // the same frame.
    return R"(<?xml version="1.0" encoding="UTF-8"?><worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>)"
           + rows + "</sheetData></worksheet>";
}

// A workbook of two sheets named in the workbook in the order "Second", "First", whose relations
// point the first entry at sheet2.xml.
QMap<QString, QByteArray> twoSheetParts(const QByteArray &first, const QByteArray &second, const QByteArray &strings)
{
    // The two targets are written differently on purpose of the test: "worksheets/sheet1.xml" is
    // relative to the workbook, "/xl/worksheets/sheet2.xml" starts at the package root, and both
    // must lead to their part. The argument named first fills sheet1.xml, yet the workbook lists
    // it after sheet2.xml.
    return {
        {QStringLiteral("xl/workbook.xml"),
         R"(<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets><sheet name="Second" sheetId="2" r:id="rId2"/><sheet name="First" sheetId="1" r:id="rId1"/></sheets></workbook>)"},
        {QStringLiteral("xl/_rels/workbook.xml.rels"),
         R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Target="worksheets/sheet1.xml"/><Relationship Id="rId2" Target="/xl/worksheets/sheet2.xml"/></Relationships>)"},
        {QStringLiteral("xl/sharedStrings.xml"), strings},
        {QStringLiteral("xl/worksheets/sheet1.xml"), sheetXml(first)},
        {QStringLiteral("xl/worksheets/sheet2.xml"), sheetXml(second)},
    };
}

// What one reading gave. Rows handed over before a refusal stay in it, so a failed reading can be
// examined as well.
struct Read
{
    bool ok = false;
    QString error;
    // The sheet number of each row, in step with the rows: entry i belongs to row i.
    QList<int> sheets;
    Rows rows;
};

Read readAll(const QString &path, XlsxReader::Limits limits = {})
{
    Read out;
    XlsxReader reader(limits);
    // The reader hands over one row at a time. The callback notes its sheet number and its cells
    // together and leaves the middle argument unused.
    out.ok = reader.read(path, [&out](int sheet, qint64, const QStringList &cells) {
        out.sheets << sheet;
        out.rows << cells;
        return true;
    });
    out.error = reader.error();
    return out;
}

TEST(XlsxReader, ReadsCellKindsSheetOrderAndSparseRows)
{
    MvTest::TempFolder folder;
    // Shared text 1 is made of two formatted runs, "Bo" and "b Lee", which must join to "Bob Lee".
    // The "x" in rPh is a phonetic hint and must not end up in the cell.
    const QByteArray strings =
        R"(<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><si><t>Ana</t></si>)"
        R"(<si><r><t>Bo</t></r><r><rPr><b/></rPr><t xml:space="preserve">b Lee</t></r><rPh><t>x</t></rPh></si></sst>)";
    // Row 2 is absent and yields no row at all. Row 4 skips column C, so an empty text has to fill
    // the gap between B and D. The number in exponent form must come out as 8613812345678, "12.0"
    // as "12" and the boolean 1 as "TRUE".
    const QByteArray first =
        R"(<row r="1"><c r="A1" t="s"><v>0</v></c><c r="B1"><v>8.613812345678E+12</v></c></row>)"
        R"(<row r="3"><c r="B3" t="inlineStr"><is><t>+44 7700</t></is></c></row>)" // no A cell: empty name
        R"(<row r="4"><c r="A4" t="s"><v>1</v></c><c r="B4" t="str"><v>442071838750</v></c><c r="D4" t="b"><v>1</v></c></row>)"
        R"(<row r="5"><c r="A5" t="e"><v>#N/A</v></c><c r="B5"><v>12.0</v></c></row>)";
    const QByteArray second = R"(<row r="1"><c r="A1" t="inlineStr"><is><t>Zed</t></is></c><c r="B1"><v>1.5</v></c></row>)";
    const QString path = package(folder.file(QStringLiteral("kinds.xlsx")), twoSheetParts(first, second, strings));

    const Read got = readAll(path);
    ASSERT_TRUE(got.ok) << got.error.toStdString();
    const Rows expected = {
        {QStringLiteral("Zed"), QStringLiteral("1.5")}, // the workbook names sheet2 first
        {QStringLiteral("Ana"), QStringLiteral("8613812345678")},
        {QString(), QStringLiteral("+44 7700")},
        {QStringLiteral("Bob Lee"), QStringLiteral("442071838750"), QString(), QStringLiteral("TRUE")},
        {QStringLiteral("#N/A"), QStringLiteral("12")},
    };
    EXPECT_EQ(got.rows, expected);
    // Sheets are numbered by their place in the workbook, not by file name: sheet2.xml is 0 with
    // its single row, sheet1.xml is 1 with its four.
    EXPECT_EQ(got.sheets, (QList<int>{0, 1, 1, 1, 1}));
}

// An old .xls workbook (tests/util/tables/data/make_old_workbook.py) reads as an .xlsx one does:
// sheets in order, texts, numbers in plain decimal form, no empty rows; and under the same caps.
TEST(XlsxReader, ReadsAnOldBinaryWorkbook)
{
    const QString path = QStringLiteral(MV_SOURCE_DIR "/tests/util/tables/data/old_workbook.xls");
    const Read got = readAll(path);
    ASSERT_TRUE(got.ok) << got.error.toStdString();
    // The fourth row has its last text in the sixth column, so three empty cells stand between.
    // The column cap below is checked against this row.
    const Rows expected = {
        {QStringLiteral("Name"), QStringLiteral("Phone")},
        {QStringLiteral("Ana"), QStringLiteral("8613812345678")},
        {QStringLiteral("张三"), QStringLiteral("+44 20 7946 0958")},
        {QStringLiteral("42"), QStringLiteral("2.5"), QString(), QString(), QString(), QStringLiteral("far")},
        {QStringLiteral("second sheet")},
    };
    EXPECT_EQ(got.rows, expected);
    EXPECT_EQ(got.sheets, (QList<int>{0, 0, 0, 0, 1}));

    // Each case sets one bound and leaves the others at their defaults, so the refusal can be put
    // down to that bound. The first sheet alone exceeds 3 rows with its fourth, and its third row
    // brings the fifth cell.
    const struct
    {
        XlsxReader::Limits limits;
        const char *because;
    } caps[] = {
        {{.maxRows = 3}, "more than 3 rows"},
        {{.maxCells = 4}, "more than 4 cells"},
        {{.maxUnpackedBytes = 1000}, "allowed size"},
    };
    for (const auto &c : caps) {
        SCOPED_TRACE(c.because);
        const Read capped = readAll(path, c.limits);
        EXPECT_FALSE(capped.ok);
        EXPECT_TRUE(capped.error.contains(QString::fromLatin1(c.because))) << capped.error.toStdString();
    }
    // The column bound works differently from the others: it narrows the rows and lets the reading
    // succeed.
    const Read narrow = readAll(path, {.maxColumns = 1});
    ASSERT_TRUE(narrow.ok);
    EXPECT_EQ(narrow.rows.at(3), QStringList{QStringLiteral("42")}) << "cells beyond the cap are dropped";
}

TEST(XlsxReader, RefusesWhatItCannotReadSafely)
{
    MvTest::TempFolder folder;
    const QString xls = oldBinaryWorkbook(folder);
    ASSERT_FALSE(xls.isEmpty());

    // Serves only as a name at first; the file is opened through it after XlsxStream has written
    // and closed the workbook.
    QFile cut(folder.file(QStringLiteral("cut.xlsx")));
    {
        XlsxStream book;
        ASSERT_TRUE(book.open(cut.fileName(), {QStringLiteral("Name"), QStringLiteral("Phone")}));
        for (int i = 0; i < 200; ++i)
            ASSERT_TRUE(book.addRow({QStringLiteral("n%1").arg(i), QStringLiteral("1555%1").arg(i)}));
        ASSERT_TRUE(book.close());
        // ReadWrite keeps the contents, whereas opening with WriteOnly alone would empty the file
        // before it could be cut.
        ASSERT_TRUE(cut.open(QIODevice::ReadWrite));
        // A zip has its directory of entries at the end, so losing the second half loses that
        // directory.
        cut.resize(cut.size() / 2); // a damaged download
        cut.close();
    }

    QMap<QString, QByteArray> entity = twoSheetParts(
        R"(<row r="1"><c r="A1" t="inlineStr"><is><t>&x;</t></is></c></row>)", {}, "<sst/>");
    // Replaces the whole part, because a document type must stand before the root element and
    // sheetXml writes that root itself. The entity refers to a file outside the package, and the
    // reader is expected to refuse at the declaration instead of resolving it.
    entity[QStringLiteral("xl/worksheets/sheet1.xml")] =
        R"(<?xml version="1.0"?><!DOCTYPE w [<!ENTITY x SYSTEM "file:///etc/passwd">]><worksheet><sheetData>)"
        R"(<row r="1"><c r="A1" t="inlineStr"><is><t>&x;</t></is></c></row></sheetData></worksheet>)";
    const QString withDtd = package(folder.file(QStringLiteral("dtd.xlsx")), entity);

    // Fifty rows and a heading: a workbook that is sound in itself, so only the caps given in the
    // cases can refuse it.
    const QString many = folder.file(QStringLiteral("many.xlsx"));
    {
        XlsxStream book;
        ASSERT_TRUE(book.open(many, {QStringLiteral("Name"), QStringLiteral("Phone")}));
        for (int i = 0; i < 50; ++i)
            ASSERT_TRUE(book.addRow({QStringLiteral("n%1").arg(i), QStringLiteral("1555%1").arg(i)}));
        ASSERT_TRUE(book.close());
    }

    const struct
    {
        const char *name;
        QString path;
        XlsxReader::Limits limits;
        const char *because;
    } cases[] = {
        {"old .xls", xls, {}, "not an Excel workbook"},
        {"damaged", cut.fileName(), {}, ""},
        {"document type", withDtd, {}, "document type"},
        {"missing file", folder.file(QStringLiteral("none.xlsx")), {}, "not an Excel workbook"},
        {"row cap", many, {.maxRows = 10}, "more than 10 rows"},
        {"size cap", many, {.maxUnpackedBytes = 200}, "allowed size"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const Read got = readAll(c.path, c.limits);
        EXPECT_FALSE(got.ok);
        EXPECT_FALSE(got.error.isEmpty());
        // Checks a fragment of the message, which ties the refusal to its own cause and not to
        // just some failure.
        EXPECT_TRUE(got.error.contains(QString::fromLatin1(c.because))) << got.error.toStdString();
        // A refusal does not prove that nothing was handed over before it, so the rows already
        // received are searched for text from the file the entity names.
        for (const QStringList &row : got.rows)
            EXPECT_FALSE(row.join(QLatin1Char(' ')).contains(QStringLiteral("root")));
    }
}

// Elements nested `depth` deep, each an <x> (the XML of a file of a few kilobytes once packed).
QByteArray nested(int depth, const QByteArray &inner = {})
{
    QByteArray out;
    // One level adds three bytes in front and four behind, seven in all. At 60000 levels that is
    // 420,000 bytes, reserved once instead of grown step by step.
    out.reserve(depth * 7 + inner.size());
    for (int i = 0; i < depth; ++i)
        out += "<x>";
    out += inner;
    for (int i = 0; i < depth; ++i)
        out += "</x>";
    return out;
}

TEST(XlsxReader, RefusesContentNestedTooDeepOnAWorkerThread)
{
    MvTest::TempFolder folder;
    const QByteArray sst = R"(<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)";
    // The same nesting is put in four places: in a cell value, in an inline text, in a shared text
    // and directly under the sheet data. The bound has to hold in each of them.
    const struct
    {
        const char *name;
        QByteArray sheet;
        QByteArray strings;
    } cases[] = {
        {"inside a value", R"(<row r="1"><c r="A1"><v>)" + nested(60000, "7") + "</v></c></row>", "<sst/>"},
        {"inside an inline text", R"(<row r="1"><c r="A1" t="inlineStr"><is><t>)" + nested(60000) + "</t></is></c></row>",
         "<sst/>"},
        {"inside a shared text", R"(<row r="1"><c r="A1" t="s"><v>0</v></c></row>)",
         sst + "<si><t>" + nested(60000) + "</t></si></sst>"},
        {"around the rows", nested(60000), "<sst/>"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case writes over the same file. That works because the reading is waited for before
        // the loop goes on.
        const QString path = package(folder.file(QStringLiteral("deep.xlsx")), twoSheetParts(c.sheet, {}, c.strings));
        // The repeated tags pack so well that 420,000 bytes and more fit in under 8 KB, so the
        // size on disk says nothing about the depth inside.
        ASSERT_LT(QFileInfo(path).size(), 8 * 1024) << "a small file";
        // The imports read on a worker thread, whose stack is no larger than the window's.
        QFuture<Read> reading = QtConcurrent::run([path] { return readAll(path); });
        reading.waitForFinished();
        const Read got = reading.result();
        EXPECT_FALSE(got.ok);
        // The expected text is built from the default bound, so the test follows when that default
        // changes.
        EXPECT_EQ(got.error, S::xlsxTooDeep(XlsxReader::Limits{}.maxDepth));
    }
    // What a spreadsheet program writes stays well inside the bound.
    const QString rich = package(folder.file(QStringLiteral("rich.xlsx")),
                                 twoSheetParts(R"(<row r="1"><c r="A1" t="inlineStr"><is><r><rPr><b/></rPr><t>Ana</t></r></is></c></row>)",
                                               {}, "<sst/>"));
    // Bold text inside a run is nested deeper than a plain cell and must still be read, which
    // keeps the bound from being set too low.
    const Read read = readAll(rich);
    ASSERT_TRUE(read.ok) << read.error.toStdString();
    EXPECT_EQ(read.rows, Rows{QStringList{QStringLiteral("Ana")}});
}

TEST(XlsxReader, CountsItemsNotBytesAndSaysWhichBoundRefused)
{
    MvTest::TempFolder folder;
    // Builds the repeated XML with a single reservation, as one of the texts below has two million
    // items.
    const auto repeat = [](const QByteArray &item, int count) {
        QByteArray out;
        out.reserve(item.size() * count);
        for (int i = 0; i < count; ++i)
            out += item;
        return out;
    };
    const QByteArray sst = R"(<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)";
    // Two million and one empty shared texts: about ten megabytes of XML, a few kilobytes packed.
    const QString strings = package(folder.file(QStringLiteral("strings.xlsx")),
                                    twoSheetParts(R"(<row r="1"><c r="A1" t="s"><v>0</v></c></row>)", {},
                                                  sst + repeat("<si/>", 2'000'001) + "</sst>"));
    // These cells have neither a position nor a value and still count. With a bound of 100, this
    // file is one cell over and the next one exactly at it, which shows that the bound itself is
    // allowed.
    const QString cells = package(folder.file(QStringLiteral("cells.xlsx")),
                                  twoSheetParts("<row>" + repeat("<c/>", 101) + "</row>", {}, "<sst/>"));
    const QString fewCells = package(folder.file(QStringLiteral("few.xlsx")),
                                     twoSheetParts("<row>" + repeat("<c/>", 100) + "</row>", {}, "<sst/>"));
    // Eleven empty rows against a bound of ten: rows are counted even when they hold no cells.
    const QString rows = package(folder.file(QStringLiteral("rows.xlsx")),
                                 twoSheetParts(repeat("<row/>", 11), {}, "<sst/>"));
    // The same file of shared texts is used twice, once against the default bound and once against
    // 1000. The message must name the bound that was in force.
    const struct
    {
        const char *name;
        QString path;
        XlsxReader::Limits limits;
        QString error; // empty: read
    } cases[] = {
        {"shared texts, default bound", strings, {}, S::xlsxTooManyStrings(XlsxReader::Limits{}.maxSharedStrings)},
        {"shared texts", strings, {.maxSharedStrings = 1000}, S::xlsxTooManyStrings(1000)},
        {"cells", cells, {.maxCells = 100}, S::xlsxTooManyCells(100)},
        {"cells at the bound", fewCells, {.maxCells = 100}, {}},
        {"rows", rows, {.maxRows = 10}, S::xlsxTooManyRows(10)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const Read got = readAll(c.path, c.limits);
        // An empty expected text means success, so one field decides both checks, and a successful
        // reading must leave no message behind.
        EXPECT_EQ(got.ok, c.error.isEmpty());
        EXPECT_EQ(got.error, c.error);
    }
}

TEST(XlsxReader, RefusalsAreInTheInterfaceLanguage)
{
    MvTest::TempFolder folder;
    const QString xls = oldBinaryWorkbook(folder);
    ASSERT_FALSE(xls.isEmpty());
    QMap<QString, QByteArray> parts = twoSheetParts("<row/>", {}, "<sst/>");
    // The workbook and its relations still name sheet2.xml, so the reader looks for a part the
    // package does not have.
    parts.remove(QStringLiteral("xl/worksheets/sheet2.xml"));
    const QString noSheet = package(folder.file(QStringLiteral("nosheet.xlsx")), parts);
    // Sheet2.xml comes first and is well formed. The fault lies in sheet1.xml, where the row and
    // the cell are never closed, so that is the part the message has to name.
    const QString damaged = package(folder.file(QStringLiteral("damaged.xlsx")), twoSheetParts("<row><c>", "<row/>", "<sst/>"));

    // The readings and the expected texts both have to be made while the Chinese catalogue is
    // loaded, since the messages come from the one in force at the time.
    S::load(S::localeForLang(QStringLiteral("zh")));
    const Read old = readAll(xls);
    const Read missing = readAll(noSheet);
    const Read broken = readAll(damaged);
    const QString expectOld = S::xlsxNotWorkbook();
    const QString expectMissing = S::xlsxPartMissing(QStringLiteral("xl/worksheets/sheet2.xml"));
    const QString expectBroken = S::xlsxPartDamaged(QStringLiteral("xl/worksheets/sheet1.xml"));
    // English is put back before the checks, because other tests here look for English fragments
    // in the messages.
    S::load(S::localeForLang(QStringLiteral("en")));
    // Without this, equal messages would prove nothing: they would also match if the Chinese
    // catalogue held the English sentence.
    EXPECT_NE(expectOld, S::xlsxNotWorkbook()) << "the catalogue has its own sentence";
    EXPECT_EQ(old.error, expectOld);
    EXPECT_EQ(missing.error, expectMissing);
    EXPECT_EQ(broken.error, expectBroken) << "the parser's own words stay in the log";
}

TEST(XlsxReader, ColumnsAndNumbers)
{
    // Columns count from 0. The letters act as base 26 digits with A as 1, less one at the end:
    // "AB12" is 1 * 26 + 2 - 1 = 27. Lower case is accepted, and a reference without letters gives
    // -1.
    EXPECT_EQ(XlsxReader::columnOf(QStringLiteral("A1")), 0);
    EXPECT_EQ(XlsxReader::columnOf(QStringLiteral("b7")), 1);
    EXPECT_EQ(XlsxReader::columnOf(QStringLiteral("AB12")), 27);
    EXPECT_EQ(XlsxReader::columnOf(QStringLiteral("12")), -1);
    // Long numbers may be stored with an exponent, and a phone number has to come out with all its
    // digits. A fraction of zero is dropped, so "-3.0" becomes "-3", while "0.25" keeps its
    // digits.
    EXPECT_EQ(XlsxReader::numberText(QStringLiteral("4.4207183875E+11")), QStringLiteral("442071838750"));
    EXPECT_EQ(XlsxReader::numberText(QStringLiteral("-3.0")), QStringLiteral("-3"));
    EXPECT_EQ(XlsxReader::numberText(QStringLiteral("0.25")), QStringLiteral("0.25"));
}

} // namespace
