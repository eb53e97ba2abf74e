// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "sites/demo_sites.h"
#include "util/config/tools_paths.h"
#include "util/domain/domain_job.h"
#include "util/domain/domain_keys.h"
#include "util/domain/domain_results.h"
#include "util/domain/domain_store.h"
#include "util/net/local_ip.h"
#include "util/store/database.h"

#include <QFile>
#include <QTcpServer>
#include <gtest/gtest.h>
#include <store_fixture.h>
#include <temp_folder.h>
#include <wait.h>

using namespace Tools;
using namespace std::chrono_literals;

namespace {

// The job against the robot stand-in and its generated sites, with short pauses.
class DomainJobTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MvTest::openStore(folder.path());
        Tools::database().openDomainDatabase(folder.file(QStringLiteral("domain.so")));
        DomainResults::clear(Tools::database());
        LanOptions lan = lanOptions();
        saved = lan;
        lan.robotPort = robot.listen();
        setLanOptions(lan);
        DomainJobTimings quick;
        quick.feederWait = 5ms;
        quick.drainWait = 5ms;
        quick.idleWait = 5ms;
        quick.takePause = 1ms;
        quick.progressEvery = 5ms;
        setDomainJobTimings(quick);
        DomainKeys::pallerMaxNum.set(3);
    }
    void TearDown() override
    {
        stopDomainTask();
        MvTest::spin(50ms);
        setDomainJobTimings({});
        setDomainListPathForTest({});
        setLanOptions(saved);
        DomainStore::finish();
        Tools::database().close();
        MvTest::closeStore();
    }

    // Runs a job to its end: the feeder done and the status back to "stop".
    void runJob(std::function<void(const QString &)> warn = {})
    {
        domainJob().status = QStringLiteral("run");
        MvTest::waitTask(startExecDomainTask(std::move(warn)));
        // Entries taken just before the end still finish their fetch and insert.
        ASSERT_TRUE(MvTest::waitUntil([] { return !domainJobRunning() && domainJob().held == 0; }));
    }

    // Inserts of the last fetches may land after the job has stopped: wait for them.
    void waitForRows(qsizetype count)
    {
        MvTest::waitUntil([count] { return DomainResults::page(Tools::database(), 1, 1000).size() >= count; });
    }

    QStringList storedDomains()
    {
        QStringList out;
        for (const DomainSearchModel &row : DomainResults::page(Tools::database(), 1, 1000))
            out.prepend(row.domain);
        return out;
    }

    MvTest::TempFolder folder;
    Standin::RobotSites robot;
    LanOptions saved;
};

TEST(DomainJobPieces, ReadsSettingsAsTyped)
{
    EXPECT_EQ(splitDomainKeywords(QStringLiteral(" shop \r\nstore||\n\n a||b\rc ")),
              QStringList({"shop", "store", "a", "b\rc"}));
    // An empty line is dropped, a blank before an address is trimmed, "||" joins two entries.
    EXPECT_EQ(ownDomainEntries(QStringLiteral("one.com\nhttps://two.com/x\n\nthree.com||four.com\n http://five.com")),
              QStringList({"http://one.com", "https://two.com/x", "http://three.com", "http://four.com",
                           "http://five.com"}));
    const struct
    {
        const char *text;
        qint64 start;
        qint64 end;
    } numbers[] = {{"", -1, 300000000}, {"abc", 0, 300000000}, {"5", 5, 5}, {"-3", -3, -3}};
    for (const auto &n : numbers) {
        SCOPED_TRACE(n.text);
        EXPECT_EQ(domainStartNumber(QString::fromLatin1(n.text)), n.start);
        EXPECT_EQ(domainEndNumber(QString::fromLatin1(n.text)), n.end);
    }
    const QStringList lines = {QStringLiteral("price,buy"), QStringLiteral("contact")};
    EXPECT_EQ(matchContentKeywords(lines, QStringLiteral("buy at this price")), QStringLiteral("price,buy"));
    EXPECT_EQ(matchContentKeywords(lines, QStringLiteral("contact us")), QStringLiteral("contact"));
    EXPECT_EQ(matchContentKeywords(lines, QStringLiteral("price only")), std::nullopt);
    EXPECT_EQ(matchContentKeywords({QStringLiteral("price, buy")}, QStringLiteral("price,buy")), std::nullopt);
    EXPECT_EQ(matchContentKeywords({}, QStringLiteral("anything")), QString());
    EXPECT_EQ(topLevelDomain(QStringLiteral("a.b.COM")), QStringLiteral("COM"));
    EXPECT_EQ(topLevelDomain(QStringLiteral("localhost")), QStringLiteral("localhost"));
    EXPECT_EQ(topLevelDomain(QStringLiteral("end.")), QString());
    // Only http and https addresses go to the robot.
    EXPECT_EQ(domainFetchAddress(QStringLiteral("shop.com")), QStringLiteral("http://shop.com"));
    EXPECT_EQ(domainFetchAddress(QStringLiteral("https://shop.com")), QStringLiteral("https://shop.com"));
    EXPECT_EQ(domainFetchAddress(QStringLiteral("httpfile:///etc/passwd")), std::nullopt);
}

