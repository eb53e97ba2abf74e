// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "fake_runner.h"
#include "util/media/img_video.h"
#include "util/media/media_files.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <gtest/gtest.h>
#include <store_fixture.h>
#include <temp_folder.h>
#include <wait.h>

#include <limits>

using namespace Media;

namespace {

TEST(ImgVideoSettings, FieldsAndTheSoundRule)
{
    struct Case
    {
        const char *width, *height, *perVideo, *seconds;
        double sound;
        ImgVideoSettings expected;
    };
    const QList<Case> cases = {
        {"900", "1600", "5", "3", 0.9, {900, 1600, 5, 3}},
        {"wide", " 720 ", "4.5", "", 0.9, {900, 720, 5, 3}}, // not whole numbers: the starting values
        {"900", "1600", "5", "3", 22.4, {900, 1600, 5, 5}},  // 22.4 s over 5 pictures: 5 s each
        {"900", "1600", "5", "3", 15.0, {900, 1600, 5, 3}},  // exactly 5 × 3: unchanged
        {"900", "1600", "5", "0", 0.9, {900, 1600, 5, 1}},   // no sound and 0 s: 0.9 s make 1
        {"900", "1600", "0", "3", 30, {900, 1600, 0, 3}},    // no division by zero
    };
    for (const Case &c : cases) {
        const ImgVideoSettings s = readImgVideoSettings(c.width, c.height, c.perVideo, c.seconds, c.sound);
        EXPECT_EQ(s.width, c.expected.width) << c.width;
        EXPECT_EQ(s.height, c.expected.height) << c.height;
        EXPECT_EQ(s.perVideo, c.expected.perVideo) << c.perVideo;
        EXPECT_EQ(s.seconds, c.expected.seconds) << c.seconds << " " << c.sound;
    }
    // A stored sound length far past any the tool makes gives a setting the check refuses.
    for (const double sound : {1e12, 1e300, std::numeric_limits<double>::infinity()}) {
        const ImgVideoSettings s = readImgVideoSettings("900", "1600", "5", "3", sound);
        EXPECT_GT(s.seconds, 3600) << sound;
        EXPECT_EQ(checkImgVideo(s, 5), ImgVideoProblem::BadSetting) << sound;
    }
}

TEST(ImgVideoSettings, ChecksBeforeARun)
{
    struct Case
    {
        ImgVideoSettings settings;
        int pictures;
        ImgVideoProblem expected;
    };
    const QList<Case> cases = {
        {{900, 1600, 5, 3}, 5, ImgVideoProblem::None},
        {{900, 1600, 5, 3}, 4, ImgVideoProblem::TooFewPictures},
        {{900, 1600, 1, 3}, 5, ImgVideoProblem::BadSetting}, // one picture: nothing to join
        {{900, 1600, 0, 3}, 5, ImgVideoProblem::BadSetting},
        {{900, 1600, 5, 0}, 5, ImgVideoProblem::BadSetting},
        {{901, 1600, 5, 3}, 5, ImgVideoProblem::BadSetting}, // the encoder takes even sizes
        {{900, -2, 5, 3}, 5, ImgVideoProblem::BadSetting},
        {{900, 1600, 10, 3}, 20, ImgVideoProblem::TooMany}, // 184,756 videos
        {{900, 1600, 5, 3}, 10, ImgVideoProblem::None},     // 252 videos: confirmed, not refused
    };
    for (const Case &c : cases)
        EXPECT_EQ(checkImgVideo(c.settings, c.pictures), c.expected) << c.pictures << " " << c.settings.perVideo;
    EXPECT_EQ(combinationCount(6, 5), 6);
    EXPECT_EQ(combinationCount(10, 5), 252);
    EXPECT_EQ(combinationCount(20, 10), ImgVideoMost + 1);
    EXPECT_EQ(combinationCount(300, 150), ImgVideoMost + 1);
    EXPECT_EQ(combinationCount(3, 4), 0);
}

QList<QList<int>> allChoices(int first, int last, int k)
{
    QList<QList<int>> out;
    Combinations choices(first, last, k);
    QList<int> one;
    while (choices.next(one))
        out.append(one);
    return out;
}

TEST(ImgVideoCombinations, LazyChoicesMatchTheBacktrack)
{
    EXPECT_EQ(allChoices(1, 4, 2), (QList<QList<int>>{{1, 2}, {1, 3}, {1, 4}, {2, 3}, {2, 4}, {3, 4}}));
    EXPECT_TRUE(allChoices(1, 3, 4).isEmpty());
    EXPECT_EQ(allChoices(1, 3, 0), QList<QList<int>>{QList<int>()});
    EXPECT_TRUE(allChoices(5, 4, 1).isEmpty());
    for (const auto &[n, k] : QList<QPair<int, int>>{{6, 5}, {10, 5}, {7, 3}, {4, 2}}) {
        QList<QList<int>> results;
        QList<int> current;
        backtrack(results, current, 1, n, k);
        EXPECT_TRUE(current.isEmpty());
        EXPECT_EQ(allChoices(1, n, k), results);
        EXPECT_EQ(results.size(), combinationCount(n, k));
    }
    QList<QList<int>> results;
    QList<int> current{9};
    backtrack(results, current, 1, 3, 2);
    EXPECT_EQ(current, QList<int>{9});
    EXPECT_EQ(results, (QList<QList<int>>{{9, 1}, {9, 2}, {9, 3}}));
}

class ImgVideoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MvTest::openStore(folder.path());
        QDir().mkpath(out());
        MvTest::fakeJobEnv(env, folder, runner);
        env.job = &job;
        env.toPng = [this](QString picture, QString png) -> QCoro::Task<bool> {
            converted.append({picture, png});
            QFile file(png);
            co_return !unreadable.contains(picture) && file.open(QIODevice::WriteOnly);
        };
        QObject::connect(&job, &ToolJob::changed, &job, [this] { steps.append(job.done()); });
    }
    void TearDown() override { MvTest::closeStore(); }

    QString out() const { return folder.file("out"); }
    QString sized(const QString &name) const { return folder.file("cache/imgmix/rsize/1000/") + name; }
    QString named(const QString &name) const { return folder.file("cache/imgmix/rname/1000/") + name; }
    ImgVideoOutcome make(const ImgVideoJob &j) { return MvTest::waitTask(imgToVideo(j, env)); }
    ImgVideoJob threePictures() const
    {
        ImgVideoJob j;
        j.pictures = {"/p/a.jpg", "/p/b c.png", "/p/d.webp"};
        j.settings = {320, 240, 2, 3};
        j.outDir = out();
        return j;
    }

    MvTest::TempFolder folder;
    MvTest::FakeRunner runner;
    ToolJob job;
    ImgVideoEnv env;
    QList<QPair<QString, QString>> converted;
    QSet<QString> unreadable;
    QList<int> steps;
};

