// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QCoro/QCoroTask>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

namespace Media {

class Runner;

// The still of a video one second in: the cache's "video" folder, the MD5 digest of the path
// (lower-case hexadecimal) and ".jpg". One path always gives one thumbnail.
QString thumbnailPath(const QString &cacheFolder, const QString &video);
// The arguments (after the program) that write that still.
QStringList thumbnailCommand(const QString &video, const QString &thumbnail);
// Makes the still unless it exists already; true when it exists afterwards. Failures are logged.
QCoro::Task<bool> makeThumbnail(Runner &runner, QString ffmpeg, QString video, QString thumbnail);

// The arguments (after the program) that ask ffprobe for the file's duration.
QStringList probeCommand(const QString &file);
// The duration ffprobe reports for the file: 0 when its answer is not a number, nothing when
// ffprobe cannot be run or fails.
QCoro::Task<std::optional<double>> probeDuration(Runner &runner, QString ffprobe, QString file);

// The name filters of the media tools' file pickers: pictures (the common formats the image codec
// reads) and sound files.
QString pictureFilter();
QString soundFilter();

// Decodes a picture and writes it as PNG on a worker thread; false when it cannot be read or
// written.
QCoro::Task<bool> pictureToPng(QString picture, QString png);

// A file of the folder named base + suffix that neither exists nor is in taken: the name itself,
// else "base (2)", "base (3)" ... The name is added to taken.
QString freePath(const QString &folder, const QString &base, const QString &suffix, QSet<QString> *taken = nullptr);

// The state of one background tool run (the image-to-video or the audio export) that outlives
// its screen: a screen opened again shows the run under way with its progress and stop.
class ToolJob : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    bool running() const { return m_running; }
    int done() const { return m_done; }
    int total() const { return m_total; }
    // In percent, 0 to 100.
    double percent() const { return m_total > 0 ? 100.0 * m_done / m_total : 0.0; }
    bool stopRequested() const { return m_stop; }

    // False when a run is under way already.
    bool begin(int total);
    void advance();
    void finish();
    // Asks the run to end and kills the run under way of the named runner (nothing else).
    void stop(const QString &runnerName);

Q_SIGNALS:
    void changed();

private:
    bool m_running = false;
    bool m_stop = false;
    int m_done = 0;
    int m_total = 0;
};

// The process-wide runs and their runners.
ToolJob &imgVideoJob();
ToolJob &audioExportJob();
inline const QString ImgVideoRunner = QStringLiteral("img_video");
inline const QString AudioExportRunner = QStringLiteral("audio_export");
// The runner of the screens' own short probes (durations, thumbnails).
inline const QString ProbeRunner = QStringLiteral("media_probe");

} // namespace Media
