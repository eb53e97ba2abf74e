// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "../../main/app_fixture.h"

#include "model/topic.h"
#include "page/chat/chat_box.h"
#include "page/chat/chat_view.h"
#include "page/routes/navigation.h"
#include "page/routes/router.h"
#include "page/workspace/workspace_frame.h"
#include "page/workspace/workspace_keys.h"
#include "page/workspace/ws_chats_box_page.h"
#include "page/workspace/ws_contact_box_page.h"
#include "page/workspace/ws_host_home.h"
#include "page/workspace/ws_hosts_box.h"
#include "websocket/ws_chat.h"

#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace {

class WorkspaceStartUp : public AppTest::AppFixture
{
protected:
    template<typename T>
    T *shown()
    {
        for (T *w : view->findChildren<T *>())
            if (w->isVisibleTo(view.get()))
                return w;
        return nullptr;
    }

    static void clickRow(QAbstractItemView *list, int row)
    {
        const QRect rect = list->visualRect(list->model()->index(row, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    }
};

// An operator opens the workspace, chooses the demo WhatsApp account, starts a chat from its
// contacts and sees the conversation, with the chat listed first on the chats tab.
TEST_F(WorkspaceStartUp, AnOperatorChoosesAnAccountAndOpensAChat)
{
    signIn();
    Navigation::go(QStringLiteral("/workspace"));
    WorkspaceFrame *frame = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (frame = shown<WorkspaceFrame>()) != nullptr; }));
    EXPECT_FALSE(frame->columns().isEmpty()) << "the WhatsApp inbox is the default";
    ASSERT_NE(shown<ChatBox>(), nullptr) << "the chat pane is the workspace's screen";

    // The company's devices are read on demand; the column lists the WhatsApp ones.
    WsHostsBox *hosts = shown<WsHostsBox>();
    ASSERT_NE(hosts, nullptr);
    if (hosts->list()->count() == 0)
        QTest::mouseClick(hosts->refreshButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return hosts->list()->count() >= 1; }));
    EXPECT_EQ(hosts->count()->text(), QString::number(hosts->list()->count()));
    int row = -1;
    for (int i = 0; i < hosts->list()->count(); ++i)
        if (hosts->list()->item(i)->text().contains(QStringLiteral("15555550177")))
            row = i;
    ASSERT_GE(row, 0);
    clickRow(hosts->list(), row);
    EXPECT_EQ(WsChat::currentHostWsId.get(), 302);

    WsHostAccountBoxPage *pane = shown<WsHostAccountBoxPage>();
    ASSERT_NE(pane, nullptr);
    ASSERT_TRUE(waitUntil([&] { return pane->home() != nullptr; }));
    ASSERT_NE(pane->home()->tabs(), nullptr);
    pane->home()->tabs()->setCurrentIndex(0);
    // The contacts tab is built when it is first shown; wait for it.
    WsContactBoxPage *contacts = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (contacts = shown<WsContactBoxPage>()) != nullptr; }));
    ASSERT_TRUE(waitUntil([&] { return contacts->shown().size() == 2; })) << "the account's contacts arrived";
    QTest::keyClicks(contacts->searchField(), QStringLiteral("Tom"));
    ASSERT_TRUE(waitUntil([&] { return contacts->shown() == QStringList{QStringLiteral("302:15555550189")}; }));
    clickRow(contacts->list(), 0);

    EXPECT_EQ(WorkspaceKeys::hostHomeTab.get(), 1);
    ASSERT_TRUE(waitUntil([&] { return pane->home()->tabs()->currentIndex() == 1; })) << "the chats tab shows";
    EXPECT_EQ(pane->home()->chats()->shown().value(0), QStringLiteral("302:15555550189"));
    ChatBox *box = shown<ChatBox>();
    ASSERT_TRUE(waitUntil([&] { return box->chat() && box->chat()->chatKey() == QStringLiteral("302:15555550189"); }));
    ASSERT_TRUE(waitUntil([] {
        return !Settings::Key<QStringList>{Topic::conversation(QStringLiteral("302:15555550189")), QStringList()}.get().isEmpty();
    })) << "the chat's history was read";

    // A second click on the chosen account leaves it; the pane empties.
    clickRow(hosts->list(), row);
    EXPECT_FALSE(WsChat::currentHostWsId.find().has_value());
    EXPECT_TRUE(waitUntil([&] { return pane->home() == nullptr; }));
}

// The home's tab follows `hostHomeTab`; any value above 1 opens the chats tab.
TEST_F(WorkspaceStartUp, TheHomeFollowsItsTabKey)
{
    signIn();
    WsChat::currentHostWsId.set(302);
    BrowserModel device;
    device.id = 302;
    device.target = 1;
    DBUtil::instance->browser->putRecord(QStringLiteral("302"), device);
    WorkspaceKeys::hostHomeTab.set(5);
    WsHostHome home(302);
    ASSERT_NE(home.tabs(), nullptr);
    EXPECT_EQ(home.tabs()->currentIndex(), 1);
    WorkspaceKeys::hostHomeTab.set(0);
    ASSERT_TRUE(waitUntil([&] { return home.tabs()->currentIndex() == 0; }));
    WsHostHome unknown(999);
    EXPECT_EQ(unknown.tabs(), nullptr) << "an unknown device shows an empty home";
}

// Another inbox shows the routed screen alone.
TEST_F(WorkspaceStartUp, AnotherInboxHasNoWhatsAppColumns)
{
    signIn();
    Settings::imPlatform.set(QStringLiteral("zalo"));
    Navigation::go(QStringLiteral("/workspace"));
    WorkspaceFrame *frame = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (frame = shown<WorkspaceFrame>()) != nullptr; }));
    EXPECT_TRUE(frame->columns().isEmpty());
    Settings::imPlatform.set(QStringLiteral("whatsapp"));
    ASSERT_TRUE(waitUntil([&] { return !frame->columns().isEmpty(); }));
}

} // namespace