TEST_F(DomainJobTest, OwnListStoresTheKeptSitesWithTheirContacts)
{
    // Entries 5, 6 and 7 counted from 1: the end is exclusive.
    QStringList list;
    for (int i = 1; i <= 10; ++i)
        list << QStringLiteral("shop%1.com").arg(i * 2);
    DomainKeys::searchSelf.set(list.join(QLatin1Char('\n')));
    DomainKeys::startPos.set(QStringLiteral("5"));
    DomainKeys::endPos.set(QStringLiteral("8"));
    runJob();
    QStringList asked = robot.asked();
    asked.sort();
    EXPECT_EQ(asked, QStringList({"http://shop10.com", "http://shop12.com", "http://shop14.com"}));
    waitForRows(3);
    QStringList stored = storedDomains();
    stored.sort();
    EXPECT_EQ(stored, asked);
    EXPECT_EQ(domainJob().requestCount, 3);
    EXPECT_EQ(DomainKeys::process.get(), 8) << "the next run resumes at the end number";

    const QList<DomainSearchModel> firstPage = DomainResults::page(Tools::database(), 1);
    ASSERT_FALSE(firstPage.isEmpty());
    const DomainSearchModel row = firstPage.constFirst();
    EXPECT_EQ(row.phone.left(8), QStringLiteral("+4479111"));
    EXPECT_TRUE(row.email.startsWith(QStringLiteral("info@shop1"))) << qPrintable(row.email);
    EXPECT_TRUE(row.vk.startsWith(QStringLiteral("https://vk.com/shop1"))) << qPrintable(row.vk);
    EXPECT_EQ(row.word, QString());
    EXPECT_GT(row.at, 0);
}

TEST_F(DomainJobTest, ContentKeywordsAndTechnologiesChooseTheRows)
{
    // shop2 has "price" and "buy", shop3 has Shopify but no price, plain4 has no contacts,
    // down5 is not reachable.
    DomainKeys::searchSelf.set(QStringLiteral("shop2.com\nshop3.com\nplain4.com\ndown5.com"));
    DomainKeys::contentKeyword.set(QStringLiteral("price,buy\ncontact"));
    runJob();
    waitForRows(2);
    QStringList stored = storedDomains();
    stored.sort();
    EXPECT_EQ(stored, QStringList({"http://shop2.com", "http://shop3.com"}));
    for (const DomainSearchModel &row : DomainResults::page(Tools::database(), 1)) {
        SCOPED_TRACE(row.domain.toStdString());
        EXPECT_EQ(row.word, row.domain.contains(QLatin1String("shop2")) ? QStringLiteral("price,buy")
                                                                        : QStringLiteral("contact"));
    }
    // The unreachable site's failed fetch may be counted after the rows are in.
    EXPECT_TRUE(MvTest::waitUntil([] { return domainJob().requestCount == 4; }))
        << "the unreachable site is counted too; counted " << domainJob().requestCount;

    // With a technology chosen only sites using it are kept, with every technology they use.
    DomainResults::clear(Tools::database());
    robot.setPage(QStringLiteral("http://bare.com"), {0, {QStringLiteral("Stripe"), QStringLiteral("Shopify")},
                                                      QStringLiteral("<p>contact</p>")});
    DomainKeys::searchSelf.set(QStringLiteral("shop2.com\nshop3.com\nbare.com"));
    DomainKeys::tech.set({QStringLiteral("Shopify")});
    runJob();
    waitForRows(2);
    stored = storedDomains();
    stored.sort();
    EXPECT_EQ(stored, QStringList({"http://bare.com", "http://shop3.com"}));
    const QList<DomainSearchModel> rows = DomainResults::page(Tools::database(), 1);
    for (const DomainSearchModel &row : rows)
        if (row.domain == QLatin1String("http://bare.com")) {
            EXPECT_EQ(row.tech, QStringLiteral("Stripe,Shopify")) << "in the robot's order";
            EXPECT_EQ(row.email, QString());
        }
}

