// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "page/center/cache_clean.h"
#include "temp_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

void touch(const QString &path)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x");
}

void link(const QString &target, const QString &path)
{
    QDir().mkpath(QFileInfo(path).path());
    ASSERT_TRUE(QFile::link(target, path)) << path.toStdString();
}

bool present(const QString &path)
{
    return QFileInfo(path).isSymLink() || QFileInfo::exists(path);
}

TEST(CacheClean, DeletesOnlyItsOwnEntriesAndNeverFollowsALink)
{
    MvTest::TempFolder root;
    const QString cache = root.path() + QStringLiteral("/cache");
    const QString media = root.path() + QStringLiteral("/media");
    const QString outside = root.path() + QStringLiteral("/outside");
    touch(outside + QStringLiteral("/keep.txt"));
    touch(outside + QStringLiteral("/picture.jpg"));
    touch(outside + QStringLiteral("/Cache/data"));

    touch(cache + QStringLiteral("/2.1.0/current"));       // the running version
    touch(cache + QStringLiteral("/2.0.9/old"));           // another version
    touch(cache + QStringLiteral("/2.1/two-parts"));
    touch(cache + QStringLiteral("/2.1.0.1/four-parts"));
    touch(cache + QStringLiteral("/avatar.jpg"));
    touch(cache + QStringLiteral("/shot.png"));
    touch(cache + QStringLiteral("/notes.txt"));
    touch(cache + QStringLiteral("/wlog/ad.mp4"));
    touch(cache + QStringLiteral("/imgmix/work.png"));
    link(outside, cache + QStringLiteral("/1.9.9"));                         // a version name that is a link
    link(outside + QStringLiteral("/picture.jpg"), cache + QStringLiteral("/linked.jpg"));
    link(outside, cache + QStringLiteral("/2.0.8/inner"));                   // a link inside an old version

    touch(media + QStringLiteral("/p1/Default/Cache/a"));
    touch(media + QStringLiteral("/p1/Default/Code Cache/b"));
    touch(media + QStringLiteral("/p1/Default/Preferences"));
    touch(media + QStringLiteral("/p2/Default/Cache/a"));
    link(QStringLiteral("host-123"), media + QStringLiteral("/p2/SingletonLock")); // its browser runs
    link(outside, media + QStringLiteral("/p3/Default"));
    touch(media + QStringLiteral("/stray.txt"));

    const QStringList kept = CacheClean::clean({cache, media, QStringLiteral("2.1.0")});

    const std::pair<const char *, bool> expected[] = {
        {"/cache/2.1.0/current", true},
        {"/cache/2.0.9", false},
        {"/cache/2.1/two-parts", true},
        {"/cache/2.1.0.1/four-parts", true},
        {"/cache/avatar.jpg", false},
        {"/cache/shot.png", false},
        {"/cache/notes.txt", true},
        {"/cache/wlog", false},
        {"/cache/imgmix", false},
        {"/cache/1.9.9", false},
        {"/cache/linked.jpg", false},
        {"/cache/2.0.8", false},
        {"/media/p1/Default/Cache", false},
        {"/media/p1/Default/Code Cache", false},
        {"/media/p1/Default/Preferences", true},
        {"/media/p2/Default/Cache/a", true},
        {"/media/p3/Default", true},
        {"/media/stray.txt", false},
        // Nothing a link pointed at is touched.
        {"/outside/keep.txt", true},
        {"/outside/picture.jpg", true},
        {"/outside/Cache/data", true},
    };
    for (const auto &[path, stays] : expected) {
        SCOPED_TRACE(path);
        EXPECT_EQ(present(root.path() + QString::fromLatin1(path)), stays);
    }
    EXPECT_EQ(kept, QStringList{media + QStringLiteral("/p2")}) << "the profile in use is reported as kept";
}

TEST(CacheClean, MissingFoldersAreNoFailure)
{
    MvTest::TempFolder root;
    EXPECT_TRUE(CacheClean::clean({root.path() + QStringLiteral("/none"), QString(), QStringLiteral("1.0.0")}).isEmpty());
}

} // namespace
