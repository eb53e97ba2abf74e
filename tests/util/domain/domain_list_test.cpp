// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "../helpers/components_fixture.h"
#include "generated/l10n.h"
#include "sites/demo_sites.h"
#include "temp_folder.h"
#include "util/domain/domain_keys.h"
#include "util/domain/domain_list.h"
#include "util/domain/domain_zones.h"
#include "util/log/logger.h"

#include <QFile>
#include <QFileInfo>

namespace {

// The global domain list installed from the stand-in's download host.
class DomainListTest : public MvTest::ComponentsTest
{
protected:
    void SetUp() override
    {
        ComponentsTest::SetUp();
        Config::resetDomainLibForTest();
        QObject::connect(&Settings::box(), &Box::changed, &context, [this](const QStringList &keys) {
            if (keys.contains(DomainKeys::installProcess.name()))
                progress.append(DomainKeys::installProcess.get());
        });
    }
    void TearDown() override
    {
        Config::resetDomainLibForTest();
        ComponentsTest::TearDown();
    }
    void useDigests()
    {
        useHostDigests();
        Config::resetDomainLibForTest();
    }

    QStringList progress;
};

TEST_F(DomainListTest, InstallsWithProgressAndTestsTheArchive)
{
    const Libx lib = Config::domainLib();
    EXPECT_EQ(lib.url, host->baseUrl() + QStringLiteral("/app/domains.txt.zip"));
    EXPECT_EQ(lib.md5, host->domainList().md5);
    EXPECT_EQ(MvTest::waitTask(Tools::checkNeedUpdateDomainLib()), 2);

    MvTest::waitTask(Tools::execDomainUpdate());
    EXPECT_EQ(DomainKeys::dataStatue.get(), 0);
    EXPECT_EQ(DomainKeys::installProcess.get(), QStringLiteral("0"));
    QFile list(lib.filePath);
    ASSERT_TRUE(list.open(QIODevice::ReadOnly));
    EXPECT_EQ(list.readAll(), Standin::demoDomainList());
    ASSERT_GE(progress.size(), 4);
    EXPECT_EQ(progress.first(), QStringLiteral("0.01%"));
    EXPECT_TRUE(progress.contains(QStringLiteral("100.00%")));
    EXPECT_EQ(progress.at(progress.size() - 2), S::uncompare());
    EXPECT_EQ(progress.last(), QStringLiteral("0"));

    // Intact archive, list deleted: installed by the archive; the next install unpacks without
    // downloading.
    QFile::remove(lib.filePath);
    EXPECT_EQ(MvTest::waitTask(Tools::checkNeedUpdateDomainLib()), 0);
    host->clearRequests();
    MvTest::waitTask(Tools::execDomainUpdate());
    EXPECT_TRUE(host->requests().isEmpty());
    EXPECT_TRUE(QFile::exists(lib.filePath));

    // Another archive on disk: another version.
    QFile other(lib.savePath);
    ASSERT_TRUE(other.open(QIODevice::WriteOnly | QIODevice::Truncate));
    other.write("older list");
    other.close();
    EXPECT_EQ(MvTest::waitTask(Tools::checkNeedUpdateDomainLib()), 1);
    // The reset at start-up: no install under way, the state recomputed.
    DomainKeys::installProcess.set(QStringLiteral("45.00%"));
    MvTest::waitTask(Tools::initDomainUpdate());
    EXPECT_EQ(DomainKeys::installProcess.get(), QStringLiteral("0"));
}

TEST_F(DomainListTest, ABadDigestOrAFailedDownloadInstallsNothing)
{
    const Libx lib = Config::domainLib();
    host->setMode(QStringLiteral("domain"), Standin::DownloadMode::WrongDigest);
    MvTest::waitTask(Tools::execDomainUpdate());
    EXPECT_FALSE(QFile::exists(lib.filePath)) << "nothing of a wrong archive is unpacked";
    EXPECT_EQ(DomainKeys::dataStatue.get(), 1);
    EXPECT_EQ(DomainKeys::installProcess.get(), QStringLiteral("0"));
    EXPECT_TRUE(DomainKeys::installError.get().startsWith(QString::fromUtf8("全球域名数据 donwload err:")));

    host->setMode(QStringLiteral("domain"), Standin::DownloadMode::Fail);
    DomainKeys::installError.set(QString());
    MvTest::waitTask(Tools::execDomainUpdate());
    MvTest::waitUntil([] { return DomainKeys::dataStatue.get() == 2; });
    EXPECT_EQ(DomainKeys::dataStatue.get(), 2) << "the failed archive is gone";
    EXPECT_EQ(DomainKeys::installProcess.get(), QStringLiteral("0"));
    EXPECT_TRUE(DomainKeys::installError.get().startsWith(QString::fromUtf8("全球域名数据 donwload err:")));

    // A compromised archive published with its own digest still never writes outside its folder.
    host->setMode(QStringLiteral("domain"), Standin::DownloadMode::Escaping);
    useDigests();
    MvTest::waitTask(Tools::execDomainUpdate());
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(Config::domainLib().extraPath).dir().filePath(QStringLiteral("escaped.txt"))));
    EXPECT_FALSE(QFile::exists(Config::domainLib().filePath));
    EXPECT_EQ(DomainKeys::dataStatue.get(), 2) << "an archive that does not unpack is not kept";
    EXPECT_TRUE(DomainKeys::installError.get().contains(QStringLiteral("unpack")));
}

