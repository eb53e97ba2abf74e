// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "api/browser_im.h"
#include "app_fixture.h"
#include "frame/head/chat_watting.h"
#include "frame/head/waiting_item.h"
#include "generated/l10n.h"
#include "inbox_fixture.h"
#include "kit/chat/attachment_dialog.h"
#include "kit/chat/avatar_pictures.h"
#include "kit/chat/chat_palette.h"
#include "kit/chat/emoji_box.h"
#include "kit/chat/media_fetch.h"
#include "kit/chat/prompt_dialog.h"
#include "kit/chat/region_capture.h"
#include "kit/dialogs/confirm_dialog.h"
#include "kit/inbox/inbox_conversation_card.h"
#include "kit/inbox/inbox_send.h"
#include "kit/inbox/inbox_shell.h"
#include "kit/inbox/transcript.h"
#include "kit/list/card_list.h"
#include "kit/pick/sys_language_pickers.h"
#include "kit/theme/icon_fonts.h"
#include "kit/theme/theme.h"
#include "kit/toast/sys_tip.h"
#include "kit/toast/toast_pill.h"
#include "model/topic.h"
#include "opened_files.h"
#include "paint_count.h"
#include "page/inbox/dm_columns.h"
#include "page/inbox/dm_platforms.h"
#include "page/inbox/dm_screens.h"
#include "page/inbox/website_inbox.h"
#include "page/routes/screen_registry.h"
#include "page/routes/workspace_inbox.h"
#include "page/workspace/workspace_frame.h"
#include "service/launcher/browser_device_sync.h"
#include "toast_log.h"
#include "util/box/box.h"
#include "util/config/deployment.h"
#include "util/store/boxes.h"
#include "util/store/settings.h"
#include "util/tables/material_colors.h"
#include "util/text/time_format.h"
#include "websocket/waiting_queue.h"
#include "websocket/ws_chat.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateTime>
#include <QEvent>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QHBoxLayout>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QStyleOptionViewItem>
#include <QTabBar>
#include <QTest>
#include <QUrl>
#include <QWindow>
#include <plugins.h>

#include <memory>

namespace {

// Records the links handed to the system.
class InboxLinks : public Mv::Platform::LinkOpener
{
public:
    bool openUrl(const QUrl &url) override
    {
        opened << url.toString();
        return true;
    }
    QStringList opened;
};

// The platform table: everything in which the five inboxes differ.
TEST(InboxPlatforms, OneRowPerPlatform)
{
    struct Case
    {
        const char *platform;
        qint64 target;
        const char *deviceKey;
        const char *conversationKey;
        const char *forceSync;
        const char *messenger;
        const char *link; // for the partner "abc"
        int headerMinWidth;
        int sendKeys;
    };
    const QList<Case> cases = {
        {"facebook", 2, "browser_device_fb_save_sel", "browser_fb_contact_sel", "DEZE_FACEBOOK_SYNC_TALK_CONTENT",
         "DEZE_FACEBOOK_MESSENGER", "https://www.facebook.com/profile.php?id=abc", 390, 5},
        {"instagram", 3, "browser_device_ins_save_sel", "browser_ins_contact_sel", "DEZE_INSTAGRAM_SYNC_TALK_CONTENT",
         "DEZE_INSTAGRAM_MESSENGER", "https://www.instagram.com/abc", 350, 6},
        {"tiktok", 5, "browser_device_tk_save_sel", "browser_tk_contact_sel", "DEZE_TIKTOK_SYNC_TALK_CONTENT",
         "DEZE_TIKTOK_MESSENGER", "https://www.tiktok.com/@abc", 350, 5},
        {"twitter", 9, "browser_device_twitter_save_sel", "browser_twitter_contact_sel",
         "DEZE_TWITTER_SYNC_TALK_CONTENT", "DEZE_TWITTER_MESSENGER", "https://x.com/abc", 350, 5},
        {"vk", 12, "browser_device_vk_save_sel", "browser_vk_contact_sel", "DEZE_VK_SYNC_TALK_CONTENT",
         "DEZE_VK_MESSENGER", "https://vk.com/idabc", 350, 5},
    };
    ASSERT_EQ(DmPlatforms::all().size(), cases.size());
    ImUserModel partner;
    partner.deviceId = 7;
    partner.user = QStringLiteral("abc");
    partner.name = QStringLiteral("Ann");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.platform);
        const DmPlatform *row = DmPlatforms::byPlatform(QString::fromLatin1(c.platform));
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->target, c.target);
        EXPECT_EQ(row->deviceKey(), QLatin1String(c.deviceKey));
        EXPECT_EQ(row->conversationKey(), QLatin1String(c.conversationKey));
        EXPECT_EQ(row->forceSyncTask(), QLatin1String(c.forceSync));
        EXPECT_EQ(row->messengerTask(), QLatin1String(c.messenger));
        EXPECT_EQ(row->profileLink(QStringLiteral("abc")), QLatin1String(c.link));
        EXPECT_EQ(DmPlatforms::shellSpec(*row).headerMinWidth, c.headerMinWidth);
        const QJsonObject body = DmPlatforms::sendBody(*row, partner, {QStringLiteral("hi"), QString()});
        EXPECT_EQ(body.size(), c.sendKeys);
        EXPECT_EQ(body.value(QStringLiteral("host")).toString(), QLatin1String(c.link));
        EXPECT_EQ(body.value(QStringLiteral("user_id")).toString(), QStringLiteral("abc"));
        EXPECT_EQ(body.value(QStringLiteral("device_id")).toInteger(), 7);
        EXPECT_EQ(body.value(QStringLiteral("url")).toString(), QString());
        EXPECT_EQ(body.contains(QStringLiteral("name")), c.sendKeys == 6);
        EXPECT_FALSE(row->notMessageable().isEmpty());
    }
    EXPECT_EQ(DmPlatforms::byPlatform(QStringLiteral("facebook"))->notMessageable(), S::noMessenGer());
    EXPECT_EQ(DmPlatforms::byPlatform(QStringLiteral("instagram"))->notMessageable(), S::noMessenGer2());
    EXPECT_EQ(DmPlatforms::byPlatform(QStringLiteral("vk"))->notMessageable(), S::noMessenGer3());
}

// A partner's id from the platform never moves the link to another site.
TEST(InboxPlatforms, ProfileLinksStayOnThePlatform)
{
    for (const DmPlatform &row : DmPlatforms::all())
        for (const QString &user : {QStringLiteral("@evil.example/x"), QStringLiteral(".evil.example"),
                                   QStringLiteral("a/../../b?c#d"), QStringLiteral("x:y@z")}) {
            SCOPED_TRACE((row.platform + QLatin1Char(' ') + user).toStdString());
            const QUrl link(row.profileLink(user));
            EXPECT_EQ(link.host(), QUrl(row.profileOrigin).host());
            EXPECT_EQ(link.scheme(), QStringLiteral("https"));
        }
    EXPECT_EQ(DmPlatforms::all().first().profileLink(QStringLiteral("  ")), QString()) << "no id, no link";
}

// The delay chip of a device card: green up to 1000 ms (below 1 as well, but for 0), orange to
// 2000, red above and for no answer; "PRESET" behind a pre-proxy; nothing without a proxy.
TEST(InboxDeviceCard, DelayChip)
{
    struct Case
    {
        qint64 proxyId;
        const char *preProxy;
        qint64 delay;
        const char *text;
        quint32 color;
    };
    const Case cases[] = {
        {5, "", 1000, "1000ms", Material::Green}, {5, "", 1001, "1001ms", Material::Orange},
        {5, "", 2000, "2000ms", Material::Orange}, {5, "", 2001, "2001ms", Material::Red},
        {5, "", 0, "0ms", Material::Red},          {5, "", -1, "-1ms", Material::Green},
        {5, "7", 3000, "PRESET", Material::Green},
        {0, "7", 300, "", 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.delay);
        BrowserModel d;
        d.proxyId = c.proxyId;
        d.preProxyId = QString::fromLatin1(c.preProxy);
        d.proxyDelay = c.delay;
        EXPECT_EQ(DmHostCardDelegate::chipText(d), QLatin1String(c.text));
        if (c.color != 0) {
            EXPECT_EQ(DmHostCardDelegate::chipColor(d), QColor::fromRgba(c.color));
        }
    }
}

// The merged list: newest first, and of two with the same time the higher id first.
TEST(InboxConversations, MergedOrder)
{
    const auto row = [](qint64 id, qint64 last) {
        InboxConversation c;
        c.key = ChatKey::direct(id);
        c.last = last;
        return c;
    };
    QList<InboxConversation> rows = {row(1, 50), row(7, 90), row(3, 90), row(9, 10)};
    InboxContactColumn::sortMerged(rows);
    QList<qint64> ids;
    for (const InboxConversation &c : rows)
        ids << c.key.conversationId();
    EXPECT_EQ(ids, (QList<qint64>{7, 3, 1, 9}));
}

// Each row's screens are registered under the row's names and built from that row, and the
// workspace finds them by the same names; the names the platforms' screens go by are the engine's.
TEST(InboxPlatforms, NamedScreensTakeTheirRow)
{
    ScreenRegistry registry;
    registerInboxScreens(registry);
    for (const DmPlatform &row : DmPlatforms::all()) {
        SCOPED_TRACE(row.platform.toStdString());
        EXPECT_TRUE(registry.contains(row.prefix + QStringLiteral("ContactHomeBoxPage")));
        EXPECT_TRUE(registry.contains(row.prefix + QStringLiteral("HostBox")));
        EXPECT_EQ(WorkspaceInbox::inboxFor(row.platform), row.chatPane);
        EXPECT_EQ(WorkspaceInbox::columnFor(row.platform), row.prefix + QStringLiteral("ContactHomeBoxPage"));
        EXPECT_EQ(WorkspaceInbox::devicesFor(row.platform), row.prefix + QStringLiteral("HostBox"));
        ASSERT_TRUE(registry.contains(row.chatPane));
        std::unique_ptr<QWidget> pane(registry.build(row.chatPane, RouteState{}));
        auto *shell = qobject_cast<InboxShell *>(pane.get());
        ASSERT_NE(shell, nullptr);
        EXPECT_EQ(shell->adapter()->platform(), row.platform);
    }
    // The names the platforms' screens go by, as this test spells them.
    using VkChatBox = InboxShell;
    using TkHostBox = DmHostBox;
    using InsContactAllPage = InboxContactColumn;
    using FbMessageBox = TranscriptView;
    using TwitterInputArea = InboxComposer;
    static_assert(std::is_base_of_v<InboxShell, VkChatBox> && std::is_base_of_v<DmHostBox, TkHostBox>
                  && std::is_base_of_v<InboxContactColumn, InsContactAllPage>
                  && std::is_same_v<FbMessageBox, TranscriptView> && std::is_same_v<TwitterInputArea, InboxComposer>);
}

// A partner who cannot be messaged gets the platform's bar instead of the composer; a narrow
// pane leaves the header empty (Facebook's needs more than 390, the others' more than 350).
TEST_F(InboxShellFixture, NotMessageableBarAndNarrowHeader)
{
    const DmPlatform &tiktok = *DmPlatforms::byPlatform(QStringLiteral("tiktok"));
    choose(tiktok, 304, 84);
    auto pane = openPane(tiktok);
    ASSERT_TRUE(pane);
    EXPECT_EQ(pane->composer(), nullptr);
    ASSERT_NE(pane->blockedBar(), nullptr);
    EXPECT_EQ(pane->blockedBar()->text(), S::noMessenGer3());
    pane->resize(350, 700);
    ASSERT_EQ(pane->width(), 350);
    EXPECT_FALSE(pane->headerContent()->isVisibleTo(pane.get())) << "350 wide: the header is empty";
    pane->resize(351, 700);
    EXPECT_TRUE(pane->headerContent()->isVisibleTo(pane.get()));

    const DmPlatform &facebook = *DmPlatforms::byPlatform(QStringLiteral("facebook"));
    choose(facebook, 301, 81);
    auto fb = openPane(facebook);
    ASSERT_TRUE(fb && fb->composer());
    EXPECT_EQ(fb->blockedBar(), nullptr);
    fb->resize(390, 700);
    ASSERT_EQ(fb->width(), 390);
    EXPECT_FALSE(fb->headerContent()->isVisibleTo(fb.get())) << "390 wide: the header is empty";
    fb->resize(391, 700);
    EXPECT_TRUE(fb->headerContent()->isVisibleTo(fb.get()));
}

