// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "../../../util/media/fake_runner.h"
#include "page/tools/media/audio_export_state.h"
#include "page/tools/media/img_video_state.h"
#include "page/tools/media/media_cards.h"
#include "util/helpers/process_registry.h"
#include "util/config/tools_paths.h"
#include "util/media/media_files.h"
#include "util/media/media_keys.h"
#include "util/media/media_runner.h"
#include "util/media/video_mix.h"

#include <generated/l10n.h>

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <store_fixture.h>
#include <temp_folder.h>

namespace {

// The store and the shared runners as fakes that keep their commands; no window.
class MediaStateTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MvTest::openStore(documents.path());
        Media::resetRunnersForTest();
        MvTest::runAllThrough(fake);
        installTools(true);
    }
    void TearDown() override
    {
        Media::resetRunnersForTest();
        Media::setRunnerFactoryForTest({});
        Media::setProgramsForTest(std::nullopt);
        MvTest::closeStore();
    }
    void installTools(bool installed)
    {
        QDir().mkpath(tools.file("bin"));
        for (const char *name : {"ffmpeg", "ffprobe"}) {
            QFile program(tools.file(QStringLiteral("bin/") + QLatin1String(name)));
            if (installed) {
                program.open(QIODevice::WriteOnly);
                program.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            } else {
                program.remove();
            }
        }
        Media::setProgramsForTest(Media::Programs{tools.file("bin/ffmpeg"), tools.file("bin/ffprobe")});
    }
    static QString thumb(const QString &video) { return Media::thumbnailPath(Tools::cachePath(), video); }

    MvTest::TempFolder documents;
    MvTest::TempFolder tools;
    MvTest::TempFolder out;
    MvTest::FakeRunner fake;
};

// A file the system cannot open plays in ffplay beside ffmpeg; the player is recorded with the
// helpers, so quitting ends it. Without ffplay nothing starts.
TEST_F(MediaStateTest, ThePlayerIsRecordedWithTheHelpers)
{
    ProcessRegistry::resetForTest();
    EXPECT_FALSE(MediaCards::playLooping(out.file("clip.mp4")));
    QFile player(tools.file("bin/ffplay"));
    ASSERT_TRUE(player.open(QIODevice::WriteOnly));
    player.write("#!/bin/sh\nexit 0\n");
    player.close();
    player.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    ASSERT_TRUE(MediaCards::playLooping(out.file("clip.mp4")));
    const QList<ProcessRegistry::Entry> entries = ProcessRegistry::instance().entries();
    ASSERT_EQ(entries.size(), 1);
    EXPECT_GT(entries.at(0).pid, 0);
    EXPECT_EQ(entries.at(0).program, QFileInfo(player).absoluteFilePath());
    ProcessRegistry::resetForTest();
}

// Each path is listed once with its still and the list is stored; without the tools the videos are
// listed without stills. A state deleted while a still is made lists and stores nothing more.
TEST_F(MediaStateTest, VideosAreListedOnceAndStored)
{
    AudioExportState state;
    ASSERT_TRUE(MvTest::waitTask(state.add({"/v/a.mp4", "/v/b.mov", "/v/a.mp4"})));
    ASSERT_EQ(state.videos().size(), 2);
    EXPECT_EQ(state.videos().first(), (AudioSel{"a.mp4", thumb("/v/a.mp4"), "/v/a.mp4"}));
    EXPECT_EQ(MediaKeys::audioExportSel.get(), state.videos());
    EXPECT_EQ(fake.commands.size(), 2) << "one still per path";
    EXPECT_EQ(AudioExportState().videos(), state.videos()) << "a screen opened again shows the stored list";

    state.remove(thumb("/v/a.mp4"));
    EXPECT_EQ(MediaKeys::audioExportSel.get().size(), 1);

    installTools(false);
    ASSERT_TRUE(MvTest::waitTask(state.add({"/v/c.mp4"})));
    EXPECT_EQ(fake.commands.size(), 2) << "no still without the tools";
    EXPECT_EQ(state.videos().size(), 2);

    installTools(true);
    auto gone = std::make_unique<AudioExportState>();
    fake.hold = [](const QStringList &) { return true; };
    auto pending = gone->add({"/v/d.mp4"});
    gone.reset();
    fake.hold = {};
    EXPECT_FALSE(MvTest::waitTask(std::move(pending)));
    EXPECT_EQ(MediaKeys::audioExportSel.get().size(), 2);
}

