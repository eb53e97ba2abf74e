// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "page/center/center_menu.h"
#include "page/platform/tile_tables.h"
#include "page/routes/route_box.h"
#include "page/routes/route_tree.h"
#include "page/hub/hub_cards.h"
#include "page/timer/timer_shells.h"
#include "page/tools/ai/cut_box_page.h"
#include "util/store/settings_records.h"

#include <store_fixture.h>
#include <temp_folder.h>

#include <QFile>
#include <QMap>
#include <QSet>

#include <gtest/gtest.h>

// Every screen of the route tables has a way in from the product's own controls: an entry of one
// of the menus, rails, card pages and tile tables that lead to locations, or, for a screen that
// only another screen's action opens, a row of the table below naming that screen's file and the
// location it opens.
namespace {

struct Opener
{
    QString from;
    QString location;
};

QString text(const char *s)
{
    return QString::fromUtf8(s);
}

// The locations the product's tables of entries lead to.
QList<Opener> tableOpeners()
{
    QList<Opener> out;
    for (int i = 0; i < RouteBox::HallBranches; ++i)
        out.append({QStringLiteral("the hall's left menu"), RouteBox::branchLocation(i)});
    for (int i = 0; i < HubCards::RailRows; ++i)
        out.append({QStringLiteral("the batch area's rail"),
                    QStringLiteral("/betch/") + text(HubCards::hubs().at(i).platform)});
    for (const HubCards::Hub &hub : HubCards::hubs())
        if (hub.action.name)
            out.append({QStringLiteral("the title bar of ") + text(hub.screen), text(hub.action.location)});
    const auto tiles = [&out](const QString &from, const QList<PlatformTile> &cards) {
        for (const PlatformTile &card : cards)
            if (card.tap.kind == TileTap::Go || card.tap.kind == TileTap::Push)
                out.append({from, text(card.tap.target).replace(QStringLiteral("%1"), QStringLiteral("7"))});
    };
    for (const HubCards::Menu &menu : HubCards::menus())
        tiles(text(menu.screen), *menu.cards);
    const std::pair<const char *, const QList<PlatformTile> &(*)()> devicePages[] = {
        {"facebook", &Tiles::facebook},   {"instagram", &Tiles::instagram}, {"tiktok", &Tiles::tiktok},
        {"twitter", &Tiles::twitter},     {"threads", &Tiles::threads},     {"vk", &Tiles::vk},
        {"reddit", &Tiles::reddit},       {"youtube", &Tiles::youtube},     {"pinterest", &Tiles::pinterest},
        {"linkedin", &Tiles::linkedin},   {"whatsapp", &Tiles::whatsapp},   {"google", &Tiles::google},
        {"web tools", &Tiles::webTools},
    };
    for (const auto &[name, table] : devicePages)
        tiles(QStringLiteral("the %1 device page").arg(text(name)), table());
    for (const CenterMenu::Entry &entry : CenterMenu::entries(true))
        out.append({QStringLiteral("the company centre's menu"),
                    entry.tap == CenterMenu::Entry::Device ? entry.location.arg(7) : entry.location});
    for (const QString &location : CutBoxPage::entryLocations())
        out.append({QStringLiteral("the tool box's lists"), location});
    for (const SideMenuShell::Spec &shell : {TimerShells::robots(), TimerShells::charts(), TimerShells::advertising()})
        for (const SideMenuShell::Entry &entry : shell.entries)
            out.append({QStringLiteral("a side menu"), entry.route});
    return out;
}

// Screens that another screen's action opens (a button, a row, a list of its own): the screen, the
// source file of the opener under app/, and the text of the location (or its start) it opens.
struct OpenedBy
{
    const char *screen;
    const char *file;
    const char *location;
};

const OpenedBy openedByScreens[] = {
    // The sign-in frame: the router's redirect, and the sign-in form's links.
    {"LoginBoxPage", "page/routes/router.cpp", "/wbox/login"},
    {"RegBoxpage", "frame/login/login_form_page.cpp", "/wbox/reg"},
    {"ResetBoxpage", "frame/login/login_form_page.cpp", "/wbox/resetPwd"},
    // The workspace: the chat header, the contact list, the account pages and the inboxes.
    {"WsChatInfo", "page/chat/chat_header.cpp", "/workspace/chat_info/"},
    {"WsGroupInfo", "page/chat/chat_header.cpp", "/workspace/group_info/"},
    {"WsAccountInfo", "page/workspace/ws_host_home.cpp", "/workspace/account_info/"},
    {"WsChangeAbout", "page/workspace/ws_account_info.cpp", "/change_about"},
    {"WsChangePhoto", "page/workspace/ws_account_info.cpp", "/change_photo"},
    {"ContactChangePage", "page/workspace/ws_contact_box_page.cpp", "/workspace/contact/"},
    {"BrowserDezeSendMessage", "page/inbox/dm_platforms.cpp", "/workspace/send_message/"},
    {"WaContactChangePage", "page/bizapi/waapi_columns.cpp", "/workspace/wa_contact/"},
    // A browser device's page: its title bar, its buttons and the device list.
    {"BrowserCreate", "page/browser/browser_box_page.cpp", "/browser_create"},
    {"BrowserSetting", "page/browser/browser_box_page.cpp", "\"/config\""},
    {"BrowserProxyBetchSet", "page/browser/browser_batch_menu.cpp", "/browser_proxy_betch_set"},
    {"BrowserFbLiveCheck", "page/browser/browser_batch_menu.cpp", "/browser_check_fb_live"},
    {"BrowserDezeListPage", "page/platform/platform_page_view.cpp", "browser_deze_tasks"},
    {"BrowserFacebookGroupPage", "page/platform/platform_page_spec.cpp", "\"facebook_group\""},
    {"BrowserFacebookGroupChatPage", "page/platform/platform_page_spec.cpp", "\"facebook_group_chat\""},
    {"BrowserFacebookFriendsPage", "page/platform/platform_page_spec.cpp", "\"facebook_friends\""},
    {"BrowserFacebookMarketplacePage", "page/platform/platform_page_spec.cpp", "\"facebook_marketplace\""},
    {"BrowserFacebookPostPage", "page/platform/platform_page_spec.cpp", "\"facebook_post\""},
    {"BrowserFacebookPagePage", "page/platform/platform_page.cpp", "\"facebook_page\""},
    {"ContactBrowserListPage", "page/platform/platform_page_spec.cpp", "\"contacts\""},
    {"ContactBrowserImportPage", "page/platform/platform_page_spec.cpp", "\"contact/import\""},
    // A phone's page, the phone list and the box manager.
    {"AndroidInfoPage", "page/android/android_phone_card.cpp", "\"/android/%1\""},
    {"AndroidProxyPage", "page/android/android_phone_card.cpp", "/android/%1/proxy"},
    {"AndroidSettingPage", "page/android/android_info_page.cpp", "/setting"},
    {"AndroidDezeListPage", "page/android/android_info_page.cpp", "/deze_tasks"},
    {"AndroidDirPage", "page/android/android_info_page.cpp", "/file_manager"},
    {"ContactListPage", "page/android/android_info_page.cpp", "/contacts"},
    {"ContactImportPage", "page/android/android_box_page.cpp", "/contact/import"},
    {"AndroidLaunchLog", "page/android/android_box_page.cpp", "/sim_launch_log"},
    {"AndroidMytManager", "page/android/android_box_page.cpp", "\"/myt_manager\""},
    {"AndroidMytCreate", "page/android/android_box_page.cpp", "/myt_manager/create"},
    {"AndroidMytServer", "page/box/box_manager_page.cpp", "/myt_manager/server"},
    {"AndroidProxyBetchSet", "page/android/android_box_page.cpp", "/android_proxy_betch_set"},
    // The phone's feature cards.
    {"AndroidTiktokSendableUserPage", "page/android/android_feature_cards.cpp", "\"tiktok_sendable_user\""},
    {"FBMainTain", "page/android/android_feature_cards.cpp", "\"fb_maintain\""},
    {"InsMainTain", "page/android/android_feature_cards.cpp", "\"ins_maintain\""},
    {"TiktokMainTain", "page/android/android_feature_cards.cpp", "\"tk_maintain\""},
    {"FBLiteMainTain", "page/android/android_feature_cards.cpp", "\"fb_lite_maintain\""},
    {"AndroidGoogleMapPage", "page/android/android_feature_cards.cpp", "\"google_map\""},
    // The batch area: a job's devices, the create control of a command no batch screen builds
    // (an empty job), the category picker's "add", the Facebook store's pages.
    {"TimerDezeTaskListPage", "page/timer/timer_task_list_page.cpp", "/deze/"},
    {"TimerTaskAddPage", "page/timer/timer_task_list_page.cpp", "new TimerTaskAddPage("},
    {"ContactCategoryPostPage", "main/wiring.cpp", "/betch/whatsapp/category/add"},
    {"FbProductList", "page/store/store_pages.cpp", "\"fb_product_list\""},
    {"FbProductManager", "page/store/store_pages.cpp", "/store/product_manager/"},
    {"FbPublishWatting", "page/store/store_pages.cpp", "/watting"},
    {"FbLocationChange", "page/store/store_pages.cpp", "/location"},
    // The Business API accounts, their numbers and contacts.
    {"WaAccountAdd", "page/bizapi/wa_accounts.cpp", "/wa/account_reg"},
    {"WaHomePage", "page/bizapi/wa_accounts.cpp", "/wa/account/%1"},
    {"WaNumberListPage", "page/bizapi/wa_home_page.cpp", "/phone_manager"},
    {"WaContactListPage", "page/bizapi/waapi_columns.cpp", "/contact_manager/"},
    // The advertising area's title bars.
    {"AdvInsListPage", "page/adv/adv_pages.cpp", "/adv/admin/ins"},
    {"AdvLabelListPage", "page/adv/adv_pages.cpp", "/adv/resource/tags"},
    // The tool box: the workflow list, the image and text shells' cards, the listing box.
    {"ComfyuiWorkPage", "page/tools/ai/cut_box_page.cpp", "/ai/comfyui/"},
    {"AiImg2ImgPage", "page/tools/ai/cut_box_page.cpp", "\"img2img\""},
    {"AiImgChangePage", "page/tools/ai/cut_box_page.cpp", "\"imgchange\""},
    {"AiProductDescPage", "page/tools/ai/cut_box_page.cpp", "\"prointro\""},
    {"AiProductSalePage", "page/tools/ai/cut_box_page.cpp", "\"productSale\""},
    {"QuentaHandPublishPage", "page/tools/quenta/quenta_data_box_page.cpp", "/hand_puiblish/"},
    {"QuentaHandPublishGroupPage", "page/tools/quenta/quenta_data_box_page.cpp", "/hand_puiblish_group/"},
    {"QuentaAutoPublishPage", "page/tools/quenta/quenta_data_box_page.cpp", "/auto_puiblish/DEZE_"},
    {"QuentaAutoPublishGroupPage", "page/tools/quenta/quenta_data_box_page.cpp", "/auto_puiblish_group\""},
    {"QuentaAutoPublishCreatePage", "page/tools/quenta/quenta_auto_publish_page.cpp", "/auto_puiblish/%1/create"},
    {"QuentaAutoPublishGroupCreatePage", "page/tools/quenta/quenta_auto_publish_page.cpp", "/auto_puiblish_group/create"},
    // The company centre: the account page's title bar and links, the nested lists.
    {"ManagerBoxPage", "page/center/account_info_page.cpp", "/center/info/manager"},
    {"CompanyModEmailPage", "page/center/account_info_page.cpp", "/center/info/email"},
    {"CompanyModTranPage", "page/center/account_info_page.cpp", "/center/info/tran"},
    {"CompanyModAiPage", "page/center/account_info_page.cpp", "/center/info/ai"},
    {"CompanyModPwdPage", "page/center/account_info_page.cpp", "/center/password"},
    {"ProxyGroupListPage", "page/proxy/proxy_list_page.cpp", "/center/allproxy/group"},
    {"TagListPage", "page/resource/resource_list_page.cpp", "/center/resource/ftag"},
    {"WaLikeCreatePage", "page/center/shunt/wa_link_pages.cpp", "WaLikeCreatePage::Location"},
    {"WebsiteUserManagerPage", "page/inbox/website_columns.cpp", "website_user_manager/"},
    // The site list's "Create" shows the creation form in place, the route's screen.
    {"WebsiteCreatePage", "page/webchat/webchat_pages.cpp", "createForm()"},
};

QString appSource(const QString &file)
{
    QFile source(QStringLiteral(MV_SOURCE_DIR "/app/") + file);
    return source.open(QIODevice::ReadOnly) ? QString::fromUtf8(source.readAll()) : QString();
}

RouteTree appTree()
{
    RouteBox::Frames frames;
    frames.createLaunch = [](BranchContainer *c, QWidget *) { return static_cast<QWidget *>(c); };
    frames.createHall = [](BranchContainer *c, QWidget *) { return static_cast<QWidget *>(c); };
    return RouteTree(RouteBox::build(frames));
}

TEST(ScreenEntries, EveryRoutedScreenHasAWayIn)
{
    // A company that may manage sub-companies sees every entry.
    MvTest::TempFolder documents;
    MvTest::openStore(documents.path());
    LoginModel user;
    user.id = 1001;
    user.isProxy = true;
    Settings::user.set(user);

    const RouteTree tree = appTree();
    // The screen names of the route tables; the device route chooses its platform's page, which
    // the device list opens.
    QSet<QString> screens;
    for (const auto &[pattern, node] : tree.screens())
        if (!node->screen.isEmpty())
            screens.insert(node->screen);

    QMap<QString, QString> reached; // screen -> the first control found opening it
    for (const Opener &opener : tableOpeners()) {
        const RouteMatch match = tree.match(opener.location);
        ASSERT_TRUE(match.found() && match.route()) << opener.from.toStdString() << " leads nowhere: "
                                                    << opener.location.toStdString();
        const QString screen = match.route()->screen;
        if (!screen.isEmpty() && !reached.contains(screen))
            reached.insert(screen, opener.from);
    }
    for (const OpenedBy &row : openedByScreens) {
        SCOPED_TRACE(row.screen);
        const QString screen = text(row.screen);
        EXPECT_TRUE(screens.contains(screen)) << "not a screen of the route tables";
        EXPECT_FALSE(reached.contains(screen)) << "already reached from " << reached.value(screen).toStdString()
                                               << "; the row is not needed";
        EXPECT_TRUE(appSource(text(row.file)).contains(text(row.location)))
            << row.file << " does not open " << row.location;
        reached.insert(screen, text(row.file));
    }
    QStringList missing;
    for (const QString &screen : screens)
        if (!reached.contains(screen))
            missing << screen;
    missing.sort();
    EXPECT_TRUE(missing.isEmpty()) << "no way in: " << missing.join(QStringLiteral(", ")).toStdString();
    MvTest::closeStore();
}

} // namespace