// The composer is white, a thin rule over its tool row: the tool row's free middle shows the
// white ground, the rule does not.
TEST_F(InboxShellFixture, TheComposerIsWhiteUnderARule)
{
    const DmPlatform &facebook = *DmPlatforms::byPlatform(QStringLiteral("facebook"));
    choose(facebook, 301, 81);
    auto pane = openPane(facebook);
    ASSERT_TRUE(pane && pane->composer());
    pane->resize(900, 700);
    InboxComposer *composer = pane->composer();
    ASSERT_TRUE(waitUntil([&] { return composer->width() > 800 && composer->toolRow()->isVisibleTo(composer); }));
    const QImage shot = composer->grab().toImage();
    const QColor white = composer->palette().color(QPalette::Base);
    const int middle = composer->width() / 3;
    const int toolRow = composer->toolRow()->mapTo(composer, QPoint()).y();
    EXPECT_EQ(shot.pixelColor(middle, toolRow + 20), white) << "the tool row stands on white";
    EXPECT_GT(toolRow, 0) << "the rule is over the tool row";
    bool rule = false;
    for (int y = 0; y < toolRow; ++y)
        rule = rule || shot.pixelColor(middle, y) != white;
    EXPECT_TRUE(rule) << "a thin rule over the tool row";
}

// The toolbar's tips open 50 above their buttons, and the send-language entries stand at 13 points
// (in the box and in its list), on every platform.
TEST_F(InboxShellFixture, TheComposersTipsOpenAboveAndItsLanguagesAre13)
{
    // Under the theme's sheet, which sizes every text.
    const QString before = qApp->styleSheet();
    qApp->setStyleSheet(Theme::styleSheet());
    const auto restore = qScopeGuard([before] { qApp->setStyleSheet(before); });
    addPlatformDevices();
    loadDevices();
    for (const auto &[platform, device, conversation] :
         {std::tuple{"facebook", 301, 81}, std::tuple{"vk", 307, 0}}) {
        SCOPED_TRACE(platform);
        const DmPlatform &row = *DmPlatforms::byPlatform(QString::fromLatin1(platform));
        qint64 chosen = conversation;
        if (chosen == 0) {
            ASSERT_TRUE(MvTest::waitTask(BrowserApi::apiBrowserIMUsers(device, 0)).ok);
            ASSERT_FALSE(ImLists::users(device).isEmpty());
            chosen = ImLists::users(device).first().id;
        }
        choose(row, device, chosen);
        auto pane = openPane(row);
        ASSERT_TRUE(pane && pane->composer());
        InboxComposer *composer = pane->composer();
        ASSERT_TRUE(waitUntil([&] { return composer->toolRow()->isVisibleTo(composer); }));
        composer->languageBox()->ensurePolished();
        composer->languageBox()->view()->ensurePolished();
        EXPECT_EQ(composer->languageBox()->font().pointSize(), 13);
        EXPECT_EQ(composer->languageBox()->view()->font().pointSize(), 13);
        ASSERT_NE(composer->toolTips(), nullptr);
        for (QWidget *button : std::initializer_list<QWidget *>{composer->pictureButton(), composer->translateSwitch()}) {
            const QPoint top = button->mapToGlobal(QPoint(0, 0));
            QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), top + QPoint(2, 2));
            QApplication::sendEvent(button, &help);
            const QWidget *tip = composer->toolTips()->tip();
            ASSERT_NE(tip, nullptr);
            EXPECT_EQ(tip->findChild<QLabel *>()->text(), button->toolTip());
            // The box inside the tip's shadow ends 50 over the button.
            const QLabel *box = tip->findChild<QLabel *>();
            const int boxBottom = box->mapToGlobal(QPoint(0, box->height())).y();
            EXPECT_EQ(top.y() - boxBottom, 50);
            QEvent leave(QEvent::Leave);
            QApplication::sendEvent(button, &leave);
            EXPECT_EQ(composer->toolTips()->tip(), nullptr);
        }
    }
}

// A partner name longer than the Facebook header's tile has room for is cut with "…" (the whole
// name in its tip): the header's buttons all stay in view.
TEST_F(InboxShellFixture, ALongPartnerNameIsCutInTheHeader)
{
    const QString longName = QStringLiteral("Bartholomew Maximilian Fitzgerald-Worthington of the Northern Provinces");
    for (QJsonObject &user : server->state().tables[QStringLiteral("im_users")])
        if (user.value(QStringLiteral("id")).toInteger() == 81)
            user.insert(QStringLiteral("name"), longName);
    const DmPlatform &facebook = *DmPlatforms::byPlatform(QStringLiteral("facebook"));
    choose(facebook, 301, 81);
    auto pane = openPane(facebook);
    ASSERT_TRUE(pane && pane->partnerName());
    pane->resize(600, 700);
    QLabel *name = pane->partnerName();
    waitUntil([&] { return name->text().endsWith(QStringLiteral("…")); }); // cut as the header is laid out
    EXPECT_TRUE(name->text().endsWith(QStringLiteral("…"))) << name->text().toStdString();
    EXPECT_NE(name->text(), longName);
    EXPECT_EQ(name->toolTip(), longName);
    QWidget *header = pane->headerContent();
    for (QPushButton *button : header->findChildren<QPushButton *>()) {
        if (!button->isVisibleTo(header))
            continue;
        EXPECT_LE(button->mapTo(header, QPoint(button->width(), 0)).x(), header->width())
            << "a header button is pushed out: " << button->toolTip().toStdString();
    }
    // A wide pane does not widen the partner's tile: the name stays cut, whole in its tip.
    pane->resize(1900, 700);
    QCoreApplication::processEvents();
    EXPECT_TRUE(name->text().endsWith(QStringLiteral("…"))) << name->text().toStdString();
    EXPECT_EQ(name->toolTip(), longName);
}

// The partner's tile in the header: 350 wide where there is room, the device's and the partner's
// pictures before the name and the copy button after it. Facebook keeps a long name on one line
// and cuts it; the other platforms wrap it, whole. A narrower header narrows the tile and keeps
// every button in view.
TEST_F(InboxShellFixture, ThePartnersTileAndHowItsNameFits)
{
    addPlatformDevices();
    loadDevices();
    const QString longName = QStringLiteral("Bartholomew Maximilian Fitzgerald-Worthington of the North");
    for (QJsonObject &user : server->state().tables[QStringLiteral("im_users")])
        user.insert(QStringLiteral("name"), longName);
    struct Case
    {
        const char *platform;
        qint64 device;
        qint64 conversation;
        bool oneLine;
    };
    const Case cases[] = {{"facebook", 301, 81, true},
                          {"instagram", 305, 3050, false},
                          {"tiktok", 304, 84, false},
                          {"twitter", 306, 3060, false},
                          {"vk", 307, 3070, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.platform);
        const DmPlatform &platform = row(QString::fromLatin1(c.platform));
        choose(platform, c.device, c.conversation);
        auto pane = openPane(platform);
        ASSERT_TRUE(pane && pane->partnerName() && pane->deviceButton());
        pane->resize(1400, 700);
        auto *box = pane->header()->findChild<QWidget *>(QStringLiteral("InboxPartnerBox"));
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(waitUntil([&] { return box->width() == 350; })) << box->width();
        EXPECT_TRUE(box->isAncestorOf(pane->deviceButton()));
        EXPECT_NE(box->findChild<QLabel *>(QStringLiteral("InboxPartnerAvatar")), nullptr);
        EXPECT_TRUE(box->isAncestorOf(pane->partnerName()));
        ASSERT_FALSE(pane->headerButtons().isEmpty());
        EXPECT_TRUE(box->isAncestorOf(pane->headerButtons().last())) << "the copy button ends the tile";
        QLabel *name = pane->partnerName();
        EXPECT_TRUE(name->font().bold());
        if (c.oneLine) {
            EXPECT_FALSE(name->wordWrap());
            EXPECT_TRUE(waitUntil([&] { return name->text().endsWith(QStringLiteral("…")); })) << name->text().toStdString();
        } else {
            EXPECT_TRUE(name->wordWrap());
            EXPECT_EQ(name->text(), longName) << "no line limit: the whole name";
            EXPECT_TRUE(waitUntil([&] { return name->height() > name->fontMetrics().lineSpacing() * 3 / 2; }))
                << "on more than one line: " << name->height();
        }

        pane->resize(600, 700);
        QWidget *header = pane->headerContent();
        ASSERT_TRUE(waitUntil([&] { return header->width() <= 600; }));
        QCoreApplication::processEvents();
        EXPECT_LT(box->width(), 350);
        for (QPushButton *button : header->findChildren<QPushButton *>()) {
            if (!button->isVisibleTo(header))
                continue;
            EXPECT_LE(button->mapTo(header, QPoint(button->width(), 0)).x(), header->width())
                << "a header button is pushed out: " << button->toolTip().toStdString();
        }
    }
}

class InboxStartUp : public AppTest::AppFixture
{
protected:
    // The demo run's conversations (the TikTok device's, Fiona's longer one) as scripts/run has them.
    void SetUp() override
    {
        AppTest::AppFixture::SetUp();
        server.state().addDemoRunRows(Standin::State::demoData());
    }

    // The company's devices as the back-end has them, with one device and conversation more for
    // each platform the demo data lacks.
    void addPlatformDevices() { InboxTest::addPlatformDevices(server.state()); }

    void loadDevices()
    {
        const ApiResult synced = MvTest::waitTask(Sync::syncAllBrowserDevice(0));
        ASSERT_TRUE(synced.ok) << synced.msg.toStdString();
    }

    // An incoming message of a conversation, as the device's robot reports it to the back-end.
    void receive(qint64 conversationId, const QString &text)
    {
        InboxTest::receive(server.state(), conversationId, text);
    }

    // Chooses the conversation as the waiting queue does (both selection keys), after loading the
    // device's conversations.
    void choose(const DmPlatform &row, qint64 deviceId, qint64 conversationId)
    {
        ASSERT_TRUE(InboxTest::choose(row, deviceId, conversationId));
        // The channel's reloads take answers up to a second old from the cache: the next change
        // must come later than that to be seen.
        skipClock(std::chrono::milliseconds(1100));
    }

    bool answered(const QString &path) const
    {
        const QList<Standin::LoggedRequest> requests = server.requests();
        return std::any_of(requests.cbegin(), requests.cend(),
                           [&](const Standin::LoggedRequest &r) { return r.path.endsWith(path) && r.status != 0; });
    }

    static QStringList texts(const InboxShell &pane) { return InboxTest::texts(pane); }
};

// Through the workspace: the Facebook inbox shows its conversation column and chat pane; a
// message pushed on the channel reaches the chosen conversation's transcript, and a conversation
// new on the TikTok device reaches the TikTok inbox's list.
TEST_F(InboxStartUp, PushedMessagesReachTheRightInbox)
{
    signIn();
    loadDevices();
    ASSERT_TRUE(waitUntil([&] { return server.channels().clients() > 0; }))
        << "the client channel is open";
    const DmPlatform &facebook = *DmPlatforms::byPlatform(QStringLiteral("facebook"));
    // The device's conversations as the back-end has them (a tap on its card loads them so).
    ASSERT_TRUE(MvTest::waitTask(BrowserApi::apiBrowserIMUsers(301, 0)).ok);
    Settings::Key<qint64>(facebook.deviceKey(), 0).set(301);
    Settings::imPlatform.set(QStringLiteral("facebook"));
    Navigation::go(QStringLiteral("/workspace"));

    InboxContactColumn *column = nullptr;
    InboxShell *pane = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        column = view->findChild<InboxContactColumn *>();
        pane = view->findChild<InboxShell *>();
        return column && pane && column->shownKeys().size() == 1;
    })) << "the device's conversations were fetched and listed";
    EXPECT_EQ(column->shownKeys(), QStringList{QStringLiteral("im:81")});
    EXPECT_FALSE(pane->shown().has_value());

    // A click on a card chooses the conversation; the pane shows its stored messages.
    MvTest::waitTask(BrowserApi::apiBrowserIMRecords(81, 0));
    QListView *list = column->list()->view();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(0, 0)).center());
    ASSERT_TRUE(waitUntil([&] { return pane->shown() && pane->transcript() && pane->transcript()->model()->rowCount() == 5; }));
    EXPECT_EQ(pane->shown()->key.text(), QStringLiteral("im:81"));

    // The back-end says the conversation's messages changed (339): the new one is the last row.
    receive(81, QStringLiteral("Any discount today?"));
    skipClock(std::chrono::milliseconds(1100)); // past the one second the channel's reload takes from the answer cache
    ASSERT_EQ(server.channels().push(339, QStringLiteral("301,81")), 1);
    ASSERT_TRUE(waitUntil([&] { return texts(*pane).size() == 6; }));
    EXPECT_EQ(texts(*pane).last(), QStringLiteral("Any discount today?"));

    // A new conversation of the TikTok device (338) lists in the TikTok inbox, not in this one.
    server.state().tables[QStringLiteral("im_users")].append(QJsonObject{
        {QStringLiteral("id"), 85}, {QStringLiteral("uid"), 1001}, {QStringLiteral("device_id"), 304},
        {QStringLiteral("is_android"), false}, {QStringLiteral("name"), QStringLiteral("Nora")},
        {QStringLiteral("platform"), 5}, {QStringLiteral("user"), QStringLiteral("nora")},
        {QStringLiteral("avatar"), QString()}, {QStringLiteral("extra"), QString()},
        {QStringLiteral("create_at"), 1767226300}, {QStringLiteral("last"), 1767226300},
        {QStringLiteral("open"), true}, {QStringLiteral("has_send"), false}});
    ASSERT_EQ(server.channels().push(338, QStringLiteral("304")), 1);
    ASSERT_TRUE(waitUntil([] { return ImLists::users(304).size() == 3; }));
    EXPECT_EQ(column->shownKeys().size(), 1) << "the Facebook list is unchanged";
    Settings::Key<qint64>(QStringLiteral("browser_device_tk_save_sel"), 0).set(304);
    Settings::imPlatform.set(QStringLiteral("tiktok"));
    InboxContactColumn *tiktok = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        tiktok = nullptr;
        for (auto *c : view->findChildren<InboxContactColumn *>())
            if (c->isVisibleTo(view.get()))
                tiktok = c;
        // The newest conversation first.
        return tiktok && tiktok->shownKeys().value(0) == QStringLiteral("im:85");
    })) << "the TikTok inbox lists the new conversation first";
    EXPECT_EQ(tiktok->shownKeys().size(), 3);
}

