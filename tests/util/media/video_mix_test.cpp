// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "fake_runner.h"
#include "model/media_models.h"
#include "model/record.h"
#include "util/media/media_keys.h"
#include "util/media/video_mix.h"
#include "util/store/settings.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QProcess>
#include <gtest/gtest.h>
#include <store_fixture.h>
#include <temp_folder.h>
#include <wait.h>

#include <limits>

using namespace Media;

namespace {

// The material lists as the settings box keeps them.
TEST(MediaRecords, RoundTripThroughTheSettingsBox)
{
    MvTest::TempFolder folder;
    MvTest::openStore(folder.path());
    // The second entry is a picture: its duration is 0 and its thumb is the picture's own path.
    const QList<VideoMaterial> videos = {{"a.mp4", 5, "/v/a.mp4", "/c/video/x.jpg"}, {"b.png", 0, "/v/b.png", "/v/b.png"}};
    const QList<AudioFile> sounds = {{"m.mp3", 61.5, "/s/m.mp3"}};
    const QList<AudioSel> picked = {{"p.jpg", "/t/p.jpg", "/p/p.jpg"}};
    MediaKeys::mixVideo.set(videos);
    MediaKeys::mixAudio.set(sounds);
    MediaKeys::imgVideoSel.set(picked);
    DBUtil::close(); // a restart as far as the boxes go
    // The boxes are read again after this, so the values compared come from the reopened store and
    // not from what set() was given.
    MvTest::waitTask(DBUtil::getInstance());
    EXPECT_EQ(MediaKeys::mixVideo.get(), videos);
    EXPECT_EQ(MediaKeys::mixAudio.get(), sounds);
    EXPECT_EQ(MediaKeys::imgVideoSel.get(), picked);
    // Nothing was put under this key, and a list that was not stored reads as empty instead of
    // failing.
    EXPECT_TRUE(MediaKeys::mixEnd.get().isEmpty());
    MvTest::closeStore();
}

TEST(MediaRecords, BoxFormDefaultsAndStrictness)
{
    // An AudioFile without its duration reads 0; an unknown field number is ignored.
    QCborMap fields;
    // Fields 0 and 2 are the name and the path. Number 1, the duration, is left out on purpose.
    fields.insert(0, QStringLiteral("n"));
    fields.insert(2, QStringLiteral("/p"));
    fields.insert(9, QStringLiteral("from a later version"));
    const AudioFile sound = Record::fromCbor<AudioFile>(QCborValue(Record::Tag, QCborArray{107, fields}));
    EXPECT_EQ(sound.during, 0.0);
    EXPECT_EQ(sound.path, QStringLiteral("/p"));
    // A VideoMaterial must carry its duration.
    QCborMap video;
    video.insert(0, QStringLiteral("n"));
    video.insert(2, QStringLiteral("/p"));
    video.insert(3, QStringLiteral("/t"));
    // The same gap at number 1 that an AudioFile fills with 0 makes this record throw.
    EXPECT_THROW(Record::fromCbor<VideoMaterial>(QCborValue(Record::Tag, QCborArray{108, video})), Record::RecordError);
    // JSON keys in their order, the duration a number.
    const QJsonObject json = Record::toJson(VideoMaterial{"n", 5, "/p", "/t"});
    EXPECT_EQ(json.keys().size(), 4);
    // QJsonObject sorts its keys, so "during" comes first although the name is the first member.
    // The whole duration is written as 5, not 5.0.
    EXPECT_EQ(QJsonDocument(json).toJson(QJsonDocument::Compact),
              QByteArray(R"({"during":5,"name":"n","path":"/p","thumb":"/t"})"));
}

// The fit filter of a 320 by 240 canvas, written out once.
const QString Fit320 = QStringLiteral(
    "[0:v]split=2[original][scaled]; [original]scale=320:240:force_original_aspect_ratio=increase,crop=320:240,"
    "boxblur=10:5,colorchannelmixer=rr=0.5:gg=0.5:bb=0.5:aa=0.7[bg]; [scaled]scale='if(lt(dar,320/240),-1,320)':"
    "'if(lt(dar,320/240),240,-1)':force_original_aspect_ratio=decrease,pad=320:240:(ow-iw)/2:(oh-ih)/2:"
    "color=0x80000000[fg]; [bg][fg]overlay=(W-w)/2:(H-h)/2:format=auto");
// Runs the mix job against an open store and a runner that records its commands. SetUp points the
// env's callbacks at the lists below, a test fills a job and calls mix(), then compares the
// commands, progress and pictures gathered. A test that runs more than one job must clear what it
// compares between them.
class VideoMixTest : public ::testing::Test
{
protected:
    // The store is opened first because the progress callback reads a setting from it.
    void SetUp() override
    {
        MvTest::openStore(folder.path());
        QDir().mkpath(out());
        MvTest::fakeJobEnv(env, folder, runner, "#!/bin/sh\nexit 1\n");
        // Stands in for the picture decoder: it notes source and target and leaves an empty file
        // at the target. It answers false if that file cannot be created.
        env.toPng = [this](QString picture, QString png) -> QCoro::Task<bool> {
            pictures.append({picture, png});
            QFile file(png);
            co_return file.open(QIODevice::WriteOnly);
        };
        // The setting has to hold the new value by the time the callback runs, so the job must
        // write it first and report it afterwards.
        env.progressed = [this](double value) {
            EXPECT_EQ(Settings::videoMixProcess.get(), value);
            progress.append(value);
        };
    }
    // The store closes here, before the members are destroyed, so its folder is still there while
    // it closes.
    void TearDown() override { MvTest::closeStore(); }

