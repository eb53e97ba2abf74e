// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "model/quenta_data_model.h"
#include "page/android/android_phone_card.h"
#include "page/center/center_menu.h"
#include "page/hub/hub_cards.h"
#include "page/inbox/website_columns.h"
#include "page/platform/tile_tables.h"
#include "page/routes/route_box.h"
#include "page/routes/route_tree.h"
#include "page/timer/job_card_delegate.h"
#include "page/timer/timer_shells.h"
#include "page/tools/ai/cut_box_page.h"
#include "screen_controls.h"
#include "util/store/quenta_boxes.h"
#include "util/store/settings_records.h"

#include <QAbstractItemView>
#include <QJsonObject>
#include <QMap>
#include <QSet>
#include <QTest>
#include <gtest/gtest.h>
#include <store_fixture.h>
#include <temp_folder.h>

// Every screen of the route tables has a way in from the product's own controls: an entry of one
// of the menus, rails, card pages and tile tables that lead to locations, or, for a screen that
// only another screen's action opens, a row of the table below: the opening screen is shown in the
// hall against the stand-in, the controls a user would use there are found by their texts and
// triggered, and the screen must then be the one shown.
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

class OpenedScreens : public HallTest::ControlsFixture
{
public:
    // Clicks the painted card of a list (the list view, or the card list holding it, by its object
    // name) at the point the card's layout gives for the part.
    bool tapCard(const char *list, int row, const std::function<QPoint(const QRect &card)> &part)
    {
        QAbstractItemView *cards = nullptr;
        const bool found = waitUntil([&] {
            for (auto *v : view->window()->findChildren<QAbstractItemView *>())
                if ((v->objectName() == QLatin1String(list)
                     || (v->parentWidget() && v->parentWidget()->objectName() == QLatin1String(list)))
                    && v->isVisible() && v->model() && v->model()->rowCount() > row)
                    cards = v;
            return cards != nullptr;
        });
        if (!found) {
            ADD_FAILURE() << "no list " << list << " with a card " << row << " at " << router->location().toStdString();
            return false;
        }
        const QRect card = cards->visualRect(cards->model()->index(row, 0));
        QTest::mouseClick(cards->viewport(), Qt::LeftButton, {}, part(card));
        settle();
        return true;
    }

    // Clicks the control of the first batch job's card, where the card draws it.
    bool tapJobControl(JobControl control)
    {
        CardList<TimerTaskModel> *jobs = nullptr;
        waitUntil([&] {
            for (auto *v : view->window()->findChildren<QAbstractItemView *>(QStringLiteral("jobCards")))
                if (auto *list = dynamic_cast<CardList<TimerTaskModel> *>(v->parent()); list && v->isVisible()
                    && v->model()->rowCount() > 0)
                    jobs = list;
            return jobs != nullptr;
        });
        if (!jobs) {
            ADD_FAILURE() << "no job card at " << router->location().toStdString();
            return false;
        }
        const QModelIndex first = jobs->view()->model()->index(0, 0);
        const JobCardLayout layout = JobCardLayout::of(jobs->view()->visualRect(first), *jobs->recordAt(first), false);
        for (const auto &[kind, rect] : layout.controls)
            if (kind == control) {
                QTest::mouseClick(jobs->view()->viewport(), Qt::LeftButton, {}, rect.center());
                settle();
                return true;
            }
        ADD_FAILURE() << "the job's card draws no such control";
        return false;
    }

protected:
    // The screen opened: the router's route shows it, or it is shown in place.
    bool shows(const QString &screen) const
    {
        if (const RouteNode *route = router->current().route(); route && route->screen == screen)
            return true;
        const QByteArray name = screen.toLatin1();
        for (QWidget *w : view->window()->findChildren<QWidget *>())
            if (w->isVisible() && w->inherits(name.constData()))
                return true;
        return false;
    }
};

// Screens that another screen's action opens (a button, a row, a list of its own): the screen, the
// location of the screen that opens it, the workspace's inbox where that is the opener, and the
// controls a user triggers there, one after another, each found by the text they read on it.
struct OpenedBy
{
    const char *screen;
    const char *from;
    void (*way)(OpenedScreens &);
    const char *inbox = nullptr;
    // The class of the screen where the opener shows it in place of itself, not at its location.
    const char *inPlace = nullptr;
};