// A new message of a TikTok conversation (340) puts the conversation at the front of the waiting
// queue; choosing it in the head bar opens the TikTok inbox on that conversation and device, on
// the current-account tab, and takes it off the queue.
TEST_F(InboxStartUp, AWaitingConversationOpensItsInbox)
{
    signIn();
    loadDevices();
    ASSERT_TRUE(waitUntil([&] { return server.channels().clients() > 0; }));
    Settings::imPlatform.set(QStringLiteral("facebook"));
    Settings::box().put(DmContactHome::tabKey(), 1);
    Navigation::go(QStringLiteral("/workspace"));
    ASSERT_TRUE(waitUntil([&] { return view->findChild<ChatWatting *>() != nullptr; }));
    ASSERT_EQ(server.channels().push(340, QStringLiteral("304,83")), 1);
    ASSERT_TRUE(waitUntil([] { return WaitingQueue::entries().value(0) == QStringLiteral("im,304,83"); }))
        << "the conversation waits first in the queue (its device's list was fetched for it)";

    auto *strip = view->findChild<ChatWatting *>();
    WaitingItem *item = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        for (QWidget *w : strip->items())
            if (auto *i = qobject_cast<WaitingItem *>(w))
                item = i;
        return item != nullptr;
    }));
    QTest::mouseClick(item, Qt::LeftButton);
    const DmPlatform &tiktok = *DmPlatforms::byPlatform(QStringLiteral("tiktok"));
    ASSERT_TRUE(waitUntil([] { return Settings::imPlatform.get() == QStringLiteral("tiktok"); }));
    EXPECT_EQ(Settings::Key<qint64>(tiktok.deviceKey(), 0).get(), 304);
    EXPECT_EQ(Settings::box().get(DmContactHome::tabKey()).toInt(), 0);
    EXPECT_FALSE(WaitingQueue::entries().contains(QStringLiteral("im,304,83")));
    InboxShell *pane = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        pane = nullptr;
        for (auto *p : view->findChildren<InboxShell *>())
            if (p->isVisibleTo(view.get()) && p->adapter()->platform() == QStringLiteral("tiktok"))
                pane = p;
        return pane && pane->shown() && pane->shown()->key.text() == QStringLiteral("im:83");
    })) << "the TikTok pane shows the waiting conversation";
}

// A send of each platform posts the platform's body through its path; Enter sends, and only once
// while a send is on its way; the field empties once the message was taken, and the sent message
// comes back through the channel waiting for the device.
TEST_F(InboxShellFixture, EachPlatformSendsItsBody)
{
    addPlatformDevices();
    loadDevices();
    ASSERT_TRUE(waitUntil([&] { return server->channels().clients() > 0; }));
    const QList<QPair<qint64, qint64>> chats = {{301, 81}, {305, 3050}, {304, 83}, {306, 3060}, {307, 3070}};
    for (int i = 0; i < DmPlatforms::all().size(); ++i) {
        const DmPlatform &row = DmPlatforms::all().at(i);
        SCOPED_TRACE(row.platform.toStdString());
        const auto [deviceId, conversationId] = chats.at(i);
        choose(row, deviceId, conversationId);
        auto pane = openPane(row);
        ASSERT_TRUE(pane && pane->composer());
        const qsizetype before = sent().size();
        pane->composer()->field()->setPlainText(QStringLiteral("  Hello there  "));
        QTest::keyClick(pane->composer()->field(), Qt::Key_Return);
        QTest::keyClick(pane->composer()->field(), Qt::Key_Return);
        // The send call empties the shared text (and with it the field) before it posts.
        waitUntil([&] { return sent().size() > before; });
        ASSERT_TRUE(waitUntil([&] { return pane->composer()->field()->toPlainText().isEmpty(); }));
        ASSERT_EQ(sent().size(), before + 1) << "one message for two presses";
        const QJsonObject body = sent().last();
        EXPECT_EQ(body.value(QStringLiteral("platform")).toString(), row.platform);
        EXPECT_EQ(body.value(QStringLiteral("text")).toString(), QStringLiteral("Hello there"));
        EXPECT_EQ(body.value(QStringLiteral("device_id")).toInteger(), deviceId);
        EXPECT_EQ(body.contains(QStringLiteral("name")), row.platform == QLatin1String("instagram"));
        EXPECT_EQ(body.value(QStringLiteral("host")).toString(),
                  row.profileLink(body.value(QStringLiteral("user_id")).toString()));
        ASSERT_TRUE(waitUntil([&] { return texts(*pane).contains(QStringLiteral("Hello there")); }))
            << "the message came back on the channel";
        const TranscriptModel *model = pane->transcript()->transcript();
        EXPECT_TRUE(model->at(model->rowCount() - 1).waiting);
    }
    // The TikTok device's task running was off: it was switched on before the post.
    const QList<Standin::LoggedRequest> requests = server->requests();
    EXPECT_TRUE(std::any_of(requests.cbegin(), requests.cend(), [](const Standin::LoggedRequest &r) {
        return r.path == QStringLiteral("/b/common/browser/run/304/true");
    }));
}

// With translation on, the back-end gets the translation and the bubble shows what the operator
// wrote under it; with it off, the text as written. A failed send keeps the text with a warning.
TEST_F(InboxShellFixture, TranslationOnAndOffAndAFailedSend)
{
    const DmPlatform &row = *DmPlatforms::byPlatform(QStringLiteral("facebook"));
    choose(row, 301, 81);
    Settings::chatMeSendLang(QStringLiteral("im:81")).set(QStringLiteral("en"));
    auto pane = openPane(row);
    ASSERT_TRUE(pane && pane->composer());
    EXPECT_TRUE(pane->headerContent()->isVisibleTo(pane.get())) << "900 wide: the header shows";

    pane->composer()->translateSwitch()->setChecked(true);
    EXPECT_TRUE(WsChat::trSend.get());
    EXPECT_TRUE(pane->composer()->languageBox()->isVisibleTo(pane.get()));
    pane->composer()->field()->setPlainText(QStringLiteral("Hola"));
    MvTest::waitTask(pane->composer()->sendText());
    ASSERT_FALSE(sent().isEmpty());
    EXPECT_EQ(sent().last().value(QStringLiteral("text")).toString(), QStringLiteral("[en] Hola"));
    ASSERT_TRUE(waitUntil([&] { return texts(*pane).contains(QStringLiteral("[en] Hola")); }));
    const TranscriptModel *model = pane->transcript()->transcript();
    EXPECT_EQ(model->secondLine(model->rowCount() - 1), QStringLiteral("Hola"));

    // The translation fails: the text goes as written, without a word about it.
    server->setFault(QStringLiteral("POST /common/translate"), Standin::Fault::envelope(500, QStringLiteral("busy")));
    {
        ToastLog toasts;
        qApp->installEventFilter(&toasts);
        pane->composer()->field()->setPlainText(QStringLiteral("Adios"));
        MvTest::waitTask(pane->composer()->sendText());
        qApp->removeEventFilter(&toasts);
        EXPECT_EQ(sent().last().value(QStringLiteral("text")).toString(), QStringLiteral("Adios"));
        EXPECT_TRUE(toasts.texts.isEmpty()) << toasts.texts.join(QLatin1Char('|')).toStdString();
    }
    server->clearFaults();

    pane->composer()->translateSwitch()->setChecked(false);
    pane->composer()->field()->setPlainText(QStringLiteral("Hola"));
    MvTest::waitTask(pane->composer()->sendText());
    EXPECT_EQ(sent().last().value(QStringLiteral("text")).toString(), QStringLiteral("Hola"));

    // The device is gone from the back-end: the send fails, the text stays for another try.
    auto &browsers = server->state().tables[QStringLiteral("browsers")];
    browsers.removeIf([](const QJsonObject &d) { return d.value(QStringLiteral("id")).toInteger() == 301; });
    ToastLog toasts;
    qApp->installEventFilter(&toasts);
    const qsizetype before = sent().size();
    pane->composer()->field()->setPlainText(QStringLiteral("Still there?"));
    MvTest::waitTask(pane->composer()->sendText());
    qApp->removeEventFilter(&toasts);
    EXPECT_EQ(sent().size(), before);
    EXPECT_EQ(pane->composer()->field()->toPlainText(), QStringLiteral("Still there?"));
    EXPECT_FALSE(toasts.texts.isEmpty()) << "a warning says why";
}

// The text being composed is one for every inbox ("input"): a new composer starts empty, an emoji
// picked there joins what was typed in another inbox, and a sent text empties it everywhere.
TEST_F(InboxShellFixture, TheComposedTextIsOneForEveryInbox)
{
    const DmPlatform &facebook = *DmPlatforms::byPlatform(QStringLiteral("facebook"));
    const DmPlatform &instagram = *DmPlatforms::byPlatform(QStringLiteral("instagram"));
    addPlatformDevices();
    loadDevices();
    WsChat::emojiOpen.set(false);
    {
        choose(facebook, 301, 81);
        auto pane = openPane(facebook);
        ASSERT_TRUE(pane && pane->composer());
        pane->composer()->field()->setFocus();
        QTest::keyClicks(pane->composer()->field(), QStringLiteral("Unsent"));
        EXPECT_EQ(WsChat::input.get(), QStringLiteral("Unsent"));
    }
    choose(instagram, 305, 3050);
    auto pane = openPane(instagram);
    ASSERT_TRUE(pane && pane->composer());
    InboxComposer *composer = pane->composer();
    EXPECT_TRUE(composer->field()->toPlainText().isEmpty()) << "a new composer starts empty";
    WsChat::emojiOpen.set(true);
    ASSERT_TRUE(waitUntil([&] { return pane->emojiPanel() && pane->emojiPanel()->isVisible(); }));
    EmojiButton *first = pane->emojiPanel()->buttons().value(0);
    ASSERT_NE(first, nullptr);
    QTest::mouseClick(first, Qt::LeftButton);
    EXPECT_EQ(WsChat::input.get(), QStringLiteral("Unsent") + first->text());
    EXPECT_EQ(composer->field()->toPlainText(), QStringLiteral("Unsent") + first->text());

    // Typing elsewhere shows here; sending empties the shared text.
    WsChat::input.set(QStringLiteral("Hello"));
    ASSERT_TRUE(waitUntil([&] { return composer->field()->toPlainText() == QStringLiteral("Hello"); }));
    const qsizetype before = sent().size();
    MvTest::waitTask(composer->sendText());
    ASSERT_EQ(sent().size(), before + 1);
    EXPECT_EQ(sent().last().value(QStringLiteral("text")).toString(), QStringLiteral("Hello"));
    EXPECT_TRUE(WsChat::input.get().isEmpty());
    EXPECT_TRUE(composer->field()->toPlainText().isEmpty());
    WsChat::emojiOpen.set(false);
}

// A send still on its way when the client goes ends as a failed one at once: the chat is free for
// the next send and the text stays in the field.
TEST_F(InboxShellFixture, ASendCutOffByTheClientFreesTheChat)
{
    const DmPlatform &row = *DmPlatforms::byPlatform(QStringLiteral("facebook"));
    choose(row, 301, 81);
    auto pane = openPane(row);
    ASSERT_TRUE(pane && pane->composer());
    const ChatKey chat = ChatKey::parse(QStringLiteral("im:81"));
    server->setFault(QStringLiteral("POST /robot_browser_op/im_send/<platform>"), Standin::Fault::held());
    pane->composer()->field()->setPlainText(QStringLiteral("Are you there?"));
    QCoro::Task<> sending = pane->composer()->sendText();
    ASSERT_TRUE(waitUntil([&] { return server->heldAnswers() == 1; }));
    ASSERT_TRUE(InboxSend::busy(chat));

    resetClient();
    EXPECT_FALSE(InboxSend::busy(chat)) << "the send ended with the client";
    EXPECT_TRUE(sending.isReady());
    EXPECT_EQ(pane->composer()->field()->toPlainText(), QStringLiteral("Are you there?"));
    server->releaseHeld();
}

