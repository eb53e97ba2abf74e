// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "model/media_models.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace Media {

class Runner;

// The programs of the "ffmpeg" component: ffmpeg itself and ffprobe beside it.
struct Programs
{
    QString ffmpeg;
    QString ffprobe;

    // Both present as executable files.
    bool installed() const;
};

// The component's programs, or those a test set.
Programs programs();
void setProgramsForTest(std::optional<Programs> programs);

// The 49 transition names of the mix, "hblur" twice (so a random draw picks it twice as often).
const QStringList &transitions();

// One mix job: the material lists and the settings of the video-mix screen.
struct VideoMixJob
{
    QList<VideoMaterial> videos; // during > 0: a video, 0: a picture
    QList<VideoMaterial> starts;
    QList<VideoMaterial> ends;
    QList<AudioFile> overlays; // watermark pictures
    QList<AudioFile> musicAudios;
    QList<AudioFile> audios; // narration; the job sorts it by duration, shortest first
    bool addStart = true;
    bool addEnd = true;
    bool addOverlay = true;
    int width = 1080;
    int height = 1920;
    int cutDuring = 5;
    int splitNum = 3;
    int videoNum = 200;
    double volume = 0.1;
    std::optional<QString> transition; // none: a random one for every cut
    QString outDir;
};

// What the job needs around it; the defaults are the application's own.
struct VideoMixEnv
{
    Runner *runner = nullptr;       // the shared "video_mix" runner
    std::optional<Programs> tools;  // programs()
    QString cacheFolder;            // Tools::cachePath()
    std::function<int(int)> random; // a whole number from 0 to bound - 1; unseeded by default
    qint64 startSeconds = -1;       // the job folder's name; now by default
    // Decodes a picture and writes it as a PNG file (by default on a worker thread).
    std::function<QCoro::Task<bool>(QString picture, QString png)> toPng;
    // Told every value the job writes to the progress key, as it writes it.
    std::function<void(double)> progressed;
};

struct VideoMixOutcome
{
    enum End { Finished, Stopped, NotInstalled };
    End end = Finished;
    int made = 0;        // finished videos copied into the folder
    QStringList outputs; // their paths, in order
};

// The argument lists of the steps (after the program), as the job runs them.
namespace MixCommands {
QString fitFilter(int width, int height);
QString pictureFitFilter(int width, int height);
QString volumeText(double volume);
QStringList cut(int start, const QString &source, int seconds, const QString &segment);
QStringList fit(const QString &input, int width, int height, const QString &output);
QStringList pictureFit(const QString &png, int width, int height, const QString &fitted);
QStringList still(const QString &fitted, int seconds, const QString &output);
QStringList probe(const QString &file);
QStringList join(const QStringList &clips, const QString &graph, const QString &output);
QStringList watermark(const QString &current, const QString &picture, const QString &output);
QStringList pad(const QString &sound, int seconds, const QString &padded);
QStringList music(const QString &current, const QString &padded, double volume, const QString &output);
QStringList narration(const QString &current, const QString &padded, bool withMusic, const QString &output);
} // namespace MixCommands

// The progress key's values while a job runs: 1 at the start, then up to 20 over the pieces, 20,
// 22 after the titles, 25 after the endings, up to 95 over the videos, and 100 at the end. The
// key at 0 is a stop request, seen at the job's check points (after every piece, phase and
// video): the run under way is killed and the job ends at once.
QCoro::Task<VideoMixOutcome> videoMixCut(VideoMixJob job, VideoMixEnv env = {});

// Whether a job runs: one whose work has not returned (a stopped one included, until it has
// returned), or the progress key holds neither 0 nor 100.
bool videoMixRunning();
// The stop: marks every job under way as stopped (each starts no more runs and ends at its next
// check point), writes 0 and ends the run under way of the shared runner with the termination
// signal, killing it when it does not end in time (no other process).
void stopVideoMix();

} // namespace Media
