// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// Not a test: starts the application against the stand-in with a few more WhatsApp accounts,
// opens the workspace on the demo account and saves pictures of its screens into the folder in
// MV_SHOT_DIR (default: the working folder). MV_SHOT_LANG picks the interface language.
#include "api/browser_im.h"
#include "api/country_phone_api.h"
#include "app_fixture.h"
#include "kit/dialogs/confirm_dialog.h"
#include "kit/inbox/transcript_view.h"
#include "kit/toast/toast_pill.h"
#include "kit/toast/toast_slot.h"
#include "main/app_root.h"
#include "model/contact_model.h"
#include "model/website_model.h"
#include "page/chat/wa_inbox.h"
#include "page/routes/navigation.h"
#include "page/workspace/workspace_keys.h"
#include "page/workspace/ws_account_info.h"
#include "page/workspace/ws_chat_info.h"
#include "page/workspace/ws_chats_box_page.h"
#include "page/workspace/ws_contact_box_page.h"
#include "page/workspace/ws_host_home.h"
#include "page/workspace/ws_host_sync.h"
#include "page/workspace/ws_hosts_box.h"
#include "service/launcher/browser_device_sync.h"
#include "util/store/boxes.h"
#include "util/store/settings.h"
#include "websocket/sync.h"
#include "websocket/waiting_queue.h"
#include "websocket/ws_chat.h"

#include <QAction>
#include <QDir>
#include <QJsonObject>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace {

class WorkspaceShot : public AppTest::AppFixture
{
protected:
    // The demo run's WhatsApp accounts, contacts and groups, as scripts/run shows them.
    void addAccounts() { server.state().addDemoRunRows(Standin::State::demoData()); }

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
    WaInboxPane *box = view->findChild<WaInboxPane *>();
    ASSERT_TRUE(waitUntil([&] { return box->transcript() != nullptr; }));
    WorkspaceKeys::personOperate(302).set({chats.at(0)});
    save(QStringLiteral("chats"));
    WorkspaceKeys::personOperate(302).set({});
    WorkspaceKeys::chatsCateIndex.set(1);
    save(QStringLiteral("groups"));
    // The contact in a category, and the countries the hall reads at its start: the panel's chip
    // and country line.
    MvTest::waitTask(Sync::syncContactGroupType(0));
    MvTest::waitTask(CountryPhoneApi::apiAllCountry(0));
    if (auto contact = Boxes::contacts().find(chats.at(0))) {
        contact->groupId = 7031;
        Boxes::contacts().put(chats.at(0), *contact);
    }
    // The category filter's chip on both tabs: a circle on the contacts tab, a label on the chats tab.
    WorkspaceKeys::chatsCateIndex.set(0);
    WorkspaceKeys::labelFilter.set(7031);
    WorkspaceKeys::hostHomeTab.set(0);
    save(QStringLiteral("contacts_label"));
    WorkspaceKeys::hostHomeTab.set(1);
    save(QStringLiteral("chats_label"));
    WorkspaceKeys::labelFilter.set(0);
    WorkspaceKeys::chatsCateIndex.set(1);
    Navigation::go(QStringLiteral("/workspace/chat_info/") + chats.at(0));
    save(QStringLiteral("chat_info"));
    // A refused Delete: the overlay goes and the back-end's reason shows over the panel.
    if (auto *panel = view->findChild<WsChatInfo *>()) {
        server.setFault(QStringLiteral("POST /robot_browser_op/contact/del"),
                        Standin::Fault::envelope(500, QStringLiteral("The contact is in use")));
        panel->deleteEntry()->trigger();
        ASSERT_TRUE(waitUntil([&] { return ConfirmDialog::current(panel) != nullptr; }));
        ConfirmDialog::current(panel)->yesButton()->click();
        ASSERT_TRUE(waitUntil([] { return qobject_cast<ToastPill *>(ToastSlot::instance().current()) != nullptr; }));
        save(QStringLiteral("chat_info_refused"));
        server.clearFaults();
    }
    Navigation::go(QStringLiteral("/workspace/group_info/302/302:g_501"));
    save(QStringLiteral("group_info"));
    // A personal account's header: no strip under its row.
    Navigation::go(QStringLiteral("/workspace/account_info/363/60123456789"));
    save(QStringLiteral("account_info_personal"));
    Navigation::go(QStringLiteral("/workspace/account_info/302/15555550177"));
    save(QStringLiteral("account_info"));
    if (auto *panel = view->findChild<WsAccountInfo *>()) {
        panel->syncButton()->click();
        ASSERT_TRUE(waitUntil([] { return qobject_cast<ToastPill *>(ToastSlot::instance().current()) != nullptr; }));
        save(QStringLiteral("account_info_synced"));
    }
    Navigation::go(QStringLiteral("/workspace/account_info/302/15555550177/change_about"));
    save(QStringLiteral("about"));
    Navigation::go(QStringLiteral("/workspace/account_info/302/15555550177/change_photo"));
    save(QStringLiteral("photo"));

    // Every form of waiting chat in the head bar's strip.
    Navigation::go(QStringLiteral("/workspace"));
    MvTest::waitTask(WsHostSync::changeHost(361));
    MvTest::waitTask(BrowserApi::apiBrowserIMUsers(301));
    WebsiteVisitorModel visitor;
    visitor.id = 32;
    visitor.webId = 21;
    visitor.fingerprint = QStringLiteral("fp32");
    MvTest::store().websiteVisitor->putRecord(QStringLiteral("32"), visitor);
    Settings::wattingChat.set({QStringLiteral("361:447700900201"), QStringLiteral("361:g_3611"),
                               QStringLiteral("302:15555550189"), QStringLiteral("im,301,81"),
                               QStringLiteral("website,32"), QStringLiteral("waapi,11|61"),
                               QStringLiteral("waapi,11|99")});
    save(QStringLiteral("waiting"));
    // A press on the open chat's messages answers it: it leaves the strip and the menu's count.
    auto *chat = view->findChild<WaInboxPane *>();
    ASSERT_TRUE(chat && chat->transcript());
    const qsizetype waiting = WaitingQueue::size();
    QTest::mouseClick(chat->transcript()->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
    ASSERT_TRUE(waitUntil([&] { return WaitingQueue::size() == waiting - 1; }));
    MvTest::spin(std::chrono::milliseconds(700));
    save(QStringLiteral("waiting_read"));
}

} // namespace