// Every step once with every random draw at its first choice.
TEST_F(ImgVideoTest, GoldenCommands)
{
    ImgVideoJob j = threePictures();
    j.sound = {"tune.mp3", 4.2, "/s/tune.mp3"};
    // An earlier video of the same name is kept.
    QFile earlier(out() + "/2_1.mp4");
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("earlier");
    earlier.close();
    const ImgVideoOutcome outcome = make(j);
    ASSERT_EQ(outcome.end, ImgVideoOutcome::Finished);
    const QString bg = sized("bg.mp3");
    const auto video = [&](int first, int second, const QString &name) {
        return QStringList{"ffmpeg", "-loop", "1", "-t", "3", "-i", sized(QStringLiteral("img%1.png").arg(first, 5, 10, QChar('0'))),
                           "-loop", "1", "-t", "3", "-i", sized(QStringLiteral("img%1.png").arg(second, 5, 10, QChar('0'))),
                           "-stream_loop", "-1", "-i", bg, "-acodec", "aac", "-filter_complex",
                           "[0:v]xfade=transition=hlslice:duration=1:offset=1[v0]; [v0]concat=n=1:v=1:a=0,format=yuv420p[v]",
                           "-map", "[v]", "-map", "2:a", "-shortest", "-c:v", "libx264", "-y", out() + "/" + name};
    };
    const QList<QStringList> expected = {
        {"ffmpeg", "-i", "/s/tune.mp3", "-filter:a", "apad=pad_dur=6", bg},
        {"ffmpeg", "-i", named("img00001.png"), "-lavfi", MvTest::PictureFit320, "-qscale", "1", "-y", sized("img00001.png")},
        {"ffmpeg", "-i", named("img00002.png"), "-lavfi", MvTest::PictureFit320, "-qscale", "1", "-y", sized("img00002.png")},
        {"ffmpeg", "-i", named("img00003.png"), "-lavfi", MvTest::PictureFit320, "-qscale", "1", "-y", sized("img00003.png")},
        // the choices [1,2], [1,3], [2,3], each shuffled (with these draws: reversed)
        video(2, 1, "2_1 (2).mp4"),
        video(3, 1, "3_1.mp4"),
        video(3, 2, "3_2.mp4"),
    };
    ASSERT_EQ(runner.commands.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i)
        EXPECT_EQ(runner.commands.at(i), expected.at(i)) << i;
    EXPECT_EQ(converted.at(1), (QPair<QString, QString>{"/p/b c.png", named("img00002.png")}));
    EXPECT_EQ(outcome.made, 3);
    EXPECT_EQ(outcome.outputs.first(), out() + "/2_1 (2).mp4");
    QFile kept(out() + "/2_1.mp4");
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "earlier");
    // the sound, three pictures and three videos, then the end
    EXPECT_EQ(steps, (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 7}));
    EXPECT_FALSE(job.running());
}

