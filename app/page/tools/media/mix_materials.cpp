// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "mix_materials.h"

#include "util/config/tools_paths.h"
#include "util/media/media_files.h"
#include "util/media/media_keys.h"
#include "util/media/media_runner.h"
#include "util/media/video_mix.h"

#include <QFileInfo>

#include <algorithm>

namespace {

// By the ending as written: a picture named in capitals (.JPG) goes through the probes, whose
// duration of 0 then shows and mixes it as a picture all the same.
bool isPicture(const QString &path)
{
    return path.endsWith(QLatin1String(".png")) || path.endsWith(QLatin1String(".jpg"))
           || path.endsWith(QLatin1String(".jpeg"));
}

bool isSound(MixMaterials::List list)
{
    return list == MixMaterials::List::Music || list == MixMaterials::List::Narration;
}

} // namespace

void MixMaterials::read()
{
    audios = MediaKeys::mixAudio.get();
    musicAudios = MediaKeys::mixMusicAudio.get();
    videos = MediaKeys::mixVideo.get();
    starts = MediaKeys::mixStart.get();
    ends = MediaKeys::mixEnd.get();
    overlays = MediaKeys::mixOverlay.get();
}

QString MixMaterials::filter(List list)
{
    if (isSound(list))
        return Media::soundFilter();
    if (list == List::Watermark)
        return Media::pictureFilter();
    return QStringLiteral("Media (*.mp4 *.mkv *.avi *.mov *.flv *.wmv *.webm *.mpg *.mpeg *.m4v *.jpg *.png *.jpeg)");
}

QCoro::Task<double> MixMaterials::duration(QString path)
{
    const Media::Programs tools = Media::programs();
    if (!tools.installed())
        co_return 0.0;
    const Media::RunResult result =
        co_await Media::runner(Media::ProbeRunner).run(tools.ffprobe, Media::MixCommands::probe(path));
    bool read = false;
    const double value = result.output.join(QLatin1Char('\n')).trimmed().toDouble(&read);
    co_return result.ok() && read ? value : 0.0;
}

QCoro::Task<QString> MixMaterials::thumbnail(QString path)
{
    const QString thumb = Media::thumbnailPath(Tools::cachePath(), path);
    const Media::Programs tools = Media::programs();
    // One path, one still: the card shows none when it could not be made.
    if (tools.installed())
        co_await Media::makeThumbnail(Media::runner(Media::ProbeRunner), tools.ffmpeg, path, thumb);
    co_return thumb;
}

QCoro::Task<> MixMaterials::add(List list, QStringList files)
{
    if (showLoading)
        showLoading();
    for (const QString &path : std::as_const(files)) {
        if (isSound(list) || list == List::Watermark) {
            QList<AudioFile> &target = list == List::Music ? musicAudios : list == List::Narration ? audios : overlays;
            if (std::any_of(target.cbegin(), target.cend(), [&](const AudioFile &f) { return f.path == path; }))
                continue;
            AudioFile file{QFileInfo(path).fileName(), 0, path};
            if (isSound(list))
                file.during = co_await duration(path);
            target.append(file);
        } else {
            QList<VideoMaterial> &target = list == List::Material ? videos : list == List::Title ? starts : ends;
            // A video's still is made before the test for a listed path, so that picking a listed
            // video again brings back a still that has gone.
            const bool picture = isPicture(path);
            const QString thumb = picture ? path : co_await thumbnail(path);
            if (std::any_of(target.cbegin(), target.cend(), [&](const VideoMaterial &m) { return m.path == path; }))
                continue;
            VideoMaterial material{QFileInfo(path).fileName(), 0, path, thumb};
            if (!picture)
                material.during = co_await duration(path);
            target.append(material);
        }
    }
    if (dismissLoading)
        dismissLoading();
    store(list);
}

void MixMaterials::remove(List list, const QString &key, bool byThumb)
{
    if (isSound(list) || list == List::Watermark) {
        QList<AudioFile> &target = list == List::Music ? musicAudios : list == List::Narration ? audios : overlays;
        target.removeIf([&](const AudioFile &f) { return f.path == key; });
    } else {
        QList<VideoMaterial> &target = list == List::Material ? videos : list == List::Title ? starts : ends;
        target.removeIf([&](const VideoMaterial &m) { return (byThumb ? m.thumb : m.path) == key; });
    }
    store(list);
}

void MixMaterials::clear(List list)
{
    switch (list) {
    case List::Music: musicAudios.clear(); break;
    case List::Narration: audios.clear(); break;
    case List::Material: videos.clear(); break;
    case List::Title: starts.clear(); break;
    case List::Ending: ends.clear(); break;
    case List::Watermark: overlays.clear(); break;
    }
    store(list);
}

void MixMaterials::store(List list) const
{
    switch (list) {
    case List::Music: MediaKeys::mixMusicAudio.set(musicAudios); break;
    case List::Narration: MediaKeys::mixAudio.set(audios); break;
    case List::Material: MediaKeys::mixVideo.set(videos); break;
    case List::Title: MediaKeys::mixStart.set(starts); break;
    case List::Ending: MediaKeys::mixEnd.set(ends); break;
    case List::Watermark: MediaKeys::mixOverlay.set(overlays); break;
    }
}