// The table of ranges is made from the installed list, read as the range count reads it, kept
// beside the list and read back from there; without a list no ending has a range.
TEST_F(DomainListTest, TheRangeTableIsMadeFromTheInstalledList)
{
    Config::reloadZoneLines();
    EXPECT_FALSE(Config::zoneLine(QStringLiteral("com")).has_value()) << "no list installed yet";
    MvTest::waitTask(Tools::execDomainUpdate());
    ASSERT_EQ(DomainKeys::dataStatue.get(), 0);
    const Config::ZoneReading read = Config::readZoneLines(Config::domainLib().filePath);
    ASSERT_TRUE(read.error.isEmpty()) << read.error.toStdString();
    ASSERT_EQ(read.ranges.size(), 11);
    EXPECT_EQ(read.ranges.first(), (Config::ZoneRange{QStringLiteral("aaa"), 0, 39}));
    EXPECT_EQ(read.ranges.last(), (Config::ZoneRange{QStringLiteral("uk"), 400, 439}));
    EXPECT_EQ(Config::zoneLines(), read.ranges);
    EXPECT_EQ(Config::zoneLine(QStringLiteral("com")), (Config::ZoneRange{QStringLiteral("com"), 120, 159}));
    EXPECT_FALSE(Config::zoneLine(QStringLiteral("kids")).has_value());
    // Not the maker's list: its known rows lie elsewhere.
    EXPECT_FALSE(Config::zonesDisagreeing(read.ranges).isEmpty());

    // Kept beside the list: a new run reads it back.
    EXPECT_TRUE(QFile::exists(Config::zoneLinesPath()));
    Config::reloadZoneLines();
    EXPECT_EQ(Config::zoneLines(), read.ranges);
    // A list installed before the table was kept gets one at start-up.
    QFile::remove(Config::zoneLinesPath());
    Config::reloadZoneLines();
    EXPECT_TRUE(Config::zoneLines().isEmpty());
    MvTest::waitTask(Tools::initDomainUpdate());
    EXPECT_TRUE(MvTest::waitUntil([] { return QFile::exists(Config::zoneLinesPath()); }));
    EXPECT_EQ(Config::zoneLines(), read.ranges);

    // Interleaved endings: each keeps its first and its last line, as the range count logs them.
    MvTest::TempFolder folder;
    const QString mixed = folder.write(QStringLiteral("mixed.txt"), "a.com\r\nb.net\nc.com\rlocalhost\n\nd.");
    ASSERT_FALSE(mixed.isEmpty());
    const Config::ZoneReading interleaved = Config::readZoneLines(mixed);
    EXPECT_EQ(interleaved.ranges, (QList<Config::ZoneRange>{{QStringLiteral("com"), 0, 2},
                                                           {QStringLiteral("net"), 1, 1},
                                                           {QStringLiteral("localhost"), 3, 3},
                                                           {QString(), 4, 5}}));
    EXPECT_FALSE(Config::readZoneLines(folder.file(QStringLiteral("absent.txt"))).error.isEmpty());
}