TEST(ImgVideoCommands, GraphOfLongerVideosAndAChosenTransition)
{
    EXPECT_EQ(ImgVideoCommands::graph({"dissolve", "dissolve", "dissolve"}),
              "[0:v]xfade=transition=dissolve:duration=1:offset=1[v0]; [1:v]xfade=transition=dissolve:duration=1:offset=1[v1]; "
              "[2:v]xfade=transition=dissolve:duration=1:offset=1[v2]; [v0][v1][v2]concat=n=3:v=1:a=0,format=yuv420p[v]");
    // without sound: no audio input, map or codec
    EXPECT_EQ(ImgVideoCommands::video({2, 1}, "/f", 4, {}, "G", "/o/2_1.mp4"),
              (QStringList{"-loop", "1", "-t", "4", "-i", "/f/img00002.png", "-loop", "1", "-t", "4", "-i", "/f/img00001.png",
                           "-filter_complex", "G", "-map", "[v]", "-y", "/o/2_1.mp4"}));
}

TEST_F(ImgVideoTest, ChosenTransitionAndShufflesFromTheDraws)
{
    ImgVideoJob j = threePictures();
    j.settings.perVideo = 3;
    j.transition = QStringLiteral("zoomin");
    QList<int> draws = {1, 0};
    env.random = [&](int bound) { return draws.isEmpty() ? bound - 1 : draws.takeFirst(); };
    ASSERT_EQ(make(j).end, ImgVideoOutcome::Finished);
    ASSERT_EQ(runner.commands.size(), 4);
    const QStringList last = runner.commands.last();
    // i = 2 swaps with 1, i = 1 with 0: [1,2,3] becomes [3,1,2]
    EXPECT_EQ(last.last(), out() + "/3_1_2.mp4");
    EXPECT_TRUE(last.contains("[0:v]xfade=transition=zoomin:duration=1:offset=1[v0]; [1:v]xfade=transition=zoomin:duration=1:"
                              "offset=1[v1]; [v0][v1]concat=n=2:v=1:a=0,format=yuv420p[v]"));
}

