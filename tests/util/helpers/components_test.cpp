// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "components_fixture.h"
#include "util/helpers/components_download.h"
#include "util/store/settings_records.h"

#include <generated/l10n.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QRegularExpression>

using namespace MvTest;

namespace {

// Paths below the cache folder that an interrupted install could leave: partial downloads and
// unpacking folders.
QStringList leftovers(const QString &cache)
{
    QStringList found;
    QDirIterator it(cache, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (path.endsWith(QLatin1String(".part")) || path.contains(QLatin1String(".unpacking-")))
            found.append(path);
    }
    return found;
}

} // namespace

TEST_F(ComponentsTest, FreshInstallDownloadsUnpacksAndReportsEachStep)
{
    signIn();
    waitTask(Tools::checkLib());

    EXPECT_FALSE(Settings::user.find().has_value()) << "a cycle that installs signs the operator out";
    EXPECT_EQ(loginShown, 1);
    EXPECT_FALSE(Settings::libUpdate.get());
    EXPECT_EQ(Settings::libUpdateErr.get(), QString());
    EXPECT_EQ(restarts, 1) << "robot and media server restarted after installing";

    // Every component but the Windows-only SDK, in table order, counted one by one.
    QStringList expectedPaths;
    for (const Standin::PublishedArchive &a : host->archives())
        if (a.key != QLatin1String("myt"))
            expectedPaths.append(a.path);
    EXPECT_EQ(host->requests(), expectedPaths);
    EXPECT_EQ(processes, (QList<qint64>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(Settings::libProcess.get(), 8) << "the table has 9 entries, myt is not counted here";

    for (const Libx &l : Config::coreLib()) {
        if (l.name == QLatin1String("myt")) {
            EXPECT_FALSE(QFileInfo::exists(l.filePath));
            continue;
        }
        const QFileInfo installed(l.filePath);
        EXPECT_TRUE(installed.exists()) << qPrintable(l.filePath);
        if (l.name != QLatin1String("mmdb")) {
            EXPECT_TRUE(installed.isExecutable()) << qPrintable(l.filePath);
        }
    }
    EXPECT_TRUE(QFileInfo::exists(lib("srs").binDir + QStringLiteral("/srs.conf")));

    // The component this platform does without is named like the others before it is passed over.
    EXPECT_TRUE(targets.contains(QStringLiteral("myt")));
    EXPECT_FALSE(targets.contains(QStringLiteral("myt Download completed")));
    EXPECT_TRUE(targets.contains(QStringLiteral("robot Download completed")));
    EXPECT_TRUE(targets.contains(QStringLiteral("robot Unzipping")));
    const QRegularExpression percent(QStringLiteral("^robot \\d{1,3}\\.\\d{2}% download$"));
    EXPECT_TRUE(std::any_of(targets.begin(), targets.end(), [&](const QString &t) { return percent.match(t).hasMatch(); }));
    EXPECT_TRUE(targets.contains(QStringLiteral("robot 100.00% download")));
    EXPECT_EQ(leftovers(Tools::cachePath()), QStringList());
}

TEST_F(ComponentsTest, UpToDateInstallDownloadsNothingAndKeepsTheOperatorSignedIn)
{
    waitTask(Tools::checkLib());
    host->clearRequests();
    signIn();
    Settings::libUpdateErr.set(QStringLiteral("robot not match md5"));
    const qint64 process = Settings::libProcess.get();
    targets.clear();
    loginShown = 0;
    restarts = 0;

    EXPECT_FALSE(waitTask(Tools::checkNeedUpdateLib()));
    waitTask(Tools::checkLib());

    EXPECT_EQ(host->requests(), QStringList());
    EXPECT_TRUE(Settings::user.find().has_value());
    EXPECT_EQ(loginShown, 0);
    EXPECT_EQ(restarts, 0) << "nothing installed, nothing restarted";
    EXPECT_FALSE(Settings::libUpdate.get());
    EXPECT_EQ(Settings::libUpdateErr.get(), QString()) << "a start clears the last error";
    EXPECT_EQ(Settings::libProcess.get(), process);
    EXPECT_EQ(targets, QStringList());
}

TEST_F(ComponentsTest, ArchivesLeftOnDiskAreReusedWhenRightAndFetchedAgainWhenWrong)
{
    // The robot's archive is already there with the published bytes; the media server's is not.
    const Standin::PublishedArchive robot = host->archives().at(3);
    ASSERT_EQ(robot.key, QStringLiteral("robot"));
    QDir().mkpath(Tools::cachePath());
    ASSERT_TRUE(QFile::copy(robot.file, lib("robot").savePath));
    QFile wrong(lib("srs").savePath);
    ASSERT_TRUE(wrong.open(QIODevice::WriteOnly));
    wrong.write("left by an interrupted run");
    wrong.close();

    waitTask(Tools::checkLib());

    EXPECT_FALSE(host->requests().contains(robot.path));
    EXPECT_TRUE(host->requests().contains(QStringLiteral("/app/linux/srs.zip")));
    EXPECT_TRUE(QFileInfo::exists(lib("robot").filePath));
    EXPECT_TRUE(QFileInfo::exists(lib("srs").filePath));
    EXPECT_FALSE(Settings::libUpdate.get());
}

TEST_F(ComponentsTest, EachFailureStopsWithItsTextAndLeavesNothingHalfInstalled)
{
    struct Case
    {
        Standin::DownloadMode mode;
        const char *error; // pattern of lib_update_err
    };
    const Case cases[] = {
        {Standin::DownloadMode::Fail, "^robot donwload err:.*Service Unavailable"},
        {Standin::DownloadMode::Truncated, "^robot donwload err:."},
        {Standin::DownloadMode::WrongDigest, "^robot not match md5$"},
        {Standin::DownloadMode::Escaping, "^robot unzip err:.*leaves its folder"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.mode));
        QDir(Tools::cachePath()).removeRecursively();
        host->clearModes();
        host->clearRequests();
        host->setMode(QStringLiteral("robot"), c.mode);
        useHostDigests();
        signIn();

        waitTask(Tools::checkLib());

        EXPECT_TRUE(QRegularExpression(QString::fromLatin1(c.error)).match(Settings::libUpdateErr.get()).hasMatch())
            << qPrintable(Settings::libUpdateErr.get());
        EXPECT_TRUE(Settings::libUpdate.get()) << "the login screen keeps showing the error";
        EXPECT_EQ(Settings::libProcess.get(), 2) << "mmdb and pb were installed before";
        EXPECT_EQ(restarts, 0);
        EXPECT_FALSE(QFileInfo::exists(lib("robot").filePath));
        EXPECT_EQ(QDir(lib("robot").extraPath).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
        if (c.mode != Standin::DownloadMode::Escaping) {
            EXPECT_FALSE(QFileInfo::exists(lib("robot").savePath)) << "an unchecked archive is not kept";
        }
        EXPECT_FALSE(QFileInfo::exists(Tools::cachePath() + QStringLiteral("/escaped.txt")));
        EXPECT_FALSE(host->requests().contains(QStringLiteral("/app/linux/srs.zip"))) << "the cycle ended";
        EXPECT_EQ(leftovers(Tools::cachePath()), QStringList());
    }
}

// An address from the back-end that names a local file (or any scheme but the web's) copies
// nothing.
TEST_F(ComponentsTest, OnlyWebAddressesAreDownloaded)
{
    QFile secret(documents.file(QStringLiteral("secret.txt")));
    ASSERT_TRUE(secret.open(QIODevice::WriteOnly));
    secret.write("the operator's own file");
    secret.close();
    const QString target = documents.file(QStringLiteral("downloads/copy.bin"));
    QNetworkAccessManager network;
    const QString refused[] = {
        QUrl::fromLocalFile(secret.fileName()).toString(),
        QStringLiteral("FILE://") + secret.fileName(),
        QStringLiteral("data:text/plain,hello"),
        QStringLiteral("ftp://127.0.0.1/archive.zip"),
        QStringLiteral("qrc:/images/logo.png"),
        QString(),
    };
    for (const QString &url : refused) {
        SCOPED_TRACE(url.toStdString());
        const Components::DownloadResult got = waitTask(Components::download(network, url, target, {}));
        EXPECT_FALSE(got.ok);
        EXPECT_EQ(got.error, S::downloadSchemeRefused());
        EXPECT_FALSE(QFileInfo::exists(target));
        EXPECT_FALSE(QFileInfo::exists(target + QStringLiteral(".part")));
    }
}

TEST_F(ComponentsTest, TableFollowsTheRouteAndTheDeployment)
{
    const Config::CoreLibTable &table = Config::coreLib();
    EXPECT_EQ(table.keys(), (QStringList{"mmdb", "myt", "pb", "robot", "browser", "ffmpeg", "scrcpy", "srs", "ornis"}));
    EXPECT_EQ(lib("robot").url, host->baseUrl() + QStringLiteral("/app/linux/robot_v5.zip"));
    EXPECT_EQ(lib("ffmpeg").filePath, Tools::cachePath() + QStringLiteral("/ffmpeg/ffmpeg-6.1.1-linux/ffmpeg"));
    EXPECT_EQ(lib("myt").url, host->baseUrl() + QStringLiteral("/app/win/myt_v1.zip"));
    EXPECT_EQ(lib("browser").md5, host->digests().value(QStringLiteral("browser")));

    TempFolder program;
    QFile ini(program.file(QStringLiteral("morvane.ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[hosts]\ndirect=http://127.0.0.1:1\n[components]\nrobot=0123456789ABCDEF0123456789abcdef\nsrs=not-a-digest\n");
    ini.close();
    const QHash<QString, QString> digests = Config::loadComponentDigests(program.path());
    EXPECT_EQ(digests, (QHash<QString, QString>{{"robot", "0123456789abcdef0123456789abcdef"}}));
}

// The length a download is judged by is the last hop's: after a redirect the reply may hold the
// redirect's own Content-Length values before the last hop's (seen now and then as "0, 4" for a
// body of four bytes behind an empty redirect, which failed a complete download).
TEST(ComponentsDownload, TheLengthJudgedIsTheLastHops)
{
    struct Case
    {
        const char *name;
        int status;
        QByteArray contentLength;
        QSet<QByteArray> redirectLengths;
        std::optional<qint64> announced;
    };
    const Case cases[] = {
        {"no redirect", 200, "4", {}, 4},
        {"the redirect's value kept before the last hop's", 200, "0, 4", {"0"}, 4},
        {"two redirects' values kept", 200, "0, 0, 4", {"0"}, 4},
        {"the last hop announced another length", 200, "12", {"0"}, 12},
        {"only the redirect's value: the last hop announced none", 200, "0", {"0"}, std::nullopt},
        {"no length", 200, "", {}, std::nullopt},
        {"a redirect itself", 302, "0", {}, std::nullopt},
        {"no number", 200, "four", {}, std::nullopt},
        {"below zero", 200, "-5", {}, std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Components::announcedLength(c.status, c.contentLength, c.redirectLengths), c.announced) << c.name;
}
