// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers

#include "timer_shells.h"

#include "generated/l10n.h"
#include "kit/theme/icon_fonts.h"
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
        {"facebook", "Facebook", Icons::Brand::Facebook, true},
        {"instagram", "Instagram", Icons::Brand::Instagram, true},
        {"tiktok", "TikTok", Icons::Fa::Music, false},
        {"youtube", "Youtube", Icons::Brand::YouTube, true},
        {"reddit", "Reddit", Icons::Brand::Reddit, true},
        {"twitter", "Twitter", Icons::Brand::Twitter, true},
        {"threads", "Threads", Icons::Fa::At, false},
        {"vk", "VK", Icons::Brand::Vk, true},
        {"linkedin", "linkedin", Icons::Brand::LinkedIn, true},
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
            {{QStringLiteral("tiktok_account_info"),
              {},
              &S::tkaccountChat,
              &S::baseChart,
              Icons::Fa::Music,
              QStringLiteral("/chart/tiktok_account_info"),
              false}},
            {},
            go};
}

SideMenuShell::Spec advertising()
{
    SideMenuShell::Spec spec{
        &S::advManager,
        &Settings::exportAdvSel,
        {{QStringLiteral("pand"), {}, &S::dataPand, nullptr, Icons::Fa::ChartLine, QStringLiteral("/adv/pand"), false},
         {QStringLiteral("resource"),
          {},
          &S::advResource,
          nullptr,
          Icons::Fa::Image,
          QStringLiteral("/adv/resource"),
          false},
         {QStringLiteral("ins"), {}, &S::advIns, nullptr, Icons::Fa::Briefcase, QStringLiteral("/adv/ins"), false}}};
    // The agent centre is offered only to an account that may manage sub-accounts.
    const std::optional<LoginModel> user = Settings::user.find();
    if (user && user->isProxy)
        spec.entries << SideMenuShell::Entry{QStringLiteral("admin"), QStringLiteral("代理中心"),   nullptr, nullptr,
                                             Icons::Fa::Users,        QStringLiteral("/adv/admin"), false};
    spec.go = go;
    return spec;
}

} // namespace TimerShells