    QString out() const { return folder.file("out"); }
    // shared() names the intermediate files and job() the fitted clips that are joined later. Both
    // must match the paths the job builds itself, since the commands are compared word for word.
    QString shared(const QString &name) const { return folder.file("cache/videomix/cache/") + name; }
    QString job(const QString &name) const { return folder.file("cache/videomix/split/1000/") + name; }
    // Waits for the job to end, so the recorded lists are complete when this returns.
    VideoMixOutcome mix(const VideoMixJob &job) { return MvTest::waitTask(videoMixCut(job, env)); }

    MvTest::TempFolder folder;
    MvTest::FakeRunner runner;
    VideoMixEnv env;
    QList<double> progress;
    QList<QPair<QString, QString>> pictures;
};

// Every phase once, with every random draw at its first choice.
TEST_F(VideoMixTest, GoldenCommandsOfEveryPhase)
{
    VideoMixJob j;
    // The lengths choose the path: 12 seconds exceed the cut of 5 and give segments, 4 seconds go
    // in whole, and the picture with its 0 becomes a still as long as the cut.
    j.videos = {{"long.mp4", 12, "/m/long clip.mp4", ""}, {"short.mp4", 4, "/m/short.mp4", ""}, {"p.png", 0, "/m/p.png", ""}};
    j.starts = {{"t.mp4", 3, "/m/title.mp4", ""}};
    j.ends = {{"e.png", 0, "/m/end.png", ""}};
    j.overlays = {{"w.png", 0, "/m/mark.png"}};
    j.musicAudios = {{"bg.mp3", 30, "/m/bg.mp3"}};
    j.audios = {{"say.mp3", 3, "/m/say.mp3"}};
    j.width = 320;
    j.height = 240;
    j.cutDuring = 5;
    j.splitNum = 2;
    j.videoNum = 1;
    j.transition = QStringLiteral("dissolve");
    j.outDir = out();
    // The length the probe of the watermarked video answers with. Both pads below ask for 17, so
    // the fraction is cut off and not rounded up to 18.
    runner.durations.insert(shared("overlay_mute.mp4"), 17.9);

    const VideoMixOutcome outcome = mix(j);

    const QStringList L = {"ffmpeg", "-loglevel", "0"};
    const QString xfade = QStringLiteral("xfade=transition=dissolve:duration=1:offset=");
    QString graph;
    // xfade needs inputs with the same frame rate and time base, so the clips are brought to 30
    // frames and start at 0 before they are chained.
    for (int i = 0; i < 5; ++i)
        graph += QStringLiteral("[%1:v]setpts=PTS-STARTPTS,settb=AVTB,fps=30[v%1]; ").arg(i);
    // The transitions overlap, so the offsets grow by less than a clip. Clips of 5 seconds with 1
    // second of overlap give 5 - 1 = 4, 10 - 2 = 8, 15 - 3 = 12 and 20 - 4 = 16.
    graph += "[v0][v1]" + xfade + "4[v1x]; [v1x][v2]" + xfade + "8[v2x]; [v2x][v3]" + xfade + "12[v3x]; [v3x][v4]" + xfade
             + "16[v4x]";
    // Pieces are numbered across the materials: 0 and 1 are the long video's segments, 2 the short
    // video, 3 the picture. Piece 1 is fitted but not joined, so one segment of the long video
    // goes into this video. Title and ending stay at the two ends.
    const QStringList clips = {job("start_video_0.mp4"), job("video_2.mp4"), job("video_3.mp4"), job("video_0.mp4"),
                               job("end_video_0.mp4")};
    // A fitted clip keeps an alpha channel and drops its sound, while a still is written without
    // alpha.
    const QStringList fit = {"-c:v", "libx264", "-preset", "medium", "-crf", "23", "-pix_fmt", "yuva420p", "-an", "-y"};
    const QStringList still = {"-c:v", "libx264", "-pix_fmt", "yuv420p", "-y"};
    const QStringList probeTail = {"-show_entries", "format=duration", "-v", "quiet", "-of", "csv=p=0"};
    const QList<QStringList> expected = {
        // the long video: two segments, each cut by stream copy and fitted
        L + QStringList{"-ss", "0", "-i", "/m/long clip.mp4", "-t", "5", "-c:v", "copy", "-an", "-y", shared("video_cache_0.mp4")},
        L + QStringList{"-i", shared("video_cache_0.mp4"), "-filter_complex", Fit320} + fit + QStringList{job("video_0.mp4")},
        L + QStringList{"-ss", "0", "-i", "/m/long clip.mp4", "-t", "5", "-c:v", "copy", "-an", "-y", shared("video_cache_1.mp4")},
        L + QStringList{"-i", shared("video_cache_1.mp4"), "-filter_complex", Fit320} + fit + QStringList{job("video_1.mp4")},
        // the short video fitted whole, the picture made a still of the cut length
        L + QStringList{"-i", "/m/short.mp4", "-filter_complex", Fit320} + fit + QStringList{job("video_2.mp4")},
        L + QStringList{"-i", shared("img3.png"), "-lavfi", MvTest::PictureFit320, "-qscale", "1", "-y", shared("img_size_3.png")},
        L + QStringList{"-loop", "1", "-i", shared("img_size_3.png"), "-t", "5"} + still + QStringList{job("video_3.mp4")},
        // title and ending
        L + QStringList{"-i", "/m/title.mp4", "-filter_complex", Fit320} + fit + QStringList{job("start_video_0.mp4")},
        L + QStringList{"-i", shared("end_img0.png"), "-lavfi", MvTest::PictureFit320, "-qscale", "1", "-y", shared("end_img_size_0.png")},
        L + QStringList{"-loop", "1", "-i", shared("end_img_size_0.png"), "-t", "2"} + still + QStringList{job("end_video_0.mp4")},
        // the one video: probes of the clips but the last, join, watermark, probe, music, narration
        QStringList{"ffprobe", "-i", clips[0]} + probeTail,
        QStringList{"ffprobe", "-i", clips[1]} + probeTail,
        QStringList{"ffprobe", "-i", clips[2]} + probeTail,
        QStringList{"ffprobe", "-i", clips[3]} + probeTail,
        L + QStringList{"-i", clips[0], "-i", clips[1], "-i", clips[2], "-i", clips[3], "-i", clips[4], "-filter_complex",
                        graph, "-map", "[v4x]", "-an", "-y", shared("video_mute.mp4")},
        L + QStringList{"-i", shared("video_mute.mp4"), "-i", "/m/mark.png", "-filter_complex",
                        "[1:v]format=rgba,colorchannelmixer=aa=0.5,scale=-1:80[w]; [0:v][w]overlay=50:50", "-y",
                        shared("overlay_mute.mp4")},
        QStringList{"ffprobe", "-i", shared("overlay_mute.mp4")} + probeTail,
        L + QStringList{"-i", "/m/bg.mp3", "-filter:a", "apad=pad_dur=17", "-y", shared("overlay_music.mp3")},
        L + QStringList{"-i", shared("overlay_mute.mp4"), "-i", shared("overlay_music.mp3"), "-filter_complex",
                        "[1:a]volume=0.1[audio_out]", "-map", "0:v", "-map", "[audio_out]", "-c:v", "copy", "-c:a", "aac",
                        "-b:a", "192k", "-shortest", "-y", shared("video_bg.mp4")},
        L + QStringList{"-i", "/m/say.mp3", "-filter:a", "apad=pad_dur=17", "-y", shared("main_music.mp3")},
        L + QStringList{"-i", shared("video_bg.mp4"), "-i", shared("main_music.mp3"), "-filter_complex",
                        "[1:a]volume=1[bm]; [0:a][bm]amix=inputs=2:duration=first[a]", "-c:v", "copy", "-map", "0:v",
                        "-map", "[a]", "-shortest", "-y", shared("video_audio.mp4")},
    };
    // The sizes must agree before the loop, which would otherwise read past the end of the shorter
    // list.
    ASSERT_EQ(runner.commands.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i)
        EXPECT_EQ(runner.commands.at(i), expected.at(i)) << "command " << i;
    // The material's picture is named after its piece number, 3, while the ending's is counted on
    // its own from 0.
    const QList<QPair<QString, QString>> decoded = {{"/m/p.png", shared("img3.png")}, {"/m/end.png", shared("end_img0.png")}};
    EXPECT_EQ(pictures, decoded);
    EXPECT_EQ(outcome.end, VideoMixOutcome::Finished);
    // None of the commands above names the out folder, so the finished video gets there without a
    // run of ffmpeg.
    EXPECT_EQ(outcome.outputs, QStringList{out() + "/video_0.mp4"});
    EXPECT_TRUE(QFile::exists(out() + "/video_0.mp4"));
    // The values may only rise, and 100 comes once, at the end.
    EXPECT_EQ(progress, (QList<double>{1, 2, 3, 4, 5, 20, 22, 25, 26, 100}));
}

TEST(VideoMixCommands, NumbersAndVolumeAsWritten)
{
    // A whole number keeps one decimal, so 1 becomes "1.0", while 0.25 keeps both of its own.
    EXPECT_EQ(MixCommands::volumeText(0.1), QStringLiteral("0.1"));
    EXPECT_EQ(MixCommands::volumeText(1), QStringLiteral("1.0"));
    EXPECT_EQ(MixCommands::volumeText(0.25), QStringLiteral("0.25"));
    EXPECT_EQ(MixCommands::fitFilter(320, 240), Fit320);
    // One name stands in the list twice and both entries count towards the 49, so removing the
    // repeat would fail both checks.
    EXPECT_EQ(transitions().size(), 49);
    EXPECT_EQ(transitions().count(QStringLiteral("hblur")), 2);
}

// A stop during the second fit: that run is killed, the job ends at the next check point and
// writes nothing after the 0.
TEST_F(VideoMixTest, StopEndsAtTheNextCheckPoint)
{
    VideoMixJob j;
    j.videos = {{"a", 4, "/m/a.mp4", ""}, {"b", 4, "/m/b.mp4", ""}, {"c", 4, "/m/c.mp4", ""}};
    j.outDir = out();
    int fits = 0;
    runner.react = [&](const QStringList &command) {
        // The materials are short videos without a cut before the fit, so the second command with
        // a filter graph is the second video's fit.
        if (command.contains("-filter_complex") && ++fits == 2) {
            stopVideoMix();
            // The test puts this 0 into the list itself as a mark: a value the job reported after
            // the stop would stand behind it.
            progress.append(0);
            return false; // killed
        }
        return true;
    };
    MvTest::runAllThrough(runner);
    const VideoMixOutcome outcome = mix(j);
    EXPECT_EQ(outcome.end, VideoMixOutcome::Stopped);
    // The third video's fit is not started once the stop has been asked for.
    EXPECT_EQ(runner.commands.size(), 2);
    EXPECT_GE(runner.kills, 1);
    EXPECT_EQ(progress, (QList<double>{1, 2, 0}));
    EXPECT_EQ(Settings::videoMixProcess.get(), 0.0);
    // The runners and their factory are shared beyond this test, while the fake runner goes with
    // the fixture, so both are put back before it ends.
    Media::resetRunnersForTest();
    Media::setRunnerFactoryForTest({});
}

TEST_F(VideoMixTest, JobsThatMakeNothingStillEnd)
{
    struct Case
    {
        const char *name;
        VideoMixJob job;
        // How many join commands the job is expected to try, whether or not they succeed.
        int joins;
    };
    VideoMixJob none;
    VideoMixJob titled;
    titled.starts = {{"t", 3, "/m/t.mp4", ""}};
    VideoMixJob one;
    one.videos = {{"a", 4, "/m/a.mp4", ""}};
    // Without title and ending the single material has nothing to be joined with, so no video
    // comes of it.
    one.addStart = one.addEnd = false;
    VideoMixJob zero = one;
    zero.videos.append({"b", 4, "/m/b.mp4", ""});
    zero.videoNum = 0;
    VideoMixJob voiceOnly; // narration without material: nothing to share it over
    voiceOnly.audios = {{"n", 60, "/m/n.mp3"}};
    const QList<Case> cases = {{"empty lists", none, 0},
                               {"only a title: its join with the empty piece fails", titled, 1},
                               {"one material", one, 0},
                               {"no video wanted", zero, 0},
                               {"narration alone", voiceOnly, 0}};
    // Taken by value because the output folder is filled in per round and the list is const.
    for (Case c : cases) {
        SCOPED_TRACE(c.name);
        runner.commands.clear();
        progress.clear();
        c.job.outDir = out();
        // QStringList::contains compares whole arguments. "[v1x]" stands alone only as the mapped
        // end of a join of two pieces, so that join fails and other commands succeed.
        runner.react = [](const QStringList &command) { return !command.contains("[v1x]"); };
        const VideoMixOutcome outcome = mix(c.job);
        EXPECT_EQ(outcome.end, VideoMixOutcome::Finished);
        EXPECT_EQ(outcome.made, 0);
        // A join is known by having both flags: cuts and fits carry -an without -map, and the
        // steps that add sound carry -map without -an.
        EXPECT_EQ(std::count_if(runner.commands.begin(), runner.commands.end(),
                                [](const QStringList &command) { return command.contains("-map") && command.contains("-an"); }),
                  c.joins);
        // A job that makes nothing still leaves the progress at its end value.
        EXPECT_EQ(Settings::videoMixProcess.get(), 100.0);
    }
}

TEST_F(VideoMixTest, NarrationLengthRaisesTheCutAndTwoPiecesGiveTwoOrders)
{
    VideoMixJob j;
    j.videos = {{"a", 0, "/m/a.png", ""}, {"b", 0, "/m/b.png", ""}, {"c", 0, "/m/c.png", ""}, {"d", 0, "/m/d.png", ""}};
    j.audios = {{"long", 60.5, "/m/long.mp3"}, {"short", 2, "/m/short.mp3"}};
    j.addStart = j.addEnd = j.addOverlay = false;
    j.videoNum = 1;
    j.outDir = out();
    mix(j);
    // ceil(61 / 4) = 16 seconds per still
    EXPECT_TRUE(runner.commands.at(1).contains("-t") && runner.commands.at(1).at(runner.commands.at(1).indexOf("-t") + 1) == "16");

    // Two short videos and alternating draws: the two orders, then no third video.
    runner.commands.clear();
    VideoMixJob two;
    two.videos = {{"a", 4, "/m/a.mp4", ""}, {"b", 4, "/m/b.mp4", ""}};
    two.addStart = two.addEnd = false;
    // Two pieces have just two orders, a b and b a, so five videos cannot all differ and the job
    // stops at two.
    two.videoNum = 5;
    two.outDir = out();
    int draw = 0;
    // Draws between two choices alternate 0, 1, 0, 1, so both orders turn up soon. Draws with
    // another bound give 0.
    env.random = [&draw](int bound) { return bound == 2 ? (draw++ % 2) : 0; };
    const VideoMixOutcome outcome = mix(two);
    EXPECT_EQ(outcome.made, 2);
    EXPECT_EQ(outcome.outputs, (QStringList{out() + "/video_0.mp4", out() + "/video_1.mp4"}));

    // The largest count the field takes: the drawing ends once both orders are drawn, not after
    // twice that many draws, and the two videos are made.
    int draws = 0;
    env.random = [&draws](int bound) { return bound == 2 ? (draws++ % 2) : 0; };
    // Twice this number does not fit an int, so a limit computed that way would overflow.
    two.videoNum = std::numeric_limits<int>::max();
    EXPECT_EQ(mix(two).made, 2);
    // The bound is far above what two orders need and far below the count asked for, so a loop
    // that goes on by the count fails here.
    EXPECT_LT(draws, 100);
}

TEST_F(VideoMixTest, FailedPadLeavesTheSoundOutAndFailedStepsAreSkipped)
{
    VideoMixJob j;
    j.videos = {{"a", 4, "/m/a.mp4", ""}, {"bad", 4, "/m/bad.mp4", ""}, {"b", 4, "/m/b.mp4", ""}};
    j.musicAudios = {{"m", 30, "/m/m.mp3"}};
    j.audios = {{"n", 3, "/m/n.mp3"}};
    j.addStart = j.addEnd = false;
    j.videoNum = 1;
    j.outDir = out();
    // Two commands fail: the one that reads bad.mp4 and the pad of the music. The narration's pad
    // carries the same apad argument but also names n.mp3, which lets it through.
    runner.react = [](const QStringList &command) {
        return !command.contains("/m/bad.mp4") && !command.contains("apad=pad_dur=5") ? true
               : command.contains("/m/n.mp3") ? true
                                               : false;
    };
    const VideoMixOutcome outcome = mix(j);
    EXPECT_EQ(outcome.made, 1);
    // the music's pad failed: no music step, and the narration goes alone
    const auto has = [&](const QString &argument) {
        // Looks for a whole argument, so a label inside a longer filter graph does not count as
        // found.
        return std::any_of(runner.commands.begin(), runner.commands.end(),
                           [&](const QStringList &command) { return command.contains(argument); });
    };
    // This label is mapped by the music step alone, so its absence shows that the step was left
    // out.
    EXPECT_FALSE(has("[audio_out]"));
    // With no music below it the narration is mapped straight from the second input. The label
    // "[a]" would mean that two sounds had been mixed.
    EXPECT_TRUE(has("1:a"));
    EXPECT_FALSE(has("[a]"));
    // the failed material has no piece: the join has two inputs
    EXPECT_TRUE(has("[v1x]"));
}

TEST_F(VideoMixTest, MissingComponentIsReportedAndRunsNothing)
{
    // Neither path exists, so the job has to find this out before it starts a program or reports a
    // first progress value.
    env.tools = Programs{folder.file("none/ffmpeg"), folder.file("none/ffprobe")};
    VideoMixJob j;
    j.videos = {{"a", 4, "/m/a.mp4", ""}};
    j.outDir = out();
    const VideoMixOutcome outcome = mix(j);
    EXPECT_EQ(outcome.end, VideoMixOutcome::NotInstalled);
    EXPECT_TRUE(runner.commands.isEmpty());
    EXPECT_TRUE(progress.isEmpty());
}

// One real job on a few generated seconds: the commands run and ffprobe reads the result back.
TEST(VideoMixReal, MixesGeneratedClips)
{
    const Programs system{QStringLiteral("/usr/bin/ffmpeg"), QStringLiteral("/usr/bin/ffprobe")};
    if (!system.installed())
        GTEST_SKIP() << "Debian's ffmpeg is not installed (scripts/install-deps installs it); the real mix is not tried";
    MvTest::TempFolder folder;
    MvTest::openStore(folder.path());
    // Makes one source file and waits up to two minutes for it. A result of false ends the test at
    // the ASSERT around the call.
    const auto generate = [&](const QStringList &arguments) {
        QProcess process;
        process.start(system.ffmpeg, QStringList{"-loglevel", "error", "-y"} + arguments);
        return process.waitForFinished(120000) && process.exitCode() == 0;
    };
    // The space in the name checks that paths travel as single arguments.
    const QString a = folder.file("clip a.mp4");
    const QString b = folder.file("clip b.mp4");
    const QString tune = folder.file("tune.mp3");
    ASSERT_TRUE(generate({"-f", "lavfi", "-i", "testsrc=duration=4:size=320x240:rate=25", "-pix_fmt", "yuv420p", a}));
    // An upright clip on a wide canvas takes the other branch of the fit: 240 by 320 is scaled to
    // 180 by 240 and gets (320 - 180) / 2 = 70 pixels of border on either side.
    ASSERT_TRUE(generate({"-f", "lavfi", "-i", "testsrc2=duration=3:size=240x320:rate=25", "-pix_fmt", "yuv420p", b}));
    ASSERT_TRUE(generate({"-f", "lavfi", "-i", "sine=frequency=440:duration=3", tune}));
    QImage picture(200, 120, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    const QString still = folder.file("still.png");
    ASSERT_TRUE(picture.save(still));
    QDir().mkpath(folder.file("out"));

    VideoMixJob j;
    j.videos = {{"a", 4, a, ""}, {"b", 3, b, ""}, {"p", 0, still, still}};
    // The same picture serves as material and as watermark. Scaled to a height of 80 it is about
    // 133 pixels wide.
    j.overlays = {{"w", 0, still}};
    // The tune's 3 seconds are shorter than the finished video, so the music has to be padded to
    // last to its end.
    j.musicAudios = {{"t", 3, tune}};
    j.addStart = j.addEnd = false;
    j.width = 320;
    j.height = 240;
    j.cutDuring = 2;
    j.splitNum = 2;
    j.videoNum = 2;
    // Debian's ffmpeg 5.1 lacks the cover and reveal transitions of later versions.
    j.transition = QStringLiteral("dissolve");
    j.outDir = folder.file("out");
    Media::resetRunnersForTest();
    // Only the programs and the cache folder are set. The rest keeps its defaults, so here the job
    // runs real programs and decodes the picture itself.
    VideoMixEnv env;
    env.tools = system;
    env.cacheFolder = folder.file("cache");
    const VideoMixOutcome outcome = MvTest::waitTask(videoMixCut(j, env), std::chrono::minutes(5));
    EXPECT_EQ(outcome.end, VideoMixOutcome::Finished);
    // Ends the test if the videos were not made, as the loop below would pass over an empty list
    // without a check.
    ASSERT_EQ(outcome.made, 2);
    EXPECT_EQ(Settings::videoMixProcess.get(), 100.0);
    for (const QString &video : outcome.outputs) {
        QProcess probe;
        // ffprobe prints the streams' types first and the container's duration after them, without
        // section names, so the last line of the answer is the number of seconds.
        probe.start(system.ffprobe, {"-v", "quiet", "-show_entries", "format=duration:stream=codec_type", "-of", "csv=p=0", video});
        ASSERT_TRUE(probe.waitForFinished(60000));
        const QString answer = QString::fromUtf8(probe.readAllStandardOutput());
        EXPECT_TRUE(answer.contains("video")) << answer.toStdString();
        EXPECT_TRUE(answer.contains("audio")) << answer.toStdString();
        // three clips of 2 s with two cuts of 1 s: about 4 s
        const double seconds = answer.split('\n', Qt::SkipEmptyParts).last().toDouble();
        // 3 * 2 - 2 * 1 = 4 seconds are expected. The bound is lower because a cut by stream copy
        // falls on key frames and its length is not exact.
        EXPECT_GT(seconds, 2.5) << answer.toStdString();
    }
    Media::resetRunnersForTest();
    MvTest::closeStore();
}

} // namespace