TEST_F(ImgVideoTest, FailuresEndTheRunAndSayWhere)
{
    // a picture that cannot be read: no video is tried
    unreadable.insert("/p/b c.png");
    ImgVideoOutcome outcome = make(threePictures());
    EXPECT_EQ(outcome.end, ImgVideoOutcome::Failed);
    EXPECT_EQ(outcome.failed, "/p/b c.png");
    EXPECT_EQ(runner.commands.size(), 1);
    EXPECT_FALSE(job.running());

    // a fit that fails goes on; the video that needs it fails and ends the run
    unreadable.clear();
    runner.commands.clear();
    env.startSeconds = 2000;
    runner.react = [](const QStringList &c) { return !c.last().endsWith("img00003.png") && !c.last().endsWith("3_1.mp4"); };
    outcome = make(threePictures());
    EXPECT_EQ(outcome.end, ImgVideoOutcome::Failed);
    EXPECT_EQ(outcome.made, 1);
    EXPECT_EQ(outcome.failed, out() + "/3_1.mp4");
    EXPECT_FALSE(QFile::exists(out() + "/3_1.mp4"));
    EXPECT_EQ(runner.commands.size(), 5);

    // a file of no picture kind the codec knows gets no copy: its fit fails on the missing copy
    // and the run ends only at the first video that needs it; a known kind that does not decode
    // ends the run at that picture
    for (const bool known : {false, true}) {
        SCOPED_TRACE(known ? "a broken PNG" : "no picture");
        QFile odd(folder.file(known ? "broken.png" : "notes.png"));
        ASSERT_TRUE(odd.open(QIODevice::WriteOnly));
        odd.write(known ? QByteArray("\x89PNG\r\n\x1a\n broken") : QByteArray("plain words, no picture"));
        odd.close();
        unreadable = {odd.fileName()};
        runner.commands.clear();
        // a run fails on an input that is not there
        runner.react = [](const QStringList &c) {
            for (qsizetype i = 1; i < c.size(); ++i)
                if (c.at(i - 1) == QLatin1String("-i") && !QFile::exists(c.at(i)))
                    return false;
            return true;
        };
        env.startSeconds = known ? 3100 : 3000;
        ImgVideoJob j = threePictures();
        j.pictures[2] = odd.fileName();
        outcome = make(j);
        EXPECT_EQ(outcome.end, ImgVideoOutcome::Failed);
        if (known) {
            EXPECT_EQ(outcome.failed, odd.fileName());
            EXPECT_EQ(outcome.made, 0);
            EXPECT_EQ(runner.commands.size(), 2);
        } else {
            EXPECT_EQ(outcome.made, 1);
            EXPECT_EQ(outcome.failed, out() + "/3_1.mp4");
            EXPECT_EQ(runner.commands.size(), 5);
        }
    }
    unreadable.clear();

    // the folders of a run are its own, also within one second
    runner.react = {};
    env.startSeconds = 2000;
    runner.commands.clear();
    ASSERT_EQ(make(threePictures()).end, ImgVideoOutcome::Finished);
    EXPECT_TRUE(runner.commands.first().last().contains("/rsize/2001/"));

    // no programs: nothing runs
    runner.commands.clear();
    env.tools = Programs{folder.file("none/ffmpeg"), folder.file("none/ffprobe")};
    EXPECT_EQ(make(threePictures()).end, ImgVideoOutcome::NotInstalled);
    EXPECT_TRUE(runner.commands.isEmpty());
}

TEST_F(ImgVideoTest, StopEndsTheRunAndASecondRunIsRefused)
{
    bool held = true;
    runner.hold = [&](const QStringList &c) { return held && c.last().endsWith("3_1.mp4") && runner.kills == 0; };
    auto task = imgToVideo(threePictures(), env);
    ASSERT_TRUE(MvTest::waitUntil([&] { return runner.commands.size() == 5; }));
    EXPECT_TRUE(job.running());
    EXPECT_EQ(MvTest::waitTask(imgToVideo(threePictures(), env)).end, ImgVideoOutcome::Busy);
    resetRunnersForTest();
    job.stop(ImgVideoRunner); // no such runner here: the flag alone ends it
    held = false;
    const ImgVideoOutcome outcome = MvTest::waitTask(std::move(task));
    EXPECT_EQ(outcome.end, ImgVideoOutcome::Stopped);
    EXPECT_EQ(outcome.made, 1);
    EXPECT_EQ(runner.commands.size(), 5);
    EXPECT_FALSE(QFile::exists(out() + "/3_1.mp4"));
    EXPECT_FALSE(job.running());
}

