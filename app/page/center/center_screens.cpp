// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "center_screens.h"

#include "account_info_page.h"
#include "balance/balance_list_page.h"
#include "balance/charge_box.h"
#include "card/ws_card_pages.h"
#include "center_box_page.h"
#include "company/company_forms.h"
#include "company/sub_company_pages.h"
#include "facebook/fb_collected_page.h"
#include "kit/form/name_kinds.h"
#include "page/routes/screen_registry.h"
#include "risk/risk_pages.h"
#include "shunt/wa_link_pages.h"

void registerCenterScreens(ScreenRegistry &registry)
{
    registry.addFrame(QStringLiteral("CenterBoxPage"), [](QWidget *content, const RouteState &, QWidget *parent) {
        return new CenterBoxPage(content, parent);
    });
    registry.add(QStringLiteral("AccountInfoPage"),
                 [](const RouteState &, QWidget *parent) { return new AccountInfoPage(parent); });
    registry.add(QStringLiteral("BalanceListPage"),
                 [](const RouteState &, QWidget *parent) { return new BalanceListPage(parent); });
    registry.add(QStringLiteral("ChargeBox"), [](const RouteState &) { return new ChargeBox; });
    registry.add(QStringLiteral("SubListPage"),
                 [](const RouteState &, QWidget *parent) { return new SubListPage(parent); });
    const QString device = QStringLiteral("deviceId");
    registry.add(QStringLiteral("BrowserRiskPage"), [device](const RouteState &s) {
        return new BrowserRiskPage(s.arguments.value(device).toLongLong());
    });
    registry.add(QStringLiteral("BrowserRiskRulePage"), [device](const RouteState &s) {
        return new BrowserRiskRulePage(s.arguments.value(device).toLongLong());
    });
    registry.add(QStringLiteral("LabelListPage"), [](const RouteState &) { return new NameListPage(NameKinds::labels()); });
    registry.add(QStringLiteral("ProxyGroupListPage"),
                 [](const RouteState &) { return new NameListPage(NameKinds::proxyGroups()); });
    // The group form the proxy-group picker opens: add mode, or a change of the group given.
    registry.add(QStringLiteral("ProxyGroupChangePage"), [](const RouteState &s) {
        const QVariant given = s.arguments.value(QStringLiteral("item"));
        std::optional<NameRecord> group;
        if (!s.arguments.value(QStringLiteral("add"), true).toBool() && given.canConvert<ProxyGroupModel>()) {
            const ProxyGroupModel g = given.value<ProxyGroupModel>();
            group.emplace();
            group->id = g.id;
            group->name = g.name;
            group->createAt = g.createAt;
            group->uid = g.uid;
        }
        auto *page = new NameFormPage(NameKinds::proxyGroups(), group, s.arguments.value(QStringLiteral("uid")).toLongLong());
        page->setObjectName(QStringLiteral("ProxyGroupChangePage"));
        return page;
    });
    // What the Facebook accounts collected: the company's lists and those of one device.
    const auto companyWide = [&registry](FbCollectedKind (*make)()) {
        registry.add(make().screen, [make](const RouteState &) { return new FbCollectedPage(make(), 0); });
    };
    for (auto *make : {&FbCollectedKind::allGroups, &FbCollectedKind::allGroupChats, &FbCollectedKind::allPages,
                       &FbCollectedKind::allFriends})
        companyWide(make);
    const auto ofDevice = [&registry, device](FbCollectedKind (*make)()) {
        registry.add(make().screen, [make, device](const RouteState &s) {
            return new FbCollectedPage(make(), s.arguments.value(device).toLongLong());
        });
    };
    for (auto *make : {&FbCollectedKind::groups, &FbCollectedKind::groupChats, &FbCollectedKind::pages,
                       &FbCollectedKind::friends, &FbCollectedKind::posts, &FbCollectedKind::marketplace})
        ofDevice(make);
    registry.add(QStringLiteral("WsCardListPage"),
                 [](const RouteState &, QWidget *parent) { return new WsCardListPage(parent); });
    registry.add(QStringLiteral("WaLikePage"),
                 [](const RouteState &, QWidget *parent) { return new WaLikePage(parent); });
    registry.add(QStringLiteral("WaLikeCreatePage"), [](const RouteState &) { return WaLikeCreatePage::routeScreen(); });
    using CompanyForms::Kind;
    for (const Kind kind : {Kind::Ai, Kind::Email, Kind::Password, Kind::Tran})
        registry.add(CompanyForms::table(kind).screen, [kind](const RouteState &) { return new CompanyModPage(kind); });
}
