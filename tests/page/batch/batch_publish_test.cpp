// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// The widget-free rules of the publishing screens: the media-folder scan, the group chooser's
// preparation and the page-creation lists.
#include "page/batch/batch_fb_groups.h"
#include "page/batch/batch_media_scan.h"
#include "page/batch/batch_pages.h"
#include "page/batch/batch_publish.h"

#include <generated/l10n.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

void write(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QString md5Of(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

// Media by extension, case aside; sub-folders and other kinds left out; a link out of the folder
// not followed; a file gone before its turn left out; a cancelled scan stops.
TEST(MediaScan, FixtureFolder)
{
    QTemporaryDir dir;
    QTemporaryDir outside;
    ASSERT_TRUE(dir.isValid() && outside.isValid());
    const QDir d(dir.path());
    const QByteArray big(3 * 1024 * 1024 + 17, 'v'); // read in several pieces
    write(d.filePath("a.JPG"), "jpeg");
    write(d.filePath("b.mp4"), big);
    write(d.filePath("c.gif"), "gif");
    write(d.filePath("d.txt"), "text");
    write(d.filePath("e.MoV"), "mov");
    write(d.filePath("gone.png"), "soon gone");
    write(d.filePath("noext"), "none");
    ASSERT_TRUE(d.mkdir("sub"));
    write(d.filePath("sub/inner.png"), "inner");
    write(QDir(outside.path()).filePath("secret.png"), "outside");
    ASSERT_TRUE(QFile::link(QDir(outside.path()).filePath("secret.png"), d.filePath("link-out.png")));
    ASSERT_TRUE(QFile::link(d.filePath("a.JPG"), d.filePath("link-in.jpg")));

    const MediaScan::Cancel cancel = MediaScan::cancelFlag();
    const QList<MediaScan::File> files = MediaScan::scanFolder(dir.path(), cancel, [](const QString &path) {
        if (path.endsWith(QLatin1String("gone.png")))
            QFile::remove(path);
    });
    QHash<QString, QString> byName;
    for (const MediaScan::File &f : files)
        byName.insert(QFileInfo(f.path).fileName(), f.md5);
    EXPECT_EQ(QSet<QString>(byName.keyBegin(), byName.keyEnd()),
              (QSet<QString>{"a.JPG", "b.mp4", "e.MoV", "link-in.jpg"}));
    EXPECT_EQ(byName.value("b.mp4"), md5Of(big)) << "the streamed digest is the file's";
    EXPECT_EQ(byName.value("link-in.jpg"), md5Of("jpeg"));

    cancel->store(true);
    EXPECT_TRUE(MediaScan::scanFolder(dir.path(), cancel).isEmpty());
    EXPECT_TRUE(MediaScan::streamedMd5(d.filePath("b.mp4"), cancel).isEmpty());
    EXPECT_TRUE(MediaScan::scanFolder(d.filePath("missing"), MediaScan::cancelFlag()).isEmpty());
    const QList<MediaScan::File> later = MediaScan::scanLater(dir.path(), MediaScan::cancelFlag()).result();
    EXPECT_EQ(later.size(), 4 - 0) << "off the thread, the same files";
}

BrowserModel device(qint64 id, qint64 label)
{
    BrowserModel b;
    b.id = id;
    b.name = QStringLiteral("Device %1").arg(id);
    b.avatar = QStringLiteral("https://pic.test/device-%1.png").arg(id);
    b.label = label;
    return b;
}

FacebookGroupModel group(qint64 id, qint64 device, const char *gid, const char *tag = "")
{
    FacebookGroupModel g;
    g.id = id;
    g.deviceId = device;
    g.groupId = QLatin1String(gid);
    g.name = QStringLiteral("G%1").arg(id);
    g.avatar = QStringLiteral("https://pic.test/group-%1.png").arg(id);
    g.tag = QLatin1String(tag);
    return g;
}

// The label filter drops the groups of unknown accounts, "Remove duplicates" keeps the first
// record received, the sort is by group id and the first of each run starts ticked.
TEST(FbGroups, PrepareAndFirstTicks)
{
    const auto lookup = [](qint64 id) -> std::optional<BrowserModel> {
        if (id == 1)
            return device(1, 7);
        if (id == 2)
            return device(2, 8);
        return std::nullopt;
    };
    const QList<FacebookGroupModel> groups = {group(10, 2, "b"), group(11, 1, "a"), group(12, 1, "b"), group(13, 9, "c")};
    const auto keys = [](const QList<Batch::OwnTarget> &t) {
        QStringList out;
        for (const Batch::OwnTarget &x : t)
            out << x.key;
        return out;
    };
    const QList<Batch::OwnTarget> all = Batch::FbGroups::prepare(groups, "0", {}, lookup);
    EXPECT_EQ(keys(all), (QStringList{"11", "10", "12", "13"}));
    EXPECT_EQ(Batch::FbGroups::firstOfRuns(all), (QSet<QString>{"11", "10", "13"}));
    EXPECT_EQ(all.last().subtitle, QString()) << "an account not in the box has no name";
    // A row pairs the account's picture with the group's; an account not in the box has none.
    EXPECT_EQ(all.first().accountAvatar, QStringLiteral("https://pic.test/device-1.png"));
    EXPECT_EQ(all.first().avatar, QStringLiteral("https://pic.test/group-11.png"));
    EXPECT_EQ(all.last().accountAvatar, QString());
    EXPECT_EQ(all.last().avatar, QStringLiteral("https://pic.test/group-13.png"));
    EXPECT_EQ(keys(Batch::FbGroups::prepare(groups, "1", {}, lookup)), (QStringList{"11", "10", "13"}));
    // A record the answer repeats is still one group: listed once, so that it is not posted twice.
    EXPECT_EQ(keys(Batch::FbGroups::prepare(groups + QList{group(10, 2, "b")}, "1", {}, lookup)),
              (QStringList{"11", "10", "13"}));
    EXPECT_EQ(keys(Batch::FbGroups::prepare(groups, "0", {7}, lookup)), (QStringList{"11", "12"}));
}

// "once" deals max(pieces, ceil(files / per post)) posts in turn; per post 0 counts as 1; "all"
// one a group.
TEST(FbGroups, PostCounts)
{
    QList<Batch::OwnTarget> picked(2);
    picked[0].deviceId = 1;
    picked[0].data = QJsonObject{{"group_id", "g1"}, {"name", "one"}};
    picked[1].deviceId = 2;
    picked[1].data = QJsonObject{{"group_id", "g2"}, {"name", "two"}};
    QJsonObject form{{"files", QJsonArray{"a", "b", "c", "d", "e"}}, {"attachNum", "2"}};
    EXPECT_EQ(Batch::FbGroups::groupPosts(picked, form, QString(), "a,b,c,d,e", "once").size(), 3);
    EXPECT_EQ(Batch::FbGroups::groupPosts(picked, form, "x==sep==", "a,b,c,d,e", "all").size(), 2);
    form["attachNum"] = "0";
    const QList<Betch::GroupPostPair> posts = Batch::FbGroups::groupPosts(picked, form, QString(), "a,b,c,d,e", "once");
    ASSERT_EQ(posts.size(), 5);
    EXPECT_EQ(posts.at(0).fileCount, 1);
    EXPECT_EQ(posts.at(1).host, QStringLiteral("https://www.facebook.com/groups/g2"));
    form["files"] = QJsonArray();
    EXPECT_EQ(Batch::FbGroups::groupPosts(picked, form, "a==sep==", QString(), "once").size(), 2);
}

TEST(PublishRules, PageListsAndPieces)
{
    using namespace Batch::Publish;
    EXPECT_EQ(listLines("a||b\n\n  \r\nc"), (QStringList{"a", "b", "  ", "c"}));
    QJsonObject form{{"names", "A\nB\nC"}, {"cates", "x\ny\nz"}, {"avatars", QJsonArray{"1", "2", "3"}}};
    EXPECT_EQ(pageCreateMismatch(form), QString());
    form["covers"] = QJsonArray{"c1", "c2"};
    EXPECT_EQ(pageCreateMismatch(form), S::numNotMatch());
    form.remove("covers");
    form["signs"] = "s";
    EXPECT_EQ(pageCreateMismatch(form), S::numNotMatch());
    EXPECT_EQ(pageCreateMismatch(QJsonObject{}), S::numNotMatch()) << "no name at all";
    EXPECT_EQ(rawPieces(QString()), 1);
    EXPECT_EQ(rawPieces("a==sep=="), 2);
    EXPECT_EQ(trimmedPieces("a==sep== ==sep==a"), (QStringList{"a", "a"}));
    const QList<Betch::PositionedPost> posts = positionedPosts("p1==sep==p2==sep==p3", "f1,f2", 1, "X==sep==Y");
    ASSERT_EQ(posts.size(), 3);
    EXPECT_EQ(posts.at(2).position, QStringLiteral("X"));
    EXPECT_EQ(posts.at(1).url, QStringLiteral("f2"));
}

} // namespace
