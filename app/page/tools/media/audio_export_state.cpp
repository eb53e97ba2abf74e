// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "audio_export_state.h"

#include "util/config/tools_paths.h"
#include "util/media/img_video.h"
#include "util/media/media_files.h"
#include "util/media/media_keys.h"
#include "util/media/media_runner.h"
#include "util/media/video_mix.h"

#include <generated/l10n.h>

#include <QFileInfo>

#include <algorithm>

AudioExportState::AudioExportState(QObject *parent)
    : QObject(parent)
    , m_videos(MediaKeys::audioExportSel.get())
{
}

AudioExportState::~AudioExportState() = default;

void AudioExportState::store()
{
    MediaKeys::audioExportSel.set(m_videos);
}

QCoro::Task<bool> AudioExportState::add(QStringList files)
{
    const std::weak_ptr<int> alive = m_alive;
    const Media::Programs tools = Media::programs();
    const QString cache = Tools::cachePath();
    for (const QString &path : std::as_const(files)) {
        const QString thumb = Media::thumbnailPath(cache, path);
        if (tools.installed())
            co_await Media::makeThumbnail(Media::runner(Media::ProbeRunner), tools.ffmpeg, path, thumb);
        if (alive.expired())
            co_return false;
        if (std::any_of(m_videos.cbegin(), m_videos.cend(), [&](const AudioSel &v) { return v.thumb == thumb; }))
            continue;
        m_videos.append(AudioSel{QFileInfo(path).fileName(), thumb, path});
    }
    store();
    co_return true;
}

void AudioExportState::remove(const QString &thumb)
{
    m_videos.removeIf([&](const AudioSel &v) { return v.thumb == thumb; });
    store();
}

void AudioExportState::clear()
{
    m_videos.clear();
    store();
}

std::optional<AudioExportState::Notice> AudioExportState::refusal() const
{
    if (Media::audioExportJob().running())
        return Notice{Notice::Warn, S::toolRunning()};
    if (!Media::programs().installed())
        return Notice{Notice::Fail, S::ffmpegMissing()};
    if (m_videos.isEmpty())
        return Notice{Notice::Warn, S::audioExportEmpty()};
    return std::nullopt;
}

QCoro::Task<AudioExportState::Notice> AudioExportState::exportTo(QList<AudioSel> videos, QString folder)
{
    const Media::AudioExportOutcome outcome = co_await Media::exportAudio(std::move(videos), std::move(folder));
    switch (outcome.end) {
    case Media::AudioExportOutcome::Finished:
        if (outcome.failed.isEmpty())
            co_return Notice{Notice::Ok, S::success()};
        co_return Notice{Notice::Warn, S::audioExportFailed(outcome.made, outcome.failed.size())};
    case Media::AudioExportOutcome::Stopped:
        co_return Notice{Notice::Info, S::stoped()};
    case Media::AudioExportOutcome::NotInstalled:
        co_return Notice{Notice::Fail, S::ffmpegMissing()};
    case Media::AudioExportOutcome::Busy:
        break;
    }
    co_return Notice{Notice::Warn, S::toolRunning()};
}
