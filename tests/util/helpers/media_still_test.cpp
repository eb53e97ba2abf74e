// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "mjpeg_avi.h"
#include "util/config/tools_paths.h"
#include "util/helpers/chrome_icon.h"
#include "util/helpers/media_playback.h"
#include "util/helpers/video_thumbnail.h"
#include "util/net/media_address.h"
#include "util/store/db_util.h"
#include "util/store/key_store_memory.h"
#include "util/store/settings.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QScopeGuard>
#include <gtest/gtest.h>
#include <store_fixture.h>
#include <temp_folder.h>
#include <wait.h>

namespace {

using MvTest::waitTask;

// Checks the stills made from videos, the copies that autoSaveFile keeps and the profile icons put
// into the cache folder. The clips come from plainClip; write puts them into a temporary folder
// and hands back the path for the next call. The VideoThumbnail tests need no more than that,
// while the SavedCopyTest ones run with a store opened before each test and closed after it.
// waitTask runs an asynchronous call to its end, so the files it leaves can be checked at once.
QString write(const QString &path, const QByteArray &bytes)
{
    QFile out(path);
    // EXPECT, not ASSERT: a fatal assertion needs a function that returns void, and this one
    // returns the path.
    EXPECT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes);
    return path;
}

TEST(VideoThumbnail, FitsTheFirstPictureIntoTheBoxKeepingItsShape)
{
    MvTest::TempFolder folder;
    struct Case
    {
        QSize video;
        QSize still;
    };
    // The longer side shrinks to 500 and the other follows: 720 * 500 / 1280 = 281.25, so 281. The
    // last clip already fits and isn't enlarged.
    const Case cases[] = {
        {QSize(1280, 720), QSize(500, 281)},
        {QSize(360, 640), QSize(281, 500)},
        {QSize(600, 600), QSize(500, 500)},
        {QSize(160, 120), QSize(160, 120)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.video.width());
        const QString video = write(folder.file(QStringLiteral("v%1.avi").arg(c.video.width())),
                                    MvTest::plainClip(c.video, Qt::red, Qt::blue));
        const QString target = video + QStringLiteral(".png");
        ASSERT_TRUE(waitTask(Tools::makeVideoThumbnail(video, target)));
        const QImage still(target);
        ASSERT_FALSE(still.isNull());
        EXPECT_NEAR(still.width(), c.still.width(), 1);
        EXPECT_NEAR(still.height(), c.still.height(), 1);
        // plainClip paints the first picture red and the later ones blue. JPEG doesn't keep
        // colours exact, so the limits leave some room.
        const QRgb middle = still.pixel(still.width() / 2, still.height() / 2);
        EXPECT_GT(qRed(middle), 200);
        EXPECT_LT(qBlue(middle), 60) << "the first picture, not a later one";
    }
}

// The limit counts from the playback's start, not from the media framework's own start-up: a
// framework slower to start than the limit (its first start on a busy machine scans its plug-ins)
// still gives the picture that comes at once, and a playback that gives none still ends.
TEST(VideoThumbnail, TheLimitRunsFromThePlaybackStart)
{
    MvTest::TempFolder folder;
    const QString video = write(folder.file(QStringLiteral("v.avi")), MvTest::plainClip(QSize(160, 120), Qt::red, Qt::blue));
    // This module starts after 1500 ms, five times the limit given below: counted from the call,
    // the limit would run out before any picture came.
    MediaPlayback::setModuleFile("libmorvane_players_slow.so");
    qputenv("MV_SLOW_PLAYERS_START_MS", "1500");
    // The module choice and the environment belong to the whole process; the guard resets them
    // even when an ASSERT leaves the test early.
    const auto restore = qScopeGuard([] {
        MediaPlayback::setModuleFile({});
        qunsetenv("MV_SLOW_PLAYERS_START_MS");
        qunsetenv("MV_SLOW_PLAYERS_PICTURE");
    });
    const QString target = video + QStringLiteral(".png");
    ASSERT_TRUE(waitTask(Tools::makeVideoThumbnail(video, target, std::chrono::milliseconds(300))));
    // The slow module gives a 1280x720 picture whatever the clip is. The clip's own 160x120
    // wouldn't be enlarged, so this size shows which player answered.
    EXPECT_EQ(QImage(target).size(), QSize(500, 281)) << "the picture of the slow player";

    qputenv("MV_SLOW_PLAYERS_PICTURE", "0");
    QFile::remove(target);
    EXPECT_FALSE(waitTask(Tools::makeVideoThumbnail(video, target, std::chrono::milliseconds(300))));
    EXPECT_FALSE(QFileInfo::exists(target));
}