QString latin(const char *s)
{
    return QString::fromLatin1(s);
}

// The point of a phone card's part, as the card lays it out.
QPoint phonePart(const QRect &card, AndroidPhoneCardDelegate::Part part)
{
    const std::optional<AndroidModel> phone = MvTest::store().android->record<AndroidModel>(QStringLiteral("401"));
    const AndroidPhoneCardDelegate::Layout at = AndroidPhoneCardDelegate::layout(card, phone.value_or(AndroidModel()), QFont());
    return part == AndroidPhoneCardDelegate::Part::Proxy ? at.proxy.center() : at.name.center();
}

// The WhatsApp device 302 chosen in the workspace's host list (a tap on a chosen host closes it).
bool openHost(OpenedScreens &t)
{
    return t.showing(QStringLiteral("[WsHostHeader]")) || t.tap(QStringLiteral("302"));
}

const OpenedBy openedByScreens[] = {
    // The sign-in frame: the router's redirect, and the sign-in form's links.
    {"LoginBoxPage", "", nullptr},
    {"RegBoxpage", "/wbox/login", [](OpenedScreens &t) { t.tap(S::d3()); }},
    {"ResetBoxpage", "/wbox/login", [](OpenedScreens &t) { t.tap(S::resetPwd()); }},
    // The workspace: the chat header, the contact list, the account pages and the inboxes.
    {"WsChatInfo", "/workspace", [](OpenedScreens &t) { openHost(t) && t.tap(latin("302:15555550188")); }, "whatsapp"},
    {"WsGroupInfo", "/workspace", [](OpenedScreens &t) { openHost(t) && t.tap(S::chats()) && t.tap(S::d14()) && t.tap(latin("302:g_501")) && t.tap(latin("Customers")); }, "whatsapp"},
    {"WsAccountInfo", "/workspace", [](OpenedScreens &t) { openHost(t) && t.tap(latin("[WsHostHeader]")); }, "whatsapp"},
    {"WsChangeAbout", "/workspace", [](OpenedScreens &t) { openHost(t) && t.tap(latin("[WsHostHeader]")) && t.tap(S::about()); }, "whatsapp"},
    {"WsChangePhoto", "/workspace", [](OpenedScreens &t) { openHost(t) && t.tap(latin("[WsHostHeader]")) && t.tap(latin("[QLabel]")); }, "whatsapp"},
    {"ContactChangePage", "/workspace", [](OpenedScreens &t) { openHost(t) && t.tap(latin("302:15555550190")); }, "whatsapp"},
    {"BrowserDezeSendMessage", "/workspace", [](OpenedScreens &t) { t.tap(latin("301")) && t.tap(latin("Send a private message to any user")); }, "facebook"},
    // The number +15555550170 (11) and its contact Eli (62), painted rows read by their keys.
    {"WaContactChangePage", "/workspace", [](OpenedScreens &t) { t.tap(latin("11")) && t.tap(latin("62")); }, "waapi"},
    // A browser device's page: its title bar, its buttons and the device list.
    {"BrowserCreate", "/browser_info", [](OpenedScreens &t) { t.tap(S::createBrowser()); }},
    {"BrowserSetting", "/browser/301", [](OpenedScreens &t) { t.tap(S::setting()); }},
    {"BrowserProxyBetchSet", "/browser_info", [](OpenedScreens &t) { t.tap(S::betchDeal()) && t.tap(S::proxyBetchSet()); }},
    {"BrowserFbLiveCheck", "/browser_info", [](OpenedScreens &t) { t.tap(S::betchDeal()) && t.tap(S::checkFbLive()); }},
    {"BrowserDezeListPage", "/browser/301", [](OpenedScreens &t) { t.tap(S::task()); }},
    {"BrowserFacebookGroupPage", "/browser/301", [](OpenedScreens &t) { t.tap(S::facebookGroup2()); }},
    {"BrowserFacebookGroupChatPage", "/browser/301", [](OpenedScreens &t) { t.tap(S::facebookGroupChat()); }},
    {"BrowserFacebookFriendsPage", "/browser/301", [](OpenedScreens &t) { t.tap(S::facebookFriend()); }},
    {"BrowserFacebookMarketplacePage", "/browser/301", [](OpenedScreens &t) { t.tap(latin("Marketplace")); }},
    {"BrowserFacebookPostPage", "/browser/301", [](OpenedScreens &t) { t.tap(S::posts()); }},
    {"BrowserFacebookPagePage", "/browser/301", [](OpenedScreens &t) { t.tap(S::fbpage()); }},
    {"ContactBrowserListPage", "/browser/302", [](OpenedScreens &t) { t.tap(S::addressBook()); }},
    {"ContactBrowserImportPage", "/browser/302", [](OpenedScreens &t) { t.tap(S::importContact()); }},
    // A phone's page, the phone list and the box manager.
    {"AndroidInfoPage", "/android_info", [](OpenedScreens &t) { t.tap(latin("401")); }},
    {"AndroidProxyPage", "/android_info",
     [](OpenedScreens &t) {
         t.tapCard("AndroidPhoneCards", 0, [](const QRect &card) { return phonePart(card, AndroidPhoneCardDelegate::Part::Proxy); });
     }},
    {"AndroidSettingPage", "/android/401", [](OpenedScreens &t) { t.tap(S::setting()); }},
    {"AndroidDezeListPage", "/android/401", [](OpenedScreens &t) { t.tap(S::task()); }},
    {"AndroidDirPage", "/android/401", [](OpenedScreens &t) { t.tap(S::fileManager()); }},
    {"ContactListPage", "/android/401", [](OpenedScreens &t) { t.tap(S::addressBook()); }},
    {"ContactImportPage", "/android/401", [](OpenedScreens &t) { t.tap(S::betchDeal()) && t.tap(S::b5()); }},
    {"AndroidLaunchLog", "/android_info", [](OpenedScreens &t) { t.tap(S::log()); }},
    {"AndroidMytManager", "/android_info", [](OpenedScreens &t) { t.tap(S::mytmanager()); }},
    {"AndroidMytCreate", "/android_info", [](OpenedScreens &t) { t.tap(S::createAndroid()); }},
    {"AndroidMytServer", "/myt_manager", [](OpenedScreens &t) { t.tap(S::boxmanager()); }},
    {"AndroidProxyBetchSet", "/android_info", [](OpenedScreens &t) { t.tap(S::betchDeal()) && t.tap(S::proxyBetchSet()); }},
    // The phone's feature cards, under the platform chosen above them.
    {"AndroidTiktokSendableUserPage", "/android/401", [](OpenedScreens &t) { t.tap(latin("tiktok")) && t.tap(S::tkFilterSend()); }},
    {"FBMainTain", "/android/401", [](OpenedScreens &t) { t.tap(latin("facebook")) && t.tap(S::facebookMain()); }},
    {"InsMainTain", "/android/401", [](OpenedScreens &t) { t.tap(latin("instagram")) && t.tap(S::instagramMain()); }},
    {"TiktokMainTain", "/android/401", [](OpenedScreens &t) { t.tap(latin("tiktok")) && t.tap(S::tiktokMain()); }},
    {"FBLiteMainTain", "/android/401", [](OpenedScreens &t) { t.tap(latin("facebook")) && t.tap(S::facebookLiteMain()); }},
    {"AndroidGoogleMapPage", "/android/401", [](OpenedScreens &t) { t.tap(latin("google")) && t.tap(S::googleMapCus()); }},
    // The batch area: a job's devices, the create control of a command no batch screen builds
    // (an empty job), the category picker's "add", the Facebook store's pages.
    {"TimerDezeTaskListPage", "/timerTask/DEZE_FACEBOOK_SEND",
     [](OpenedScreens &t) { t.tapJobControl(JobControl::Tasks); }},
    {"TimerTaskAddPage", "/timerTask/DEZE_DOUYIN_COMMENT", [](OpenedScreens &t) { t.tap(S::betchTaskAdd()); }},
    {"ContactCategoryPostPage", "/betch/whatsapp/category", [](OpenedScreens &t) { t.tap(S::add()); }},
    {"FbProductList", "/store/fb_create", [](OpenedScreens &t) { t.tap(S::productList()); }},
    // The first account card ("Facebook one"), away from its label chip.
    {"FbProductManager", "/store/fb_product_list",
     [](OpenedScreens &t) { t.tapCard("fbHostCards", 0, [](const QRect &card) { return card.topRight() + QPoint(-4, 4); }); }},
    {"FbPublishWatting", "/store/product_manager/301", [](OpenedScreens &t) { t.tap(S::deviceTask()); }},
    {"FbLocationChange", "/store/product_manager/301", [](OpenedScreens &t) { t.tap(S::setting()); }},
    // The Business API accounts, their numbers and contacts.
    {"WaAccountAdd", "/wa/info", [](OpenedScreens &t) { t.tap(S::WaOriginReg()); }},
    // The account Morvane Shop (1) and the number +15555550170 (11), painted rows read by their keys.
    {"WaHomePage", "/wa/info", [](OpenedScreens &t) { t.tap(latin("1")); }},
    {"WaNumberListPage", "/wa/info", [](OpenedScreens &t) { t.tap(latin("1")) && t.tap(S::numberManager()); }},
    {"WaContactListPage", "/workspace", [](OpenedScreens &t) { t.tap(latin("11")) && t.tapNamed("WaapiContactManager"); }, "waapi"},
    // The advertising area's title bars.
    {"AdvInsListPage", "/adv/admin", [](OpenedScreens &t) { t.tap(S::advIns(), 1); }},
    {"AdvLabelListPage", "/adv/resource", [](OpenedScreens &t) { t.tap(S::tagManager()); }},
    // The tool box: the workflow list, the image and text shells' tabs, the listing box.
    {"ComfyuiWorkPage", "/ai/ai_img/font2img", [](OpenedScreens &t) { t.tap(S::aiCreate()) && t.tap(latin("Product photo")); }},
    {"AiImg2ImgPage", "/ai/ai_img/font2img", [](OpenedScreens &t) { t.tap(S::img2img()); }},
    {"AiImgChangePage", "/ai/ai_img/font2img", [](OpenedScreens &t) { t.tap(S::imgChange()); }},
    {"AiProductDescPage", "/ai/ai_text/textchange", [](OpenedScreens &t) { t.tap(S::prointro()); }},
    {"AiProductSalePage", "/ai/ai_text/textchange", [](OpenedScreens &t) { t.tap(S::productSale()); }},
    // The listings are painted cards: every one is ticked through the select-all box.
    {"QuentaHandPublishPage", "/ai/quenta_data", [](OpenedScreens &t) { t.tick("quentaSelectAll") && t.tap(latin("Ins Hand")); }},
    {"QuentaHandPublishGroupPage", "/ai/quenta_data", [](OpenedScreens &t) { t.tick("quentaSelectAll") && t.tap(latin("FB Group Hand")); }},
    {"QuentaAutoPublishPage", "/ai/quenta_data", [](OpenedScreens &t) { t.tap(latin("Ins Auto")); }},
    {"QuentaAutoPublishGroupPage", "/ai/quenta_data", [](OpenedScreens &t) { t.tap(latin("FB Group Auto")); }},
    {"QuentaAutoPublishCreatePage", "/ai/quenta_data/auto_puiblish/DEZE_INSTAGRAM_POST", [](OpenedScreens &t) { t.tap(S::add()); }},
    {"QuentaAutoPublishGroupCreatePage", "/ai/quenta_data/auto_puiblish_group", [](OpenedScreens &t) { t.tap(S::add()); }},
    // The company centre: the account page's title bar and links, the nested lists.
    {"ManagerBoxPage", "/center/info", [](OpenedScreens &t) { t.tap(S::server()); }},
    {"CompanyModEmailPage", "/center/info", [](OpenedScreens &t) { t.tap(S::email()); }},
    {"CompanyModTranPage", "/center/info", [](OpenedScreens &t) { t.tap(S::translate()); }},
    {"CompanyModAiPage", "/center/info", [](OpenedScreens &t) { t.tap(S::faceai()); }},
    {"CompanyModPwdPage", "/center/info", [](OpenedScreens &t) { t.tap(S::password()); }},
    {"ProxyGroupListPage", "/center/allproxy", [](OpenedScreens &t) { t.tap(S::groupManager()); }},
    {"TagListPage", "/center/resource", [](OpenedScreens &t) { t.tap(S::filecate()); }},
    {"WaLikeCreatePage", "/center/wa_link", [](OpenedScreens &t) { t.tap(S::add()); }},
    {"WebsiteUserManagerPage", "/workspace",
     [](OpenedScreens &t) {
         t.tapCard("WebsiteSites", 0, [](const QRect &card) {
             WebsiteHostRow administered;
             administered.administered = true;
             return WebsiteHostCard::placesOf(card, administered).tune.center();
         });
     },
     "website"},
    // The site list's "Create" shows the creation form in place, the route's screen.
    {"WebsiteCreatePage", "/center/website", [](OpenedScreens &t) { t.tap(S::create()); }, nullptr, "WebchatFormPage"},
};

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
        reached.insert(screen, text(row.from));
    }
    QStringList missing;
    for (const QString &screen : screens)
        if (!reached.contains(screen))
            missing << screen;
    missing.sort();
    EXPECT_TRUE(missing.isEmpty()) << "no way in: " << missing.join(QStringLiteral(", ")).toStdString();
    MvTest::closeStore();
}



