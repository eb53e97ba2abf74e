// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "model/media_models.h"
#include "util/store/settings_key.h"

// The settings keys of the media tools: the picked lists and the video mix's shown panel.
namespace MediaKeys {

inline const Settings::Key<QList<VideoMaterial>> mixVideo{QStringLiteral("mix_video"), QList<VideoMaterial>()};
inline const Settings::Key<QList<VideoMaterial>> mixStart{QStringLiteral("mix_start"), QList<VideoMaterial>()};
inline const Settings::Key<QList<VideoMaterial>> mixEnd{QStringLiteral("mix_end"), QList<VideoMaterial>()};
inline const Settings::Key<QList<AudioFile>> mixOverlay{QStringLiteral("mix_overlay"), QList<AudioFile>()};
inline const Settings::Key<QList<AudioFile>> mixAudio{QStringLiteral("mix_audio"), QList<AudioFile>()};
inline const Settings::Key<QList<AudioFile>> mixMusicAudio{QStringLiteral("mix_music_audio"), QList<AudioFile>()};
inline const Settings::Key<QList<AudioSel>> imgVideoSel{QStringLiteral("img_video_sel"), QList<AudioSel>()};
inline const Settings::Key<QList<AudioSel>> audioExportSel{QStringLiteral("audio_export_sel"), QList<AudioSel>()};
// The image-to-video's one background sound (absent: none).
inline const Settings::RecordKey<AudioFile> audioSel{QStringLiteral("audio_sel")};
// The video mix's panel: "config" the settings, anything else ("material") the material lists.
inline const Settings::Key<QString> config{QStringLiteral("config"), QStringLiteral("config")};

} // namespace MediaKeys