// A robot answer larger than any page is given up unread: its site gives no row, the others do.
TEST_F(DomainJobTest, AnOversizedRobotAnswerIsGivenUp)
{
    robot.setPage(QStringLiteral("http://huge.com"),
                  {0, {QStringLiteral("Shopify")}, QStringLiteral("<p>sales@huge.com</p>") + QString(9 * 1024 * 1024, QLatin1Char('x'))});
    DomainKeys::searchSelf.set(QStringLiteral("huge.com\nshop2.com"));
    runJob();
    waitForRows(1);
    MvTest::spin(100ms);
    EXPECT_EQ(storedDomains(), QStringList{QStringLiteral("http://shop2.com")});
}

TEST_F(DomainJobTest, DomainKeywordsAndStartNotBelowEnd)
{
    DomainKeys::searchSelf.set(QStringLiteral("myshop2.com\nmystore4.com\nother6.com"));
    DomainKeys::keyWord.set(QStringLiteral("shop\nstore"));
    runJob();
    QStringList asked = robot.asked();
    asked.sort();
    EXPECT_EQ(asked, QStringList({"http://myshop2.com", "http://mystore4.com"}));

    DomainKeys::startPos.set(QStringLiteral("500"));
    DomainKeys::endPos.set(QStringLiteral("100"));
    domainJob().status = QStringLiteral("run");
    MvTest::waitTask(startExecDomainTask());
    EXPECT_FALSE(domainJobRunning());
    EXPECT_EQ(DomainKeys::process.get(), 0);
}

// A worker count of 0 starts no worker: the entries are queued, never fetched, and the job runs
// until it is stopped.
TEST_F(DomainJobTest, WithoutWorkersTheEntriesWaitForAStop)
{
    DomainKeys::searchSelf.set(QStringLiteral("shop2.com\nshop4.com"));
    DomainKeys::pallerMaxNum.set(0);
    domainJob().status = QStringLiteral("run");
    auto job = startExecDomainTask();
    ASSERT_TRUE(MvTest::waitUntil([] { return domainJob().queue.size() == 2; }));
    MvTest::spin(50ms);
    EXPECT_TRUE(domainJobRunning());
    EXPECT_EQ(domainJob().queue.size(), 2);
    EXPECT_TRUE(robot.asked().isEmpty());
    stopDomainTask();
    MvTest::waitTask(std::move(job));
    EXPECT_FALSE(domainJobRunning());
    EXPECT_TRUE(robot.asked().isEmpty());
}

TEST_F(DomainJobTest, WithoutTheRobotEveryEntryIsCountedAndTheJobEnds)
{
    LanOptions lan = lanOptions();
    {
        QTcpServer closed;
        ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
        lan.robotPort = closed.serverPort();
    }
    setLanOptions(lan);
    DomainKeys::searchSelf.set(QStringLiteral("shop2.com\nshop4.com\nshop6.com"));
    runJob();
    EXPECT_EQ(domainJob().requestCount, 3);
    EXPECT_TRUE(storedDomains().isEmpty());
}

