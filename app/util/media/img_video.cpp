// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "img_video.h"

#include "media_files.h"
#include "media_runner.h"
#include "util/config/tools_paths.h"
#include "util/log/logger.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QRandomGenerator>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Media {
namespace {

int imgWholeOr(const QString &text, int fallback)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : fallback;
}

// The file reads, and its content is of no picture format the codec recognises.
bool unknownPictureKind(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return QImageReader::imageFormat(&file).isEmpty();
}

QString commandLine(const QString &program, const QStringList &arguments)
{
    return program + QLatin1Char(' ') + arguments.join(QLatin1Char(' '));
}

} // namespace

ImgVideoSettings readImgVideoSettings(const QString &width, const QString &height, const QString &perVideo,
                                      const QString &seconds, double soundSeconds)
{
    ImgVideoSettings s;
    s.width = imgWholeOr(width, 900);
    s.height = imgWholeOr(height, 1600);
    s.perVideo = imgWholeOr(perVideo, 5);
    s.seconds = imgWholeOr(seconds, 3);
    if (s.perVideo > 0 && soundSeconds > double(s.perVideo) * double(s.seconds)) {
        // An absurd stored length (or an infinite one) stays a length the check refuses.
        const double raised = std::ceil(soundSeconds / s.perVideo);
        s.seconds = raised < double(std::numeric_limits<int>::max()) ? int(raised) : std::numeric_limits<int>::max();
    }
    return s;
}

ImgVideoProblem checkImgVideo(const ImgVideoSettings &s, int pictures)
{
    // libx264 takes even sizes only; one picture gives no join to make.
    const auto size = [](int v) { return v >= 16 && v <= 7680 && v % 2 == 0; };
    if (!size(s.width) || !size(s.height) || s.perVideo < 2 || s.seconds < 1 || s.seconds > 3600)
        return ImgVideoProblem::BadSetting;
    if (pictures < s.perVideo)
        return ImgVideoProblem::TooFewPictures;
    if (combinationCount(pictures, s.perVideo) > ImgVideoMost)
        return ImgVideoProblem::TooMany;
    return ImgVideoProblem::None;
}

qint64 combinationCount(int n, int k)
{
    if (k < 0 || n < 0 || k > n)
        return 0;
    k = std::min(k, n - k);
    // C(n, i) = C(n, i - 1) × (n - i + 1) / i stays whole at every step.
    qint64 value = 1;
    for (int i = 1; i <= k; ++i) {
        value = value * (n - i + 1) / i;
        if (value > ImgVideoMost)
            return ImgVideoMost + 1;
    }
    return value;
}

Combinations::Combinations(int first, int last, int k)
    : m_first(first)
    , m_last(last)
    , m_k(k)
{
}

bool Combinations::next(QList<int> &out)
{
    if (m_done)
        return false;
    const int n = m_last - m_first + 1;
    if (!m_started) {
        m_started = true;
        if (m_k < 0 || m_k > std::max(n, 0)) {
            m_done = true;
            return false;
        }
        m_current.clear();
        for (int i = 0; i < m_k; ++i)
            m_current.append(m_first + i);
        out = m_current;
        if (m_k == 0)
            m_done = true;
        return true;
    }
    // The rightmost number that can still grow grows; those after it follow it closely.
    int i = m_k - 1;
    while (i >= 0 && m_current[i] == m_last - (m_k - 1 - i))
        --i;
    if (i < 0) {
        m_done = true;
        return false;
    }
    ++m_current[i];
    for (int j = i + 1; j < m_k; ++j)
        m_current[j] = m_current[j - 1] + 1;
    out = m_current;
    return true;
}

void backtrack(QList<QList<int>> &results, QList<int> &current, int start, int end, int k)
{
    if (current.size() == k) {
        results.append(current);
        return;
    }
    for (int i = start; i <= end; ++i) {
        current.append(i);
        backtrack(results, current, i + 1, end, k);
        current.removeLast();
    }
}