// The device column of the Facebook inbox beside its conversation column and chat pane, as the
// workspace shows them: the count matches the cards, the search ignores case, the state filter
// keeps online or offline devices; a click chooses a device and shows its conversations, a second
// click leaves it and the conversation column empties while the chat pane keeps its conversation.
TEST_F(InboxShellFixture, DeviceColumnCountsFiltersAndChooses)
{
    const DmPlatform &facebook = *DmPlatforms::byPlatform(QStringLiteral("facebook"));
    choose(facebook, 301, 81);
    Settings::Key<qint64>(facebook.deviceKey(), 0).remove();
    QWidget inbox;
    auto *row = new QHBoxLayout(&inbox);
    for (const QString &screen : {facebook.devicesScreen(), facebook.columnScreen(), facebook.chatPane})
        row->addWidget(panes.build(screen, RouteState()));
    inbox.resize(1400, 800);
    inbox.show();
    DmHostBox *devices = nullptr;
    DmContactHome *home = nullptr;
    InboxShell *pane = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        devices = inbox.findChild<DmHostBox *>();
        home = inbox.findChild<DmContactHome *>();
        pane = inbox.findChild<InboxShell *>();
        return devices && home && pane && !devices->shown().isEmpty();
    }));
    QList<qint64> facebookIds;
    for (qint64 id : Settings::browserIds.get())
        if (const auto d = Boxes::browsers().find(id); d && d->target == 2 && !d->pubPage)
            facebookIds << id;
    EXPECT_EQ(devices->shown(), facebookIds);
    EXPECT_EQ(devices->count()->text(), QString::number(facebookIds.size()));
    EXPECT_FALSE(home->deviceHeader()->isVisibleTo(home)) << "no device chosen: the column is empty";
    EXPECT_FALSE(home->tabs()->isVisibleTo(home));
    EXPECT_FALSE(home->current()->isVisibleTo(home));

    // Device 301 is offline: "Online" leaves it out, "Disonline" keeps it, the count following.
    const auto filterTo = [&](const QString &state) {
        Settings::box().put(QStringLiteral("device_filter"), state);
        return waitUntil([&] { return devices->stateChip()->text() == state; })
               && devices->count()->text().toInt() == devices->shown().size();
    };
    ASSERT_TRUE(filterTo(QStringLiteral("Online")));
    EXPECT_FALSE(devices->shown().contains(301));
    ASSERT_TRUE(filterTo(QStringLiteral("Disonline")));
    EXPECT_TRUE(devices->shown().contains(301));
    for (qint64 id : devices->shown()) {
        EXPECT_FALSE(Boxes::browsers().find(id)->isOnline);
    }
    EXPECT_EQ(devices->stateChip()->text(), QStringLiteral("Disonline"));
    ASSERT_TRUE(filterTo(QStringLiteral("All")));
    QTest::keyClicks(devices->searchField(), QStringLiteral("B-301"));
    EXPECT_EQ(devices->shown(), QList<qint64>{301}) << "the uuid matches whatever its case";
    EXPECT_EQ(devices->count()->text(), QStringLiteral("1"));
    EXPECT_EQ(Settings::box().get(QStringLiteral("search_fb_host")).toString(), QStringLiteral("B-301"));

    QListView *list = devices->cards()->view();
    const QPoint card = list->visualRect(list->model()->index(0, 0)).topLeft() + QPoint(40, 40);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, card);
    ASSERT_TRUE(waitUntil([&] { return Settings::Key<qint64>(facebook.deviceKey(), 0).get() == 301; }));
    ASSERT_TRUE(waitUntil([&] { return home->deviceHeader()->isVisibleTo(home) && home->current()->shownKeys().size() == 1; }));
    EXPECT_TRUE(home->deviceTitle()->text().contains(QStringLiteral("Facebook one")));
    EXPECT_TRUE(home->tabs()->isVisibleTo(home));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, card);
    ASSERT_TRUE(waitUntil([&] { return Settings::Key<qint64>(facebook.deviceKey(), 0).get() == 0; }));
    EXPECT_TRUE(waitUntil([&] { return !home->deviceHeader()->isVisibleTo(home); }));
    EXPECT_FALSE(home->tabs()->isVisibleTo(home)) << "leaving the device empties the column";
    ASSERT_TRUE(pane->shown().has_value()) << "the chat pane keeps its conversation";
    EXPECT_EQ(pane->shown()->key.text(), QStringLiteral("im:81"));
}

// The device cards and the conversation cards paint words of the interface ("~Account
// information to be synchronized~", "no recent message", "Me"): a language switch paints them
// again in the new language.
TEST_F(InboxShellFixture, PaintedCardsFollowALanguageSwitch)
{
    const DmPlatform &facebook = *DmPlatforms::byPlatform(QStringLiteral("facebook"));
    choose(facebook, 301, 81);
    DmHostBox devices(facebook);
    InboxContactColumn conversations(std::make_shared<DmInboxAdapter>(facebook), DmPlatforms::shellSpec(facebook));
    const QList<QPair<QWidget *, QListView *>> lists = {{&devices, devices.cards()->view()},
                                                        {&conversations, conversations.list()->view()}};
    for (const auto &[list, view] : lists) {
        SCOPED_TRACE(list->metaObject()->className());
        list->resize(280, 500);
        list->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(list));
        ASSERT_TRUE(waitUntil([view = view] { return view->model()->rowCount() > 0; }));
        QCoreApplication::processEvents();
        const MvTest::PaintCount paints(view->viewport());
        S::load(S::localeForLang(QStringLiteral("zh")));
        const bool painted = waitUntil([&] { return paints.seen() > 0; }, std::chrono::seconds(2));
        S::load(S::localeForLang(QStringLiteral("en")));
        EXPECT_TRUE(painted) << "the cards are painted again";
        list->hide();
    }
}

// A device list that cannot be loaded again is told as a note (an information toast, not a
// failure), and the cards stay as they were.
TEST_F(InboxShellFixture, AFailedDeviceListPullIsToldAsANote)
{
    // The colour of every toast shown, by its text.
    ToastColours pills;
    DmHostBox devices(row(QStringLiteral("facebook")));
    devices.resize(280, 600);
    devices.show();
    const QList<qint64> before = devices.shown();
    ASSERT_FALSE(before.isEmpty());
    server->setFault(QStringLiteral("GET /robot_browser_op/list/<page>/<size>"),
                     Standin::Fault::envelope(500, QStringLiteral("device list down")));
    skipClock(std::chrono::seconds(61)); // older than a pull accepts
    qApp->installEventFilter(&pills);
    EXPECT_FALSE(run(devices.cards()->pull()->refresh()));
    EXPECT_TRUE(waitUntil([&] { return pills.shown.contains(QStringLiteral("device list down")); }));
    qApp->removeEventFilter(&pills);
    EXPECT_EQ(pills.shown.value(QStringLiteral("device list down")), Theme::Primary) << "an information toast";
    EXPECT_EQ(devices.shown(), before);
}

// The conversation column's device title: Facebook's stays on one line, cut with "…" before it
// would push the reading switch out; the other platforms' is never shortened.
TEST_F(InboxShellFixture, TheColumnsDeviceTitleFitsItsPlatform)
{
    addPlatformDevices();
    loadDevices();
    const QString longNick = QStringLiteral("Bartholomew Maximilian Fitzgerald-Worthington Store");
    for (const auto &[platform, id] : {std::pair{"facebook", 301}, std::pair{"vk", 307}}) {
        SCOPED_TRACE(platform);
        const DmPlatform &platformRow = row(QString::fromLatin1(platform));
        BrowserModel d = *Boxes::browsers().find(id);
        d.nick = longNick;
        MvTest::store().browser->putRecord(QString::number(id), d);
        Settings::Key<qint64>(platformRow.deviceKey(), 0).set(id);
        DmContactHome home(platformRow);
        home.resize(280, 600);
        home.show();
        QLabel *title = home.deviceTitle();
        ASSERT_TRUE(waitUntil([&] { return title->isVisibleTo(&home) && title->width() > 0; }));
        QCoreApplication::processEvents();
        const QRect header = home.deviceHeader()->rect();
        const QRect reading(home.readSwitch()->mapTo(home.deviceHeader(), QPoint()), home.readSwitch()->size());
        EXPECT_TRUE(header.contains(reading)) << "the reading switch stays in view";
        if (platformRow.facebookRules) {
            EXPECT_TRUE(title->text().contains(QStringLiteral("…"))) << title->text().toStdString();
            EXPECT_LE(title->sizeHint().height(), title->fontMetrics().lineSpacing() * 3 / 2) << "one line";
        } else {
            EXPECT_TRUE(title->text().contains(longNick.toHtmlEscaped())) << title->text().toStdString();
            EXPECT_TRUE(title->wordWrap());
        }
    }
}

// The conversation column: the tabs follow "show_all_contact" both ways, the merged tab lists the
// platform's conversations, the automatic-reading switch changes only once the back-end took it,
// and the tune menu's entries run on the chosen device.
TEST_F(InboxStartUp, ConversationColumnTabsReadingAndTuneMenu)
{
    signIn();
    loadDevices();
    const DmPlatform &facebook = *DmPlatforms::byPlatform(QStringLiteral("facebook"));
    choose(facebook, 301, 81);
    Settings::box().put(DmContactHome::tabKey(), 5);
    std::unique_ptr<QWidget> built(ScreenRegistry::instance().build(QStringLiteral("FbContactHomeBoxPage"), RouteState()));
    auto *home = qobject_cast<DmContactHome *>(built.get());
    ASSERT_NE(home, nullptr);
    home->show();
    EXPECT_EQ(home->tabs()->currentIndex(), 1) << "values above 1 are the all-accounts tab";
    EXPECT_EQ(Settings::box().get(DmContactHome::tabKey()).toInt(), 5) << "only a tapped tab is stored";
    for (const DmPlatform &row : DmPlatforms::all()) {
        SCOPED_TRACE(row.platform.toStdString());
        DmContactHome other(row);
        EXPECT_FALSE(other.platformMark()->pixmap().isNull()) << "the platform's mark over the header";
    }
    ASSERT_TRUE(waitUntil([&] { return home->all()->shownKeys() == QStringList{QStringLiteral("im:81")}; }));
    EXPECT_TRUE(home->all()->isVisibleTo(home));
    Settings::box().put(DmContactHome::tabKey(), 0);
    ASSERT_TRUE(waitUntil([&] { return home->tabs()->currentIndex() == 0; }));
    EXPECT_TRUE(home->current()->isVisibleTo(home));
    home->tabs()->setCurrentIndex(1);
    EXPECT_EQ(Settings::box().get(DmContactHome::tabKey()).toInt(), 1);

    // The search is shared and matches names as written.
    home->current()->searchField()->setText(QStringLiteral("FIONA"));
    EXPECT_TRUE(home->current()->shownKeys().isEmpty());
    QTest::keyClicks(home->all()->searchField(), QStringLiteral("x"));
    home->all()->searchField()->clear();
    Settings::box().put(InboxContactColumn::searchKey(), QStringLiteral("Fio"));
    ASSERT_TRUE(waitUntil([&] { return home->current()->shownKeys() == QStringList{QStringLiteral("im:81")}; }));
    EXPECT_EQ(home->all()->shownKeys(), QStringList{QStringLiteral("im:81")});
    // A text of several lines pasted into the field comes in as one line; Enter stores the field's
    // text as an edit does.
    QLineEdit *search = home->current()->searchField();
    search->clear();
    QGuiApplication::clipboard()->setText(QStringLiteral("Fi\nona"));
    QTest::keyClick(search, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(search->text(), QStringLiteral("Fiona"));
    search->setText(QStringLiteral("Fion"));
    QTest::keyClick(search, Qt::Key_Return);
    EXPECT_EQ(Settings::box().get(InboxContactColumn::searchKey()).toString(), QStringLiteral("Fion"));
    ASSERT_TRUE(waitUntil([&] { return home->all()->searchField()->text() == QStringLiteral("Fion"); }));

    // The switch: a refusal keeps the shown value and says why; a success stores the new one.
    ASSERT_TRUE(home->readSwitch()->isChecked());
    server.setFault(QStringLiteral("POST /common/browser/msg/<id>/<on>"), Standin::Fault::envelope(500, QStringLiteral("busy")));
    ToastLog toasts;
    qApp->installEventFilter(&toasts);
    MvTest::waitTask(home->toggleReading(false));
    EXPECT_TRUE(home->readSwitch()->isChecked());
    EXPECT_TRUE(Boxes::browsers().find(301)->msgRead);
    EXPECT_TRUE(waitUntil([&] { return toasts.texts.contains(QStringLiteral("busy")); }));
    server.clearFaults();
    MvTest::waitTask(home->toggleReading(false));
    EXPECT_FALSE(Boxes::browsers().find(301)->msgRead);
    EXPECT_TRUE(waitUntil([&] { return !home->readSwitch()->isChecked(); }));

    // The reading interval opens its dialog, which saves the new interval on the back-end.
    QTest::mouseClick(home->interval(), Qt::LeftButton);
    PromptDialog *dialog = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (dialog = home->window()->findChild<PromptDialog *>()) != nullptr; }));
    auto *field = qobject_cast<QLineEdit *>(dialog->fields().value(0));
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->text(), QStringLiteral("300"));
    field->setText(QStringLiteral("120"));
    QTest::mouseClick(dialog->submitButton(), Qt::LeftButton);
    EXPECT_TRUE(waitUntil([&] { return answered(QStringLiteral("/common/browser/msg_during/301/120")); }));

    // Facebook's menu has three entries, the others two; "clear" asks first, as it cannot be
    // undone: cancelled it sends nothing, confirmed it asks the back-end to clear the device's
    // messages and says so.
    EXPECT_EQ(DmInboxAdapter(facebook).tuneMenu().size(), 3);
    EXPECT_EQ(DmInboxAdapter(*DmPlatforms::byPlatform(QStringLiteral("vk"))).tuneMenu().size(), 2);
    ASSERT_NE(home->current()->tuneButton(), nullptr);
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "confirmed" : "cancelled");
        QCoro::Task<> clearing = home->current()->runMenuEntry(2);
        ConfirmDialog *ask = nullptr;
        ASSERT_TRUE(waitUntil([&] { return (ask = ConfirmDialog::current(home)) != nullptr; }));
        EXPECT_EQ(ask->text(), S::delnorep());
        EXPECT_FALSE(answered(QStringLiteral("/robot_browser_op/device_clean_im/301")));
        (yes ? ask->yesButton() : ask->cancelButton())->click();
        MvTest::waitTask(std::move(clearing));
        ASSERT_TRUE(waitUntil([&] { return ConfirmDialog::current(home) == nullptr; }));
    }
    EXPECT_TRUE(answered(QStringLiteral("/robot_browser_op/device_clean_im/301")));
    EXPECT_TRUE(waitUntil([&] { return toasts.texts.contains(S::success()); }));
    qApp->removeEventFilter(&toasts);

    // The message button opens the device's task that messages any user.
    ASSERT_NE(home->current()->sendToAnyButton(), nullptr);
    QTest::mouseClick(home->current()->sendToAnyButton(), Qt::LeftButton);
    EXPECT_TRUE(waitUntil([&] {
        return Navigation::router()->location() == QStringLiteral("/workspace/send_message/301/DEZE_FACEBOOK_MESSENGER");
    }));
}

