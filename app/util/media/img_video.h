// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "model/media_models.h"
#include "util/media/video_mix.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace Media {

class Runner;
class ToolJob;

// The numbers of a slideshow run.
struct ImgVideoSettings
{
    int width = 900;
    int height = 1600;
    int perVideo = 5; // pictures in every video
    int seconds = 3;  // seconds per picture
};

// The four field texts read as whole numbers (a text that is not one gives the starting value),
// then the audio rule: a background sound longer than perVideo × seconds lengthens every picture
// to ceil(sound / perVideo). No sound counts as 0.9 s.
ImgVideoSettings readImgVideoSettings(const QString &width, const QString &height, const QString &perVideo,
                                      const QString &seconds, double soundSeconds);

enum class ImgVideoProblem {
    None,
    BadSetting,     // a size, count or length no video can be made with
    TooFewPictures, // fewer pictures than one video takes
    TooMany,        // more videos than one run makes
};
ImgVideoProblem checkImgVideo(const ImgVideoSettings &settings, int pictures);

// C(n, k), or ImgVideoMost + 1 when it is larger than that.
qint64 combinationCount(int n, int k);
// Runs that make more videos than this are confirmed first; more than ImgVideoMost are refused.
inline constexpr qint64 ImgVideoConfirmAbove = 100;
inline constexpr qint64 ImgVideoMost = 20000;

// The ascending k-number choices out of first..last in lexicographic order, one at a time, so
// that a large run never holds them all.
class Combinations
{
public:
    Combinations(int first, int last, int k);
    // The next choice into out; false when every choice was given.
    bool next(QList<int> &out);

private:
    int m_first;
    int m_last;
    int m_k;
    QList<int> m_current;
    bool m_started = false;
    bool m_done = false;
};

// Appends to results every ascending choice of k numbers out of start..end (lexicographic
// order), each a copy; current holds the numbers chosen so far and is as it was on return.
void backtrack(QList<QList<int>> &results, QList<int> &current, int start, int end, int k);

// One run: the pictures in their shown order (numbered from 1), the background sound (an empty
// path: none) and the settings after the audio rule.
struct ImgVideoJob
{
    QStringList pictures;
    AudioFile sound{QString(), 0.9, QString()};
    ImgVideoSettings settings;
    std::optional<QString> transition; // none: a random one for every join
    QString outDir;
};

struct ImgVideoEnv
{
    Runner *runner = nullptr;      // the "img_video" runner
    std::optional<Programs> tools; // programs()
    QString cacheFolder;           // Tools::cachePath()
    std::function<int(int)> random; // 0 to bound - 1
    qint64 startSeconds = -1;       // the working folders' name; now by default
    std::function<QCoro::Task<bool>(QString picture, QString png)> toPng; // pictureToPng
    ToolJob *job = nullptr;         // imgVideoJob()
};

struct ImgVideoOutcome
{
    enum End { Finished, Stopped, NotInstalled, Busy, Failed };
    End end = Finished;
    int made = 0;
    QStringList outputs;
    QString failed; // the picture, sound or video whose step failed
};

namespace ImgVideoCommands {
QStringList pad(const QString &sound, int seconds, const QString &padded);
// The fitted still of picture number n (from 1) in the folder.
QString fitted(const QString &folder, int n);
// The cross-fades of the joins, T(k) for k = 0 … N − 2, then the concatenation.
QString graph(const QStringList &transitions);
QStringList video(const QList<int> &order, const QString &fittedFolder, int seconds, const QString &padded,
                  const QString &graph, const QString &output);
} // namespace ImgVideoCommands

// Fits every picture once over a blurred copy of itself, then writes one video per choice of
// perVideo pictures, its pictures shuffled, named by their numbers ("3_1_5_2_4.mp4"; an existing
// file is kept and the new video gets " (2)" and so on). The run's job shows the steps done
// (the sound, every picture and every video) and its stop ends the run at the next step. A
// picture that cannot be read or decoded, a failed sound or a failed video ends the run as
// Failed; a file of no picture kind the codec knows gets no copy, so only its videos fail.
QCoro::Task<ImgVideoOutcome> imgToVideo(ImgVideoJob job, ImgVideoEnv env = {});

// The sound of every video as an MP3 file.
struct AudioExportEnv
{
    Runner *runner = nullptr; // the "audio_export" runner
    std::optional<Programs> tools;
    ToolJob *job = nullptr; // audioExportJob()
};

struct AudioExportOutcome
{
    enum End { Finished, Stopped, NotInstalled, Busy };
    End end = Finished;
    int made = 0;
    QStringList outputs;
    QStringList failed; // the videos whose export failed
};

// The name of the video up to its first "." ("clip.final.mp4" gives "clip").
QString audioExportBase(const QString &fileName);
QStringList audioExportCommand(const QString &video, const QString &mp3);
// Exports the list as it is at the call; a name already used, in the folder or by an earlier
// video of the list, gets " (2)" and so on, so no file is overwritten. A failed export is
// logged and counted and the others go on.
QCoro::Task<AudioExportOutcome> exportAudio(QList<AudioSel> videos, QString outDir, AudioExportEnv env = {});

} // namespace Media
