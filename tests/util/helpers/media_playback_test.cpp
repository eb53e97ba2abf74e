// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "generated/l10n.h"
#include "mjpeg_avi.h"
#include "util/helpers/media_playback.h"
#include "util/helpers/video_thumbnail.h"

#include <QFile>
#include <QPointer>
#include <QProcessEnvironment>
#include <gtest/gtest.h>
#include <own_process.h>
#include <temp_folder.h>
#include <wait.h>

namespace {

using MvTest::waitTask;
using MvTest::waitUntil;

class MediaPlaybackTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        MediaPlayback::setModuleFile({});
        S::load(S::localeForLang(QStringLiteral("en")));
    }
    MvTest::TempFolder folder;
};

// A process whose memory is spoiled as it is freed: the C library's allocator (every block, none
// kept back in its per-thread caches) and AddressSanitizer's fill it with one byte, so that a read
// of memory that has gone finds nonsense at once instead of what was there a moment before.
QProcessEnvironment spoiledFreedMemory()
{
    QProcessEnvironment extra;
    extra.insert(QStringLiteral("GLIBC_TUNABLES"), QStringLiteral("glibc.malloc.perturb=165:glibc.malloc.tcache_count=0"));
    const QString asan = qEnvironmentVariable("ASAN_OPTIONS");
    extra.insert(QStringLiteral("ASAN_OPTIONS"), (asan.isEmpty() ? QString() : asan + QLatin1Char(':'))
                                                     + QStringLiteral("max_free_fill_size=1048576:free_fill_byte=165"));
    return extra;
}

// Every player goes back to the module's thread when it is freed, whatever it was doing: playing,
// failing, loading, or not yet started. Nothing of the media framework calls it once it has gone:
// in a process of its own whose freed memory is spoiled, such a late call crashes every time, where
// elsewhere it reads what the player left and crashes only now and then.
TEST_F(MediaPlaybackTest, APlayerIsFreedWhateverItWasDoing)
{
    if (MvTest::runsInOwnProcess(spoiledFreedMemory()))
        return;
    QFile junk(folder.file(QStringLiteral("junk.ogg")));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a sound at all");
    junk.close();
    const QUrl sound(QStringLiteral("qrc:/assets/audio/notice.wav"));
    QFile clip(folder.file(QStringLiteral("clip.avi")));
    ASSERT_TRUE(clip.open(QIODevice::WriteOnly));
    clip.write(MvTest::plainClip(QSize(160, 120), Qt::red, Qt::blue));
    clip.close();
    const QUrl video = QUrl::fromLocalFile(clip.fileName());

    struct Case
    {
        const char *name;
        MediaPlayback::Kind kind;
        QUrl source;
        bool waitForEnd;
    };
    const Case cases[] = {
        {"never played", MediaPlayback::Kind::Sound, QUrl(), false},
        {"freed while it starts", MediaPlayback::Kind::Sound, sound, false},
        {"freed once it stopped", MediaPlayback::Kind::Sound, sound, true},
        {"a file that does not play", MediaPlayback::Kind::Sound, QUrl::fromLocalFile(junk.fileName()), true},
        {"a picture player freed while it starts", MediaPlayback::Kind::Pictures,
         QUrl::fromLocalFile(junk.fileName()), false},
        {"a picture player freed while it reads a video", MediaPlayback::Kind::Pictures, video, false},
        {"a picture player freed once it gave its picture", MediaPlayback::Kind::Pictures, video, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QPointer<MediaPlayback> player = MediaPlayback::make(c.kind);
        ASSERT_TRUE(player);
        ASSERT_TRUE(waitUntil([] { return MediaPlayback::live() == 1; }));
        bool over = false;
        QObject::connect(player, &MediaPlayback::idle, [&] { over = true; });
        QObject::connect(player, &MediaPlayback::failed, [&] { over = true; });
        if (!c.source.isEmpty()) {
            player->play(c.source);
            EXPECT_TRUE(player->isPlaying()) << "playing from the call on";
        }
        if (c.waitForEnd) {
            ASSERT_TRUE(waitUntil([&] { return over; }));
            EXPECT_FALSE(player->isPlaying());
        }
        delete player;
        EXPECT_TRUE(waitUntil([] { return MediaPlayback::live() == 0; }));
    }
}

// A stopped playback tells nothing more, and the player plays again.
TEST_F(MediaPlaybackTest, AStoppedPlaybackIsOverAtOnce)
{
    std::unique_ptr<MediaPlayback> player(MediaPlayback::make(MediaPlayback::Kind::Sound));
    ASSERT_TRUE(player);
    int told = 0;
    QObject::connect(player.get(), &MediaPlayback::ended, [&] { ++told; });
    QObject::connect(player.get(), &MediaPlayback::idle, [&] { ++told; });
    QObject::connect(player.get(), &MediaPlayback::failed, [&] { ++told; });
    player->play(QUrl(QStringLiteral("qrc:/assets/audio/notice.wav")));
    player->stop();
    EXPECT_FALSE(player->isPlaying());
    MvTest::spin(std::chrono::milliseconds(500));
    EXPECT_EQ(told, 0);
    player->play(QUrl(QStringLiteral("qrc:/assets/audio/succ.wav")));
    EXPECT_TRUE(player->isPlaying());
    EXPECT_TRUE(waitUntil([&] { return told > 0; })) << "the new playback is told of";
}

// Without the module nothing plays and nothing crashes: no player is made, a video still is
// refused, and the user is told in the interface language which part is missing.
TEST_F(MediaPlaybackTest, WithoutTheModuleNothingPlaysAndTheUserIsTold)
{
    MediaPlayback::setModuleFile("libmorvane_players_gone.so");
    EXPECT_FALSE(MediaPlayback::available());
    EXPECT_EQ(MediaPlayback::make(MediaPlayback::Kind::Sound), nullptr);
    const QString video = folder.file(QStringLiteral("v.avi"));
    QFile out(video);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(MvTest::plainClip(QSize(160, 120), Qt::red, Qt::blue));
    out.close();
    EXPECT_FALSE(waitTask(Tools::makeVideoThumbnail(video, video + QStringLiteral(".png"))));
    EXPECT_FALSE(QFile::exists(video + QStringLiteral(".png")));

    EXPECT_EQ(MediaPlayback::missingText(),
              QStringLiteral("A part of Morvane is missing (libmorvane_players_gone.so). Install Morvane again."));
    S::load(S::localeForLang(QStringLiteral("zh")));
    EXPECT_EQ(MediaPlayback::missingText(),
              QStringLiteral("Morvane 缺少一个组件（libmorvane_players_gone.so），请重新安装 Morvane。"));

    MediaPlayback::setModuleFile({});
    EXPECT_TRUE(MediaPlayback::available()) << "the module of the build is found beside the library";
}

} // namespace
