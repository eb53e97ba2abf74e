// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QSize>
#include <QString>

#include <QCoro/QCoroTask>

#include <chrono>

namespace Tools {

// The box a video still is fitted into, keeping the video's aspect ratio.
inline constexpr QSize ThumbnailBox{500, 500};

// Writes a PNG still of the video's first picture to target, fitted into ThumbnailBox (quality
// 90). Decoding runs in the media framework's threads, scaling and encoding on a worker thread;
// the event loop never waits. False (logged, nothing written) when the file does not decode, no
// picture arrives within the time limit, or the program runs without a GUI application.
QCoro::Task<bool> makeVideoThumbnail(QString video, QString target,
                                     std::chrono::milliseconds limit = std::chrono::seconds(30));

} // namespace Tools
