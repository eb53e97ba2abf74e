// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "img_video_state.h"

#include "util/media/media_files.h"
#include "util/media/media_keys.h"
#include "util/media/media_runner.h"
#include "util/media/video_mix.h"

#include <generated/l10n.h>

#include <QFileInfo>

#include <algorithm>

namespace {

// A free coroutine that takes the job by value, so its frame holds nothing of ImgVideoState and a
// run can end after the screen's state has been deleted. It turns the engine's outcome into the
// one notice shown.
QCoro::Task<ToolNotice> runJob(Media::ImgVideoJob job)
{
    const Media::ImgVideoOutcome outcome = co_await Media::imgToVideo(std::move(job));
    switch (outcome.end) {
    case Media::ImgVideoOutcome::Finished:
        co_return ToolNotice{ToolNotice::Ok, S::success()};
    case Media::ImgVideoOutcome::Stopped:
        co_return ToolNotice{ToolNotice::Info, S::stoped()};
    case Media::ImgVideoOutcome::NotInstalled:
        co_return ToolNotice{ToolNotice::Fail, S::ffmpegMissing()};
    case Media::ImgVideoOutcome::Busy:
        co_return ToolNotice{ToolNotice::Warn, S::toolRunning()};
    case Media::ImgVideoOutcome::Failed:
        // Leaves the switch for the return below, which names the file that failed and how many
        // videos were made before it.
        break;
    }
    co_return ToolNotice{ToolNotice::Fail, S::imgVideoFailed(QFileInfo(outcome.failed).fileName(), outcome.made)};
}

} // namespace

ImgVideoState::ImgVideoState(QObject *parent)
    : QObject(parent)
{
    // Entries whose file is gone are dropped from the list in memory; the stored list keeps them
    // until the next store(), so a file that is back before then is listed again by a new object.
    for (const AudioSel &picture : MediaKeys::imgVideoSel.get())
        if (QFileInfo::exists(picture.path))
            m_pictures.append(picture);
}

ImgVideoState::~ImgVideoState() = default;

void ImgVideoState::store()
{
    MediaKeys::imgVideoSel.set(m_pictures);
}

// Compares paths as plain strings against the growing list, so repeats within files are dropped
// too: with a listed, adding a, b, b leaves a, b.
void ImgVideoState::add(const QStringList &files)
{
    for (const QString &path : files) {
        if (std::any_of(m_pictures.cbegin(), m_pictures.cend(), [&](const AudioSel &p) { return p.path == path; }))
            continue;
        m_pictures.append(AudioSel{QFileInfo(path).fileName(), QString(), path});
    }
    store();
}

void ImgVideoState::remove(const QString &path)
{
    m_pictures.removeIf([&](const AudioSel &p) { return p.path == path; });
    store();
}

// Also removes the background sound, which lives under its own key and not in m_pictures.
void ImgVideoState::clear()
{
    m_pictures.clear();
    store();
    removeSound();
}

QCoro::Task<std::optional<ToolNotice>> ImgVideoState::setSound(QString path)
{
    const Media::Programs tools = Media::programs();
    if (!tools.installed())
        co_return Notice{Notice::Fail, S::ffmpegMissing()};
    // Taken before the wait: m_alive belongs to this object, so an expired pointer afterwards
    // means the object was deleted and must not be used.
    const std::weak_ptr<int> alive = m_alive;
    const std::optional<double> seconds = co_await Media::probeDuration(Media::runner(Media::ProbeRunner), tools.ffprobe, path);
    if (alive.expired())
        co_return std::nullopt;
    // An unreadable length returns before the key is set, so the sound chosen earlier stays.
    if (!seconds)
        co_return Notice{Notice::Fail, S::soundUnreadable()};
    MediaKeys::audioSel.set(AudioFile{QFileInfo(path).fileName(), *seconds, path});
    co_return std::nullopt;
}

void ImgVideoState::removeSound()
{
    MediaKeys::audioSel.remove();
}

std::variant<ImgVideoState::Plan, ToolNotice> ImgVideoState::check(const QString &width, const QString &height,
                                                                  const QString &perVideo, const QString &seconds) const
{
    if (Media::imgVideoJob().running())
        return Notice{Notice::Warn, S::toolRunning()};
    if (!Media::programs().installed())
        return Notice{Notice::Fail, S::ffmpegMissing()};
    Plan plan;
    // Without a chosen sound the plan carries one with an empty name and path and a length of 0.9,
    // because the settings are read against a sound length in either case.
    plan.sound = MediaKeys::audioSel.find().value_or(AudioFile{QString(), 0.9, QString()});
    plan.settings = Media::readImgVideoSettings(width, height, perVideo, seconds, plan.sound.during);
    const int count = int(m_pictures.size());
    switch (Media::checkImgVideo(plan.settings, count)) {
    case Media::ImgVideoProblem::BadSetting:
        return Notice{Notice::Fail, S::imgVideoBadSetting()};
    case Media::ImgVideoProblem::TooFewPictures:
        return Notice{Notice::Fail, S::numTooBig()};
    case Media::ImgVideoProblem::TooMany:
        return Notice{Notice::Fail, S::imgVideoTooMany(Media::combinationCount(count, plan.settings.perVideo), Media::ImgVideoMost)};
    case Media::ImgVideoProblem::None:
        break;
    }
    plan.videos = Media::combinationCount(count, plan.settings.perVideo);
    // Strictly above the limit: a plan of exactly ImgVideoConfirmAbove videos does not ask.
    plan.ask = plan.videos > Media::ImgVideoConfirmAbove;
    return plan;
}

// Not a coroutine itself: it copies pictures and transition into the job before returning runJob's
// task, so later changes to the list do not reach this run.
QCoro::Task<ToolNotice> ImgVideoState::generate(Plan plan, QString folder)
{
    Media::ImgVideoJob job;
    for (const AudioSel &picture : std::as_const(m_pictures))
        job.pictures.append(picture.path);
    job.sound = plan.sound;
    job.settings = plan.settings;
    job.transition = m_transition;
    job.outDir = folder;
    // Has to come before the move below, which gives the job's contents away.
    m_lastJob = job;
    return runJob(std::move(job));
}
