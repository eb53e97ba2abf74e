// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "util/domain/domain_results.h"
#include "util/domain/domain_store.h"
#include "util/store/database.h"

#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <sqlite3.h>
#include <temp_folder.h>
#include <wait.h>
#include <workbook_text.h>

namespace {

DomainSearchModel domainLead(int n)
{
    DomainSearchModel m;
    m.domain = QStringLiteral("http://shop%1.com").arg(n);
    m.email = QStringLiteral("a@shop%1.com\r\nb@shop%1.com").arg(n);
    m.word = QStringLiteral("price,buy");
    m.tech = QStringLiteral("Shopify,Stripe");
    m.at = n == 1 ? 0 : 1700000000 + n;
    return m;
}

// Every row of the first sheet as its cell texts (empty cells are not written).
QList<QStringList> domainReadSheet(const QString &path)
{
    return MvTest::sheetRows(MvTest::sheetXml(path));
}

class DomainResultsTest : public ::testing::Test
{
protected:
    void SetUp() override { db.openDomainDatabase(folder.file(QStringLiteral("domain.so"))); }

    MvTest::TempFolder folder;
    Database db;
};

TEST_F(DomainResultsTest, PagesAreNewestFirstAndIdsRestartAfterClearing)
{
    EXPECT_EQ(DomainResults::count(db), 0);
    EXPECT_TRUE(DomainResults::page(db, 1).isEmpty());
    for (int n = 1; n <= 51; ++n)
        DomainResults::insert(db, domainLead(n));
    EXPECT_EQ(DomainResults::count(db), 51);
    const QList<DomainSearchModel> first = DomainResults::page(db, 1);
    ASSERT_EQ(first.size(), 50);
    EXPECT_EQ(first.first().id, 51);
    EXPECT_EQ(first.first().email, QStringLiteral("a@shop51.com\r\nb@shop51.com"));
    const QList<DomainSearchModel> second = DomainResults::page(db, 2);
    ASSERT_EQ(second.size(), 1);
    EXPECT_EQ(second.first().domain, QStringLiteral("http://shop1.com"));
    // Page 0 (the pager's "last" of an empty table) reads from the start.
    EXPECT_EQ(DomainResults::page(db, 0).size(), 50);

    // Values are bound, never part of the statement.
    DomainSearchModel odd = domainLead(2);
    odd.domain = QStringLiteral("http://x.com/'); DROP TABLE search; --");
    DomainResults::insert(db, odd);
    EXPECT_EQ(DomainResults::page(db, 1).first().domain, odd.domain);

    DomainResults::clear(db);
    EXPECT_EQ(DomainResults::count(db), 0);
    DomainResults::insert(db, domainLead(3));
    EXPECT_EQ(DomainResults::page(db, 1).first().id, 1);
}

TEST_F(DomainResultsTest, RecordReadsOnlyCompleteRows)
{
    DomainSearchModel m = domainLead(4);
    m.id = 9;
    const auto back = DomainSearchModel::fromJson(m.toJson());
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->toJson(), m.toJson());
    EXPECT_FALSE(back->selected);

    QVariantMap fractional = m.toJson();
    fractional.insert(QStringLiteral("at"), 12.9);
    EXPECT_EQ(DomainSearchModel::fromJson(fractional)->at, 12);
    for (const char *key : {"id", "vk", "at"}) {
        SCOPED_TRACE(key);
        QVariantMap missing = m.toJson();
        missing.remove(QString::fromLatin1(key));
        QString error;
        EXPECT_FALSE(DomainSearchModel::fromJson(missing, &error).has_value());
        EXPECT_TRUE(error.contains(QString::fromLatin1(key)));
        QVariantMap null = m.toJson();
        null.insert(QString::fromLatin1(key), QVariant());
        EXPECT_FALSE(DomainSearchModel::fromJson(null).has_value());
    }
    // A NULL in a text column fails the page instead of showing a wrong row.
    db.exec(QStringLiteral("INSERT INTO search(domain, at) VALUES(?1, ?2)"), {QStringLiteral("x"), 1});
    EXPECT_THROW(DomainResults::page(db, 1), DatabaseError);
}

