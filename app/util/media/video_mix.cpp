// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "video_mix.h"

#include "media_files.h"
#include "media_runner.h"
#include "util/config/core_lib.h"
#include "util/config/tools_paths.h"
#include "util/log/logger.h"
#include "util/store/settings.h"

#include <QCoro/QCoroFuture>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <QRandomGenerator>
#include <QSet>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <cmath>

namespace Media {
namespace {

// Makes random mixes of video material with ffmpeg. MixRun::go() first turns the materials into
// pieces of one size, then the optional start and end clips, draws distinct orders of the pieces,
// and has makeVideo() join each order and add watermark, music and narration. Intermediate results
// use fixed names in a shared folder, so the steps must run one after another. The settings key
// videoMixProcess carries progress outwards and a stop request, the value 0, inwards. The
// MixCommands functions only build argument lists.
std::optional<Programs> &programsOverride()
{
    static std::optional<Programs> value;
    return value;
}

QString num(qint64 value)
{
    return QString::number(value);
}

// The jobs whose work has not returned yet, each by its own id, and those asked to stop. A
// stopped job counts as running until it returns: it shares the runner, the working folder and
// the progress key with any job after it.
struct MixJobs
{
    // Raised before each use and never reset, so an id is not given to a second job within the
    // process.
    quint64 lastId = 0;
    QSet<quint64> live;
    QSet<quint64> stopAsked;
};

MixJobs &mixJobs()
{
    static MixJobs jobs;
    return jobs;
}

// One job's running state.
class MixRun
{
public:
    MixRun(VideoMixJob job, VideoMixEnv env)
        : m_job(std::move(job))
        , m_env(std::move(env))
        , m_id(++mixJobs().lastId)
    {
        // Registered from construction to destruction, so every way out of go() takes the job off
        // both sets.
        mixJobs().live.insert(m_id);
    }
    ~MixRun()
    {
        mixJobs().live.remove(m_id);
        mixJobs().stopAsked.remove(m_id);
    }
    // A copy would carry the same id, and its destructor would report the original as ended.
    MixRun(const MixRun &) = delete;
    MixRun &operator=(const MixRun &) = delete;

    QCoro::Task<VideoMixOutcome> go();

private:
    // A bound of 1 or less gives 0 without asking the source. The clamp keeps a supplied source
    // within range: with bound 3, an answer of 7 becomes 2.
    int random(int bound) { return bound <= 1 ? 0 : std::clamp(m_env.random(bound), 0, bound - 1); }
    QCoro::Task<bool> ffmpeg(QStringList arguments, bool logged = true);
    QCoro::Task<std::optional<double>> probe(QString file, bool logged = false);
    // Reads the progress key: 0 is a stop. Kills the run under way and notes the stop.
    bool stopped();
    void progress(double value);
    void step(double cap);
    QCoro::Task<bool> pictureClip(QString picture, QString png, QString fitted, int seconds, QString output,
                                  bool logged = true);
    QCoro::Task<> materials();
    QCoro::Task<QStringList> clips(const QList<VideoMaterial> &list, const QString &prefix);
    QStringList combinations();
    // How many distinct texts the piece table can give, at most `cap`.
    qint64 possibleTexts(qint64 cap) const;
    // Skipped: no finished video came of the text. NotCopied: the video was built but could not be
    // written to the output folder. Both leave the count of made videos alone, but only Skipped
    // leaves the progress alone too.
    enum class VideoStep { Skipped, NotCopied, Made };
    QCoro::Task<VideoStep> makeVideo(const QString &text, int number);
    VideoMixOutcome stoppedOutcome()
    {
        // The videos finished before the stop stay in the outcome.
        m_outcome.end = VideoMixOutcome::Stopped;
        return m_outcome;
    }

