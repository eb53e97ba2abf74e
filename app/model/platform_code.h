// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QtGlobal>

// The platform target codes: the number that names a device's platform (`BrowserModel::target`,
// a screen's platform, a record's `platform`), as the back-end sends them. Compare against these
// names, never against the bare numbers.
namespace PlatformCode {

inline constexpr qint64 WhatsApp = 1;
inline constexpr qint64 Facebook = 2;
inline constexpr qint64 Instagram = 3;
inline constexpr qint64 LinkedIn = 4;
inline constexpr qint64 TikTok = 5;
inline constexpr qint64 Browser = 6; // the generic browser
inline constexpr qint64 YouTube = 7;
inline constexpr qint64 Reddit = 8;
inline constexpr qint64 X = 9;
inline constexpr qint64 GoogleMaps = 10;
inline constexpr qint64 Threads = 11;
inline constexpr qint64 VK = 12;
inline constexpr qint64 Douyin = 13;
inline constexpr qint64 WhatsAppBusiness = 14;
inline constexpr qint64 Pinterest = 15;
inline constexpr qint64 Zalo = 16;
inline constexpr qint64 Amazon = 17;

// Whether a device of this code is a WhatsApp account (the app or WhatsApp Business).
constexpr bool isWhatsApp(qint64 code)
{
    return code == WhatsApp || code == WhatsAppBusiness;
}

} // namespace PlatformCode
