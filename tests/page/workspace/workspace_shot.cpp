// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// Not a test: starts the application against the stand-in with a few more WhatsApp accounts,
// opens the workspace on the demo account and saves pictures of its screens into the folder in
// MV_SHOT_DIR (default: the working folder). MV_SHOT_LANG picks the interface language.
#include "../../main/app_fixture.h"

#include "main/app_root.h"
#include "page/chat/chat_box.h"
#include "page/chat/chat_view.h"
#include "page/routes/navigation.h"
#include "page/workspace/workspace_keys.h"
#include "page/workspace/ws_chats_box_page.h"
#include "page/workspace/ws_contact_box_page.h"
#include "page/workspace/ws_host_home.h"
#include "page/workspace/ws_host_sync.h"
#include "page/workspace/ws_hosts_box.h"
#include "util/service/launcher/browser_device_sync.h"
#include "websocket/ws_chat.h"

#include <QDir>
#include <QJsonObject>
#include <QTabWidget>

namespace {

class WorkspaceShot : public AppTest::AppFixture
{
protected:
    void addAccounts()
    {
        QList<QJsonObject> &devices = server.state().tables[QStringLiteral("browsers")];
        const auto add = [&](qint64 id, qint64 target, const char *nick, const char *account, bool online, qint64 proxy,
                             qint64 delay) {
            devices.append(QJsonObject{{"id", id}, {"uid", 1001}, {"uuid", QStringLiteral("b-%1").arg(id)},
                                       {"target", target}, {"name", QStringLiteral("WhatsApp %1").arg(id)},
                                       {"account", account}, {"nick", nick}, {"is_online", online},
                                       {"task_run", online}, {"proxy_id", proxy}, {"proxy_delay", delay},
                                       {"connect_at", 1767312000 + id}, {"host", "desk-2"}});
        };
        add(304, 14, "Morvane Service", "15555550178", true, 7, 420);
        add(305, 1, "", "15555550179", false, 8, 2300);
        add(306, 1, "Night desk", "15555550180", true, 0, 0);
    }

    void save(const QString &name)
    {
        MvTest::spin(std::chrono::milliseconds(800));
        const QDir dir(qEnvironmentVariable("MV_SHOT_DIR", QStringLiteral(".")));
        const QString lang = qEnvironmentVariable("MV_SHOT_LANG", QStringLiteral("en"));
        ASSERT_TRUE(view->grab().save(dir.filePath(QStringLiteral("workspace_%1_%2.png").arg(name, lang))));
    }
};

TEST_F(WorkspaceShot, Save)
{
    const QString lang = qEnvironmentVariable("MV_SHOT_LANG", QStringLiteral("en"));
    addAccounts();
    signIn();
    Settings::lang.set(lang);
    AppRoot::applyLanguage();
    view->resize(1500, 900);
    MvTest::waitTask(Sync::syncAllBrowserDevice(0));
    const QStringList chats = {"302:15555550188", "302:15555550189"};
    WorkspaceKeys::chatsOf(302).set(chats);
    WorkspaceKeys::pin.set({chats.at(0)});
    WsChat::chatMute.set({chats.at(1), QStringLiteral("302:g_502")});
    Navigation::go(QStringLiteral("/workspace"));
    ASSERT_TRUE(waitUntil([&] { return view->findChild<WsHostsBox *>() != nullptr; }));
    MvTest::waitTask(WsHostSync::changeHost(302));
    WsHostAccountBoxPage *pane = view->findChild<WsHostAccountBoxPage *>();
    ASSERT_TRUE(waitUntil([&] {
        auto *contacts = pane->home() ? pane->home()->findChild<WsContactBoxPage *>() : nullptr;
        return contacts && contacts->shown().size() == 2;
    }));
    save(QStringLiteral("contacts"));
    WsContactBoxPage::chatWith(chats.at(1));
    ChatBox *box = view->findChild<ChatBox *>();
    ASSERT_TRUE(waitUntil([&] { return box->chat() != nullptr; }));
    WorkspaceKeys::personOperate(302).set({chats.at(0)});
    save(QStringLiteral("chats"));
    WorkspaceKeys::personOperate(302).set({});
    WorkspaceKeys::chatsCateIndex.set(1);
    save(QStringLiteral("groups"));
    Navigation::go(QStringLiteral("/workspace/chat_info/") + chats.at(0));
    save(QStringLiteral("chat_info"));
    Navigation::go(QStringLiteral("/workspace/group_info/302/302:g_501"));
    save(QStringLiteral("group_info"));
    Navigation::go(QStringLiteral("/workspace/account_info/302/15555550177"));
    save(QStringLiteral("account_info"));
    Navigation::go(QStringLiteral("/workspace/account_info/302/15555550177/change_about"));
    save(QStringLiteral("about"));
}

} // namespace
