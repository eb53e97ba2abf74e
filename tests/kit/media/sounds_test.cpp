// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "kit/media/sound_player.h"
#include "kit/media/sounds.h"
#include "util/helpers/media_playback.h"

#include <QFile>
#include <QImage>
#include <gtest/gtest.h>
#include <memory_box.h>
#include <wait.h>

namespace {

// Records what is played and stopped; a playback runs until the test ends it.
class FakePlayer : public SoundPlayer
{
public:
    bool playing = false;
    QStringList log;

    bool isPlaying() const override { return playing; }
    void play(const QUrl &source) override
    {
        log << QStringLiteral("play ") + source.toString();
        playing = true;
    }
    void stop() override
    {
        log << QStringLiteral("stop");
        playing = false;
    }
    void runToEnd()
    {
        playing = false;
        Q_EMIT finished();
    }
};

class SoundsTest : public ::testing::Test
{
protected:
    void SetUp() override { Tools::setAudio(&player); }
    void TearDown() override { Tools::setAudio(nullptr); }
    FakePlayer player;
    MvTest::MemoryBox settings{QStringLiteral("core")};
};

TEST_F(SoundsTest, NotificationSoundsFollowTheVoiceSetting)
{
    Tools::playNotice(&settings);
    EXPECT_EQ(player.log, QStringList{"play qrc:/assets/audio/notice.wav"}) << "on when the key is absent";

    Tools::playSucc(&settings);
    EXPECT_EQ(player.log.size(), 1) << "the sound that plays stands for the one asked meanwhile";
    player.runToEnd();
    Tools::playSucc(&settings);
    EXPECT_EQ(player.log.last(), QStringLiteral("play qrc:/assets/audio/succ.wav")) << "once it ended, the next plays";

    player.runToEnd();
    player.log.clear();
    settings.put(QStringLiteral("voice"), false);
    Tools::playNotice(&settings);
    Tools::playSucc(&settings);
    EXPECT_TRUE(player.log.isEmpty());
    // Voice messages still play.
    player.runToEnd();
    Tools::audioTogglePlay(QStringLiteral("/tmp/message.m4a"), {});
    EXPECT_EQ(player.log, QStringList{"play file:///tmp/message.m4a"});
}

// A burst of messages plays one notice: the player is never stopped or restarted for each.
TEST_F(SoundsTest, ABurstOfNoticesPlaysOneSound)
{
    for (int i = 0; i < 2000; ++i)
        Tools::playNotice(&settings);
    EXPECT_EQ(player.log, QStringList{"play qrc:/assets/audio/notice.wav"});
    player.runToEnd();
    for (int i = 0; i < 3; ++i)
        Tools::playNotice(&settings);
    EXPECT_EQ(player.log.size(), 2) << "the next burst plays its own";
}

TEST_F(SoundsTest, TheMessageToggle)
{
    int completions = 0;
    player.playing = false;
    Tools::audioTogglePlay(QStringLiteral("/tmp/first.aac"), [&] { ++completions; });
    EXPECT_EQ(player.log, QStringList{"play file:///tmp/first.aac"});

    // A tap on a second message stops the first and starts nothing.
    Tools::audioTogglePlay(QStringLiteral("/tmp/second.aac"), [&] { completions += 100; });
    EXPECT_EQ(player.log.last(), QStringLiteral("stop"));
    EXPECT_FALSE(player.isPlaying());
    // A further tap starts it; only its own end calls back, and once.
    Tools::audioTogglePlay(QStringLiteral("/tmp/second.aac"), [&] { completions += 10; });
    EXPECT_EQ(player.log.last(), QStringLiteral("play file:///tmp/second.aac"));
    player.runToEnd();
    player.runToEnd();
    EXPECT_EQ(completions, 10);

    // A notification sound cuts a message short; that message never reports completion.
    Tools::audioTogglePlay(QStringLiteral("/tmp/third.aac"), [&] { completions += 1000; });
    Tools::playNotice(&settings);
    EXPECT_EQ(player.log.mid(player.log.size() - 2), QStringList({"stop", "play qrc:/assets/audio/notice.wav"}));
    player.runToEnd();
    EXPECT_EQ(completions, 10);
}

// The program's player holds a media player only while it is in use: a burst of notices plays on
// one, and once nothing plays it is freed (on the media module's thread) after the interval.
TEST(MediaSoundPlayer, HoldsAMediaPlayerOnlyWhileItIsInUse)
{
    MediaSoundPlayer player;
    player.setReleaseAfter(std::chrono::milliseconds(0));
    EXPECT_FALSE(player.holdsPlayer()) << "nothing is made before the first play";
    EXPECT_TRUE(player.canPlay());
    player.play(QUrl(QStringLiteral("qrc:/assets/audio/notice.wav")));
    EXPECT_TRUE(player.holdsPlayer());
    EXPECT_TRUE(player.isPlaying());
    ASSERT_TRUE(MvTest::waitUntil([&] { return !player.holdsPlayer(); })) << "freed once the sound is over";
    EXPECT_FALSE(player.isPlaying());
    EXPECT_TRUE(MvTest::waitUntil([] { return MediaPlayback::live() == 0; }));

    player.setReleaseAfter(MediaSoundPlayer::ReleaseAfter);
    player.play(QUrl(QStringLiteral("qrc:/assets/audio/notice.wav")));
    player.stop();
    EXPECT_FALSE(player.isPlaying()) << "a stop is over at once for the caller";
    EXPECT_TRUE(player.holdsPlayer()) << "kept for the next sound a while";
    ASSERT_TRUE(MvTest::waitUntil([] { return MediaPlayback::live() == 1; }));
}

TEST(Assets, TheSoundsAndTheLeafAreBuiltIn)
{
    for (const char *name : {":/assets/audio/notice.wav", ":/assets/audio/succ.wav"}) {
        SCOPED_TRACE(name);
        QFile file(QString::fromLatin1(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray head = file.read(44);
        EXPECT_TRUE(head.startsWith("RIFF"));
        EXPECT_EQ(head.mid(8, 8), QByteArray("WAVEfmt "));
        EXPECT_GT(file.size(), 2000);
    }
    EXPECT_EQ(QImage(QStringLiteral(":/assets/img/leaf.png")).size(), QSize(80, 80));
}

} // namespace