// The automatic-reading switch tells its state in its own tip once the pointer rests on it (for
// 200 ms, not the toolkit's longer wait), and in the language switched to.
TEST_F(InboxShellFixture, TheReadingSwitchTellsItsStateOnARest)
{
    const DmPlatform &facebook = row(QStringLiteral("facebook"));
    Settings::Key<qint64>(facebook.deviceKey(), 0).set(301);
    DmContactHome home(facebook);
    home.resize(280, 600);
    home.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&home));
    QCheckBox *reading = home.readSwitch();
    ASSERT_TRUE(reading->isChecked());
    EXPECT_TRUE(reading->toolTip().isEmpty()) << "no tip of the toolkit's beside its own";
    QEvent enter(QEvent::HoverEnter);
    QCoreApplication::sendEvent(reading, &enter);
    EXPECT_EQ(home.readTip()->tip(), nullptr) << "shown only after the rest";
    ASSERT_TRUE(waitUntil([&] { return home.readTip()->tip() != nullptr; }));
    const auto shown = [&] { return home.readTip()->tip()->findChild<QLabel *>()->text(); };
    EXPECT_EQ(shown(), S::openMsgRead());
    S::load(S::localeForLang(QStringLiteral("zh")));
    const QString chinese = shown();
    S::load(S::localeForLang(QStringLiteral("en")));
    EXPECT_NE(chinese, S::openMsgRead());
    QEvent leave(QEvent::HoverLeave);
    QCoreApplication::sendEvent(reading, &leave);
    EXPECT_EQ(home.readTip()->tip(), nullptr);
}

// A device without conversations offers the contact sync, which queues the platform's task. The
// list shows what is stored: opening it asks the back-end for nothing.
TEST_F(InboxShellFixture, AnEmptyDeviceOffersTheContactSync)
{
    addPlatformDevices();
    loadDevices();
    const DmPlatform &vk = *DmPlatforms::byPlatform(QStringLiteral("vk"));
    server->state().tables[QStringLiteral("im_users")].removeIf(
        [](const QJsonObject &u) { return u.value(QStringLiteral("device_id")).toInteger() == 307; });
    ASSERT_TRUE(MvTest::waitTask(BrowserApi::apiBrowserIMUsers(307, 0)).ok);
    const auto asked = [&] {
        const QList<Standin::LoggedRequest> requests = server->requests();
        return std::count_if(requests.cbegin(), requests.cend(), [](const Standin::LoggedRequest &r) {
            return r.path.endsWith(QStringLiteral("/robot_browser_op/im_talk_user/307"));
        });
    };
    const auto before = asked();
    skipClock(std::chrono::seconds(301)); // past any answer cache a fetch could take
    Settings::Key<qint64>(vk.deviceKey(), 0).set(307);
    InboxContactColumn page(std::make_shared<DmInboxAdapter>(vk), DmPlatforms::shellSpec(vk));
    page.show();
    ASSERT_NE(page.syncButton(), nullptr);
    ASSERT_TRUE(waitUntil([&] { return answered(QStringLiteral("/robot_browser_op/im_talk_user/307")); }));
    MvTest::spin(std::chrono::milliseconds(100));
    EXPECT_EQ(asked(), before) << "the stored list is shown without asking again";
    EXPECT_TRUE(page.shownKeys().isEmpty());
    EXPECT_TRUE(page.syncButton()->isVisibleTo(&page));
    EXPECT_EQ(page.syncButton()->text(), S::syncContact());
    EXPECT_FALSE(page.syncButton()->icon().isNull()) << "a sync mark before its text";
    const auto queued = [&] {
        const QList<Standin::LoggedRequest> requests = server->requests();
        return std::count_if(requests.cbegin(), requests.cend(), [](const Standin::LoggedRequest &r) {
            return r.path.endsWith(QStringLiteral("/task/deze/browser_add")) && r.status != 0
                   && r.body.contains("DEZE_VK_SYNC_TALK_USER");
        });
    };
    ToastLog toasts;
    qApp->installEventFilter(&toasts);
    QTest::mouseClick(page.syncButton(), Qt::LeftButton);
    // The queued task is told once its answer is read (after the stand-in logged the request).
    ASSERT_TRUE(waitUntil([&] { return queued() == 1 && toasts.texts.contains(S::c11()); }));

    // A chosen device the devices' box no longer holds: the syncs (the button's, the menu's) do
    // nothing and tell nothing.
    toasts.texts.clear();
    Boxes::browsers().remove(307);
    QTest::mouseClick(page.syncButton(), Qt::LeftButton);
    MvTest::waitTask(page.runMenuEntry(1));
    MvTest::spin(std::chrono::milliseconds(200));
    qApp->removeEventFilter(&toasts);
    EXPECT_EQ(queued(), 1);
    EXPECT_TRUE(toasts.texts.isEmpty()) << toasts.texts.join(QLatin1Char('|')).toStdString();
}

// The all-accounts tab merges the chosen device's platform: a chosen device the devices' box no
// longer holds has platform code 0, whose merged list is its own (here empty).
TEST_F(InboxShellFixture, TheMergedTabOfALostDeviceIsCodeZeros)
{
    const DmPlatform &facebook = row(QStringLiteral("facebook"));
    choose(facebook, 301, 81);
    const auto adapter = std::make_shared<DmInboxAdapter>(facebook);
    {
        InboxContactColumn all(adapter, DmPlatforms::shellSpec(facebook), InboxContactColumn::Scope::All);
        ASSERT_TRUE(waitUntil([&] { return all.shownKeys() == QStringList{QStringLiteral("im:81")}; }));
    }
    Boxes::browsers().remove(301);
    InboxContactColumn all(adapter, DmPlatforms::shellSpec(facebook), InboxContactColumn::Scope::All);
    ASSERT_TRUE(waitUntil([&] { return Settings::box().get(Topic::imTarget(0)).isValid(); })) << "merged for code 0";
    MvTest::spin(std::chrono::milliseconds(100));
    EXPECT_TRUE(all.shownKeys().isEmpty()) << all.shownKeys().join(QLatin1Char(',')).toStdString();
    EXPECT_FALSE(Settings::box().get(Topic::imTarget(facebook.target)).toList().isEmpty()) << "Facebook's list is kept";
}

// The current-account list's message-anyone button floats small and round in its bottom right
// corner, apart from the search bar, wherever the column is resized to.
TEST_F(InboxShellFixture, TheMessageAnyoneButtonFloatsInTheListsCorner)
{
    loadDevices();
    const DmPlatform &facebook = *DmPlatforms::byPlatform(QStringLiteral("facebook"));
    Settings::Key<qint64>(facebook.deviceKey(), 0).set(301);
    InboxContactColumn page(std::make_shared<DmInboxAdapter>(facebook), DmPlatforms::shellSpec(facebook));
    page.resize(280, 500);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    QPushButton *any = page.sendToAnyButton();
    ASSERT_NE(any, nullptr);
    for (const QSize size : {QSize(280, 500), QSize(300, 640)}) {
        page.resize(size);
        EXPECT_TRUE(waitUntil([&] { return page.size() == size; }));
        EXPECT_TRUE(any->isVisibleTo(&page));
        EXPECT_EQ(any->width(), any->height()) << "round";
        EXPECT_LE(any->width(), 48) << "small";
        EXPECT_EQ(page.width() - any->geometry().right() - 1, 16);
        EXPECT_EQ(page.height() - any->geometry().bottom() - 1, 16);
        EXPECT_GT(any->y(), page.searchField()->mapTo(&page, QPoint()).y() + page.searchField()->height());
        EXPECT_EQ(page.childAt(any->geometry().center()), any) << "over the list";
    }
    EXPECT_EQ(any->toolTip(), S::sendToAny());
}

// The tune menu of the platforms with two entries has tall entries after a sync mark; Facebook's
// three stay plain.
TEST_F(InboxShellFixture, TheTuneMenuOfTwoEntriesIsTall)
{
    addPlatformDevices();
    loadDevices();
    const DmPlatform &facebook = *DmPlatforms::byPlatform(QStringLiteral("facebook"));
    const DmPlatform &vk = *DmPlatforms::byPlatform(QStringLiteral("vk"));
    const QList<QPair<const DmPlatform *, qint64>> platforms = {{&facebook, 301}, {&vk, 307}};
    for (const auto &[platform, device] : platforms) {
        SCOPED_TRACE(platform->platform.toStdString());
        const bool tall = platform != &facebook;
        Settings::Key<qint64>(platform->deviceKey(), 0).set(device);
        InboxContactColumn page(std::make_shared<DmInboxAdapter>(*platform), DmPlatforms::shellSpec(*platform));
        page.resize(280, 500);
        page.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
        ASSERT_NE(page.tuneButton(), nullptr);
        QTest::mouseClick(page.tuneButton(), Qt::LeftButton);
        ASSERT_TRUE(waitUntil([&] { return page.openedMenu() && page.openedMenu()->isVisible(); }));
        QMenu *menu = page.openedMenu();
        const QList<QAction *> entries = menu->actions();
        ASSERT_EQ(entries.size(), tall ? 2 : 3);
        EXPECT_EQ(entries.at(0)->text(), S::syncContact());
        EXPECT_EQ(entries.at(1)->text(), S::syncAccount());
        for (QAction *entry : entries) {
            EXPECT_EQ(!entry->icon().isNull(), tall) << entry->text().toStdString();
            EXPECT_EQ(menu->actionGeometry(entry).height() >= 48, tall) << entry->text().toStdString();
        }
        EXPECT_EQ(menu->font().pixelSize() == 16, tall);
        menu->close();
        ASSERT_TRUE(waitUntil([&] { return !page.openedMenu(); }));
    }
}

