// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "page/contact/contact_import.h"
#include "temp_folder.h"
#include "util/tables/xlsx_stream.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

using ContactImport::Kind;

// Covers the steps of an import that need no server, with real files on disk: cleaning a number,
// reading a workbook into good and bad rows, splitting the rows over the devices and turning a row
// into a contact, and besides these the naming of the template file. The Kind, Phone or Browser,
// changes what the cleaning, the record and the template name give. The helper here writes a
// heading and the given rows and returns the path; it uses EXPECT because ASSERT returns without a
// value and so fits only void functions.
QString workbook(const MvTest::TempFolder &folder, const QString &name, const QList<QVariantList> &rows)
{
    const QString path = folder.file(name);
    XlsxStream book;
    EXPECT_TRUE(book.open(path, {QStringLiteral("Name"), QStringLiteral("Phone")}));
    for (const QVariantList &row : rows)
        EXPECT_TRUE(book.addRow(row));
    EXPECT_TRUE(book.close());
    return path;
}

// cleanNumber() drops plus signs, blanks, brackets and hyphens, then the leading zeros: " +49
// (151) 234-56789 " and "004915123456789" both give 4915123456789. A letter anywhere, or no digit
// at all, gives nothing. The kinds differ only for a text of nothing but zeros, which is 0 for
// Browser and refused for Phone.
TEST(ContactImport, NumbersAreCleanedPerKind)
{
    // The long row of nines lies beyond the largest qint64, 9223372036854775807, and must be
    // refused, not wrapped round to some other number.
    const struct
    {
        const char *text;
        std::optional<qint64> phone;
        std::optional<qint64> browser;
    } cases[] = {
        {"4915123456789", 4915123456789, 4915123456789},
        {" +49 (151) 234-56789 ", 4915123456789, 4915123456789},
        {"004915123456789", 4915123456789, 4915123456789},
        {"0004915123456789", 4915123456789, 4915123456789},
        {"0049150", 49150, 49150}, // a zero after the first digit stays
        {"0", std::nullopt, 0},
        {"00", std::nullopt, 0},
        {"000", std::nullopt, 0},
        {"0000123", 123, 123},
        {"Phone", std::nullopt, std::nullopt},
        {"12a4", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
        {"99999999999999999999", std::nullopt, std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ContactImport::cleanNumber(QString::fromLatin1(c.text), Kind::Phone), c.phone);
        EXPECT_EQ(ContactImport::cleanNumber(QString::fromLatin1(c.text), Kind::Browser), c.browser);
    }
}

// Each share holds the row count divided by the devices, rounded up, until the rows run out: 10
// over 3 gives 4, 4 and 2. There is one share per device even when it is empty (2 over 3 gives 1,
// 1 and 0), so a share's index is also its device's index.
TEST(ContactImport, SharesGoToTheDevicesInTurn)
{
    QList<ContactImport::Row> rows;
    // The numbers run from 100 upwards, so a number tells the place its row had before the split.
    for (int i = 0; i < 10; ++i)
        rows.append({QStringLiteral("n"), 100 + i});
    const struct
    {
        qsizetype rows;
        qsizetype devices;
        QList<qsizetype> sizes;
    } cases[] = {{10, 3, {4, 4, 2}}, {2, 3, {1, 1, 0}}, {10, 1, {10}}, {0, 2, {0, 0}}, {9, 3, {3, 3, 3}}};
    for (const auto &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 over %2").arg(c.rows).arg(c.devices).toStdString());
        const QList<QList<ContactImport::Row>> shares = ContactImport::split(rows.mid(0, c.rows), c.devices);
        QList<qsizetype> sizes;
        for (const auto &share : shares)
            sizes << share.size();
        EXPECT_EQ(sizes, c.sizes);
    }
    // The first share takes the rows 0 to 3, so the second begins with row 4, numbered 104.
    EXPECT_EQ(ContactImport::split(rows, 3).at(1).first().number, 104) << "the next share, in collected order";
}

TEST(ContactImport, WorkbooksGiveTheirContactsAndReportBadRows)
{
    MvTest::TempFolder folder;
    // Header only: nothing, and the header is no bad row.
    const ContactImport::Collected empty = ContactImport::readWorkbook(workbook(folder, QStringLiteral("h.xlsx"), {}), Kind::Phone);
    EXPECT_TRUE(empty.ok);
    EXPECT_TRUE(empty.rows.isEmpty());
    EXPECT_TRUE(empty.bad.isEmpty());

    // Mixed cells: numbers as numbers and as texts, a duplicate after clean-up, rows without a name
    // or a number, a number that is no number, a row of one cell.
    const QString mixed = workbook(folder, QStringLiteral("m.xlsx"),
                                   {{QStringLiteral("Ana"), qint64(4915123456789)},
                                    {QStringLiteral(" Bo "), QStringLiteral("+49 151 2345 6780")},
                                    {QStringLiteral("Ana again"), QStringLiteral("0049-15123456789")},
                                    {QString(), QStringLiteral("4915100000000")},
                                    {QStringLiteral("Cy"), QStringLiteral("   ")},
                                    {QStringLiteral("Di"), QStringLiteral("call me")},
                                    {QStringLiteral("alone")},
                                    {QStringLiteral("Ed"), 33612345678.0}});
    // Three rows survive: Ana, Bo and Ed. The row with the single cell "alone" is in neither list:
    // it is not imported and not reported as bad.
    const ContactImport::Collected got = ContactImport::readWorkbook(mixed, Kind::Phone);
    ASSERT_TRUE(got.ok) << got.error.toStdString();
    // An ASSERT, since the lines below index into the list and must not run on a shorter one.
    ASSERT_EQ(got.rows.size(), 3);
    EXPECT_EQ(got.rows[0].name, QStringLiteral("Ana"));
    EXPECT_EQ(got.rows[0].number, 4915123456789);
    EXPECT_EQ(got.rows[1].name, QStringLiteral(" Bo ")) << "names are not trimmed";
    EXPECT_EQ(got.rows[1].number, 4915123456780);
    // The cell was written as a floating point value and still gives the whole number.
    EXPECT_EQ(got.rows[2].number, 33612345678);
    QList<QPair<qint64, ContactImport::BadRow::Why>> bad;
    for (const ContactImport::BadRow &b : got.bad)
        bad.append({b.row, b.why});
    using W = ContactImport::BadRow;
    // Rows are numbered as in the sheet, the heading being row 1. Ana is row 2 and Bo row 3, so
    // "Ana again", whose number cleans to Ana's, is the duplicate in row 4.
    const QList<QPair<qint64, ContactImport::BadRow::Why>> expected = {
        {4, W::Duplicate}, {5, W::NoName}, {6, W::NoNumber}, {7, W::BadNumber}};
    EXPECT_EQ(bad, expected);

    // A workbook past a sheet's row limit continues on a second sheet, which is read too.
    const QString path = folder.file(QStringLiteral("two.xlsx"));
    {
        XlsxStream book;
        // The last argument limits a sheet to 4 rows, so the five contacts need a second sheet,
        // whether or not the heading counts towards the limit.
        ASSERT_TRUE(book.open(path, {QStringLiteral("Name"), QStringLiteral("Phone")}, 28, 4));
        for (int i = 0; i < 5; ++i)
            ASSERT_TRUE(book.addRow({QStringLiteral("p%1").arg(i), QStringLiteral("1555000%1").arg(i)}));
        ASSERT_TRUE(book.close());
    }
    const ContactImport::Collected sheets = ContactImport::readWorkbook(path, Kind::Browser);
    ASSERT_TRUE(sheets.ok);
    EXPECT_EQ(sheets.rows.size(), 5);
    // p4 was written last and so stands on the second sheet; finding it at the end shows that the
    // sheets are read in order.
    EXPECT_EQ(sheets.rows.last().name, QStringLiteral("p4"));
    EXPECT_TRUE(sheets.bad.isEmpty()) << "each sheet's heading is no bad row";

    const ContactImport::Collected broken =
        ContactImport::readWorkbook(folder.file(QStringLiteral("missing.xlsx")), Kind::Phone);
    EXPECT_FALSE(broken.ok);
    EXPECT_FALSE(broken.error.isEmpty());

    // Damaged files: bytes that are no workbook, and a workbook cut short. Each is refused with a
    // reason, never read as an empty list.
    const auto damaged = [&](const QString &name, const QByteArray &bytes) {
        QFile file(folder.file(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        // QFile buffers what is written, so the file has to be closed before the reader opens it
        // by its path.
        file.close();
        return ContactImport::readWorkbook(folder.file(name), Kind::Phone);
    };
    QFile whole(path);
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    // An xlsx file is a zip archive with its directory at the end, so the first half of a good one
    // starts correctly but lacks that directory.
    const QByteArray book = whole.readAll();
    for (const auto &[name, bytes] : {std::pair{QStringLiteral("text.xlsx"), QByteArray("Name,Phone\nAna,4915\n")},
                                      std::pair{QStringLiteral("cut.xlsx"), book.left(book.size() / 2)},
                                      std::pair{QStringLiteral("empty.xlsx"), QByteArray()}}) {
        SCOPED_TRACE(name.toStdString());
        const ContactImport::Collected got = damaged(name, bytes);
        EXPECT_FALSE(got.ok);
        EXPECT_FALSE(got.error.isEmpty());
    }
}

TEST(ContactImport, FiftyThousandRows)
{
    MvTest::TempFolder folder;
    const QString path = folder.file(QStringLiteral("big.xlsx"));
    {
        XlsxStream book;
        ASSERT_TRUE(book.open(path, {QStringLiteral("Name"), QStringLiteral("Phone")}));
        // Each row gets a number of its own, so none is dropped as a duplicate and the count below
        // can be exact.
        for (qint64 i = 0; i < 50000; ++i)
            ASSERT_TRUE(book.addRow({QStringLiteral("Contact %1").arg(i), 4915100000000 + i}));
        ASSERT_TRUE(book.close());
    }
    const ContactImport::Collected got = ContactImport::readWorkbook(path, Kind::Phone);
    ASSERT_TRUE(got.ok) << got.error.toStdString();
    ASSERT_EQ(got.rows.size(), 50000);
    EXPECT_EQ(got.rows.last().number, 4915100049999);
    // 50000 over 7 is 7142.86, rounded up to 7143.
    EXPECT_EQ(ContactImport::split(got.rows, 7).first().size(), 7143);
}

// record() puts the device's id into the field of its kind and leaves the other at 0. The kind
// also decides the state and the WhatsApp flag: 1 and false for a phone, 0 and true for a browser.
// The category and the uid are taken over as given.
TEST(ContactImport, RecordsCarryTheKindsValues)
{
    const ContactImport::Row row{QStringLiteral("Ana"), 4915123456789};
    const ContactModel phone = ContactImport::record(row, Kind::Phone, 401, 1001, 7031);
    EXPECT_EQ(phone.androidId, 401);
    EXPECT_EQ(phone.browserId, 0);
    EXPECT_EQ(phone.statue, 1);
    EXPECT_FALSE(phone.wsReg);
    EXPECT_EQ(phone.groupId, 7031);
    EXPECT_EQ(phone.uid, 1001);
    const ContactModel browser = ContactImport::record(row, Kind::Browser, 302, 1001, 0);
    EXPECT_EQ(browser.androidId, 0);
    EXPECT_EQ(browser.browserId, 302);
    EXPECT_EQ(browser.statue, 0);
    EXPECT_TRUE(browser.wsReg);
}

// For a phone ".xlsx" is added unless the name already ends in it in any letter case, so
// "leads.XLSX" stays as it is. Another ending does not count: "leads.v2" becomes "leads.v2.xlsx".
// For a browser the name is left alone.
TEST(ContactImport, ThePhoneTemplateGetsItsExtensionOnce)
{
    const struct
    {
        const char *chosen;
        Kind kind;
        const char *written;
    } cases[] = {
        {"/t/leads", Kind::Phone, "/t/leads.xlsx"},       {"/t/leads.xlsx", Kind::Phone, "/t/leads.xlsx"},
        {"/t/leads.XLSX", Kind::Phone, "/t/leads.XLSX"},  {"/t/leads.Xlsx", Kind::Phone, "/t/leads.Xlsx"},
        {"/t/leads.v2", Kind::Phone, "/t/leads.v2.xlsx"}, {"/t/leads", Kind::Browser, "/t/leads"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.chosen);
        EXPECT_EQ(ContactImport::templatePath(QString::fromLatin1(c.chosen), c.kind), QString::fromLatin1(c.written));
    }
}

} // namespace
