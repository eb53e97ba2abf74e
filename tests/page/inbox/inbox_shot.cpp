// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// Not a test: starts the application against the stand-in, opens the Facebook and TikTok inboxes
// of the workspace on a conversation each, then the website inbox on a visitor a colleague serves,
// and saves their pictures into the folder in MV_SHOT_DIR (default: the working folder).
// MV_SHOT_LANG picks the interface language.
#include "api/browser_im.h"
#include "api/bus_api_website.h"
#include "app_fixture.h"
#include "inbox_fixture.h"
#include "kit/inbox/inbox_shell.h"
#include "kit/inbox/transcript.h"
#include "main/app_root.h"
#include "model/topic.h"
#include "page/inbox/dm_platforms.h"
#include "page/inbox/website_store.h"
#include "page/routes/navigation.h"
#include "service/launcher/browser_device_sync.h"
#include "shot_support.h"
#include "util/box/box.h"
#include "util/store/settings.h"
#include "websocket/ws_chat.h"

#include <QDir>
#include <QJsonObject>

namespace {

class InboxShot : public AppTest::AppFixture
{
protected:
    void save(const QString &name)
    {
        ASSERT_TRUE(MvShot::save(view.get(), QStringLiteral("inbox_") + name, std::chrono::milliseconds(800)));
    }

    // Opens the platform's inbox on a conversation of the device.
    void open(const QString &platform, qint64 deviceId, qint64 conversationId, int rows)
    {
        const DmPlatform &row = *DmPlatforms::byPlatform(platform);
        InboxTest::choose(row, deviceId, conversationId);
        Settings::imPlatform.set(platform);
        Navigation::go(QStringLiteral("/workspace"));
        ASSERT_TRUE(waitUntil([&] {
            for (auto *shell : view->findChildren<InboxShell *>())
                if (shell->isVisibleTo(view.get()) && shell->transcript()
                    && shell->transcript()->model()->rowCount() == rows)
                    return true;
            return false;
        }));
    }
};

TEST_F(InboxShot, Save)
{
    const QString lang = MvShot::lang();
    server.state().addDemoRunRows(Standin::State::demoData()); // as scripts/run shows them
    // Partners with a picture on the back-end (Fiona, lily.dance); Kenji keeps his initial.
    for (QJsonObject &user : server.state().tables[QStringLiteral("im_users")])
        if (const QString name = user.value(QStringLiteral("user")).toString();
            name == QLatin1String("fiona.k") || name == QLatin1String("lily.dance"))
            user.insert(QStringLiteral("avatar"), QStringLiteral("/static/avatar/%1.png").arg(name));
    signIn();
    Settings::lang.set(lang);
    AppRoot::applyLanguage();
    view->resize(1500, 900);
    MvTest::waitTask(Sync::syncAllBrowserDevice(0));
    // The partner's texts translated as the back-end's answer would store them.
    Settings::box().put(Topic::imLang(81), QStringLiteral("zh"));
    Settings::box().put(Topic::msgTrId(QStringLiteral("Is it in stock?"), QStringLiteral("zh")), QStringLiteral("有货吗？"));
    Settings::box().put(Topic::msgTrId(QStringLiteral("Perfect, please do!"), QStringLiteral("zh")),
                        QStringLiteral("太好了，请发给我！"));
    Settings::box().put(Topic::imLang(83), QStringLiteral("en"));
    Settings::box().put(Topic::msgTrId(QStringLiteral("你好，这个套装还有货吗？"), QStringLiteral("en")),
                        QStringLiteral("Hello, is this set still in stock?"));
    Settings::box().put(Topic::msgTrId(QStringLiteral("太好了，可以发到上海吗？"), QStringLiteral("en")),
                        QStringLiteral("Great, can you ship to Shanghai?"));
    WsChat::trSend.set(true);
    open(QStringLiteral("facebook"), 301, 81, 5);
    save(QStringLiteral("facebook"));
    WsChat::trSend.set(false);
    WsChat::emojiOpen.set(true);
    open(QStringLiteral("tiktok"), 304, 83, 3);
    save(QStringLiteral("tiktok"));
    WsChat::emojiOpen.set(false);
    open(QStringLiteral("tiktok"), 304, 84, 1);
    save(QStringLiteral("tiktok_closed"));

    // A visitor with a note, served by Bob, on the Shop site.
    for (QJsonObject &v : server.state().tables[QStringLiteral("website_visitors")])
        if (v.value(QStringLiteral("id")).toInteger() == 31) {
            v.insert(QStringLiteral("user_id"), 2);
            v.insert(QStringLiteral("tag"), QStringLiteral("VIP"));
            v.insert(QStringLiteral("ua"), QStringLiteral("Mozilla/5.0 (Windows NT 10.0; Win64; x64)"));
            v.insert(QStringLiteral("country_long"), QStringLiteral("Singapore"));
            v.insert(QStringLiteral("region"), QStringLiteral("Central"));
            v.insert(QStringLiteral("city"), QStringLiteral("Queenstown"));
        }
    // More seats on the Shop site than its card shows side by side: the row scrolls.
    QList<QJsonObject> &seats = server.state().tables[QStringLiteral("website_users")];
    for (int i = 0; i < 12; ++i)
        seats.append(QJsonObject{{QStringLiteral("id"), 40 + i},
                                 {QStringLiteral("web_id"), 21},
                                 {QStringLiteral("uid"), 2040 + i},
                                 {QStringLiteral("nick"), QStringLiteral("Agent %1").arg(i + 1)},
                                 {QStringLiteral("avatar"), QString()},
                                 {QStringLiteral("at"), 1767225700 + i},
                                 {QStringLiteral("phone"), 0},
                                 {QStringLiteral("bio"), QString()}});
    ASSERT_TRUE(MvTest::waitTask(BusApi::apiWebsiteList(0)).ok);
    ASSERT_TRUE(MvTest::waitTask(BusApi::apiWebsiteUserList(21, 0)).ok);
    ASSERT_TRUE(MvTest::waitTask(BusApi::apiWebsiteVisitorList(21, 0)).ok);
    WebsiteInbox::chooseSite(21);
    WebsiteInbox::chooseVisitor(31);
    Settings::imPlatform.set(WebsiteInbox::Platform);
    Navigation::go(QStringLiteral("/workspace"));
    ASSERT_TRUE(waitUntil([&] {
        for (auto *shell : view->findChildren<InboxShell *>())
            if (shell->isVisibleTo(view.get()) && shell->header() && shell->header()->isVisibleTo(view.get()))
                return true;
        return false;
    }));
    save(QStringLiteral("website"));
}

} // namespace
