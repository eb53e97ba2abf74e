// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "media_files.h"

#include "media_runner.h"
#include "util/log/logger.h"

#include <QCoro/QCoroFuture>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QtConcurrent/QtConcurrentRun>

#include <cmath>

namespace Media {
namespace {

// Prepares files for the media tools and tracks their runs. The command functions only build
// argument lists; makeThumbnail() and probeDuration() pass them to the caller's Runner and wait
// for its result, while pictures are decoded on a worker thread instead. ToolJob holds the state
// two tools share with their screens: begin() claims the job, advance() counts steps, finish()
// frees it, and stop() sets a flag that the run has to look at itself.
bool writePng(const QString &picture, const QString &png)
{
    // Applies the orientation stored in the picture, so the PNG holds upright pixels and later
    // steps need not know about it.
    QImageReader reader(picture);
    reader.setAutoTransform(true);
    const QImage image = reader.read();
    return !image.isNull() && image.save(png, "PNG");
}

} // namespace

QString pictureFilter()
{
    return QStringLiteral("Images (*.png *.jpg *.jpeg *.gif *.webp *.bmp *.tif *.tiff)");
}

QString soundFilter()
{
    return QStringLiteral("Audio (*.mp3 *.wav *.aac *.m4a *.flac *.ogg)");
}

QString thumbnailPath(const QString &cacheFolder, const QString &video)
{
    const QByteArray digest = QCryptographicHash::hash(video.toUtf8(), QCryptographicHash::Md5).toHex();
    return cacheFolder + QStringLiteral("/video/") + QString::fromLatin1(digest) + QStringLiteral(".jpg");
}

QStringList thumbnailCommand(const QString &video, const QString &thumbnail)
{
    return {QStringLiteral("-i"), video, QStringLiteral("-ss"), QStringLiteral("00:00:01.000"), QStringLiteral("-vframes"),
            QStringLiteral("1"), QStringLiteral("-f"), QStringLiteral("image2"), thumbnail};
}

QCoro::Task<bool> makeThumbnail(Runner &runner, QString ffmpeg, QString video, QString thumbnail)
{
    if (QFileInfo::exists(thumbnail))
        co_return true;
    QDir().mkpath(QFileInfo(thumbnail).absolutePath());
    const RunResult result = co_await runner.run(ffmpeg, thumbnailCommand(video, thumbnail));
    if (!result.ok())
        logger().info(QStringLiteral("no thumbnail of %1 (exit %2)").arg(video).arg(result.exitCode));
    // The file decides, not the exit code: ffmpeg can end without an error and still write no
    // frame.
    co_return QFileInfo::exists(thumbnail);
}

QStringList probeCommand(const QString &file)
{
    // The csv form without the section name leaves a bare number such as 12.48 on standard output,
    // which probeDuration() can read directly.
    return {QStringLiteral("-i"),
            file,
            QStringLiteral("-show_entries"),
            QStringLiteral("format=duration"),
            QStringLiteral("-v"),
            QStringLiteral("quiet"),
            QStringLiteral("-of"),
            QStringLiteral("csv=p=0")};
}

QCoro::Task<std::optional<double>> probeDuration(Runner &runner, QString ffprobe, QString file)
{
    const RunResult result = co_await runner.run(ffprobe, probeCommand(file));
    if (!result.ok())
        co_return std::nullopt;
    bool read = false;
    const double value = result.output.join(QLatin1Char('\n')).trimmed().toDouble(&read);
    co_return read && std::isfinite(value) ? value : 0.0;
}

QCoro::Task<bool> pictureToPng(QString picture, QString png)
{
    const bool written = co_await QtConcurrent::run(writePng, picture, png);
    co_return written;
}

QString freePath(const QString &folder, const QString &base, const QString &suffix, QSet<QString> *taken)
{
    QString path = folder + QLatin1Char('/') + base + suffix;
    // The taken set covers names given out whose files are not written yet. With "clip.mp3" on
    // disk and "clip (2).mp3" in the set, the result is "clip (3).mp3".
    for (int n = 2; QFileInfo::exists(path) || (taken && taken->contains(path)); ++n)
        path = folder + QLatin1Char('/') + base + QStringLiteral(" (%1)").arg(n) + suffix;
    if (taken)
        taken->insert(path);
    return path;
}

bool ToolJob::begin(int total)
{
    // Refusing before anything is reset keeps the counters of the run under way intact.
    if (m_running)
        return false;
    m_running = true;
    m_stop = false;
    m_done = 0;
    m_total = total;
    Q_EMIT changed();
    return true;
}

void ToolJob::advance()
{
    ++m_done;
    Q_EMIT changed();
}

void ToolJob::finish()
{
    // Only the running flag is cleared; the counts and the stop request stay readable until the
    // next begin().
    m_running = false;
    Q_EMIT changed();
}

void ToolJob::stop(const QString &runnerName)
{
    if (!m_running)
        return;
    // The flag is set before the kill, so code that resumes because its program was killed can
    // tell a stop from a failure.
    m_stop = true;
    killRunner(runnerName);
    Q_EMIT changed();
}

ToolJob &imgVideoJob()
{
    static ToolJob *job = new ToolJob;
    return *job;
}

ToolJob &audioExportJob()
{
    static ToolJob *job = new ToolJob;
    return *job;
}

} // namespace Media