namespace ImgVideoCommands {

QStringList pad(const QString &sound, int seconds, const QString &padded)
{
    return {QStringLiteral("-i"), sound, QStringLiteral("-filter:a"), QStringLiteral("apad=pad_dur=") + QString::number(seconds),
            padded};
}

QString fitted(const QString &folder, int n)
{
    return folder + QStringLiteral("/img") + QStringLiteral("%1").arg(n, 5, 10, QLatin1Char('0')) + QStringLiteral(".png");
}

QString graph(const QStringList &names)
{
    QStringList fades;
    QString labels;
    for (int k = 0; k < names.size(); ++k) {
        fades.append(QStringLiteral("[%1:v]xfade=transition=%2:duration=1:offset=1[v%1]").arg(k).arg(names.at(k)));
        labels += QStringLiteral("[v%1]").arg(k);
    }
    return fades.join(QStringLiteral("; ")) + QStringLiteral("; ") + labels
        + QStringLiteral("concat=n=%1:v=1:a=0,format=yuv420p[v]").arg(names.size());
}

QStringList video(const QList<int> &order, const QString &fittedFolder, int seconds, const QString &padded,
                  const QString &graph, const QString &output)
{
    QStringList out;
    for (int n : order)
        out << QStringLiteral("-loop") << QStringLiteral("1") << QStringLiteral("-t") << QString::number(seconds)
            << QStringLiteral("-i") << fitted(fittedFolder, n);
    const bool sound = !padded.isEmpty();
    if (sound)
        out << QStringLiteral("-stream_loop") << QStringLiteral("-1") << QStringLiteral("-i") << padded
            << QStringLiteral("-acodec") << QStringLiteral("aac");
    out << QStringLiteral("-filter_complex") << graph << QStringLiteral("-map") << QStringLiteral("[v]");
    if (sound)
        out << QStringLiteral("-map") << QStringLiteral("%1:a").arg(order.size()) << QStringLiteral("-shortest")
            << QStringLiteral("-c:v") << QStringLiteral("libx264");
    out << QStringLiteral("-y") << output;
    return out;
}

} // namespace ImgVideoCommands

QCoro::Task<ImgVideoOutcome> imgToVideo(ImgVideoJob job, ImgVideoEnv env)
{
    ImgVideoOutcome outcome;
    const Programs tools = env.tools ? *env.tools : programs();
    if (!tools.installed()) {
        logger().error(QStringLiteral("image to video: ffmpeg is not installed (%1)").arg(tools.ffmpeg));
        outcome.end = ImgVideoOutcome::NotInstalled;
        co_return outcome;
    }
    ToolJob &state = env.job ? *env.job : imgVideoJob();
    const ImgVideoSettings &s = job.settings;
    const int n = int(job.pictures.size());
    const bool withSound = !job.sound.path.isEmpty();
    const qint64 videos = combinationCount(n, s.perVideo);
    if (!state.begin(int((withSound ? 1 : 0) + n + videos))) {
        outcome.end = ImgVideoOutcome::Busy;
        co_return outcome;
    }
    Runner &runner = env.runner ? *env.runner : Media::runner(ImgVideoRunner);
    const auto random = [&](int bound) {
        if (bound <= 1)
            return 0;
        return env.random ? std::clamp(env.random(bound), 0, bound - 1) : int(QRandomGenerator::global()->bounded(bound));
    };
    std::function<QCoro::Task<bool>(QString, QString)> toPng = env.toPng;
    if (!toPng)
        toPng = pictureToPng;
    const QString cache = env.cacheFolder.isEmpty() ? Tools::cachePath() : env.cacheFolder;
    qint64 t = env.startSeconds >= 0 ? env.startSeconds : (QDateTime::currentMSecsSinceEpoch() + 999) / 1000;
    // Each run works in folders of its own.
    while (QFileInfo::exists(cache + QStringLiteral("/imgmix/rsize/") + QString::number(t))
           || QFileInfo::exists(cache + QStringLiteral("/imgmix/rname/") + QString::number(t)))
        ++t;
    const QString sized = Tools::ensureFolder(cache + QStringLiteral("/imgmix/rsize/") + QString::number(t));
    const QString named = Tools::ensureFolder(cache + QStringLiteral("/imgmix/rname/") + QString::number(t));
    const auto end = [&](ImgVideoOutcome::End how, const QString &failed = {}) {
        outcome.end = how;
        outcome.failed = failed;
        state.finish();
        return outcome;
    };

    QString padded;
    if (withSound) {
        padded = sized + QStringLiteral("/bg.mp3");
        const QStringList arguments = ImgVideoCommands::pad(job.sound.path, s.perVideo * s.seconds, padded);
        logger().info(commandLine(tools.ffmpeg, arguments));
        const RunResult result = co_await runner.run(tools.ffmpeg, arguments);
        if (state.stopRequested())
            co_return end(ImgVideoOutcome::Stopped);
        if (!result.ok()) {
            logger().warning(QStringLiteral("image to video: the sound %1 could not be lengthened").arg(job.sound.path));
            co_return end(ImgVideoOutcome::Failed, job.sound.path);
        }
        state.advance();
    }

    for (int i = 0; i < n; ++i) {
        const QString picture = job.pictures.at(i);
        const QString png = ImgVideoCommands::fitted(named, i + 1);
        const bool converted = co_await toPng(picture, png);
        if (state.stopRequested())
            co_return end(ImgVideoOutcome::Stopped);
        // A file the codec does not know gives no copy: its fit fails below and the videos that
        // need it fail in their turn. A file that cannot be read, or a known kind that does not
        // decode, ends the run.
        if (!converted && !unknownPictureKind(picture)) {
            logger().warning(QStringLiteral("image to video: cannot read the picture %1").arg(picture));
            co_return end(ImgVideoOutcome::Failed, picture);
        }
        if (!converted)
            logger().info(QStringLiteral("image to video: %1 is of no picture kind the codec knows").arg(picture));
        const QStringList arguments = MixCommands::pictureFit(png, s.width, s.height, ImgVideoCommands::fitted(sized, i + 1));
        const RunResult result = co_await runner.run(tools.ffmpeg, arguments);
        if (state.stopRequested())
            co_return end(ImgVideoOutcome::Stopped);
        // The videos that need this picture fail in their turn.
        if (!result.ok())
            logger().info(QStringLiteral("image to video: the picture %1 could not be fitted").arg(picture));
        state.advance();
    }

    QSet<QString> taken;
    Combinations choices(1, n, s.perVideo);
    QList<int> order;
    while (choices.next(order)) {
        for (qsizetype i = order.size() - 1; i > 0; --i)
            order.swapItemsAt(i, random(int(i + 1)));
        QStringList names;
        for (qsizetype k = 0; k < order.size(); ++k) {
            const QString name = job.transition ? *job.transition : transitions().at(random(int(transitions().size())));
            if (k + 1 < order.size())
                names.append(name);
        }
        QStringList numbers;
        for (int number : std::as_const(order))
            numbers.append(QString::number(number));
        const QString output = freePath(job.outDir, numbers.join(QLatin1Char('_')), QStringLiteral(".mp4"), &taken);
        const QStringList arguments =
            ImgVideoCommands::video(order, sized, s.seconds, padded, ImgVideoCommands::graph(names), output);
        logger().info(commandLine(tools.ffmpeg, arguments));
        const RunResult result = co_await runner.run(tools.ffmpeg, arguments);
        if (state.stopRequested() || !result.ok())
            QFile::remove(output); // a free name: only this run's remains are there
        if (state.stopRequested())
            co_return end(ImgVideoOutcome::Stopped);
        if (!result.ok()) {
            logger().warning(QStringLiteral("image to video: the video %1 failed").arg(output));
            co_return end(ImgVideoOutcome::Failed, output);
        }
        outcome.outputs.append(output);
        ++outcome.made;
        state.advance();
    }
    co_return end(ImgVideoOutcome::Finished);
}

