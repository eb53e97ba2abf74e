// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// Not a test: starts the application against the stand-in, opens the Facebook and TikTok inboxes
// of the workspace on a conversation each and saves their pictures into the folder in
// MV_SHOT_DIR (default: the working folder). MV_SHOT_LANG picks the interface language.
#include "api/browser_im.h"
#include "app_fixture.h"
#include "inbox_fixture.h"
#include "kit/inbox/inbox_shell.h"
#include "kit/inbox/transcript.h"
#include "main/app_root.h"
#include "model/topic.h"
#include "page/inbox/dm_platforms.h"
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
}

} // namespace