// The list's digest comes from the deployment only: the environment before morvane.ini, and
// without either the list is never fetched.
TEST_F(DomainListTest, TheDigestIsADeploymentValue)
{
    const QString published = host->domainList().md5;
    const struct
    {
        const char *environment;
        bool fromIni;
        QString expected;
    } cases[] = {
        {"", true, published},
        {"0123456789ABCDEF0123456789abcdef", true, QStringLiteral("0123456789abcdef0123456789abcdef")},
        {"not a digest", true, published},
        {"", false, QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.environment);
        qputenv("MV_DOMAIN_DIGEST", c.environment);
        Config::setComponentDigests(c.fromIni ? host->digests() : QHash<QString, QString>{});
        Config::resetDomainLibForTest();
        EXPECT_EQ(Config::domainLib().md5, c.expected);
    }
    qunsetenv("MV_DOMAIN_DIGEST");

    // No digest: nothing is asked of the download host and nothing installs; the install the
    // screen marked as starting is over, so the screen offers it again.
    host->clearRequests();
    DomainKeys::installProcess.set(QStringLiteral("0.01%"));
    MvTest::waitTask(Tools::execDomainUpdate());
    EXPECT_TRUE(host->requests().isEmpty());
    EXPECT_FALSE(QFile::exists(Config::domainLib().filePath));
    EXPECT_TRUE(DomainKeys::installError.get().contains(QStringLiteral("no digest")));
    EXPECT_EQ(DomainKeys::installProcess.get(), "0");
}

TEST(DomainZones, TablesOfTheEndings)
{
    const QStringList &zones = Config::zones();
    EXPECT_EQ(zones.size(), 1406);
    EXPECT_EQ(zones.mid(0, 7), QStringList({"com", "net", "sg", "jp", "cn", "co", "hk"}));
    EXPECT_EQ(QSet<QString>(zones.begin(), zones.end()).size(), 1406);
    EXPECT_TRUE(zones.contains(QStringLiteral("TLD")));
    EXPECT_FALSE(zones.contains(QStringLiteral("kids")));
    // The rows of the published list known beforehand, in its order.
    const QList<Config::ZoneRange> &known = Config::knownZoneLines();
    EXPECT_EQ(known.first(), (Config::ZoneRange{QStringLiteral("aaa"), 0, 2}));
    EXPECT_EQ(known.last(), (Config::ZoneRange{QStringLiteral("kids"), 266506451, 266511194}));
    for (qsizetype i = 1; i < known.size(); ++i)
        EXPECT_GT(known.at(i).start, known.at(i - 1).end) << known.at(i).zone.toStdString();
    EXPECT_TRUE(Config::zonesDisagreeing(known).isEmpty());
}

TEST(DomainZones, CountDomainLogsTheRangesOfAList)
{
    MvTest::TempFolder folder;
    const QString path = folder.write(QStringLiteral("domains.txt"), "a.com\nb.net\r\nc.com\rlocal\nd.\nE.COM");
    ASSERT_FALSE(path.isEmpty());
    const QString before = logger().path();
    logger().open(folder.file(QStringLiteral("log.txt")));
    MvTest::waitTask(Tools::countDomain(path));
    logger().flush();
    // An earlier test's log may lie in a folder that has gone with it.
    if (!before.isEmpty() && QFileInfo(before).dir().exists())
        logger().open(before);
    QFile log(folder.file(QStringLiteral("log.txt")));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(log.readAll());
    EXPECT_TRUE(text.contains(QStringLiteral(
        R"({"com":{"start":0,"end":2},"net":{"start":1,"end":1},"local":{"start":3,"end":3},"":{"start":4,"end":4},"COM":{"start":5,"end":5}})")))
        << qPrintable(text);
    EXPECT_THROW(MvTest::waitTask(Tools::countDomain(folder.file(QStringLiteral("none.txt")))), std::runtime_error);
}

} // namespace
