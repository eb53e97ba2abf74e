// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QCoro/QCoroTask>
#include <QSize>
#include <QString>

#include <chrono>

namespace Tools {

// The box a video still is fitted into, keeping the video's aspect ratio.
inline constexpr QSize ThumbnailBox{500, 500};

// Writes a PNG still of the video's first picture to target, fitted into ThumbnailBox (quality
// 90). Decoding runs in the media framework's threads, scaling and encoding on a worker thread;
// the event loop never waits. False (logged, nothing written) when the file does not decode, no
// picture arrives within the time limit once the playback runs, the media framework does not
// start within VideoStartLimit, or the program runs without a GUI application.
//
// The limit counts from the playback's start: the first player of a run starts the media
// framework, which the first time scans its plug-ins, and on a busy machine that alone can take
// longer than decoding a picture ever does.
inline constexpr std::chrono::milliseconds VideoStartLimit = std::chrono::minutes(3);
QCoro::Task<bool> makeVideoThumbnail(QString video, QString target,
                                     std::chrono::milliseconds limit = std::chrono::seconds(30));

} // namespace Tools