TEST(VideoThumbnail, AFileThatDoesNotDecodeGivesNoStill)
{
    MvTest::TempFolder folder;
    // The AVI headers take 232 bytes up to the first JPEG's data, so the cut file keeps them whole
    // but has only 68 bytes of that picture.
    const std::pair<const char *, QByteArray> cases[] = {
        {"text.mp4", QByteArray("this is not a video")},
        {"empty.mov", QByteArray()},
        {"cut.avi", MvTest::plainClip(QSize(64, 48), Qt::red, Qt::red).left(300)},
    };
    for (const auto &[name, bytes] : cases) {
        SCOPED_TRACE(name);
        const QString video = write(folder.file(QString::fromLatin1(name)), bytes);
        // Whatever the limit, no picture comes: a short one keeps the test quick.
        EXPECT_FALSE(waitTask(Tools::makeVideoThumbnail(video, video + QStringLiteral(".png"), std::chrono::seconds(3))));
        EXPECT_FALSE(QFileInfo::exists(video + QStringLiteral(".png")));
    }
    EXPECT_FALSE(waitTask(Tools::makeVideoThumbnail(folder.file(QStringLiteral("missing.mp4")),
                                                    folder.file(QStringLiteral("missing.png")))));
}

// Each test gets a fresh fixture. The folders are members and outlive TearDown, so the store is
// closed before its folder goes.
class SavedCopyTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MvTest::openStore(documents.path());
    }
    void TearDown() override
    {
        MvTest::closeStore();
    }
    MvTest::TempFolder documents;
    MvTest::TempFolder sources;
};

TEST_F(SavedCopyTest, VideoCopiesGetAStillOthersDoNot)
{
    // Every file holds the same playable clip, so the name alone decides: d.MP4 shows that the
    // ending is matched with its case, and e.png gets no still although its bytes are a video.
    const QByteArray clip = MvTest::plainClip(QSize(640, 480), Qt::red, Qt::blue);
    const std::pair<const char *, bool> cases[] = {
        {"a.mp4", true}, {"b.mov", true}, {"c.avi", true}, {"d.MP4", false}, {"e.png", false},
    };
    for (const auto &[name, still] : cases) {
        SCOPED_TRACE(name);
        const QString source = write(sources.file(QString::fromLatin1(name)), clip);
        const auto copy = waitTask(Tools::autoSaveFile(QStringLiteral("k_") + QString::fromLatin1(name), source));
        ASSERT_TRUE(copy);
        const QImage picture(*copy + QStringLiteral(".png"));
        EXPECT_EQ(!picture.isNull(), still);
        if (still) {
            EXPECT_EQ(picture.size(), QSize(500, 375));
        }
    }
    // A video that does not decode is still copied and remembered.
    const QString broken = write(sources.file(QStringLiteral("broken.mp4")), "no video");
    const auto copy = waitTask(Tools::autoSaveFile(QStringLiteral("k9"), broken));
    ASSERT_TRUE(copy);
    EXPECT_EQ(Tools::autoFileCache(QStringLiteral("static"), QStringLiteral("k9")), *copy);
}

TEST_F(SavedCopyTest, ProfileIconsAreCopiedIntoTheVersionFolderOnce)
{
    const QString folder = Tools::cachePath() + QLatin1Char('/') + Tools::safeBaseName(Tools::packageInfo().version);
    // 999 still has an icon of its own; 1000 and 52000 share browser.png.
    const std::pair<qint64, const char *> cases[] = {{0, "0.png"}, {7, "7.png"}, {999, "999.png"},
                                                     {1000, "browser.png"}, {52000, "browser.png"}};
    for (const auto &[index, name] : cases) {
        SCOPED_TRACE(index);
        const QString path = Tools::chromeIconPath(index);
        EXPECT_EQ(path, folder + QLatin1Char('/') + QLatin1String(name));
        EXPECT_EQ(QImage(path).size(), QSize(64, 64));
        EXPECT_TRUE(QFileInfo(path).isWritable());
    }
    // A present copy is kept as it is.
    write(folder + QStringLiteral("/7.png"), "kept");
    EXPECT_EQ(Tools::chromeIconPath(7), folder + QStringLiteral("/7.png"));
    QFile kept(folder + QStringLiteral("/7.png"));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("kept"));
    EXPECT_EQ(Tools::chromeIconPath(-1), QString()) << "no icon for an index below 0";
}

} // namespace