QString audioExportBase(const QString &fileName)
{
    const qsizetype dot = fileName.indexOf(QLatin1Char('.'));
    return dot < 0 ? fileName : fileName.left(dot);
}

QStringList audioExportCommand(const QString &video, const QString &mp3)
{
    return {QStringLiteral("-i"), video, QStringLiteral("-vn"), QStringLiteral("-acodec"), QStringLiteral("libmp3lame"),
            QStringLiteral("-y"), mp3};
}

QCoro::Task<AudioExportOutcome> exportAudio(QList<AudioSel> videos, QString outDir, AudioExportEnv env)
{
    AudioExportOutcome outcome;
    const Programs tools = env.tools ? *env.tools : programs();
    if (!tools.installed()) {
        logger().error(QStringLiteral("audio export: ffmpeg is not installed (%1)").arg(tools.ffmpeg));
        outcome.end = AudioExportOutcome::NotInstalled;
        co_return outcome;
    }
    ToolJob &state = env.job ? *env.job : audioExportJob();
    if (!state.begin(int(videos.size()))) {
        outcome.end = AudioExportOutcome::Busy;
        co_return outcome;
    }
    Runner &runner = env.runner ? *env.runner : Media::runner(AudioExportRunner);
    QSet<QString> taken;
    for (const AudioSel &video : std::as_const(videos)) {
        QString base = audioExportBase(video.name);
        if (base.isEmpty())
            base = QStringLiteral("audio");
        const QString mp3 = freePath(outDir, base, QStringLiteral(".mp3"), &taken);
        const RunResult result = co_await runner.run(tools.ffmpeg, audioExportCommand(video.path, mp3));
        if (state.stopRequested()) {
            QFile::remove(mp3); // cut short
            outcome.end = AudioExportOutcome::Stopped;
            state.finish();
            co_return outcome;
        }
        if (result.ok()) {
            ++outcome.made;
            outcome.outputs.append(mp3);
        } else {
            logger().warning(QStringLiteral("audio export: %1 failed (exit %2)").arg(video.path).arg(result.exitCode));
            outcome.failed.append(video.path);
            QFile::remove(mp3); // the name was free: whatever is there is this run's remains
            taken.remove(mp3);
        }
        state.advance();
    }
    state.finish();
    co_return outcome;
}

} // namespace Media
