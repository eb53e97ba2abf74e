// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers

#include "timer_shells.h"

#include "generated/l10n.h"
#include "page/routes/navigation.h"
#include "util/store/settings.h"
#include "util/store/settings_records.h"

namespace TimerShells {

namespace {

void go(const QString &route)
{
    Navigation::go(route);
}

} // namespace

SideMenuShell::Spec robots()
{
    const struct
    {
        const char *key;
        const char *title;
        char32_t glyph;
        bool brand;
    } platforms[] = {
        {"facebook", "Facebook", 0xF09A, true}, {"instagram", "Instagram", 0xF16D, true},
        {"tiktok", "TikTok", 0xF001, false},    {"youtube", "Youtube", 0xF167, true},
        {"reddit", "Reddit", 0xF1A1, true},     {"twitter", "Twitter", 0xF099, true},
        {"threads", "Threads", 0xF1FA, false},  {"vk", "VK", 0xF189, true},
        {"linkedin", "linkedin", 0xF08C, true},
    };
    SideMenuShell::Spec spec{&S::maintenance, &Settings::robotTabSel, {}};
    for (const auto &p : platforms)
        spec.entries << SideMenuShell::Entry{QString::fromLatin1(p.key), QString::fromLatin1(p.title), nullptr,
                                             nullptr, p.glyph, QStringLiteral("/robot/") + QLatin1String(p.key),
                                             p.brand};
    spec.go = go;
    return spec;
}

SideMenuShell::Spec charts()
{
    return {&S::dataView,
            &Settings::exportChartSel,
            {{QStringLiteral("tiktok_account_info"), {}, &S::tkaccountChat, &S::baseChart, 0xF001,
              QStringLiteral("/chart/tiktok_account_info"), false}},
            {},
            go};
}

SideMenuShell::Spec advertising()
{
    SideMenuShell::Spec spec{&S::advManager,
                             &Settings::exportAdvSel,
                             {{QStringLiteral("pand"), {}, &S::dataPand, nullptr, 0xF201, QStringLiteral("/adv/pand"), false},
                              {QStringLiteral("resource"), {}, &S::advResource, nullptr, 0xF03E, QStringLiteral("/adv/resource"), false},
                              {QStringLiteral("ins"), {}, &S::advIns, nullptr, 0xF0B1, QStringLiteral("/adv/ins"), false}}};
    // The agent centre is offered only to an account that may manage sub-accounts.
    const std::optional<LoginModel> user = Settings::user.find();
    if (user && user->isProxy)
        spec.entries << SideMenuShell::Entry{QStringLiteral("admin"), QStringLiteral("代理中心"), nullptr, nullptr, 0xF0C0,
                                             QStringLiteral("/adv/admin"), false};
    spec.go = go;
    return spec;
}

} // namespace TimerShells
