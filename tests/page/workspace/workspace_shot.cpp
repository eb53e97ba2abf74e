// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// Not a test: starts the application against the stand-in, opens the workspace, chooses the demo
// WhatsApp account, starts a chat from its contacts and saves a picture into the folder in
// MV_SHOT_DIR (default: the working folder). MV_SHOT_LANG picks the interface language.
#include "../../main/app_fixture.h"

#include "main/app_root.h"
#include "page/chat/chat_box.h"
#include "page/chat/chat_view.h"
#include "page/routes/navigation.h"
#include "page/workspace/ws_contact_box_page.h"
#include "page/workspace/ws_host_home.h"
#include "page/workspace/ws_hosts_box.h"
#include "util/service/launcher/browser_device_sync.h"

#include <QDir>
#include <QListView>
#include <QListWidget>
#include <QTabWidget>

namespace {

class WorkspaceShot : public AppTest::AppFixture
{
};

TEST_F(WorkspaceShot, Save)
{
    const QString lang = qEnvironmentVariable("MV_SHOT_LANG", QStringLiteral("en"));
    signIn();
    Settings::lang.set(lang);
    AppRoot::applyLanguage();
    view->resize(1500, 900);
    MvTest::waitTask(Sync::syncAllBrowserDevice(0));
    Navigation::go(QStringLiteral("/workspace"));
    ASSERT_TRUE(waitUntil([&] { return view->findChild<WsHostsBox *>() != nullptr; }));
    WsHostsBox::choose(302);
    WsHostAccountBoxPage *pane = view->findChild<WsHostAccountBoxPage *>();
    ASSERT_TRUE(waitUntil([&] {
        auto *contacts = pane->home() ? pane->home()->findChild<WsContactBoxPage *>() : nullptr;
        return contacts && contacts->shown().size() == 2;
    }));
    WsContactBoxPage::chatWith(QStringLiteral("302:15555550189"));
    ChatBox *box = view->findChild<ChatBox *>();
    ASSERT_TRUE(waitUntil([&] { return box->chat() != nullptr; }));
    MvTest::spin(std::chrono::milliseconds(1500));
    const QDir dir(qEnvironmentVariable("MV_SHOT_DIR", QStringLiteral(".")));
    ASSERT_TRUE(view->grab().save(dir.filePath(QStringLiteral("workspace_%1.png").arg(lang))));
}

} // namespace
