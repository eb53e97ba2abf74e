// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers

#include "timer_shells.h"

#include "generated/l10n.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "kit/widgets/platform_widgets.h"
#include "model/platform_code.h"
#include "page/routes/navigation.h"
#include "util/store/settings.h"
#include "util/store/settings_records.h"

// The platforms' pictures live in the resources of the head bar and of the phone screens.
static void timerInitPlatformMarks()
{
    // Q_INIT_RESOURCE has to be used outside a namespace, so this helper stands before
    // TimerShells. It makes resources available that a linker may otherwise leave out of a static
    // library.
    Q_INIT_RESOURCE(platform_icons);
    Q_INIT_RESOURCE(android_platform_icons);
}

namespace TimerShells {

namespace {

// The three specs share this function as their go callback, so their entries change route in the
// same way.
void go(const QString &route)
{
    Navigation::go(route);
}

} // namespace

// Turns a local table into menu entries, one for each row in the table's order. A new platform
// needs a row here and a route that ends in its key.
SideMenuShell::Spec robots()
{
    // A static local is initialised once, on the first call, so the comma expression registers the
    // resources before the first icon is made and not again on later calls.
    static const bool marks = (timerInitPlatformMarks(), true);
    Q_UNUSED(marks);
    // Each platform's mark on a small light disc: its picture where there is one, else its glyph.
    const struct
    {
        // The key also ends the route: "vk" leads to /robot/vk.
        const char *key;
        const char *title;
        const char *picture;
        // A row has either a picture or a glyph: 0 stands for no glyph and nullptr for no picture.
        char32_t glyph;
    } platforms[] = {
        {"facebook", "Facebook", ":/head/img/facebook.svg", 0},
        {"instagram", "Instagram", ":/head/img/instagram.svg", 0},
        {"tiktok", "TikTok", ":/android/img/tiktok.svg", 0},
        {"youtube", "Youtube", nullptr, Icons::Brand::YouTube},
        {"reddit", "Reddit", nullptr, Icons::Brand::Reddit},
        {"twitter", "Twitter", ":/head/img/x.svg", 0},
        {"threads", "Threads", ":/android/img/threads.svg", 0},
        {"vk", "VK", ":/head/img/vk.svg", 0},
        {"linkedin", "linkedin", nullptr, Icons::Brand::LinkedIn},
    };
    SideMenuShell::Spec spec{&S::maintenance, &Settings::robotTabSel, {}};
    // The facebook row gives an icon from its picture and glyph 0; the reddit row gives an empty
    // QIcon and its brand glyph.
    for (const auto &p : platforms)
        spec.entries << SideMenuShell::Entry{QString::fromLatin1(p.key),
                                             QString::fromLatin1(p.title),
                                             nullptr,
                                             nullptr,
                                             p.glyph,
                                             QStringLiteral("/robot/") + QLatin1String(p.key),
                                             true,
                                             p.picture ? QIcon(QString::fromLatin1(p.picture)) : QIcon()};
    spec.go = go;
    spec.markDisc = Theme::Row;
    return spec;
}

// The values are matched to the fields of Spec by position, so the empty braces before go hold the
// place of a field and cannot be left out. The label comes from a function of S, which is why the
// plain title is empty.
SideMenuShell::Spec charts()
{
    // The TikTok platform's own round mark.
    SideMenuShell::Spec spec{&S::dataView,
                             &Settings::exportChartSel,
                             {{QStringLiteral("tiktok_account_info"),
                               {},
                               &S::tkaccountChat,
                               &S::baseChart,
                               0,
                               QStringLiteral("/chart/tiktok_account_info"),
                               false,
                               PlatformWidgets::platformIcon(PlatformCode::TikTok, 18)}},
                             {},
                             go};
    return spec;
}

// Starts with three fixed entries and adds a fourth for some accounts. The stored user is looked
// at while the spec is built, so a later change of account shows only in a spec built after it.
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
    // With no stored user the optional is empty; it is tested first, so isProxy is not read and
    // the entry is left out.
    if (user && user->isProxy)
        spec.entries << SideMenuShell::Entry{QStringLiteral("admin"), QStringLiteral("代理中心"),   nullptr, nullptr,
                                             Icons::Fa::Users,        QStringLiteral("/adv/admin"), false};
    spec.go = go;
    return spec;
}

} // namespace TimerShells
