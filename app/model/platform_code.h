// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QString>
#include <QtGlobal>

#include <array>
#include <string_view>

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

struct Named
{
    qint64 code;
    std::string_view name;
};

// Every code with the platform's own name, in code order.
inline constexpr std::array<Named, 17> All{{{WhatsApp, "WhatsApp"},
                                            {Facebook, "Facebook"},
                                            {Instagram, "Instagram"},
                                            {LinkedIn, "LinkedIn"},
                                            {TikTok, "TikTok"},
                                            {Browser, "Browser"},
                                            {YouTube, "YouTube"},
                                            {Reddit, "Reddit"},
                                            {X, "X"},
                                            {GoogleMaps, "Google Maps"},
                                            {Threads, "Threads"},
                                            {VK, "VK"},
                                            {Douyin, "Douyin"},
                                            {WhatsAppBusiness, "WhatsApp Business"},
                                            {Pinterest, "Pinterest"},
                                            {Zalo, "Zalo"},
                                            {Amazon, "Amazon"}}};

// The platform's name, empty for a code no platform has.
inline QString name(qint64 code)
{
    for (const Named &n : All)
        if (n.code == code)
            return QString::fromUtf8(n.name.data(), qsizetype(n.name.size()));
    return {};
}

// Whether a device of this code is a WhatsApp account (the app or WhatsApp Business).
constexpr bool isWhatsApp(qint64 code)
{
    return code == WhatsApp || code == WhatsAppBusiness;
}

} // namespace PlatformCode
