// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "util/config/tools_paths.h"
#include "util/log/logger.h"
#include "util/store/database.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <fake_plugins.h>
#include <gtest/gtest.h>
#include <temp_folder.h>
#include <wait.h>

using MvTest::waitTask;

namespace {

QString readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

TEST(Logger, FileNameCarriesTheStartDate)
{
    EXPECT_EQ(Logger::fileNameFor(QDate(2024, 5, 9)), QStringLiteral("log_2024_05_09.txt"));
    EXPECT_EQ(Logger::fileNameFor(QDate(2025, 12, 31)), QStringLiteral("log_2025_12_31.txt"));
}

TEST(Foundation, StartCreatesFoldersLogAndDatabaseAndRemovesStaleCache)
{
    MvTest::TempFolder documents;
    const QString edition = documents.path() + QStringLiteral("/deep/er/Morvane");
    // A stale response cache of the previous run.
    QDir().mkpath(edition + QStringLiteral("/db"));
    for (const char *name : {"apirespcache.plain.box", "apirespcache.lock"}) {
        QFile stale(edition + QStringLiteral("/db/") + QLatin1String(name));
        ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    }

    Mv::Platform::PluginRegistry registry;
    MvTest::fillRegistry(registry, documents.path() + QStringLiteral("/deep/er"));
    waitTask(Tools::init(registry));

    for (const char *folder : {"db", "media", "cache", "cache/server", "cache/web"})
        EXPECT_TRUE(QDir(edition + QLatin1Char('/') + QLatin1String(folder)).exists()) << folder;
    // The lock file goes; the box file stays for the box store, which empties it as it opens it.
    EXPECT_FALSE(QFile::exists(edition + QStringLiteral("/db/apirespcache.lock")));
    EXPECT_FALSE(QFile::exists(edition + QStringLiteral("/db/apirespcache.plain.box")));
    EXPECT_EQ(Tools::packageInfo().version, QStringLiteral("1.0.0"));

    const QString log = edition + QStringLiteral("/cache/") + Logger::fileNameFor(QDate::currentDate());
    EXPECT_EQ(logger().path(), log);
    logger().flush();
    const QString first = readAll(log);
    EXPECT_TRUE(first.contains(QStringLiteral("cache:") + edition + QStringLiteral("/cache")));
    EXPECT_TRUE(first.contains(QStringLiteral("db:") + edition + QStringLiteral("/db")));

    // The domain-search table, its columns in order, and the index on `word`.
    Database &db = Tools::database();
    ASSERT_TRUE(db.isOpen());
    QStringList columns;
    for (const auto &row : db.query(QStringLiteral("PRAGMA table_info(search)")))
        columns << row.at(1).toString();
    EXPECT_EQ(columns, QStringList({"id", "domain", "whatsapp", "phone", "email", "facebook", "instagram", "tiktok",
                                    "vk", "twitter", "word", "tech", "at"}));
    const auto index = db.query(QStringLiteral("PRAGMA index_info(idx_domain)"));
    ASSERT_EQ(index.size(), 1);
    EXPECT_EQ(index.at(0).at(2).toString(), QStringLiteral("word"));
    db.exec(QStringLiteral("INSERT INTO search(domain, word, at) VALUES(?, ?, ?)"),
            {QStringLiteral("example.com"), QStringLiteral("shoes"), 1});

    // A second start on the same day appends to the log and reopens the database unchanged.
    waitTask(Tools::init(registry));
    logger().flush();
    const QString second = readAll(log);
    EXPECT_TRUE(second.startsWith(first));
    EXPECT_GT(second.size(), first.size());
    EXPECT_EQ(Tools::database().query(QStringLiteral("SELECT domain FROM search")).size(), 1);
}

TEST(Foundation, DamagedDatabaseFailsClearly)
{
    MvTest::TempFolder folder;
    QFile damaged(folder.file(QStringLiteral("domain.so")));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write(QByteArray(4096, 'x'));
    damaged.close();

    Database db;
    try {
        db.openDomainDatabase(damaged.fileName());
        FAIL() << "a damaged file must not open";
    } catch (const DatabaseError &e) {
        EXPECT_NE(std::string(e.what()).find("not a database"), std::string::npos) << e.what();
    }
    EXPECT_FALSE(db.isOpen());
}

TEST(Foundation, UnwritableDocumentsFolderStopsTheStart)
{
    // A documents folder below a plain file can never be created, whoever runs the test.
    MvTest::TempFolder folder;
    QFile blocker(folder.file(QStringLiteral("blocker")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    Mv::Platform::PluginRegistry registry;
    MvTest::fillRegistry(registry, blocker.fileName() + QStringLiteral("/documents"));
    EXPECT_THROW(waitTask(Tools::init(registry)), std::runtime_error);
}

} // namespace