// The screenshot button: the part of the screen dragged over shows in the picture dialog, and its
// Send uploads it and sends it as a picture with the caption typed there, emptying the text field
// as a sent text does; the sent picture comes back into the transcript, where
// painting its row fetches it and the row takes the picture's height, and a click on it copies
// nothing. A picture that cannot be had is asked for once.
TEST_F(InboxShellFixture, AScreenshotIsSentAndItsPictureShowsInTheTranscript)
{
    loadDevices();
    const DmPlatform &facebook = *DmPlatforms::byPlatform(QStringLiteral("facebook"));
    choose(facebook, 301, 81);
    useStandinStore();
    auto pane = openPane(facebook);
    ASSERT_TRUE(pane && pane->composer());
    // The tool row's marks: a screen for the screenshot, a forward arrow on Send.
    const auto mark = [](const QIcon &icon, int size) { return icon.pixmap(QSize(size, size), 1.0).toImage(); };
    const QIcon shot = pane->composer()->screenshotButton()->icon();
    EXPECT_EQ(mark(shot, 15), mark(Icons::faIcon(Icons::Fa::Desktop, 15, Theme::Icon), 15));
    EXPECT_NE(mark(shot, 15), mark(Icons::faIcon(Icons::Fa::Scissors, 15, Theme::Icon), 15));
    EXPECT_EQ(mark(pane->composer()->sendButton()->icon(), 14),
              mark(Icons::faIcon(Icons::Fa::ArrowRight, 14, Theme::Icon), 14));
    pane->composer()->field()->setPlainText(QStringLiteral("typed before"));
    InboxComposer::setScreenGrabber([](QScreen *) {
        QImage image(400, 300, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        return QPixmap::fromImage(image);
    });
    QTest::mouseClick(pane->composer()->screenshotButton(), Qt::LeftButton);
    InboxComposer::setScreenGrabber({});
    QPointer<RegionCapture> capture = pane->composer()->capture();
    ASSERT_FALSE(capture.isNull());
    QTest::mousePress(capture, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseMove(capture, QPoint(100, 60));
    QTest::mouseRelease(capture, Qt::LeftButton, {}, QPoint(209, 109));
    // The picked part shows in the picture dialog; nothing goes before its Send.
    ASSERT_TRUE(waitUntil([&] { return pane->composer()->imageDialog() != nullptr; }));
    const qsizetype before = sent().size();
    QPointer<ImageSend> dialog = pane->composer()->imageDialog();
    MvTest::spin(std::chrono::milliseconds(50));
    EXPECT_EQ(sent().size(), before);
    dialog->captionField()->setText(QStringLiteral("look"));
    QTest::mouseClick(dialog->sendButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return sent().size() > before; }));
    const QString key = sent().last().value(QStringLiteral("url")).toString();
    EXPECT_FALSE(key.isEmpty()) << "the picture went up first";
    EXPECT_EQ(sent().last().value(QStringLiteral("text")).toString(), QStringLiteral("look"));
    EXPECT_TRUE(waitUntil([&] { return pane->composer()->field()->toPlainText().isEmpty(); }));

    // Back through the channel as a picture message of the conversation.
    ASSERT_TRUE(waitUntil([&] { return texts(*pane).contains(key); }));
    ASSERT_TRUE(waitUntil([&] { return !TranscriptPictures::instance().knownPicture(key).isNull(); }))
        << "painting the row fetched its picture";
    const QPixmap picture = TranscriptPictures::instance().knownPicture(key);
    EXPECT_EQ(picture.width(), TranscriptDelegate::ImageWidth);
    EXPECT_EQ(picture.height(), 180 * 100 / 200);
    const TranscriptView *transcript = pane->transcript();
    const int row = int(texts(*pane).indexOf(key));
    ASSERT_TRUE(waitUntil([&] {
        return transcript->visualRect(transcript->model()->index(row, 0)).height() >= picture.height();
    })) << "the row is as tall as its picture";

    // A click on the picture's bubble opens the kept copy with the system (the pointer says so
    // over it); its key is not copied.
    const QModelIndex shown = transcript->model()->index(row, 0);
    const QRect bubble = transcript->bubbles()->bubbleRect(transcript->visualRect(shown), shown, transcript->font());
    ASSERT_FALSE(bubble.isEmpty());
    QGuiApplication::clipboard()->setText(QStringLiteral("kept"));
    ToastLog toasts;
    qApp->installEventFilter(&toasts);
    {
        OpenedFiles opened;
        QTest::mouseMove(transcript->viewport(), QPoint(1, 1));
        QTest::mouseMove(transcript->viewport(), bubble.center());
        EXPECT_EQ(transcript->viewport()->cursor().shape(), Qt::PointingHandCursor);
        QTest::mouseClick(transcript->viewport(), Qt::LeftButton, {}, bubble.center());
        MvTest::spin(std::chrono::milliseconds(50));
        const InboxMessage &message = transcript->transcript()->at(row);
        const QString copy = ChatMedia::cached(message.folder, message.text);
        ASSERT_FALSE(copy.isEmpty()) << "the fetched picture is kept";
        EXPECT_EQ(opened.urls, QList<QUrl>{QUrl::fromLocalFile(copy)});
    }
    qApp->removeEventFilter(&toasts);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("kept"));
    EXPECT_FALSE(toasts.texts.contains(S::copySuccess())) << toasts.texts.join(u'|').toStdString();

    // A picture nobody has: asked for once, then remembered as missing.
    InboxMessage lost;
    lost.key = QStringLiteral("lost");
    lost.incoming = true;
    lost.kind = InboxMessage::Kind::Image;
    lost.text = QStringLiteral("0123456789abcdef0123456789abcdef");
    lost.folder = QStringLiteral("1001");
    EXPECT_TRUE(TranscriptPictures::instance().picture(lost.folder, lost.text).isNull());
    ASSERT_TRUE(waitUntil([&] { return TranscriptPictures::instance().missing(lost.text); }));
    const auto asks = [&] {
        const QList<Standin::LoggedRequest> requests = server->requests();
        return std::count_if(requests.cbegin(), requests.cend(), [&](const Standin::LoggedRequest &r) {
            return r.path.contains(lost.text) || r.query.toString().contains(lost.text) || r.body.contains(lost.text.toUtf8());
        });
    };
    const qsizetype asked = asks();
    EXPECT_GE(asked, 1);
    EXPECT_TRUE(TranscriptPictures::instance().picture(lost.folder, lost.text).isNull());
    MvTest::spin(std::chrono::milliseconds(100));
    EXPECT_EQ(asks(), asked) << "a missing picture is not asked for again";
}

// The chat header's tools on the chosen conversation: copy and home take the partner's profile
// link, refresh asks for the messages again, force sync queues the platform's task, locate and the
// device's avatar choose the conversation's device, and the language picker stores the language
// and asks for the translations over the channel. Only VK's transcript asks for the history when
// it is made.
TEST_F(InboxShellFixture, HeaderToolsAndTheHistoryOnOpen)
{
    addPlatformDevices();
    loadDevices();
    ASSERT_TRUE(waitUntil([&] { return server->channels().clients() > 0; }));
    auto *links = new InboxLinks;
    registry.add(QString::fromLatin1(Mv::Platform::LinkOpener::Key), links);
    const DmPlatform &facebook = *DmPlatforms::byPlatform(QStringLiteral("facebook"));
    choose(facebook, 301, 81);
    const auto records = [&](qint64 conversation) {
        const QString path = QStringLiteral("/robot_browser_op/im_talk_record/%1").arg(conversation);
        const QList<Standin::LoggedRequest> requests = server->requests();
        return std::count_if(requests.cbegin(), requests.cend(),
                             [&](const Standin::LoggedRequest &r) { return r.path.endsWith(path) && r.status != 0; });
    };
    const qsizetype fetched = records(81);
    auto pane = openPane(facebook);
    ASSERT_TRUE(pane);
    MvTest::spin(std::chrono::milliseconds(100));
    EXPECT_EQ(records(81), fetched) << "opening a Facebook conversation fetches nothing";
    const QList<QPushButton *> buttons = pane->headerButtons();
    ASSERT_EQ(buttons.size(), 5);
    const auto button = [&](const QString &tip) -> QPushButton * {
        for (QPushButton *b : buttons)
            if (b->toolTip() == tip)
                return b;
        return nullptr;
    };
    const QString link = facebook.profileLink(QStringLiteral("fiona.k"));
    ToastLog toasts;
    qApp->installEventFilter(&toasts);

    QPushButton *copy = button(link);
    ASSERT_NE(copy, nullptr);
    QTest::mouseClick(copy, Qt::LeftButton);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), link);
    EXPECT_TRUE(waitUntil([&] { return toasts.texts.contains(S::copySuccess()); }));

    ASSERT_NE(button(S::socialHome()), nullptr);
    QTest::mouseClick(button(S::socialHome()), Qt::LeftButton);
    EXPECT_EQ(links->opened, QStringList{link});

    skipClock(std::chrono::milliseconds(3100)); // past the refresh's three seconds of answer cache
    QTest::mouseClick(button(S::settingFresh()), Qt::LeftButton);
    EXPECT_TRUE(waitUntil([&] { return records(81) == fetched + 1 && toasts.texts.contains(S::success()); }));

    QTest::mouseClick(button(S::d19()), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return toasts.texts.contains(S::syncLate()); }));
    const QList<Standin::LoggedRequest> requests = server->requests();
    EXPECT_TRUE(std::any_of(requests.cbegin(), requests.cend(), [](const Standin::LoggedRequest &r) {
        return r.path.endsWith(QStringLiteral("/task/deze/browser_add")) && r.body.contains("DEZE_FACEBOOK_SYNC_TALK_CONTENT")
               && r.body.contains("fiona.k");
    }));

    Settings::Key<qint64>(facebook.deviceKey(), 0).set(0);
    QTest::mouseClick(button(S::location()), Qt::LeftButton);
    EXPECT_EQ(Settings::Key<qint64>(facebook.deviceKey(), 0).get(), 301);
    Settings::Key<qint64>(facebook.deviceKey(), 0).set(0);
    ASSERT_NE(pane->deviceButton(), nullptr) << "the device leads the header";
    QTest::mouseClick(pane->deviceButton(), Qt::LeftButton);
    EXPECT_EQ(Settings::Key<qint64>(facebook.deviceKey(), 0).get(), 301);
    qApp->removeEventFilter(&toasts);

    // The language of the partner's texts: stored, then asked for over the channel.
    auto *language = pane->headerContent()->findChild<LanguagePicker *>();
    ASSERT_NE(language, nullptr);
    EXPECT_LE(language->maximumWidth(), 120) << "the header keeps the picker's own narrow width";
    EXPECT_LE(language->width(), 120);
    const int german = language->findData(QStringLiteral("de"));
    ASSERT_GE(german, 0);
    language->setCurrentIndex(german);
    Q_EMIT language->activated(german);
    EXPECT_EQ(Settings::box().get(Topic::imLang(81)).toString(), QStringLiteral("de"));
    ASSERT_TRUE(waitUntil([&] {
        for (const QJsonObject &frame : server->channels().clientFrames())
            if (frame.value(QStringLiteral("cmd")).toInteger() == 500) {
                const QJsonObject data =
                    QJsonDocument::fromJson(frame.value(QStringLiteral("data")).toString().toUtf8()).object();
                if (data.value(QStringLiteral("target")).toString() == QStringLiteral("de")
                    && data.value(QStringLiteral("chat_id")).toString() == QStringLiteral("imLang:81"))
                    return true;
            }
        return false;
    })) << "the translations were asked for in the new language";

    // VK: the transcript asks for the conversation's history once when it is made; a second one
    // within five minutes takes the stored answer.
    const DmPlatform &vk = *DmPlatforms::byPlatform(QStringLiteral("vk"));
    ASSERT_TRUE(MvTest::waitTask(BrowserApi::apiBrowserIMUsers(307, 0)).ok);
    Settings::Key<qint64>(vk.deviceKey(), 0).set(307);
    for (const ImUserModel &user : ImLists::users(307))
        if (user.id == 3070)
            Settings::RecordKey<ImUserModel>(vk.conversationKey()).set(user);
    ASSERT_EQ(records(3070), 0);
    ASSERT_FALSE(Settings::box().contains(Topic::imRecord(3070)));
    auto vkPane = openPane(vk);
    ASSERT_TRUE(vkPane);
    ASSERT_TRUE(waitUntil([&] { return Settings::box().contains(Topic::imRecord(3070)); })) << "the answer was stored";
    EXPECT_EQ(records(3070), 1);
    vkPane.reset();
    auto again = openPane(vk);
    ASSERT_TRUE(again && again->transcript());
    MvTest::spin(std::chrono::milliseconds(200));
    EXPECT_EQ(records(3070), 1) << "answered from the answer cache";
}

// A picture over the upload's 20 MB is refused with the limit's message, nothing is posted, and
// the text field keeps what was typed.
TEST_F(InboxShellFixture, APictureOverTheLimitIsRefused)
{
    const DmPlatform &facebook = *DmPlatforms::byPlatform(QStringLiteral("facebook"));
    choose(facebook, 301, 81);
    auto pane = openPane(facebook);
    ASSERT_TRUE(pane && pane->composer());
    pane->composer()->field()->setPlainText(QStringLiteral("typed before"));
    const QString path = documents.path() + QStringLiteral("/big.jpg");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(file.resize(20 * 1024 * 1024 + 1));
    file.close();
    ToastLog toasts;
    qApp->installEventFilter(&toasts);
    const qsizetype before = sent().size();
    MvTest::waitTask(pane->composer()->sendPicture(path, QStringLiteral("big")));
    qApp->removeEventFilter(&toasts);
    EXPECT_EQ(sent().size(), before);
    EXPECT_TRUE(toasts.texts.contains(S::uploadLimit(20))) << toasts.texts.join(u'|').toStdString();
    EXPECT_EQ(pane->composer()->field()->toPlainText(), QStringLiteral("typed before"));
}