// The counter takes one for an answer and one for a step that failed, so an answer of the wrong
// shape counts twice.
TEST_F(DomainJobTest, TheRequestCounterCountsAnswersAndFailedSteps)
{
    Standin::DemoSite odd;
    odd.unreadable = true;
    robot.setPage(QStringLiteral("http://odd.com"), odd);
    const struct
    {
        const char *entry;
        qint64 counted;
    } cases[] = {{"shop2.com", 1}, {"down1.com", 1}, {"odd.com", 2}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.entry);
        DomainKeys::searchSelf.set(QString::fromLatin1(c.entry));
        runJob();
        EXPECT_EQ(domainJob().requestCount, c.counted);
    }
    waitForRows(1);
    MvTest::spin(50ms);
    EXPECT_EQ(storedDomains(), QStringList{QStringLiteral("http://shop2.com")});
}

TEST_F(DomainJobTest, StopEndsTheRunAndOldTasksNeverJoinTheNext)
{
    QStringList list;
    for (int i = 0; i < 200; ++i)
        list << QStringLiteral("first%1.com").arg(i);
    DomainKeys::searchSelf.set(list.join(QLatin1Char('\n')));
    DomainKeys::pallerMaxNum.set(1);
    DomainJobTimings slow = domainJobTimings();
    slow.takePause = 20ms;
    setDomainJobTimings(slow);
    domainJob().status = QStringLiteral("run");
    auto first = startExecDomainTask();
    ASSERT_TRUE(MvTest::waitUntil([this] { return robot.asked().size() >= 2; }));
    stopDomainTask();
    // The feeder waiting for room ends at its next look.
    MvTest::waitTask(std::move(first));
    EXPECT_FALSE(domainJobRunning());

    // A new run at once: only its own entries are fetched, by its own single worker.
    const qsizetype before = robot.asked().size();
    DomainKeys::searchSelf.set(QStringLiteral("second2.com\nsecond4.com"));
    runJob();
    const QStringList later = robot.asked().mid(before);
    QStringList fromNew;
    for (const QString &address : later)
        if (address.contains(QLatin1String("second")))
            fromNew << address;
    EXPECT_EQ(fromNew, QStringList({"http://second2.com", "http://second4.com"}));
    EXPECT_LE(later.size() - fromNew.size(), 1) << "at most the entry the old worker had taken";
    EXPECT_EQ(domainJob().requestCount, 2);
}

TEST_F(DomainJobTest, GlobalListReadsTheChosenEndingsWithinTheLineNumbers)
{
    const QString path = folder.file(QStringLiteral("domains.txt"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Mixed line ends; lines 0 to 7.
        file.write("shop0.com\r\nshop2.com\nshop4.net\rshop6.com\r\nshop8.com\nshop10.com\nshop12.com\nshop14.org");
    }
    setDomainListPathForTest(path);
    DomainKeys::searchType.set(QStringLiteral("global"));
    DomainKeys::searchGlobal.set({QStringLiteral("com"), QStringLiteral("org")});
    DomainKeys::startPos.set(QStringLiteral("1"));
    DomainKeys::endPos.set(QStringLiteral("7"));
    runJob();
    QStringList asked = robot.asked();
    asked.sort();
    EXPECT_EQ(asked, QStringList({"http://shop10.com", "http://shop12.com", "http://shop2.com", "http://shop6.com",
                                  "http://shop8.com"}));
}

TEST_F(DomainJobTest, GlobalListProblemsStopTheJobAndSaySo)
{
    DomainKeys::searchType.set(QStringLiteral("global"));
    DomainKeys::searchGlobal.set({QStringLiteral("com")});
    setDomainListPathForTest(folder.file(QStringLiteral("missing.txt")));
    QStringList warnings;
    runJob([&](const QString &text) { warnings << text; });
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(robot.asked().isEmpty());

    // Bytes that are not UTF-8: what was queued is fetched, then the job ends instead of waiting
    // for a Stop.
    const QString path = folder.file(QStringLiteral("broken.txt"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("shop2.com\nbad\xff\xfe.com\nshop4.com\n");
    }
    setDomainListPathForTest(path);
    warnings.clear();
    runJob([&](const QString &text) { warnings << text; });
    EXPECT_EQ(warnings.size(), 1);
    EXPECT_FALSE(domainJob().lastError.isEmpty());
    EXPECT_EQ(robot.asked(), QStringList({"http://shop2.com"}));
}

} // namespace