// A run starts only with the tools, a list and no other run; how it ended is said.
TEST_F(MediaStateTest, ARunIsCheckedAndSaysHowItEnded)
{
    AudioExportState state;
    EXPECT_EQ(state.refusal(), (ToolNotice{ToolNotice::Warn, S::audioExportEmpty()}));
    state.videos() = {{"clip.mp4", thumb("/v/clip.mp4"), "/v/clip.mp4"}, {"bad.avi", thumb("/v/bad.avi"), "/v/bad.avi"}};
    EXPECT_EQ(state.refusal(), std::nullopt);
    installTools(false);
    EXPECT_EQ(state.refusal(), (ToolNotice{ToolNotice::Fail, S::ffmpegMissing()}));
    installTools(true);

    fake.react = [](const QStringList &c) { return c.at(2) != QLatin1String("/v/bad.avi"); };
    EXPECT_EQ(MvTest::waitTask(AudioExportState::exportTo(state.videos(), out.path())),
              (ToolNotice{ToolNotice::Warn, S::audioExportFailed(1, 1)}));
    EXPECT_TRUE(QFile::exists(out.file("clip.mp3")));
    fake.react = {};

    fake.hold = [this](const QStringList &) { return fake.kills == 0; };
    auto running = AudioExportState::exportTo(state.videos(), out.path());
    EXPECT_EQ(state.refusal(), (ToolNotice{ToolNotice::Warn, S::toolRunning()})) << "one run at a time";
    EXPECT_EQ(MvTest::waitTask(AudioExportState::exportTo(state.videos(), out.path())),
              (ToolNotice{ToolNotice::Warn, S::toolRunning()}));
    Media::audioExportJob().stop(Media::AudioExportRunner);
    EXPECT_EQ(MvTest::waitTask(std::move(running)), (ToolNotice{ToolNotice::Info, S::stoped()}));
}

// The stored pictures whose files are gone are left out; a picture is listed once. The settings
// are checked before a run: none while one is under way or without the tools, none the engine
// refuses, and many videos are asked about first.
TEST_F(MediaStateTest, PicturesAndTheChecksOfARun)
{
    QStringList files;
    for (int i = 1; i <= 12; ++i) {
        files << out.file(QStringLiteral("p%1.png").arg(i));
        QFile(files.last()).open(QIODevice::WriteOnly);
    }
    MediaKeys::imgVideoSel.set({{"gone.png", QString(), "/nowhere/gone.png"}, {"p1.png", QString(), files.first()}});
    ImgVideoState state;
    ASSERT_EQ(state.pictures().size(), 1);
    state.add(files);
    EXPECT_EQ(state.pictures().size(), 12);
    EXPECT_EQ(MediaKeys::imgVideoSel.get().size(), 12);

    const struct
    {
        const char *perVideo, *width, *seconds;
        QString refusal; // empty: a plan
        qint64 videos;
    } cases[] = {
        {"13", "900", "3", S::numTooBig(), 0},
        {"1", "900", "3", S::imgVideoBadSetting(), 0},
        {"5", "901", "3", S::imgVideoBadSetting(), 0},
        {"5", "900", "3", {}, 792},
        {"11", "900", "3", {}, 12},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.perVideo);
        const auto checked = state.check(QString::fromLatin1(c.width), QStringLiteral("1600"), QString::fromLatin1(c.perVideo),
                                         QString::fromLatin1(c.seconds));
        if (!c.refusal.isEmpty()) {
            ASSERT_TRUE(std::holds_alternative<ToolNotice>(checked));
            EXPECT_EQ(std::get<ToolNotice>(checked).text, c.refusal);
            continue;
        }
        ASSERT_TRUE(std::holds_alternative<ImgVideoState::Plan>(checked));
        EXPECT_EQ(std::get<ImgVideoState::Plan>(checked).videos, c.videos);
        EXPECT_EQ(std::get<ImgVideoState::Plan>(checked).ask, c.videos > Media::ImgVideoConfirmAbove);
    }
    installTools(false);
    EXPECT_EQ(std::get<ToolNotice>(state.check("900", "1600", "5", "3")), (ToolNotice{ToolNotice::Fail, S::ffmpegMissing()}));
    EXPECT_FALSE(state.lastJob()) << "no check hands a job to the engine";

    state.clear();
    EXPECT_TRUE(state.pictures().isEmpty());
    EXPECT_TRUE(MediaKeys::imgVideoSel.get().isEmpty());
}

// The background sound is taken with its length; without the tools, or when its length cannot be
// read, it is refused and the sound kept stays.
TEST_F(MediaStateTest, TheBackgroundSound)
{
    ImgVideoState state;
    fake.durations.insert(QStringLiteral("/s/song.mp3"), 12.5);
    EXPECT_EQ(MvTest::waitTask(state.setSound(QStringLiteral("/s/song.mp3"))), std::nullopt);
    ASSERT_TRUE(MediaKeys::audioSel.find());
    EXPECT_EQ(MediaKeys::audioSel.find()->name, QStringLiteral("song.mp3"));
    EXPECT_DOUBLE_EQ(MediaKeys::audioSel.find()->during, 12.5);

    fake.react = [](const QStringList &) { return false; };
    EXPECT_EQ(MvTest::waitTask(state.setSound(QStringLiteral("/s/bad.mp3"))),
              std::optional<ToolNotice>(ToolNotice{ToolNotice::Fail, S::soundUnreadable()}));
    fake.react = {};
    installTools(false);
    EXPECT_EQ(MvTest::waitTask(state.setSound(QStringLiteral("/s/other.mp3"))),
              std::optional<ToolNotice>(ToolNotice{ToolNotice::Fail, S::ffmpegMissing()}));
    EXPECT_EQ(MediaKeys::audioSel.find()->name, QStringLiteral("song.mp3"));
    ImgVideoState::removeSound();
    EXPECT_FALSE(MediaKeys::audioSel.find());
}

} // namespace
