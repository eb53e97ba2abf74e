// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "app_fixture.h"
#include "toast_log.h"

#include "api/browser_im.h"
#include "generated/l10n.h"
#include "kit/inbox/inbox_send.h"
#include "kit/inbox/inbox_shell.h"
#include "kit/inbox/transcript.h"
#include "kit/list/card_list.h"
#include "model/topic.h"
#include "page/inbox/dm_platforms.h"
#include "page/routes/screen_registry.h"
#include "page/workspace/workspace_frame.h"
#include "service/launcher/browser_device_sync.h"
#include "util/box/box.h"
#include "util/store/boxes.h"
#include "util/store/settings.h"
#include "websocket/ws_chat.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QJsonDocument>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QUrl>

#include <memory>

namespace {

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
    void addPlatformDevices()
    {
        auto &browsers = server.state().tables[QStringLiteral("browsers")];
        auto &users = server.state().tables[QStringLiteral("im_users")];
        const QList<QPair<qint64, qint64>> extra = {{305, 3}, {306, 9}, {307, 12}};
        for (const auto &[id, target] : extra) {
            browsers.append(QJsonObject{{QStringLiteral("id"), id},
                                        {QStringLiteral("uid"), 1001},
                                        {QStringLiteral("uuid"), QStringLiteral("b-%1").arg(id)},
                                        {QStringLiteral("target"), target},
                                        {QStringLiteral("name"), QStringLiteral("Device %1").arg(id)},
                                        {QStringLiteral("task_run"), true}});
            users.append(QJsonObject{{QStringLiteral("id"), id * 10},
                                     {QStringLiteral("uid"), 1001},
                                     {QStringLiteral("device_id"), id},
                                     {QStringLiteral("is_android"), false},
                                     {QStringLiteral("name"), QStringLiteral("Partner %1").arg(id)},
                                     {QStringLiteral("platform"), target},
                                     {QStringLiteral("user"), QStringLiteral("p%1").arg(id)},
                                     {QStringLiteral("avatar"), QString()},
                                     {QStringLiteral("extra"), QString()},
                                     {QStringLiteral("create_at"), 1767225600},
                                     {QStringLiteral("last"), 1767225600},
                                     {QStringLiteral("open"), true},
                                     {QStringLiteral("has_send"), false}});
        }
    }

    void loadDevices()
    {
        const ApiResult synced = MvTest::waitTask(Sync::syncAllBrowserDevice(0));
        ASSERT_TRUE(synced.ok) << synced.msg.toStdString();
    }

    // An incoming message of a conversation, as the device's robot reports it to the back-end.
    void receive(qint64 conversationId, const QString &text)
    {
        const QJsonObject content{{QStringLiteral("ctype"), 0}, {QStringLiteral("content"), text}};
        server.state().tables[QStringLiteral("im_records")].append(
            QJsonObject{{QStringLiteral("id"), server.state().nextId()},
                        {QStringLiteral("uid"), 1001},
                        {QStringLiteral("user_id"), conversationId},
                        {QStringLiteral("is_in"), true},
                        {QStringLiteral("content"), QString::fromUtf8(QJsonDocument(content).toJson(QJsonDocument::Compact))},
                        {QStringLiteral("sid"), 0},
                        {QStringLiteral("statue"), 1},
                        {QStringLiteral("reson"), QString()},
                        {QStringLiteral("extra"), QString()},
                        {QStringLiteral("create_at"), 1767226000}});
    }

    // Chooses the conversation as the waiting queue does (both selection keys), after loading the
    // device's conversations.
    void choose(const DmPlatform &row, qint64 deviceId, qint64 conversationId)
    {
        ASSERT_TRUE(MvTest::waitTask(BrowserApi::apiBrowserIMUsers(deviceId, 0)).ok);
        MvTest::waitTask(BrowserApi::apiBrowserIMRecords(conversationId, 0));
        Settings::Key<qint64>(row.deviceKey(), 0).set(deviceId);
        for (const ImUserModel &user : ImLists::users(deviceId))
            if (user.id == conversationId)
                Settings::RecordKey<ImUserModel>(row.conversationKey()).set(user);
        // The channel's reloads take answers up to a second old from the cache: the next change
        // must come later than that to be seen.
        QTest::qWait(1100);
    }

    std::unique_ptr<InboxShell> openPane(const DmPlatform &row)
    {
        QWidget *built = ScreenRegistry::instance().build(row.chatPane, RouteState());
        auto *shell = qobject_cast<InboxShell *>(built);
        EXPECT_NE(shell, nullptr) << "the start-up registered the pane";
        if (!shell)
            delete built;
        std::unique_ptr<InboxShell> pane(shell);
        if (pane) {
            pane->resize(900, 700);
            pane->show();
        }
        return pane;
    }

    QList<QJsonObject> sent() { return server.state().tables.value(QStringLiteral("im_sent")); }

    static QStringList texts(const InboxShell &pane)
    {
        QStringList all;
        const TranscriptModel *model = pane.transcript()->transcript();
        for (int i = 0; i < model->rowCount(); ++i)
            all << model->at(i).text;
        return all;
    }
};

// Through the workspace: the Facebook inbox shows its conversation column and chat pane; a
// message pushed on the channel reaches the chosen conversation's transcript, and a conversation
// new on the TikTok device reaches the TikTok inbox's list.
TEST_F(InboxStartUp, PushedMessagesReachTheRightInbox)
{
    signIn();
    loadDevices();
    ASSERT_TRUE(waitUntil([&] { return server.channels().clients() > 0; }, std::chrono::seconds(10)))
        << "the client channel is open";
    const DmPlatform &facebook = *DmPlatforms::byPlatform(QStringLiteral("facebook"));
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
    QTest::qWait(1100); // past the one second the channel's reload takes from the answer cache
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

// A send of each platform posts the platform's body through its path; Enter sends, and only once
// while a send is on its way; the field empties once the message was taken, and the sent message
// comes back through the channel waiting for the device.
TEST_F(InboxStartUp, EachPlatformSendsItsBody)
{
    signIn();
    addPlatformDevices();
    loadDevices();
    ASSERT_TRUE(waitUntil([&] { return server.channels().clients() > 0; }, std::chrono::seconds(10)));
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
    const QList<Standin::LoggedRequest> requests = server.requests();
    EXPECT_TRUE(std::any_of(requests.cbegin(), requests.cend(), [](const Standin::LoggedRequest &r) {
        return r.path == QStringLiteral("/b/common/browser/run/304/true");
    }));
}

// With translation on, the back-end gets the translation and the bubble shows what the operator
// wrote under it; with it off, the text as written. A failed send keeps the text with a warning.
TEST_F(InboxStartUp, TranslationOnAndOffAndAFailedSend)
{
    signIn();
    loadDevices();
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

    pane->composer()->translateSwitch()->setChecked(false);
    pane->composer()->field()->setPlainText(QStringLiteral("Hola"));
    MvTest::waitTask(pane->composer()->sendText());
    EXPECT_EQ(sent().last().value(QStringLiteral("text")).toString(), QStringLiteral("Hola"));

    // The device is gone from the back-end: the send fails, the text stays for another try.
    auto &browsers = server.state().tables[QStringLiteral("browsers")];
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

// A partner who cannot be messaged gets the platform's bar instead of the composer; a narrow
// pane leaves the header empty (Facebook's needs more than 390, the others' more than 350).
TEST_F(InboxStartUp, NotMessageableBarAndNarrowHeader)
{
    signIn();
    loadDevices();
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
    Settings::Key<qint64>(DmPlatforms::byPlatform(QStringLiteral("facebook"))->deviceKey(), 0).set(301);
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