// The line under a conversation's name: its newest stored message, as the lists show it.
TEST_F(InboxShellFixture, ACardShowsTheNewestMessage)
{
    DmInboxAdapter adapter(*DmPlatforms::byPlatform(QStringLiteral("facebook")));
    const auto message = [](bool in, double ctype, const QString &text) {
        ImMessageModel m;
        m.id = 1;
        m.uid = 1001;
        m.userId = 90;
        m.isIn = in;
        m.statue = 1;
        m.content = QString::fromUtf8(QJsonDocument(QJsonObject{{QStringLiteral("ctype"), ctype},
                                                                {QStringLiteral("content"), text}})
                                          .toJson(QJsonDocument::Compact));
        return m;
    };
    struct Case
    {
        const char *name;
        std::optional<ImMessageModel> newest;
        std::optional<QString> shown; // none: the card shows the time
    };
    const Case cases[] = {
        {"nothing stored", std::nullopt, S::noMsg()},
        {"a received text", message(true, 0, QStringLiteral("Hi there")), QStringLiteral("Hi there")},
        {"a received empty text is an empty line", message(true, 0, QString()), QString()},
        {"a received picture", message(true, 1, QStringLiteral("k1")), S::sendImg()},
        {"a kind sent as a real is its whole part", message(true, 1.5, QStringLiteral("k4")), S::sendImg()},
        {"a sent text", message(false, 0, QStringLiteral("Sure")), S::me() + QStringLiteral(": Sure")},
        {"a sent picture", message(false, 1, QStringLiteral("k2")), S::me() + QStringLiteral(": ") + S::sendToImg()},
        {"a received record of no known kind", message(true, 7, QStringLiteral("k3")), S::msgUnreadable()},
        {"a sent record of no known kind", message(false, -1, QString()), S::me() + QStringLiteral(": ") + S::msgUnreadable()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QVariantList stored;
        // An older message first: only the newest counts.
        stored << QVariant::fromValue(message(true, 0, QStringLiteral("older")));
        if (c.newest)
            stored << QVariant::fromValue(*c.newest);
        else
            stored.clear();
        Settings::box().put(Topic::imRecord(90), stored);
        EXPECT_EQ(adapter.preview(ChatKey::direct(90)), c.shown);
    }
}

// The website chats' line: a record of a kind the inbox does not read is no picture.
TEST_F(InboxShellFixture, AWebsiteCardPreviewsWhatItCannotReadAsSuch)
{
    const struct
    {
        const char *name;
        bool inout;
        const char *message;
        QString shown;
    } cases[] = {
        {"a text", true, "text||hola", QStringLiteral("hola")},
        {"a picture", true, "img||https://x/y.png", S::sendImg()},
        {"a record of no known kind", true, "garbled", S::msgUnreadable()},
        {"a sent record of no known kind", false, "voice||k", S::me() + QStringLiteral(": ") + S::msgUnreadable()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        WebsiteVisitorMessageModel m{904, 5, 0, 78, c.inout, QString::fromLatin1(c.message), 1};
        MvTest::store().websiteVisitorMessage->putRecord(QString::number(m.id), m);
        Settings::websiteVisitorMessage(78).set({904});
        EXPECT_EQ(WebsiteInbox::preview(78), c.shown);
    }
}

// The card painter, open to the test.
struct PaintedCard : InboxConversationCard
{
    using InboxConversationCard::paintCard;
};

// A row painted on white into an image of its size, with the application's font.
template<typename Paint>
QImage paintedRow(QSize size, Paint paint)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    QStyleOptionViewItem option;
    option.rect = image.rect();
    option.font = QApplication::font();
    paint(&p, option);
    return image;
}

QImage paintedCard(PaintedCard &card, const InboxConversation &c)
{
    return paintedRow(QSize(300, 64), [&](QPainter *p, const QStyleOptionViewItem &option) { card.paintCard(p, option, c); });
}

QImage paintedCard(const InboxConversation &c)
{
    PaintedCard card;
    return paintedCard(card, c);
}

// A device card's delegate with its measure and its painting in reach.
struct OpenDeviceCard : DmHostCardDelegate
{
    using DmHostCardDelegate::cardHeight;
    using DmHostCardDelegate::DmHostCardDelegate;

    // The card of the device painted on white, 280 wide and `height` high.
    QImage painted(const BrowserModel &d, int height = RowHeight) const
    {
        QImage image(280, height, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        QStyleOptionViewItem option;
        option.rect = image.rect();
        option.font = QApplication::font();
        paintCard(&p, option, d);
        return image;
    }
};

// The card's second line: the latest message as the adapter gives it, an empty text as an empty
// line; only a card without one shows the time.
TEST_F(InboxShellFixture, ACardsSecondLineIsEmptyForAnEmptyText)
{
    InboxConversation c;
    c.key = ChatKey::direct(90);
    c.name = QStringLiteral("Ann");
    c.last = QDateTime(QDate(2026, 3, 4), QTime(10, 20)).toSecsSinceEpoch();
    // Whether anything is painted right of the mark, below the name.
    const auto lineInk = [](const QImage &image) {
        for (int y = 34; y < 58; ++y)
            for (int x = 70; x < 290; ++x)
                if (QColor(image.pixel(x, y)) != Theme::Surface)
                    return true;
        return false;
    };
    PaintedCard card;
    card.preview = [](const InboxConversation &) -> std::optional<QString> { return QString(); };
    EXPECT_FALSE(lineInk(paintedCard(card, c))) << "an empty text, not the time";
    card.preview = [](const InboxConversation &) -> std::optional<QString> { return std::nullopt; };
    EXPECT_TRUE(lineInk(paintedCard(card, c))) << "the time";
}

// A partner without a picture shows its initial on the disc at half the disc's height, as the
// header and the device column draw theirs, not in the card's small text.
TEST_F(InboxShellFixture, ACardsInitialStandsHalfTheDiscHigh)
{
    InboxConversation c;
    c.key = ChatKey::direct(91);
    c.name = QStringLiteral("kenji");
    const QImage image = paintedCard(c);
    // The rows holding the initial's ink, in a box well inside the disc (left 8, 52 across,
    // centred in the 64-high card).
    int top = -1;
    int bottom = -1;
    for (int y = 10; y < 53; ++y)
        for (int x = 26; x < 43; ++x)
            if (QColor(image.pixel(x, y)) == Theme::OnDark) {
                top = top < 0 ? y : top;
                bottom = y;
                break;
            }
    ASSERT_GE(top, 0) << "the initial is painted";
    EXPECT_GE(bottom - top + 1, 16) << "a capital K of a 26-pixel bold letter";
}

// A device card's picture (here its initial on a disc, under a 2-wide light ring) is 52 across.
TEST_F(InboxShellFixture, ADeviceCardsPictureIs52Across)
{
    const OpenDeviceCard card(*DmPlatforms::byPlatform(QStringLiteral("vk")));
    BrowserModel d;
    d.id = 9;
    d.nick = QStringLiteral("Vera");
    const QImage image = card.painted(d);
    const QColor disc = ChatPalette::colorByMsg(d.nick);
    // Across the picture's middle: the disc, inside a ring half of whose width lies on it.
    int first = -1;
    int last = -1;
    for (int x = 0; x < 120; ++x)
        if (QColor(image.pixel(x, 3 + 3 + 26)) == disc) {
            first = first < 0 ? x : first;
            last = x;
        }
    ASSERT_GE(first, 0);
    EXPECT_NEAR(last - first + 1, 52 - 2, 2);
}

// A device card's title: Facebook's keeps to one line, cut; the other platforms' is shown whole,
// the card growing by the lines it takes and its lower lines (the status row with the proxy mark)
// moving down with it. The missing nickname's placeholder is such a title too, measured again in
// the language switched to.
TEST_F(InboxShellFixture, ADeviceCardsTitleIsWholeBesideFacebook)
{
    const OpenDeviceCard facebook(*DmPlatforms::byPlatform(QStringLiteral("facebook")));
    const OpenDeviceCard vk(*DmPlatforms::byPlatform(QStringLiteral("vk")));
    BrowserModel d;
    d.id = 9;
    d.nick = QStringLiteral("Bartholomew Maximilian Fitzgerald-Worthington Store Account");
    EXPECT_EQ(facebook.cardHeight(d, 280), DmHostCardDelegate::RowHeight);
    const int tall = vk.cardHeight(d, 280);
    ASSERT_GT(tall, DmHostCardDelegate::RowHeight);
    BrowserModel shortNick = d;
    shortNick.nick = QStringLiteral("Vera");
    EXPECT_EQ(vk.cardHeight(shortNick, 280), DmHostCardDelegate::RowHeight);
    BrowserModel unnamed = d;
    unnamed.nick.clear();
    EXPECT_GT(vk.cardHeight(unnamed, 280), DmHostCardDelegate::RowHeight) << "the placeholder is not cut either";

    // The title's further lines are painted in the title's ink, and the proxy mark is where a tap
    // finds it, below them.
    const auto inkRows = [&](const OpenDeviceCard &card, int height) {
        const QImage image = card.painted(d, height);
        int rows = 0;
        for (int y = 3 + 9 + 20; y < height; ++y)
            for (int x = 70; x < 240; ++x)
                if (QColor(image.pixel(x, y)) == Theme::Ink) {
                    ++rows;
                    break;
                }
        return rows;
    };
    EXPECT_EQ(inkRows(facebook, DmHostCardDelegate::RowHeight), 0) << "one line";
    EXPECT_GT(inkRows(vk, tall), 0) << "the title goes on below its first line";
    const int below = tall - DmHostCardDelegate::RowHeight;
    const QRect rect(0, 0, 280, tall);
    const QPoint proxy(280 - 6 - 1 - 8 - 11, 3 + 64 + below + 9);
    EXPECT_EQ(vk.hit(d, rect, proxy), DmHostCardDelegate::Part::Proxy);
    EXPECT_EQ(vk.hit(d, rect, proxy - QPoint(0, below)), DmHostCardDelegate::Part::Card);

    // In the column: the placeholder's card is measured in the language switched to.
    addPlatformDevices();
    loadDevices();
    DmHostBox devices(*DmPlatforms::byPlatform(QStringLiteral("vk")));
    devices.resize(280, 600);
    devices.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&devices));
    QListView *view = devices.cards()->view();
    ASSERT_TRUE(waitUntil([&] { return view->model()->rowCount() == 1; }));
    const auto height = [&] { return view->visualRect(view->model()->index(0, 0)).height(); };
    ASSERT_TRUE(waitUntil([&] { return height() > DmHostCardDelegate::RowHeight; })) << "the English placeholder wraps";
    S::load(S::localeForLang(QStringLiteral("zh")));
    const bool shorter = waitUntil([&] { return height() == DmHostCardDelegate::RowHeight; });
    S::load(S::localeForLang(QStringLiteral("en")));
    EXPECT_TRUE(shorter) << "the Chinese placeholder takes one line";
}

// A device card's second line and last start: on Facebook's a caption over a note, the time
// without seconds; on the others' a note (11) and the time in seconds as a caption (12).
TEST_F(InboxShellFixture, ADeviceCardsLinesTakeTheirSizes)
{
    BrowserModel d;
    d.id = 9;
    d.nick = QStringLiteral("Vera");
    d.name = QStringLiteral("WWWWWWWW");
    d.connectAt = QDateTime::currentSecsSinceEpoch();
    // How wide the ink of a band of the card runs, from its first column to its last.
    const auto inkWidth = [](const QImage &image, int top, int bottom, int left, int right) {
        int first = -1;
        int last = -1;
        for (int x = left; x < right; ++x)
            for (int y = top; y < bottom; ++y)
                if (QColor(image.pixel(x, y)) != QColor(Qt::white)) {
                    first = first < 0 ? x : first;
                    last = x;
                    break;
                }
        return first < 0 ? 0 : last - first + 1;
    };
    const auto advance = [](const QString &text, int px) {
        QFont f = QApplication::font();
        f.setPixelSize(px);
        return QFontMetrics(f).horizontalAdvance(text);
    };
    for (const auto &[platform, secondPx, timePx, seconds] :
         {std::tuple{"facebook", Theme::Px::Caption, Theme::Px::Note, false},
          std::tuple{"vk", Theme::Px::Note, Theme::Px::Caption, true}}) {
        SCOPED_TRACE(platform);
        const OpenDeviceCard card(*DmPlatforms::byPlatform(QString::fromLatin1(platform)));
        const QImage image = card.painted(d);
        // The second line after the host's mark, clear of the settings button.
        EXPECT_NEAR(inkWidth(image, 3 + 31, 3 + 49, 6 + 10 + 52 + 10 + 16, 236), advance(d.name, secondPx), 3);
        Tools::TimeText format;
        format.showTodayYear = false;
        format.showSec = seconds;
        const QString time = Tools::timestampToStr(d.connectAt, format);
        // The time after the online and task marks, clear of the proxy's.
        EXPECT_NEAR(inkWidth(image, 3 + 64, 3 + 82, 6 + 8 + 2 * 22 + 2, 230), advance(time, timePx), 3);
    }
}

