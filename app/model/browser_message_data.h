// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "record.h"

#include <QString>

// What a direct-message inbox sends for one message of a browser device: built, posted, dropped.
// Facebook, TikTok, X and VK share this shape.
struct BrowserMessageData
{
    QString url;  // "" for text; the uploaded image's key otherwise
    QString text; // the message, or the image's caption
    qint64 deviceId = 0;
    QString userId; // the partner's id on the platform
    QString host;   // the partner's profile page

    MV_RECORD(BrowserMessageData, 0,
              MV_FIELD(url, "url", -1),
              MV_FIELD(text, "text", -1),
              MV_FIELD(deviceId, "device_id", -1),
              MV_FIELD(userId, "user_id", -1),
              MV_FIELD(host, "host", -1))
};

using BrowserFbMessageData = BrowserMessageData;
using BrowserTiktokMessageData = BrowserMessageData;
using BrowserTwitterMessageData = BrowserMessageData;
using BrowserVkMessageData = BrowserMessageData;

// Instagram's payload also names the partner.
struct BrowserInsMessageData
{
    QString url;
    QString text;
    qint64 deviceId = 0;
    QString userId;
    QString host;
    QString name;

    MV_RECORD(BrowserInsMessageData, 0,
              MV_FIELD(url, "url", -1),
              MV_FIELD(text, "text", -1),
              MV_FIELD(deviceId, "device_id", -1),
              MV_FIELD(userId, "user_id", -1),
              MV_FIELD(host, "host", -1),
              MV_FIELD(name, "name", -1))
};

// The profile page of a direct-message partner, by platform.
namespace BrowserMessageHost {

inline QString facebook(const QString &id) { return QStringLiteral("https://www.facebook.com/profile.php?id=") + id; }
inline QString instagram(const QString &id) { return QStringLiteral("https://www.instagram.com/") + id; }
inline QString twitter(const QString &id) { return QStringLiteral("https://x.com/") + id; }
inline QString vk(const QString &id) { return QStringLiteral("https://vk.com/id") + id; }
// TikTok addresses a profile by its handle after an at sign.
inline QString tiktok(const QString &id) { return QStringLiteral("https://www.tiktok.com/@") + id; }

} // namespace BrowserMessageHost