TEST_F(ImgVideoTest, AudioExportNamesNeverOverwrite)
{
    QFile earlier(out() + "/clip.mp3");
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.close();
    const QList<AudioSel> videos = {{"clip.mp4", "/t/1.jpg", "/v/clip.mp4"},
                                    {"clip.mov", "/t/2.jpg", "/v/clip.mov"},
                                    {"talk.final.mkv", "/t/3.jpg", "/v/talk.final.mkv"},
                                    {"broken.avi", "/t/4.jpg", "/v/broken.avi"},
                                    {"noext", "/t/5.jpg", "/v/noext"}};
    runner.react = [](const QStringList &c) { return c.at(2) != "/v/broken.avi"; };
    AudioExportEnv a{&runner, env.tools, &job};
    const AudioExportOutcome outcome = MvTest::waitTask(exportAudio(videos, out(), a));
    EXPECT_EQ(outcome.end, AudioExportOutcome::Finished);
    EXPECT_EQ(outcome.made, 4);
    EXPECT_EQ(outcome.failed, QStringList{"/v/broken.avi"});
    const QStringList mp3 = {out() + "/clip (2).mp3", out() + "/clip (3).mp3", out() + "/talk.mp3", out() + "/broken.mp3",
                             out() + "/noext.mp3"};
    ASSERT_EQ(runner.commands.size(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(runner.commands.at(i), (QStringList{"ffmpeg", "-i", videos.at(i).path, "-vn", "-acodec", "libmp3lame", "-y", mp3.at(i)}));
    EXPECT_EQ(outcome.outputs, (QStringList{mp3.at(0), mp3.at(1), mp3.at(2), mp3.at(4)}));
    EXPECT_EQ(job.done(), 5);
    EXPECT_FALSE(job.running());

    // a stop ends the export after the run under way
    runner.commands.clear();
    runner.react = {};
    runner.hold = [&](const QStringList &) { return runner.kills == 0 && !job.stopRequested(); };
    auto task = exportAudio(videos, out(), a);
    ASSERT_TRUE(MvTest::waitUntil([&] { return runner.commands.size() == 1; }));
    job.stop(AudioExportRunner);
    EXPECT_EQ(MvTest::waitTask(std::move(task)).end, AudioExportOutcome::Stopped);
    EXPECT_EQ(runner.commands.size(), 1);
}

TEST_F(ImgVideoTest, ThumbnailIsMadeOncePerPath)
{
    const QString thumb = thumbnailPath(folder.file("cache"), "/v/a b.mp4");
    EXPECT_EQ(thumb, folder.file("cache") + "/video/" + QCryptographicHash::hash("/v/a b.mp4", QCryptographicHash::Md5).toHex() + ".jpg");
    EXPECT_TRUE(MvTest::waitTask(makeThumbnail(runner, "ffmpeg", "/v/a b.mp4", thumb)));
    EXPECT_TRUE(MvTest::waitTask(makeThumbnail(runner, "ffmpeg", "/v/a b.mp4", thumb)));
    ASSERT_EQ(runner.commands.size(), 1);
    EXPECT_EQ(runner.commands.first(),
              (QStringList{"ffmpeg", "-i", "/v/a b.mp4", "-ss", "00:00:01.000", "-vframes", "1", "-f", "image2", thumb}));
    runner.react = [](const QStringList &) { return false; };
    const QString other = thumbnailPath(folder.file("cache"), "/v/short.mp4");
    EXPECT_FALSE(MvTest::waitTask(makeThumbnail(runner, "ffmpeg", "/v/short.mp4", other)));
}

bool generateMedia(const QString &ffmpeg, const QStringList &arguments)
{
    QProcess process;
    process.start(ffmpeg, QStringList{"-loglevel", "error", "-y"} + arguments);
    return process.waitForFinished(120000) && process.exitCode() == 0;
}

QString probeStreams(const QString &ffprobe, const QString &file)
{
    QProcess process;
    process.start(ffprobe, {"-v", "quiet", "-show_entries", "format=duration:stream=codec_type,codec_name", "-of", "csv=p=0", file});
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Real runs on generated pictures and clips: the commands run and ffprobe reads the results.
TEST(ImgVideoReal, SlideshowsAndExportedSound)
{
    const Programs system{QStringLiteral("/usr/bin/ffmpeg"), QStringLiteral("/usr/bin/ffprobe")};
    if (!system.installed())
        GTEST_SKIP() << "Debian's ffmpeg is not installed (scripts/install-deps installs it); the real run is not tried";
    MvTest::TempFolder folder;
    MvTest::openStore(folder.path());
    QStringList pictures;
    const QList<QPair<QSize, QColor>> looks = {{{300, 200}, Qt::darkCyan}, {{120, 260}, Qt::darkRed}, {{200, 200}, Qt::darkYellow}};
    for (int i = 0; i < looks.size(); ++i) {
        QImage picture(looks.at(i).first, QImage::Format_RGB32);
        picture.fill(looks.at(i).second);
        pictures << folder.file(QStringLiteral("picture %1.%2").arg(i).arg(i == 1 ? "jpg" : "png"));
        ASSERT_TRUE(picture.save(pictures.last()));
    }
    const QString tune = folder.file("tune.mp3");
    ASSERT_TRUE(generateMedia(system.ffmpeg, {"-f", "lavfi", "-i", "sine=frequency=440:duration=2", tune}));
    QDir().mkpath(folder.file("out"));

    Media::resetRunnersForTest();
    ImgVideoJob j;
    j.pictures = pictures;
    j.sound = {"tune.mp3", 2, tune};
    j.settings = {320, 240, 2, 2};
    // Debian's ffmpeg 5.1 lacks the cover and reveal transitions of later versions: a fixed one
    // keeps the run the same on every machine.
    j.transition = QStringLiteral("slideleft");
    j.outDir = folder.file("out");
    ImgVideoEnv env;
    env.tools = system;
    env.cacheFolder = folder.file("cache");
    const ImgVideoOutcome outcome = MvTest::waitTask(imgToVideo(j, env), std::chrono::minutes(5));
    ASSERT_EQ(outcome.end, ImgVideoOutcome::Finished) << outcome.failed.toStdString();
    ASSERT_EQ(outcome.made, 3);
    for (const QString &video : outcome.outputs) {
        const QString answer = probeStreams(system.ffprobe, video);
        EXPECT_TRUE(answer.contains("h264,video")) << answer.toStdString();
        EXPECT_TRUE(answer.contains("aac,audio")) << answer.toStdString();
        EXPECT_GT(answer.split('\n', Qt::SkipEmptyParts).last().toDouble(), 1.5) << answer.toStdString();
    }

    // The sound of a generated clip, twice: the second export takes a new name.
    const QString clip = folder.file("clip one.mp4");
    ASSERT_TRUE(generateMedia(system.ffmpeg, {"-f", "lavfi", "-i", "testsrc=duration=2:size=160x120:rate=25", "-f", "lavfi", "-i",
                                         "sine=frequency=300:duration=2", "-pix_fmt", "yuv420p", "-shortest", clip}));
    const QList<AudioSel> videos = {{"clip one.mp4", "", clip}};
    for (const char *name : {"clip one.mp3", "clip one (2).mp3"}) {
        const AudioExportOutcome exported = MvTest::waitTask(exportAudio(videos, folder.file("out"), AudioExportEnv{nullptr, system, nullptr}), std::chrono::minutes(2));
        ASSERT_EQ(exported.outputs, QStringList{folder.file("out/") + QLatin1String(name)});
        const QString answer = probeStreams(system.ffprobe, exported.outputs.first());
        EXPECT_TRUE(answer.contains("mp3,audio")) << answer.toStdString();
        EXPECT_FALSE(answer.contains("video")) << answer.toStdString();
    }
    Media::resetRunnersForTest();
    MvTest::closeStore();
}

} // namespace