// A conversation card: the partner's mark 52 across on white, under a thin rule; the chosen card
// in the shade a card under the pointer takes.
TEST_F(InboxShellFixture, ACardsMarkAndItsShades)
{
    InboxConversation c;
    c.key = ChatKey::direct(90);
    c.name = QStringLiteral("Ann");
    PaintedCard card;
    const auto painted = [&](QStyle::State state) {
        QImage image(300, 64, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing); // as the list paints it
        QStyleOptionViewItem option;
        option.rect = image.rect();
        option.font = QApplication::font();
        option.state = state;
        card.paintCard(&p, option, c);
        return image;
    };
    const QImage plain = painted(QStyle::State_None);
    // The mark: the run of its colour across the card's middle row.
    const QColor markColour = ChatPalette::colorByMsg(c.name);
    int first = -1;
    int last = -1;
    for (int x = 0; x < plain.width(); ++x)
        if (QColor(plain.pixel(x, 32)) == markColour) {
            first = first < 0 ? x : first;
            last = x;
        }
    ASSERT_GE(first, 0);
    EXPECT_NEAR(last - first + 1, 52, 2);
    EXPECT_EQ(QColor(plain.pixel(290, 10)), Theme::Surface);
    EXPECT_EQ(QColor(plain.pixel(150, 63)), Theme::Line) << "a thin rule under the card";

    const QImage hovered = painted(QStyle::State_MouseOver);
    card.chosen = [&] { return c.key; };
    const QImage chosen = painted(QStyle::State_None);
    EXPECT_NE(QColor(hovered.pixel(290, 10)), Theme::Surface);
    EXPECT_EQ(QColor(chosen.pixel(290, 10)), QColor(hovered.pixel(290, 10))) << "the chosen card in the hover shade";
}

// Names from outside keep to their one line on the painted cards: a line break in a partner's
// name, a device's nickname or its name paints as a blank would.
TEST_F(InboxShellFixture, ANameWithALineBreakStaysOnItsLine)
{
    const auto region = [](const QImage &image, int left, int bottom) {
        return image.copy(left, 0, image.width() - left, bottom);
    };
    const auto conversation = [](const QString &name) {
        InboxConversation c;
        c.key = ChatKey::direct(90);
        c.name = name;
        return paintedCard(c);
    };
    EXPECT_EQ(region(conversation(QStringLiteral("Ann\nBell")), 70, 64),
              region(conversation(QStringLiteral("Ann Bell")), 70, 64));

    struct Painted : DmHostCardDelegate
    {
        using DmHostCardDelegate::DmHostCardDelegate;
        using DmHostCardDelegate::paintCard;
    } card(*DmPlatforms::byPlatform(QStringLiteral("vk")));
    const auto device = [&](const QString &nick, const QString &name) {
        BrowserModel d;
        d.id = 9;
        d.nick = nick;
        d.name = name;
        return paintedRow(QSize(280, DmHostCardDelegate::RowHeight),
                          [&](QPainter *p, const QStyleOptionViewItem &option) { card.paintCard(p, option, d); });
    };
    EXPECT_EQ(region(device(QStringLiteral("Vera\nVane"), QStringLiteral("Dev\nOne")), 80, 58),
              region(device(QStringLiteral("Vera Vane"), QStringLiteral("Dev One")), 80, 58));
}

// A partner's picture shows on the card, in the header and beside the received run where the
// platform gives one on the back-end's hosts; an address elsewhere is never fetched and the
// initial stays.
TEST_F(InboxShellFixture, PartnersShowTheirPicturesFromTheBackEndOnly)
{
    auto &users = server->state().tables[QStringLiteral("im_users")];
    users[0].insert(QStringLiteral("avatar"), QStringLiteral("/static/avatar/fiona.k.png"));
    const QString own = server->baseUrl() + QStringLiteral("/static/avatar/fiona.k.png");
    loadDevices();
    const DmPlatform &facebook = *DmPlatforms::byPlatform(QStringLiteral("facebook"));
    choose(facebook, 301, 81);
    const std::unique_ptr<InboxShell> pane = openPane(facebook);
    ASSERT_TRUE(pane && pane->shown());
    EXPECT_EQ(pane->shown()->avatar, own) << "the back-end's address of the picture";
    EXPECT_EQ(pane->transcript()->bubbles()->partnerPicture(), own);
    ASSERT_TRUE(waitUntil([&] { return !AvatarPictures::instance().picture(own).isNull(); }));

    // The header's mark is the picture, painted as the cards paint it.
    const auto *mark = pane->findChild<QLabel *>(QStringLiteral("InboxPartnerAvatar"));
    ASSERT_NE(mark, nullptr);
    ASSERT_TRUE(waitUntil([&] {
        QPixmap expected(mark->pixmap().size());
        expected.setDevicePixelRatio(mark->pixmap().devicePixelRatio());
        expected.fill(Qt::transparent);
        QPainter p(&expected);
        p.setRenderHint(QPainter::Antialiasing);
        AvatarPictures::instance().paint(&p, QRect(0, 0, 32, 32), own);
        p.end();
        return mark->pixmap().toImage() == expected.toImage();
    })) << "the header shows the picture once it came";

    InboxConversation partner = *pane->shown();
    const QString outside = QStringLiteral("https://cdn.example.com/fiona.jpg");
    struct Case
    {
        const char *name;
        QString avatar;
        bool picture;
    };
    const Case cases[] = {
        {"a picture on the back-end", own, true},
        {"a picture elsewhere", outside, false},
        {"no picture", QString(), false},
    };
    InboxConversation initialOnly = partner;
    initialOnly.avatar.clear();
    const QImage initial = paintedCard(initialOnly);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        partner.avatar = c.avatar;
        AvatarPictures::instance().picture(c.avatar); // asks once; an outside address is refused
        if (c.picture)
            waitUntil([&] { return paintedCard(partner) != initial; });
        else
            MvTest::spin(std::chrono::milliseconds(50));
        EXPECT_EQ(paintedCard(partner) != initial, c.picture);
    }
    EXPECT_TRUE(AvatarPictures::instance().picture(outside).isNull());
}

// A device's picture shows beside the partner in the chat header and over the partner on the
// all-accounts card, where the device has one; the initial otherwise.
TEST_F(InboxShellFixture, DevicesShowTheirPictures)
{
    // The stand-in has a picture for a device with an account and an avatar.
    const QString own = server->baseUrl() + QStringLiteral("/static/avatar/15555550301.png");
    auto &browsers = server->state().tables[QStringLiteral("browsers")];
    for (QJsonObject &d : browsers)
        if (d.value(QStringLiteral("id")).toInteger() == 301) {
            d.insert(QStringLiteral("account"), QStringLiteral("15555550301"));
            d.insert(QStringLiteral("avatar"), own);
        }
    loadDevices();
    const DmPlatform &facebook = *DmPlatforms::byPlatform(QStringLiteral("facebook"));
    choose(facebook, 301, 81);
    ASSERT_EQ(Boxes::browsers().find(301)->avatar, own);
    const std::unique_ptr<InboxShell> pane = openPane(facebook);
    ASSERT_TRUE(pane && pane->shown());
    AvatarPictures::instance().picture(own);
    ASSERT_TRUE(waitUntil([&] { return !AvatarPictures::instance().picture(own).isNull(); }));

    const auto *device = pane->findChild<QPushButton *>(QStringLiteral("InboxDeviceAvatar"));
    ASSERT_NE(device, nullptr);
    ASSERT_TRUE(waitUntil([&] {
        QImage expected(QSize(32, 32), QImage::Format_ARGB32_Premultiplied);
        expected.fill(Qt::transparent);
        QPainter p(&expected);
        p.setRenderHint(QPainter::Antialiasing);
        AvatarPictures::instance().paint(&p, QRect(0, 0, 32, 32), own);
        p.end();
        const QImage shown = device->icon().pixmap(QSize(32, 32)).toImage().convertToFormat(expected.format());
        return shown == expected;
    })) << "the header's device mark is its picture";

    // The device list's header shows the chosen device's picture in a light ring 2 wide.
    DmContactHome home(facebook);
    QLabel *picture = nullptr;
    for (QLabel *label : home.findChildren<QLabel *>())
        if (label->size() == QSize(40, 40))
            picture = label;
    ASSERT_NE(picture, nullptr);
    QImage plainPicture(QSize(40, 40), QImage::Format_ARGB32_Premultiplied);
    plainPicture.fill(Qt::transparent);
    {
        QPainter p(&plainPicture);
        p.setRenderHint(QPainter::Antialiasing);
        AvatarPictures::instance().paint(&p, QRect(1, 1, 38, 38), own);
    }
    const QImage ringed = picture->pixmap().toImage().convertToFormat(plainPicture.format());
    ASSERT_EQ(ringed.size(), plainPicture.size());
    EXPECT_NE(ringed.pixel(1, 20), plainPicture.pixel(1, 20));
    EXPECT_EQ(QColor(ringed.pixel(1, 20)).rgb(), Theme::Surface.rgb()) << "the ring's left edge";
    EXPECT_EQ(ringed.pixel(20, 20), plainPicture.pixel(20, 20)) << "the picture inside it";

    // The all-accounts card: the device's picture over the partner's, the initial without one,
    // nothing for a device the devices' box no longer holds.
    PaintedCard card;
    card.showDevice = true;
    const auto paint = [&] { return paintedCard(card, *pane->shown()); };
    const QImage withPicture = paint();
    BrowserModel plain = *Boxes::browsers().find(301);
    plain.avatar.clear();
    MvTest::store().browser->putRecord(QStringLiteral("301"), plain);
    const QImage withInitial = paint();
    EXPECT_NE(withInitial, withPicture);
    PaintedCard bare;
    const QImage withoutDevice = paintedCard(bare, *pane->shown());
    EXPECT_NE(withInitial, withoutDevice);
    Boxes::browsers().remove(301);
    EXPECT_EQ(paint(), withoutDevice) << "no mark for a device that is gone";
}

// Records every window other than the main one that is shown, however briefly.
class InboxSwitchWindows : public QObject
{
public:
    explicit InboxSwitchWindows(QWidget *main)
        : m_main(main)
    {
        qApp->installEventFilter(this);
    }
    ~InboxSwitchWindows() override { qApp->removeEventFilter(this); }

    QStringList seen;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto *widget = static_cast<QWidget *>(watched);
            if (widget->isWindow() && widget != m_main && widget->windowType() != Qt::ToolTip)
                seen << QStringLiteral("%1 %2x%3")
                            .arg(QString::fromLatin1(widget->metaObject()->className()))
                            .arg(widget->width())
                            .arg(widget->height());
        }
        // Windows without a widget of their own (a web view's or a video surface's) count too.
        if (event->type() == QEvent::Show && watched->isWindowType()) {
            auto *window = static_cast<QWindow *>(watched);
            if (window != m_main->windowHandle() && window->type() != Qt::ToolTip)
                seen << QStringLiteral("%1 %2x%3")
                            .arg(QString::fromLatin1(window->metaObject()->className()))
                            .arg(window->width())
                            .arg(window->height());
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget *m_main;
};

// Switching between the inboxes of the workspace builds each inbox inside the window: no window
// of its own shows on the way, not even for a moment.
TEST_F(InboxStartUp, SwitchingInboxesShowsNoOtherWindow)
{
    signIn();
    addPlatformDevices();
    loadDevices();
    // Each inbox has a device chosen, so that its conversation column shows.
    const QList<QPair<const char *, qint64>> devices = {
        {"facebook", 301}, {"instagram", 305}, {"tiktok", 304}, {"twitter", 306}, {"vk", 307}};
    for (const auto &[platform, device] : devices)
        Settings::Key<qint64>(DmPlatforms::byPlatform(QString::fromLatin1(platform))->deviceKey(), 0).set(device);
    Navigation::go(QStringLiteral("/workspace"));
    ASSERT_TRUE(waitUntil([&] { return view->findChild<WorkspaceFrame *>() != nullptr; }));
    InboxSwitchWindows windows(view.get());
    for (const char *platform : {"facebook", "instagram", "tiktok", "twitter", "vk", "website", "waapi", "whatsapp"}) {
        SCOPED_TRACE(platform);
        Settings::imPlatform.set(QString::fromLatin1(platform));
        if (QString::fromLatin1(platform) != QLatin1String("whatsapp")) {
            EXPECT_TRUE(waitUntil([&] {
                for (auto *column : view->findChildren<InboxContactColumn *>())
                    if (column->isVisibleTo(view.get()))
                        return true;
                return QString::fromLatin1(platform) == QLatin1String("website")
                       || QString::fromLatin1(platform) == QLatin1String("waapi");
            })) << "the inbox is shown in the window";
        }
        QTest::qWait(200);
        EXPECT_EQ(windows.seen, QStringList()) << "windows shown on the way";
        windows.seen.clear();
    }
}

} // namespace