    VideoMixJob m_job;
    VideoMixEnv m_env;
    const quint64 m_id;
    Programs m_programs;
    // The scratch folder, the same for every job; its files are overwritten as the job goes on.
    // m_folder is named by the start second and keeps the pieces and clips for the whole job.
    QString m_shared;
    QString m_folder;
    // The number of the next piece file. It rises only after a success, so a failed piece's name
    // is used again and its remains are overwritten.
    int m_piece = 0;
    // The last value written. step() counts from this copy rather than from the key, which a stop
    // sets to 0.
    double m_progress = 1;
    bool m_stopped = false;
    // One entry per material. Several cuts of one material share an entry, separated by "|", and
    // each draw takes one of them, so a video holds no two cuts from the same entry.
    QStringList m_pieceTable;
    QStringList m_titles;
    QStringList m_endings;
    VideoMixOutcome m_outcome;
};

// False means a failed run or a stop, so callers that treat the two differently ask stopped()
// afterwards.
QCoro::Task<bool> MixRun::ffmpeg(QStringList arguments, bool logged)
{
    // A stopped job starts nothing more on its way to its next check point.
    if (stopped())
        co_return false;
    // Prepended in reverse: the value goes in first, then its option, giving "-loglevel 0" ahead
    // of the command's own arguments.
    arguments.prepend(QStringLiteral("0"));
    arguments.prepend(QStringLiteral("-loglevel"));
    if (logged)
        logger().info(QStringLiteral("%1 %2").arg(m_programs.ffmpeg, arguments.join(QLatin1Char(' '))));
    const RunResult result = co_await m_env.runner->run(m_programs.ffmpeg, arguments);
    co_return result.ok();
}

QCoro::Task<std::optional<double>> MixRun::probe(QString file, bool logged)
{
    if (stopped())
        co_return std::nullopt;
    if (logged)
        logger().info(QStringLiteral("%1 %2").arg(m_programs.ffprobe, MixCommands::probe(file).join(QLatin1Char(' '))));
    co_return co_await probeDuration(*m_env.runner, m_programs.ffprobe, file);
}

bool MixRun::stopped()
{
    // Once noted, the stop is final for this job. The key is not read again, because a later job
    // may have written its own progress there.
    if (m_stopped)
        return true;
    // Either sign is enough. The id still marks this job when a newer one has replaced the 0 in
    // the key with its progress.
    if (!mixJobs().stopAsked.contains(m_id) && Settings::videoMixProcess.get() != 0.0)
        return false;
    m_env.runner->kill();
    logger().info(QStringLiteral("任务被手动终止"));
    m_stopped = true;
    return true;
}

void MixRun::progress(double value)
{
    // After a noted stop nothing is written, so neither the 0 of the stop nor a later job's
    // progress is replaced.
    if (m_stopped)
        return;
    m_progress = value;
    Settings::videoMixProcess.set(value);
    if (m_env.progressed)
        m_env.progressed(value);
}

void MixRun::step(double cap)
{
    // One step is one percent up to the cap: with cap 20, 19 becomes 20 and then stays there
    // however many pieces follow.
    progress(std::min(m_progress + 1, cap));
}

QCoro::Task<bool> MixRun::pictureClip(QString picture, QString png, QString fitted, int seconds, QString output,
                                      bool logged)
{
    // The conversion does not go through the runner, so a stop during it takes effect at the
    // ffmpeg() call that follows.
    const bool converted = co_await m_env.toPng(picture, png);
    if (!converted) {
        logger().info(QStringLiteral("video mix: cannot read the picture %1").arg(picture));
        co_return false;
    }
    if (!co_await ffmpeg(MixCommands::pictureFit(png, m_job.width, m_job.height, fitted), logged))
        co_return false;
    co_return co_await ffmpeg(MixCommands::still(fitted, seconds, output), logged);
}

QCoro::Task<> MixRun::materials()
{
    const int cut = m_job.cutDuring;
    for (const VideoMaterial &video : std::as_const(m_job.videos)) {
        // Three cases: a video longer than the cut gives splitNum random segments, a shorter one
        // is used whole, and a length of 0 or less marks a picture, shown for the length of the
        // cut.
        if (video.during > cut) {
            QStringList pieces;
            // Keeps the segment inside the video. For 12.5 s and a cut of 5 s the range is
            // ceil(7.5) = 8, so the start is 0 to 7 and the latest segment ends at 12 s.
            const int range = int(std::ceil(video.during - cut));
            for (int i = 0; i < m_job.splitNum; ++i) {
                const QString segment = m_shared + QStringLiteral("/video_cache_") + num(i) + QStringLiteral(".mp4");
                const QString piece = m_folder + QStringLiteral("/video_") + num(m_piece) + QStringLiteral(".mp4");
                const int start = random(std::max(range, 1));
                // The second command must not run when the first failed: segment names repeat for
                // every material, and an older segment could be fitted in its place.
                if (!co_await ffmpeg(MixCommands::cut(start, video.path, cut, segment))
                    || !co_await ffmpeg(MixCommands::fit(segment, m_job.width, m_job.height, piece))) {
                    logger().error(QStringLiteral("video mix: segment %1 of %2 failed").arg(i).arg(video.path));
                    if (stopped())
                        co_return;
                    continue;
                }
                pieces.append(piece);
                ++m_piece;
                if (stopped())
                    co_return;
                step(20);
            }
            // Three successful cuts become one entry like "video_0.mp4|video_1.mp4|video_2.mp4"
            // (with full paths), from which combinations() picks.
            m_pieceTable.append(pieces.join(QLatin1Char('|')));
            continue;
        }
        const QString piece = m_folder + QStringLiteral("/video_") + num(m_piece) + QStringLiteral(".mp4");
        bool made = false;
        if (video.during > 0) {
            made = co_await ffmpeg(MixCommands::fit(video.path, m_job.width, m_job.height, piece));
        } else {
            const QString png = m_shared + QStringLiteral("/img") + num(m_piece) + QStringLiteral(".png");
            const QString fitted = m_shared + QStringLiteral("/img_size_") + num(m_piece) + QStringLiteral(".png");
            made = co_await pictureClip(video.path, png, fitted, cut, piece);
        }
        if (!made) {
            logger().info(QStringLiteral("video mix: the material %1 failed").arg(video.path));
            if (stopped())
                co_return;
            continue;
        }
        m_pieceTable.append(piece);
        ++m_piece;
        if (stopped())
            co_return;
        step(20);
    }
}

// Returns only the clips that were made, so the list can be shorter than the one given or empty.
// After a stop the loop still runs out, but ffmpeg() refuses every command and go() then ends the
// job.
QCoro::Task<QStringList> MixRun::clips(const QList<VideoMaterial> &list, const QString &prefix)
{
    QStringList made;
    for (int k = 0; k < list.size(); ++k) {
        const VideoMaterial &clip = list.at(k);
        const QString output = m_folder + QLatin1Char('/') + prefix + QStringLiteral("_video_") + num(k) + QStringLiteral(".mp4");
        bool done = false;
        if (clip.during > 0) {
            done = co_await ffmpeg(MixCommands::fit(clip.path, m_job.width, m_job.height, output));
        } else {
            const QString png = m_shared + QLatin1Char('/') + prefix + QStringLiteral("_img") + num(k) + QStringLiteral(".png");
            const QString fitted = m_shared + QLatin1Char('/') + prefix + QStringLiteral("_img_size_") + num(k) + QStringLiteral(".png");
            // A picture here lasts 2 seconds, whatever the cut length, which leaves one second
            // beside the one-second cross-fade. The commands for end pictures are not logged.
            done = co_await pictureClip(clip.path, png, fitted, 2, output, prefix != QLatin1String("end"));
        }
        if (done)
            made.append(output);
        else
            logger().error(QStringLiteral("video mix: the %1 clip %2 failed").arg(prefix, clip.path));
    }
    co_return made;
}

qint64 MixRun::possibleTexts(qint64 cap) const
{
    // Every order of the entries, with every choice of a path in each of them.
    qint64 count = 1;
    for (qsizetype i = 0; i < m_pieceTable.size(); ++i) {
        // The factor i + 1 builds up the factorial for the orders. Entries with 3, 1 and 2 paths
        // give 3·1, 1·2 and 2·3, so 3 · 2 · 6 = 36 texts.
        const qint64 ways = qint64(m_pieceTable.at(i).count(QLatin1Char('|')) + 1) * qint64(i + 1);
        // Tested by division before multiplying, so the product can never overflow.
        if (count > cap / ways)
            return cap;
        count *= ways;
    }
    return std::min(count, cap);
}

QStringList MixRun::combinations()
{
    QStringList kept;
    QSet<QString> seen;
    // Once every text the table can give has been drawn no draw finds a new one: a large count of
    // videos asked for ends the drawing there, not after twice that many draws on the window's
    // thread.
    const qint64 draws = 2 * qint64(std::max(m_job.videoNum, 0));
    const qint64 possible = possibleTexts(draws);
    for (qint64 draw = 0; draw < draws && kept.size() < possible; ++draw) {
        QStringList taken;
        for (const QString &entry : std::as_const(m_pieceTable)) {
            const QStringList paths = entry.split(QLatin1Char('|'));
            taken.append(paths.at(random(int(paths.size()))));
        }
        // A Fisher-Yates shuffle: each place from the end swaps with a random place up to and
        // including itself, so every order is equally likely if the source is even.
        for (qsizetype i = taken.size() - 1; i > 0; --i)
            taken.swapItemsAt(i, random(int(i + 1)));
        const QString text = taken.join(QLatin1Char('|'));
        if (!seen.contains(text)) {
            seen.insert(text);
            kept.append(text);
        }
    }
    logger().info(QStringLiteral("视频组合：") + QString::fromUtf8(QJsonDocument(QJsonArray::fromStringList(kept)).toJson(QJsonDocument::Compact)));
    return kept;
}

QCoro::Task<MixRun::VideoStep> MixRun::makeVideo(const QString &text, int number)
{
    QStringList clips = text.split(QLatin1Char('|'));
    if (m_job.addStart && !m_titles.isEmpty())
        clips.prepend(m_titles.at(random(int(m_titles.size()))));
    if (m_job.addEnd && !m_endings.isEmpty())
        clips.append(m_endings.at(random(int(m_endings.size()))));
    // With a single clip there is no cross-fade, and the label that join() maps would not exist.
    if (clips.size() < 2)
        co_return VideoStep::Skipped;
    QString graph;
    for (int j = 0; j < clips.size(); ++j)
        graph += QStringLiteral("[%1:v]setpts=PTS-STARTPTS,settb=AVTB,fps=30[v%1]; ").arg(j);
    qint64 offset = 0;
    for (int k = 0; k + 1 < clips.size(); ++k) {
        if (clips.at(k).isEmpty())
            continue;
        const std::optional<double> duration = co_await probe(clips.at(k), true);
        if (!duration) {
            logger().error(QStringLiteral("video mix: cannot read the length of %1").arg(clips.at(k)));
            co_return VideoStep::Skipped;
        }
        // The offset is where the next fade starts in the video joined so far; each fade overlaps
        // by one second. Lengths of 5.8 and 7.2 s ahead of a last clip give 5 − 1 = 4 and 4 + 7 −
        // 1 = 10. Rounding down keeps the fade within the clip. The last clip's length is not
        // needed.
        offset += qint64(std::floor(*duration)) - 1;
        const QString name = m_job.transition ? *m_job.transition : transitions().at(random(int(transitions().size())));
        // The first join takes the plain clip, later ones the previous join's result: [v0][v1]
        // gives [v1x], then [v1x][v2] gives [v2x].
        const QString from = k == 0 ? QStringLiteral("[v0]") : QStringLiteral("[v%1x]").arg(k);
        graph += QStringLiteral("%1[v%2]xfade=transition=%3:duration=1:offset=%4[v%2x]; ").arg(from).arg(k + 1).arg(name).arg(offset);
    }
    // ffmpeg takes no empty filter after the last separator.
    graph.chop(2);
    // The newest good result. Every later step writes to another file and moves this on only when
    // it succeeded, so a failed watermark or sound step leaves the video before it in use.
    QString current = m_shared + QStringLiteral("/video_mute.mp4");
    if (!co_await ffmpeg(MixCommands::join(clips, graph, current))) {
        logger().error(QStringLiteral("video mix: the join of %1 failed").arg(text));
        co_return VideoStep::Skipped;
    }
    if (m_job.addOverlay && !m_job.overlays.isEmpty()) {
        const QString marked = m_shared + QStringLiteral("/overlay_mute.mp4");
        const QString picture = m_job.overlays.at(random(int(m_job.overlays.size()))).path;
        if (co_await ffmpeg(MixCommands::watermark(current, picture, marked)))
            current = marked;
        else
            logger().warning(QStringLiteral("video mix: the watermark failed"));
    }
    const std::optional<double> length = co_await probe(current);
    // Whole seconds of the joined video, used to pad the sounds; 0 when the length cannot be read.
    const int seconds = int(std::floor(length.value_or(0)));
    // True only once music is really in the video. The narration command needs this, as it can mix
    // only with a sound track that exists.
    bool sound = false;
    if (!m_job.musicAudios.isEmpty()) {
        const QString padded = m_shared + QStringLiteral("/overlay_music.mp3");
        const QString track = m_job.musicAudios.at(random(int(m_job.musicAudios.size()))).path;
        const QString output = m_shared + QStringLiteral("/video_bg.mp4");
        // A failed pad would leave an earlier video's padded music in place: no music then.
        if (!co_await ffmpeg(MixCommands::pad(track, seconds, padded)))
            logger().warning(QStringLiteral("video mix: the music could not be fitted; the video has no music"));
        else if (co_await ffmpeg(MixCommands::music(current, padded, m_job.volume, output))) {
            current = output;
            sound = true;
        } else
            logger().warning(QStringLiteral("video mix: the music failed"));
    }
    if (!m_job.audios.isEmpty()) {
        const QString padded = m_shared + QStringLiteral("/main_music.mp3");
        const QString track = m_job.audios.at(random(int(m_job.audios.size()))).path;
        const QString output = m_shared + QStringLiteral("/video_audio.mp4");
        if (!co_await ffmpeg(MixCommands::pad(track, seconds, padded)))
            logger().warning(QStringLiteral("video mix: the narration could not be fitted; the video has none"));
        else if (co_await ffmpeg(MixCommands::narration(current, padded, sound, output)))
            current = output;
        else
            logger().warning(QStringLiteral("video mix: the narration failed"));
    }
    const QString target = m_job.outDir + QStringLiteral("/video_") + num(number) + QStringLiteral(".mp4");
    // QFile::copy() does not overwrite, so a file of that name from an earlier run has to go
    // first.
    QFile::remove(target);
    if (!QFile::copy(current, target)) {
        logger().warning(QStringLiteral("video mix: cannot write %1").arg(target));
        co_return VideoStep::NotCopied;
    }
    m_outcome.outputs.append(target);
    co_return VideoStep::Made;
}

QCoro::Task<VideoMixOutcome> MixRun::go()
{
    m_programs = m_env.tools ? *m_env.tools : programs();
    if (!m_env.runner)
        m_env.runner = &runner(VideoMixRunner);
    if (!m_env.random)
        m_env.random = [](int bound) { return int(QRandomGenerator::global()->bounded(bound)); };
    if (!m_env.toPng)
        m_env.toPng = pictureToPng;
    if (m_env.cacheFolder.isEmpty())
        m_env.cacheFolder = Tools::cachePath();
    // Tested before the first progress is written, so a missing program leaves the progress key as
    // it was.
    if (!m_programs.installed()) {
        logger().error(QStringLiteral("video mix: ffmpeg is not installed (%1)").arg(m_programs.ffmpeg));
        m_outcome.end = VideoMixOutcome::NotInstalled;
        co_return VideoMixOutcome(m_outcome); // QCoro moves from a named value it is handed
    }

    // Must come before the first check for a stop: a 0 left in the key by an earlier stop would
    // end this job at once.
    progress(1);
    if (!m_job.audios.isEmpty()) {
        // Sorted by length, so the last one is the longest.
        std::stable_sort(m_job.audios.begin(), m_job.audios.end(),
                         [](const AudioFile &a, const AudioFile &b) { return a.during < b.during; });
        // With no material there is nothing to share the narration over.
        if (!m_job.videos.isEmpty()) {
            const double longest = std::ceil(m_job.audios.last().during);
            // Shares the longest narration over the materials and only ever raises the cut. With
            // 31.2 s and 5 materials, 32 / 5 rounds up to 7, so a cut of 5 becomes 7 and one of 10
            // stays.
            const int wanted = int(std::ceil(longest / double(m_job.videos.size())));
            m_job.cutDuring = std::max(m_job.cutDuring, wanted);
        }
    }
    const qint64 start = m_env.startSeconds >= 0 ? m_env.startSeconds
                                                 : (QDateTime::currentMSecsSinceEpoch() + 999) / 1000;
    m_shared = Tools::ensureFolder(m_env.cacheFolder + QStringLiteral("/videomix/cache"));
    m_folder = Tools::ensureFolder(m_env.cacheFolder + QStringLiteral("/videomix/split/") + num(start));

    co_await materials();
    if (stopped())
        co_return stoppedOutcome();
    progress(20);
    if (m_job.addStart) {
        m_titles = co_await clips(m_job.starts, QStringLiteral("start"));
        if (stopped())
            co_return stoppedOutcome();
        progress(22);
    }
    if (m_job.addEnd) {
        m_endings = co_await clips(m_job.ends, QStringLiteral("end"));
        if (stopped())
            co_return stoppedOutcome();
        progress(25);
    }
    const QStringList texts = combinations();
    for (const QString &text : texts) {
        // There can be up to twice as many texts as wanted videos; the surplus only stands in for
        // texts that gave none.
        if (m_outcome.made >= m_job.videoNum)
            break;
        // The file number is the count made so far, so numbers start at 0 and a text that fails
        // leaves no gap.
        const VideoStep result = co_await makeVideo(text, m_outcome.made);
        const bool reached = result != VideoStep::Skipped;
        if (result == VideoStep::Made)
            ++m_outcome.made;
        // Checked after the count, so a video finished just before the stop is still reported.
        if (stopped())
            co_return stoppedOutcome();
        if (reached)
            step(95);
    }
    // Also catches a stop when there was no text to work on; the 100 below would otherwise replace
    // the 0 in the key.
    if (stopped())
        co_return stoppedOutcome();
    progress(100);
    co_return VideoMixOutcome(m_outcome);
}

} // namespace

bool Programs::installed() const
{
    const QFileInfo a(ffmpeg);
    const QFileInfo b(ffprobe);
    // Both programs are needed, since makeVideo() cannot place the fades without the clip lengths
    // from ffprobe.
    return a.isFile() && a.isExecutable() && b.isFile() && b.isExecutable();
}

Programs programs()
{
    if (programsOverride())
        return *programsOverride();
    const Libx component = Config::coreLib().value(QStringLiteral("ffmpeg"));
#ifdef Q_OS_WIN
    const QString probe = QStringLiteral("/ffprobe.exe");
#else
    const QString probe = QStringLiteral("/ffprobe");
#endif
    return {component.filePath, component.binDir + probe};
}

void setProgramsForTest(std::optional<Programs> value)
{
    programsOverride() = std::move(value);
}

// The values a join may use for xfade when the job names none. The list must not become empty, as
// the draw reads index 0 even then.
const QStringList &transitions()
{
    static const QStringList names = {
        QStringLiteral("hlslice"),     QStringLiteral("rectcrop"),   QStringLiteral("circlecrop"),
        QStringLiteral("slideleft"),   QStringLiteral("slideright"), QStringLiteral("slideup"),
        QStringLiteral("slidedown"),   QStringLiteral("wipeleft"),   QStringLiteral("wiperight"),
        QStringLiteral("wipeup"),      QStringLiteral("wipedown"),   QStringLiteral("circleclose"),
        QStringLiteral("circleopen"),  QStringLiteral("radial"),     QStringLiteral("hrslice"),
        QStringLiteral("vuslice"),     QStringLiteral("vdslice"),    QStringLiteral("hblur"),
        QStringLiteral("coverleft"),   QStringLiteral("coverright"), QStringLiteral("coverup"),
        QStringLiteral("coverdown"),   QStringLiteral("revealleft"), QStringLiteral("revealright"),
        QStringLiteral("revealup"),    QStringLiteral("revealdown"), QStringLiteral("smoothleft"),
        QStringLiteral("smoothright"), QStringLiteral("smoothup"),   QStringLiteral("smoothdown"),
        QStringLiteral("horzclose"),   QStringLiteral("horzopen"),   QStringLiteral("vertclose"),
        QStringLiteral("vertopen"),    QStringLiteral("diagtl"),     QStringLiteral("diagtr"),
        QStringLiteral("diagbr"),      QStringLiteral("diagbl"),     QStringLiteral("dissolve"),
        QStringLiteral("pixelize"),    QStringLiteral("hblur"),      QStringLiteral("wipetl"),
        QStringLiteral("wipetr"),      QStringLiteral("wipebl"),     QStringLiteral("wipebr"),
        QStringLiteral("zoomin"),      QStringLiteral("squeezeh"),   QStringLiteral("squeezev"),
        QStringLiteral("fadegrays"),
    };
    return names;
}

namespace MixCommands {

// Fits a clip whole into the frame over a blurred, darkened copy that fills it. For a 900 × 1600
// frame and a 1920 × 1080 clip, the clip is wider than the frame's ratio, so it becomes 900 wide
// and about 506 high, centred; the copy is enlarged until it covers the frame and then cropped.
QString fitFilter(int w, int h)
{
    const QString W = num(w);
    const QString H = num(h);
    return QStringLiteral("[0:v]split=2[original][scaled]; [original]scale=%1:%2:force_original_aspect_ratio=increase,"
                          "crop=%1:%2,boxblur=10:5,colorchannelmixer=rr=0.5:gg=0.5:bb=0.5:aa=0.7[bg]; "
                          "[scaled]scale='if(lt(dar,%1/%2),-1,%1)':'if(lt(dar,%1/%2),%2,-1)':"
                          "force_original_aspect_ratio=decrease,pad=%1:%2:(ow-iw)/2:(oh-ih)/2:color=0x80000000[fg]; "
                          "[bg][fg]overlay=(W-w)/2:(H-h)/2:format=auto")
        .arg(W, H);
}

QString pictureFitFilter(int w, int h)
{
    // Unlike the filter for clips, the backdrop is stretched to the frame without keeping its
    // ratio. The blur radius follows the shorter side, 900 / 20 = 45 for 900 × 1600. The escaped
    // commas belong to min() and would otherwise separate filters.
    return QStringLiteral("[0:v]scale=%1:%2:force_original_aspect_ratio=decrease[over];[0:v]scale=%1:%2,"
                          "boxblur=luma_radius=min(h\\,w)/20:luma_power=3:chroma_radius=min(cw\\,ch)/20:chroma_power=1[bg];"
                          "[bg][over]overlay=(W-w)/2:(H-h)/2")
        .arg(num(w), num(h));
}

QString volumeText(double volume)
{
    QString text = QString::number(volume, 'g', QLocale::FloatingPointShortest);
    // Whole numbers get a decimal part: 1 becomes "1.0" while 0.35 stays. The test for "e" leaves
    // exponents such as 1e-05 alone, the one for "n" leaves inf and nan.
    if (!text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e')) && !text.contains(QLatin1Char('n')))
        text += QStringLiteral(".0");
    return text;
}

QStringList cut(int start, const QString &source, int seconds, const QString &segment)
{
    // Seeking before the input and copying the stream avoids encoding here, but the segment can
    // then begin at a key frame instead of the exact second. fit() encodes it afterwards.
    return {QStringLiteral("-ss"), num(start), QStringLiteral("-i"), source, QStringLiteral("-t"), num(seconds),
            QStringLiteral("-c:v"), QStringLiteral("copy"), QStringLiteral("-an"), QStringLiteral("-y"), segment};
}

QStringList fit(const QString &input, int width, int height, const QString &output)
{
    // The clip's own sound is dropped, so a finished video has only the sound that music() and
    // narration() add.
    return {QStringLiteral("-i"), input, QStringLiteral("-filter_complex"), fitFilter(width, height),
            QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-preset"), QStringLiteral("medium"),
            QStringLiteral("-crf"), QStringLiteral("23"), QStringLiteral("-pix_fmt"), QStringLiteral("yuva420p"),
            QStringLiteral("-an"), QStringLiteral("-y"), output};
}

QStringList pictureFit(const QString &png, int width, int height, const QString &fitted)
{
    return {QStringLiteral("-i"), png, QStringLiteral("-lavfi"), pictureFitFilter(width, height),
            QStringLiteral("-qscale"), QStringLiteral("1"), QStringLiteral("-y"), fitted};
}

QStringList still(const QString &fitted, int seconds, const QString &output)
{
    // The picture is repeated without end; the time limit is what finishes the file.
    return {QStringLiteral("-loop"), QStringLiteral("1"), QStringLiteral("-i"), fitted, QStringLiteral("-t"), num(seconds),
            QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-pix_fmt"), QStringLiteral("yuv420p"),
            QStringLiteral("-y"), output};
}

QStringList probe(const QString &file)
{
    return probeCommand(file);
}

QStringList join(const QStringList &clips, const QString &graph, const QString &output)
{
    QStringList out;
    // The inputs must keep the order of the list, because the graph addresses them by position.
    for (const QString &clip : clips)
        out << QStringLiteral("-i") << clip;
    out << QStringLiteral("-filter_complex") << graph << QStringLiteral("-map")
        << QStringLiteral("[v%1x]").arg(clips.size() - 1) << QStringLiteral("-an") << QStringLiteral("-y") << output;
    return out;
}

QStringList watermark(const QString &current, const QString &picture, const QString &output)
{
    return {QStringLiteral("-i"), current, QStringLiteral("-i"), picture, QStringLiteral("-filter_complex"),
            QStringLiteral("[1:v]format=rgba,colorchannelmixer=aa=0.5,scale=-1:80[w]; [0:v][w]overlay=50:50"),
            QStringLiteral("-y"), output};
}

QStringList pad(const QString &sound, int seconds, const QString &padded)
{
    // Adds silence as long as the video after the track, so the sound cannot run out first. A 10 s
    // track for a 30 s video becomes 40 s, and -shortest in the next command cuts it at 30.
    return {QStringLiteral("-i"), sound, QStringLiteral("-filter:a"), QStringLiteral("apad=pad_dur=") + num(seconds),
            QStringLiteral("-y"), padded};
}

QStringList music(const QString &current, const QString &padded, double volume, const QString &output)
{
    return {QStringLiteral("-i"), current, QStringLiteral("-i"), padded, QStringLiteral("-filter_complex"),
            QStringLiteral("[1:a]volume=") + volumeText(volume) + QStringLiteral("[audio_out]"), QStringLiteral("-map"),
            QStringLiteral("0:v"), QStringLiteral("-map"), QStringLiteral("[audio_out]"), QStringLiteral("-c:v"),
            QStringLiteral("copy"), QStringLiteral("-c:a"), QStringLiteral("aac"), QStringLiteral("-b:a"),
            QStringLiteral("192k"), QStringLiteral("-shortest"), QStringLiteral("-y"), output};
}

QStringList narration(const QString &current, const QString &padded, bool withMusic, const QString &output)
{
    // With music, the video's own track and the narration are mixed and the mix ends with the
    // first of them. Without music the video has no track to mix, so the narration is mapped
    // directly.
    if (withMusic)
        return {QStringLiteral("-i"), current, QStringLiteral("-i"), padded, QStringLiteral("-filter_complex"),
                QStringLiteral("[1:a]volume=1[bm]; [0:a][bm]amix=inputs=2:duration=first[a]"), QStringLiteral("-c:v"),
                QStringLiteral("copy"), QStringLiteral("-map"), QStringLiteral("0:v"), QStringLiteral("-map"),
                QStringLiteral("[a]"), QStringLiteral("-shortest"), QStringLiteral("-y"), output};
    return {QStringLiteral("-i"), current, QStringLiteral("-i"), padded, QStringLiteral("-c:v"), QStringLiteral("copy"),
            QStringLiteral("-map"), QStringLiteral("0:v"), QStringLiteral("-map"), QStringLiteral("1:a"),
            QStringLiteral("-shortest"), QStringLiteral("-y"), output};
}

} // namespace MixCommands

QCoro::Task<VideoMixOutcome> videoMixCut(VideoMixJob job, VideoMixEnv env)
{
    // The job lives in this coroutine's frame, so it outlasts every step awaited inside go().
    MixRun run(std::move(job), std::move(env));
    co_return co_await run.go();
}

bool videoMixRunning()
{
    if (!mixJobs().live.isEmpty())
        return true;
    const double value = Settings::videoMixProcess.get();
    // With no live job the key alone decides: 0 (stopped) and 100 (finished) mean idle, any other
    // value counts as running.
    return value != 0.0 && value != 100.0;
}

void stopVideoMix()
{
    // Marks only the jobs live now, so one started later is not stopped. Both signs are set before
    // the program is asked to end, so the job that resumes finds the stop and does not take it for
    // an ordinary failure.
    mixJobs().stopAsked = mixJobs().live;
    Settings::videoMixProcess.set(0.0);
    terminateRunner(VideoMixRunner);
}

} // namespace Media
