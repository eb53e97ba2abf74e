// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "media_fetch.h"

#include <QList>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>

// A media file the back-end does not hold yet is asked of the device that received it: a browser
// device gets command 231, a phone command 134, with the device's own name of the file; then the
// file is looked for again on a schedule until it arrives or the tries run out.
namespace ChatMedia {

enum class View { Image, Audio, File };

struct AskPlan
{
    qint64 command = 0;             // 0: the device is not asked
    QList<int> waitsSeconds;        // the wait before each look
    bool operator==(const AskPlan &) const = default;
};

inline constexpr qint64 BrowserUploadCommand = 231;
inline constexpr qint64 PhoneUploadCommand = 134;

// What to ask of which device: a picture asks a browser device when it names a device file that is
// not empty (20 looks, 3 s apart); a voice note or document asks whenever a device file is given,
// even an empty one: a browser device 30 looks 3 s apart, a phone 5 looks after 6, 5, 4, 3, 2 s.
AskPlan askPlan(View view, bool browserDevice, const std::optional<QString> &deviceFile);
// How old a download address the first try accepts: a minute for a picture, 20 minutes for a voice
// note or document, whether or not a device will be asked afterwards.
qint64 firstSeconds(View view);
// The part of the device's name of the file that the device is asked for: up to the first "|".
QString askedName(const QString &deviceFile);

// How the looks wait; tests put a quicker one in.
using Pause = std::function<QCoro::Task<>(std::chrono::milliseconds)>;
void setPause(Pause pause);

struct Source
{
    QString folder;
    QString key;
    std::optional<QString> deviceFile;
    qint64 deviceId = 0;
    bool browserDevice = true;
};

// The file from the cache or the back-end; when the back-end's store has no address for it, asked
// of the device by the plan and looked for again.
QCoro::Task<Fetched> fetchOrAsk(Source source, View view);

// Sends the phone's upload command.
QCoro::Task<bool> askPhone(qint64 deviceId, QString name);

} // namespace ChatMedia