// Each screen that another screen's action opens: the opening screen shown, its controls triggered
// as a user would, and the screen is the one shown.
TEST_F(OpenedScreens, EachOpensFromItsControl)
{
    // A Facebook device that sells on the marketplace: its page has the marketplace's button, and
    // the store lists it.
    for (QJsonObject &device : server->state().tables[QStringLiteral("browsers")])
        if (device.value(QStringLiteral("id")).toInteger() == 301)
            device.insert(QStringLiteral("market"), true);
    // A contact of the WhatsApp device that has no WhatsApp account: a tap edits it.
    server->state().tables[QStringLiteral("device_contacts")] << QJsonObject{
        {QStringLiteral("id"), 3},         {QStringLiteral("uid"), 1001},           {QStringLiteral("name"), QStringLiteral("Lee")},
        {QStringLiteral("number"), 15555550190LL}, {QStringLiteral("ws_reg"), false}, {QStringLiteral("browser_id"), 302}};
    // A listing the Quenta program brought in, to tick for the hand publishing.
    QuentaDataModel listing;
    listing.id = 41;
    listing.propertyLabel = QStringLiteral("Sale");
    listing.quentaInfo = QStringLiteral("Three-bedroom house with garden");
    // Signed out, the router sends every location to the sign-in form.
    router->go(QStringLiteral("/center/info"));
    settle();
    EXPECT_TRUE(shows(QStringLiteral("LoginBoxPage"))) << "signed out, the hall's location showed no sign-in form";
    bool signedIn = false;
    for (const OpenedBy &row : openedByScreens) {
        if (!row.way)
            continue;
        const QString screen = text(row.screen);
        const QString from = text(row.from);
        SCOPED_TRACE((screen + QStringLiteral(" from ") + from).toStdString());
        if (!signedIn && !from.startsWith(QLatin1String("/wbox"))) {
            openHall();
            Boxes::quentaData().put(listing.id, listing);
            signedIn = true;
        }
        // The workspace built afresh for each row: another inbox in between.
        if (row.inbox) {
            Settings::imPlatform.set(text(row.inbox) == QLatin1String("website") ? QStringLiteral("facebook") : QStringLiteral("website"));
            settle();
            Settings::imPlatform.set(text(row.inbox));
        }
        open(from);
        ASSERT_FALSE(shows(screen)) << "shown before its control was triggered";
        row.way(*this);
        const QString shown = row.inPlace ? text(row.inPlace) : screen;
        EXPECT_TRUE(waitUntil([&] { return shows(shown); })) << "not shown; the router is at " << router->location().toStdString();
    }
}

} // namespace