TEST_F(DomainResultsTest, ExportStreamsEveryRowAndReadsBack)
{
    const auto timeText = [](qint64 at) { return QStringLiteral("T%1").arg(at); };
    const QString empty = folder.file(QStringLiteral("out/empty.xlsx"));
    const DomainResults::ExportResult none =
        DomainResults::exportWorkbook(db, empty, QStringLiteral("时间"), timeText);
    ASSERT_TRUE(none.ok) << qPrintable(none.error);
    const QStringList header = {"id",      "Domain",  "Keyword", "Tech", "Phone", "WhatsApp", "Email",
                                "Facebook", "Instagram", "Twitter", "TikTok", "VK", QStringLiteral("时间")};
    EXPECT_EQ(domainReadSheet(empty), QList<QStringList>({header}));

    // More rows than one block: every row once, newest first.
    for (int n = 1; n <= 7; ++n)
        DomainResults::insert(db, domainLead(n));
    QList<qint64> ids;
    DomainResults::forEachBlock(db, [&](const QList<DomainSearchModel> &rows) {
        for (const DomainSearchModel &r : rows)
            ids << r.id;
        return true;
    }, 3);
    EXPECT_EQ(ids, (QList<qint64>{7, 6, 5, 4, 3, 2, 1}));

    const QString path = folder.file(QStringLiteral("out/website.xlsx"));
    const DomainResults::ExportResult done = DomainResults::exportWorkbook(db, path, QStringLiteral("Time"), timeText);
    ASSERT_TRUE(done.ok) << qPrintable(done.error);
    EXPECT_EQ(done.rows, 7);
    const QList<QStringList> sheet = domainReadSheet(path);
    ASSERT_EQ(sheet.size(), 8);
    // The line breaks come back as they were written, carriage returns included.
    EXPECT_EQ(sheet.at(1), QStringList({"7", "http://shop7.com", "price,buy", "Shopify,Stripe",
                                        "a@shop7.com\r\nb@shop7.com", "T1700000007"}));
    EXPECT_EQ(sheet.at(7).last(), QStringLiteral("a@shop1.com\r\nb@shop1.com")) << "no time text for 0";

    // A path it cannot write fails with a reason.
    const DomainResults::ExportResult failed =
        DomainResults::exportWorkbook(db, QStringLiteral("/proc/no/such/website.xlsx"), QStringLiteral("Time"), timeText);
    EXPECT_FALSE(failed.ok);
    EXPECT_FALSE(failed.error.isEmpty());

    EXPECT_EQ(DomainResults::workbookPath(QStringLiteral("/a/b")), QStringLiteral("/a/b.xlsx"));
    EXPECT_EQ(DomainResults::workbookPath(QStringLiteral("/a/b.xlsx")), QStringLiteral("/a/b.xlsx"));
    EXPECT_EQ(DomainResults::workbookPath(QStringLiteral("/a/b.XLSX")), QStringLiteral("/a/b.XLSX.xlsx"));
}

// Found rows go in batches, one transaction each; a page read comes after the rows found before
// it, and clearing drops the rows still waiting.
TEST_F(DomainResultsTest, FoundRowsGoInBatchesAndReadsComeAfterThem)
{
    int commits = 0;
    sqlite3_commit_hook(
        db.handle(),
        [](void *counter) {
            ++*static_cast<int *>(counter);
            return 0;
        },
        &commits);
    for (int n = 1; n <= 250; ++n)
        DomainStore::insertLater(db, domainLead(n));
    const DomainStore::PageRead read = MvTest::waitTask(DomainStore::readPage(db, 1));
    ASSERT_TRUE(read.ok) << read.error.toStdString();
    EXPECT_EQ(read.total, 250);
    EXPECT_EQ(read.rows.size(), 50);
    EXPECT_EQ(read.rows.first().domain, QStringLiteral("http://shop250.com"));
    EXPECT_EQ(commits, 3) << "100, 100 and the 50 read for";

    // A lone row waits for its batch, then goes on its own.
    DomainStore::insertLater(db, domainLead(251));
    EXPECT_EQ(DomainResults::count(db), 250);
    ASSERT_TRUE(MvTest::waitUntil([&] { return DomainResults::count(db) == 251; }));

    DomainStore::insertLater(db, domainLead(252));
    EXPECT_EQ(MvTest::waitTask(DomainStore::clear(db)), QString());
    DomainStore::finish();
    EXPECT_EQ(DomainResults::count(db), 0) << "the row found before the clearing went with it";
}

} // namespace
