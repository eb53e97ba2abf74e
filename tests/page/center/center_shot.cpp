// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// Not a test: opens the company centre's pages (account, balance, recharge, the collected Facebook
// lists, the shunt links, the labels and their form) and the risk interception rules and log of
// the demo's Facebook device in the application's window against the stand-in and saves a picture
// of each into the folder in MV_SHOT_DIR (default: the working folder). MV_SHOT_LANG picks the
// language.
#include "hall_shot.h"
#include "kit/form/name_list_page.h"
#include "kit/theme/theme.h"
#include "main/app_root.h"
#include "main/wiring.h"
#include "page/browser/browser_screens.h"
#include "page/center/center_box_page.h"
#include "page/center/center_screens.h"
#include "page/center/company/sub_company_pages.h"
#include "page/center/risk/risk_pages.h"
#include "page/center/shunt/wa_link_pages.h"
#include "page/routes/screen_registry.h"
#include "service/launcher/browser_device_sync.h"
#include "util/store/settings.h"

#include <QApplication>
#include <QDir>
#include <QScrollArea>
#include <QScrollBar>

namespace {

using CenterShot = HallTest::HallShot;

TEST_F(CenterShot, Save)
{
    openHall();
    run(Sync::browserChange(301, 0));
    const struct
    {
        const char *location;
        const char *screen;
        const char *file;
    } pages[] = {
        {"/center/info", "AccountInfoPage", "account"},
        {"/center/label", "LabelListPage", "labels"},
        {"/center/balance", "BalanceListPage", "balance"},
        {"/center/charge", "ChargeBox", "recharge"},
        {"/center/fbgroup", "BrowserFacebookAllGroupPage", "fb_groups"},
        {"/center/fbpage", "BrowserFacebookAllPagePage", "fb_pages"},
        {"/center/wa_link", "WaLikePage", "shunt_links"},
        {"/browser/301/facebook_group", "BrowserFacebookGroupPage", "device_fb_groups"},
        {"/browser/301/facebook_marketplace", "BrowserFacebookMarketplacePage", "device_marketplace"},
        {"/betch/whatsapp/card", "WsCardListPage", "ws_cards"},
    };
    for (const auto &page : pages) {
        router->go(QString::fromLatin1(page.location));
        ASSERT_TRUE(waitUntil([&] { return view->findChild<QWidget *>(QLatin1String(page.screen)) != nullptr; }))
            << page.location;
        save(QLatin1String(page.file), std::chrono::milliseconds(1200));
    }
    // The end of the centre's menu, with the entries of the other branches' screens.
    router->go(QStringLiteral("/center/info"));
    ASSERT_TRUE(waitUntil([&] { return view->findChild<CenterBoxPage *>() != nullptr; }));
    MvTest::spin(std::chrono::milliseconds(400));
    for (QScrollArea *scroll : view->findChild<CenterBoxPage *>()->findChildren<QScrollArea *>())
        if (scroll->findChild<QWidget *>(QStringLiteral("centerEntry_ws_card")))
            scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
    save(QStringLiteral("center_menu_end"), std::chrono::milliseconds(200));
    // The customers and the registration form over them.
    router->go(QStringLiteral("/center/proxy"));
    ASSERT_TRUE(waitUntil([&] { return view->findChild<SubListPage *>() != nullptr; }));
    view->findChild<SubListPage *>()->openRegistration();
    ASSERT_TRUE(waitUntil([&] { return view->findChild<SubAddPage *>() != nullptr; }));
    save(QStringLiteral("sub_register"), std::chrono::milliseconds(400));
    // "Add" of the shunt links: the creation route over the list.
    router->go(QStringLiteral("/center/wa_link"));
    ASSERT_TRUE(waitUntil([&] { return view->findChild<WaLikePage *>() != nullptr; }));
    view->findChild<WaLikePage *>()->add();
    ASSERT_TRUE(waitUntil([&] { return view->findChild<WaLikeCreatePage *>() != nullptr; }));
    save(QStringLiteral("shunt_create"), std::chrono::milliseconds(400));
    // "Add" of the labels: the label form over the list.
    router->go(QStringLiteral("/center/label"));
    ASSERT_TRUE(waitUntil([&] { return view->findChild<NameListPage *>() != nullptr; }));
    view->findChild<NameListPage *>()->add();
    ASSERT_TRUE(waitUntil([&] { return view->findChild<NameFormPage *>() != nullptr; }));
    save(QStringLiteral("label_add"), std::chrono::milliseconds(400));
    router->push(QStringLiteral("/browser/301/browser_risk_block_rule"));
    ASSERT_TRUE(waitUntil([&] { return view->findChild<BrowserRiskRulePage *>() != nullptr; }));
    save(QStringLiteral("risk_rules"), std::chrono::milliseconds(400));
    router->push(QStringLiteral("/browser/301/browser_risk_block"));
    ASSERT_TRUE(waitUntil([&] {
        auto *log = view->findChild<BrowserRiskPage *>();
        return log && !log->list()->state().items.isEmpty();
    }));
    save(QStringLiteral("risk_log"), std::chrono::milliseconds(400));
}

} // namespace
