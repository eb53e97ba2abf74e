// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "api/whatsapp_sync.h"
#include "app_fixture.h"
#include "generated/l10n.h"
#include "host_devices.h"
#include "icon_colour.h"
#include "kit/dialogs/confirm_dialog.h"
#include "kit/list/press_hold.h"
#include "kit/list/sys_data_table.h"
#include "kit/pick/device_statue_select.h"
#include "kit/pick/picker_view.h"
#include "model/browser_model.h"
#include "model/contact_model.h"
#include "model/topic.h"
#include "page/chat/wa_inbox.h"
#include "page/routes/navigation.h"
#include "page/routes/router.h"
#include "page/workspace/chat_card_delegate.h"
#include "page/workspace/chat_list_ops.h"
#include "page/workspace/label_chip.h"
#include "page/workspace/workspace_frame.h"
#include "page/workspace/workspace_keys.h"
#include "page/workspace/ws_chats_box_page.h"
#include "page/workspace/ws_contact_box_page.h"
#include "page/workspace/ws_host_home.h"
#include "page/workspace/ws_host_sync.h"
#include "picker_rows.h"
#include "service/launcher/browser_device_sync.h"
#include "page/workspace/ws_hosts_box.h"
#include "service/session.h"
#include "util/log/logger.h"
#include "util/store/boxes.h"
#include "util/store/db_util.h"
#include "websocket/sync.h"
#include "websocket/ws_chat.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>

namespace {

class WorkspaceStartUp : public AppTest::AppFixture
{
protected:
    static void clickRow(QAbstractItemView *list, int row)
    {
        const QRect rect = list->visualRect(list->model()->index(row, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    }

    // Presses the row and holds it until the long press took effect.
    void holdRow(QAbstractItemView *list, int row, const std::function<bool()> &took)
    {
        const QPoint at = list->visualRect(list->model()->index(row, 0)).center();
        QTest::mousePress(list->viewport(), Qt::LeftButton, {}, at);
        EXPECT_TRUE(waitUntil(took)) << "the long press selected the row";
        QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, at);
    }

    // The chats tab of the demo WhatsApp account, with its contacts and groups read.
    WsChatsBoxPage *openChats()
    {
        BrowserModel device;
        device.id = 302;
        device.target = 1;
        device.account = QStringLiteral("15555550177");
        MvTest::store().browser->putRecord(QStringLiteral("302"), device);
        WorkspaceKeys::hostHomeTab.set(1);
        MvTest::waitTask(WsHostSync::changeHost(302));
        Navigation::go(QStringLiteral("/workspace"));
        WsHostAccountBoxPage *pane = nullptr;
        if (!waitUntil([&] { return (pane = shown<WsHostAccountBoxPage>()) && pane->home() && pane->home()->chats(); }))
            return nullptr;
        return pane->home()->chats();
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
    ASSERT_NE(shown<WaInboxPane>(), nullptr) << "the chat pane is the workspace's screen";

    // The company's devices are read on demand; the column lists the WhatsApp ones.
    WsHostsBox *hosts = shown<WsHostsBox>();
    ASSERT_NE(hosts, nullptr);
    if (hosts->shown().isEmpty())
        QTest::mouseClick(hosts->refreshButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return !hosts->shown().isEmpty(); }));
    EXPECT_EQ(hosts->count()->text(), QString::number(hosts->shown().size()));
    const int row = int(hosts->shown().indexOf(302));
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
    // The card's chat button opens the chat on the chats tab.
    const QRect card = contacts->list()->visualRect(contacts->list()->model()->index(0, 0));
    QTest::mouseClick(contacts->list()->viewport(), Qt::LeftButton, {}, ChatCardDelegate::chatButton(card).center());

    EXPECT_EQ(WorkspaceKeys::hostHomeTab.get(), 1);
    ASSERT_TRUE(waitUntil([&] { return pane->home()->tabs()->currentIndex() == 1; })) << "the chats tab shows";
    ASSERT_TRUE(waitUntil([&] { return pane->home()->chats()->shown().value(0) == QStringLiteral("302:15555550189"); }));
    WaInboxPane *box = shown<WaInboxPane>();
    ASSERT_TRUE(waitUntil([&] { return box->shown() && box->shown()->key.text() == QStringLiteral("302:15555550189"); }));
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
    MvTest::store().browser->putRecord(QStringLiteral("302"), device);
    WorkspaceKeys::hostHomeTab.set(5);
    WsHostHome home(302);
    ASSERT_NE(home.tabs(), nullptr);
    EXPECT_EQ(home.tabs()->currentIndex(), 1);
    // The contacts tab is an address-book mark named by its tip; the chats tab carries its name.
    EXPECT_FALSE(home.tabs()->tabIcon(0).isNull());
    EXPECT_TRUE(home.tabs()->tabText(0).isEmpty());
    EXPECT_EQ(home.tabs()->tabToolTip(0), S::contact());
    EXPECT_EQ(home.tabs()->tabText(1), S::chats());
    EXPECT_TRUE(home.tabs()->tabBar()->font().bold()) << "the chats tab's name is bold";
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

// A long press starts a selection; taps then add to it; the bar pins, mutes and removes the chosen
// chats, and each action ends the selection.
TEST_F(WorkspaceStartUp, SelectionModeActsOnManyChats)
{
    signIn();
    const QStringList chats = {"302:15555550188", "302:15555550189"};
    WorkspaceKeys::chatsOf(302).set(chats);
    WorkspaceKeys::chatsCateIndex.set(0);
    WsChatsBoxPage *page = openChats();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(waitUntil([&] { return page->shown() == chats; }));
    const auto selected = [] { return WorkspaceKeys::personOperate(302).get(); };

    holdRow(page->list(), 0, [&] { return selected() == QStringList{chats.at(0)}; });
    ASSERT_TRUE(waitUntil([&] { return page->batchBar()->isVisibleTo(page); }));
    EXPECT_EQ(page->selectedCount()->text(), QStringLiteral("1"));
    clickRow(page->list(), 1);
    EXPECT_EQ(selected(), chats) << "a tap adds to a running selection instead of opening";
    EXPECT_NE(WsChat::currentChat.get(), chats.at(1));

    QTest::mouseClick(page->batchButton(WsChatsBoxPage::Batch::Pin), Qt::LeftButton);
    EXPECT_EQ(WorkspaceKeys::pin.get(), chats);
    EXPECT_TRUE(selected().isEmpty());
    EXPECT_TRUE(waitUntil([&] { return !page->batchBar()->isVisibleTo(page); }));

    // Muting a mixed selection inverts each chat.
    WsChat::chatMute.set({chats.at(1)});
    holdRow(page->list(), 0, [&] { return !selected().isEmpty(); });
    clickRow(page->list(), 1);
    QTest::mouseClick(page->batchButton(WsChatsBoxPage::Batch::Mute), Qt::LeftButton);
    EXPECT_EQ(WsChat::chatMute.get(), QStringList{chats.at(0)});

    // Delete removes at once, without asking: the chats leave the lists and pins, their messages
    // stay, and the chat comes back when it is opened again (from the waiting queue at its next
    // message, or from the contacts).
    const QString kept = QStringLiteral("302:kept:1767225600");
    Settings::box().put(Topic::conversation(chats.at(1)), QStringList{kept});
    holdRow(page->list(), 1, [&] { return !selected().isEmpty(); });
    QTest::mouseClick(page->batchButton(WsChatsBoxPage::Batch::Delete), Qt::LeftButton);
    EXPECT_EQ(ConfirmDialog::current(page), nullptr) << "nothing is asked";
    ASSERT_TRUE(waitUntil([&] { return page->shown() == QStringList{chats.at(0)}; }));
    EXPECT_EQ(WorkspaceKeys::pin.get(), QStringList{chats.at(0)});
    EXPECT_TRUE(selected().isEmpty());
    EXPECT_EQ(Settings::box().get(Topic::conversation(chats.at(1))).toStringList(), QStringList{kept});
    ChatListOps::pushPersonChats(chats.at(1));
    EXPECT_TRUE(waitUntil([&] { return page->shown().contains(chats.at(1)); }));
    ChatListOps::batchDeleteChatHistory({chats.at(1)});
    ASSERT_TRUE(waitUntil([&] { return page->shown() == QStringList{chats.at(0)}; }));

    // The close button empties a selection.
    holdRow(page->list(), 0, [&] { return !selected().isEmpty(); });
    QTest::mouseClick(page->batchButton(WsChatsBoxPage::Batch::Close), Qt::LeftButton);
    EXPECT_TRUE(selected().isEmpty());
    EXPECT_TRUE(waitUntil([&] { return !page->batchBar()->isVisibleTo(page); }));
}

// The search row and the batch bar change places growing in (not on opening): the row coming in
// is drawn growing over its place, lets the clicks through to it, and goes once full size.
TEST_F(WorkspaceStartUp, TheSearchRowAndTheBatchBarGrowIntoTheirPlace)
{
    signIn();
    WorkspaceKeys::groupOperate(302).set({QStringLiteral("302:g_501")});
    WorkspaceKeys::chatsCateIndex.set(1);
    WsChatsBoxPage *page = openChats();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(waitUntil([&] { return page->batchBar()->isVisibleTo(page); }));
    EXPECT_EQ(page->toolsTransition(), nullptr) << "a kept selection shows its bar at once";

    // Each mode has its own selection: the person mode's is empty, so the search row comes in.
    WorkspaceKeys::chatsCateIndex.set(0);
    ASSERT_TRUE(waitUntil([&] { return page->searchField()->isVisibleTo(page); }));
    EXPECT_FALSE(page->batchBar()->isVisibleTo(page));
    ASSERT_NE(page->toolsTransition(), nullptr);
    EXPECT_EQ(page->toolsTransition()->geometry(), page->searchField()->parentWidget()->geometry());
    EXPECT_TRUE(waitUntil([&] { return page->toolsTransition() == nullptr; })) << "grown, the drawing goes";

    page->hold(QStringLiteral("302:15555550188"));
    ASSERT_TRUE(waitUntil([&] { return page->batchBar()->isVisibleTo(page); }));
    ASSERT_NE(page->toolsTransition(), nullptr);
    EXPECT_EQ(page->toolsTransition()->geometry(), page->batchBar()->parentWidget()->geometry());
    QToolButton *close = page->batchButton(WsChatsBoxPage::Batch::Close);
    EXPECT_EQ(page->childAt(close->mapTo(page, close->rect().center())), close) << "the bar takes the clicks";
    QTest::mouseClick(close, Qt::LeftButton);
    EXPECT_TRUE(WorkspaceKeys::personOperate(302).get().isEmpty());
    ASSERT_TRUE(waitUntil([&] { return page->searchField()->isVisibleTo(page); }));
    ASSERT_NE(page->toolsTransition(), nullptr) << "the search row grows in again";
    EXPECT_TRUE(waitUntil([&] { return page->toolsTransition() == nullptr; }));
    WorkspaceKeys::groupOperate(302).set({});
}

// "Add New Label" moves the chosen chats' contacts into a category, on the back-end and here.
TEST_F(WorkspaceStartUp, BulkLabelMovesTheContactsIntoACategory)
{
    signIn();
    const QString key = QStringLiteral("302:15555550188");
    MvTest::waitTask(Sync::syncAllContactByNumber(302, 0));
    WorkspaceKeys::chatsOf(302).set({key, QStringLiteral("302:15555550189")});
    WsChatsBoxPage *page = openChats();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(waitUntil([&] { return page->shown().size() == 2; }));

    // The first chat chosen by a long press, the label action, "Suppliers" ticked in the picker.
    holdRow(page->list(), 0, [&] { return WorkspaceKeys::personOperate(302).get() == QStringList{key}; });
    QTest::mouseClick(page->batchButton(WsChatsBoxPage::Batch::Label), Qt::LeftButton);
    PickerView *picker = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (picker = view->findChild<PickerView *>()) != nullptr; }));
    ASSERT_TRUE(waitUntil([&] { return picker->table()->model() && picker->table()->model()->rowCount() == 3; }));
    QTableView *table = picker->table()->view();
    const QModelIndex suppliers = table->model()->index(1, 1); // ids ascending: 7031, 7032, 7033
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(suppliers).center());
    QTest::mouseClick(picker->submitButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return MvTest::store().contact->record<ContactModel>(key)->groupId == 7032; }));
    EXPECT_TRUE(WorkspaceKeys::personOperate(302).get().isEmpty()) << "the selection ends with the action";
    MvTest::waitTask(Sync::syncAllContactByNumber(302, 0));
    EXPECT_EQ(MvTest::store().contact->record<ContactModel>(key)->groupId, 7032) << "the back-end kept it";
    const auto other = MvTest::store().contact->record<ContactModel>(QStringLiteral("302:15555550189"));
    EXPECT_TRUE(!other || other->groupId != 7032) << "only the chosen chat's contact moved";

    // The category filter keeps only that category's chats, and its chip names it.
    WorkspaceKeys::labelFilter.set(7032);
    ASSERT_TRUE(waitUntil([&] { return page->shown() == QStringList{key}; }));
    ASSERT_TRUE(waitUntil([&] { return page->labelChip()->isVisibleTo(page); }));
    EXPECT_EQ(page->labelChip()->name(), QStringLiteral("Suppliers"));
    // The group mode hides the chip and ignores the filter.
    QTest::mouseClick(page->groupSwitch(), Qt::LeftButton);
    EXPECT_TRUE(waitUntil([&] { return !page->labelChip()->isVisibleTo(page); }));
    ASSERT_TRUE(waitUntil([&] { return page->shown().size() == 2; }));
    QTest::mouseClick(page->personSwitch(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return page->labelChip()->isVisibleTo(page); }));
    QTest::mouseClick(page->labelChip()->closeButton(), Qt::LeftButton);
    EXPECT_EQ(WorkspaceKeys::labelFilter.get(), 0);
    EXPECT_TRUE(waitUntil([&] { return page->shown().size() == 2; }));

    // The picker opens with nothing ticked again; Submit with none ticked takes the contact out of
    // its category.
    const int row = int(page->shown().indexOf(key));
    ASSERT_GE(row, 0);
    holdRow(page->list(), row, [&] { return WorkspaceKeys::personOperate(302).get() == QStringList{key}; });
    QTest::mouseClick(page->batchButton(WsChatsBoxPage::Batch::Label), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return (picker = view->findChild<PickerView *>()) != nullptr; }));
    ASSERT_TRUE(waitUntil([&] { return MvTest::pickerRows(picker) == 3; }));
    for (int at = 0; at < 3; ++at)
        EXPECT_FALSE(MvTest::pickerTicked(picker, at)) << "row " << at << " ticked";
    QTest::mouseClick(picker->submitButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return MvTest::store().contact->record<ContactModel>(key)->groupId == 0; }));
    MvTest::waitTask(Sync::syncAllContactByNumber(302, 0));
    EXPECT_EQ(MvTest::store().contact->record<ContactModel>(key)->groupId, 0) << "the back-end took it out too";
}

// The category filter's button sits inside the search field at its end, in the contacts tab and
// in the person chats; the group chats have none, and their text takes the whole field.
TEST_F(WorkspaceStartUp, TheLabelButtonSitsInsideTheSearchField)
{
    signIn();
    WsChatsBoxPage *page = openChats();
    ASSERT_NE(page, nullptr);
    const auto inside = [](QLineEdit *field, QToolButton *button) {
        return button->parentWidget() == field && field->rect().contains(button->geometry())
               && button->geometry().left() > field->width() / 2 && field->textMargins().right() >= button->width();
    };
    ASSERT_TRUE(waitUntil([&] { return page->labelButton()->isVisibleTo(page); }));
    EXPECT_TRUE(inside(page->searchField(), page->labelButton()));
    QTest::mouseClick(page->groupSwitch(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return !page->labelButton()->isVisibleTo(page); }));
    EXPECT_EQ(page->searchField()->textMargins().right(), 0);
    QTest::mouseClick(page->personSwitch(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return page->labelButton()->isVisibleTo(page); }));
    EXPECT_TRUE(inside(page->searchField(), page->labelButton()));

    WorkspaceKeys::hostHomeTab.set(0);
    WsContactBoxPage *contacts = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (contacts = shown<WsContactBoxPage>()) != nullptr; }));
    ASSERT_TRUE(waitUntil([&] { return contacts->labelButton()->isVisibleTo(contacts); }));
    EXPECT_TRUE(inside(contacts->searchField(), contacts->labelButton()));
}

// The label button opens the category picker on the category the chats are filtered by: a
// cancelled picker keeps the filter, Submit with the tick removed clears it.
TEST_F(WorkspaceStartUp, TheLabelButtonOpensThePickerOnTheFilter)
{
    signIn();
    const auto clear = qScopeGuard([] { WorkspaceKeys::labelFilter.set(0); });
    WorkspaceKeys::labelFilter.set(7032); // "Suppliers"
    WsChatsBoxPage *page = openChats();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(waitUntil([&] { return page->labelButton()->isVisibleTo(page); }));
    const auto openPicker = [&]() -> PickerView * {
        QTest::mouseClick(page->labelButton(), Qt::LeftButton);
        PickerView *picker = nullptr;
        waitUntil([&] {
            picker = page->window()->findChild<PickerView *>();
            return picker && MvTest::pickerRows(picker) == 3;
        });
        return picker;
    };
    const auto tickedIds = [](const PickerView *picker) {
        QStringList ids;
        for (int row = 0; row < MvTest::pickerRows(picker); ++row)
            if (MvTest::pickerTicked(picker, row))
                ids << MvTest::pickerCell(picker, row);
        return ids;
    };
    const auto closed = [&] { return waitUntil([&] { return page->window()->findChild<PickerView *>() == nullptr; }); };

    PickerView *picker = openPicker();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(tickedIds(picker), QStringList{QStringLiteral("7032")}) << "opened on the filter";
    QTest::mouseClick(picker->cancelButton(), Qt::LeftButton);
    ASSERT_TRUE(closed());
    EXPECT_EQ(WorkspaceKeys::labelFilter.get(), 7032) << "cancelled: the filter stays";

    picker = openPicker();
    ASSERT_NE(picker, nullptr);
    ASSERT_EQ(tickedIds(picker), QStringList{QStringLiteral("7032")});
    MvTest::tapPickerRow(picker, 1); // unticks "Suppliers" (ids ascending: 7031, 7032, 7033)
    QTest::mouseClick(picker->submitButton(), Qt::LeftButton);
    EXPECT_TRUE(waitUntil([] { return WorkspaceKeys::labelFilter.get() == 0; })) << "none ticked: no filter";
    EXPECT_TRUE(closed());
}

// The category filter's chip marks the category in its colour: a filled circle on the contacts
// tab, a label on the chats tab.
TEST_F(WorkspaceStartUp, EachTabsLabelChipMarksTheCategoryItsOwnWay)
{
    signIn();
    WorkspaceKeys::labelFilter.set(7033); // "Partners", FFE91E63
    const QColor partners = QColor::fromRgba(0xFFE91E63);
    WsChatsBoxPage *chats = openChats();
    ASSERT_NE(chats, nullptr);
    ASSERT_TRUE(waitUntil([&] { return chats->labelChip()->isVisibleTo(chats); }));
    EXPECT_EQ(chats->labelChip()->mark(), LabelChip::Mark::Label);
    const QImage label = chats->labelChip()->markPixmap().toImage();
    EXPECT_TRUE(MvTest::iconPaints(QIcon(chats->labelChip()->markPixmap()), partners));

    WorkspaceKeys::hostHomeTab.set(0);
    WsContactBoxPage *contacts = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (contacts = shown<WsContactBoxPage>()) != nullptr; }));
    ASSERT_TRUE(waitUntil([&] { return contacts->labelChip()->isVisibleTo(contacts); }));
    EXPECT_EQ(contacts->labelChip()->name(), QStringLiteral("Partners"));
    EXPECT_EQ(contacts->labelChip()->mark(), LabelChip::Mark::Circle);
    const QImage circle = contacts->labelChip()->markPixmap().toImage();
    EXPECT_TRUE(MvTest::iconPaints(QIcon(contacts->labelChip()->markPixmap()), partners));
    EXPECT_NE(circle, label) << "the two tabs draw different marks";
    // A filled circle: its middle in the colour, its corners clear.
    ASSERT_FALSE(circle.isNull());
    EXPECT_EQ(circle.pixelColor(circle.width() / 2, circle.height() / 2).rgba(), partners.rgba());
    for (const QPoint corner : {QPoint(0, 0), QPoint(circle.width() - 1, 0), QPoint(0, circle.height() - 1),
                                QPoint(circle.width() - 1, circle.height() - 1)})
        EXPECT_EQ(circle.pixelColor(corner).alpha(), 0) << corner.x() << "," << corner.y();
    WorkspaceKeys::labelFilter.set(0);
}

// The group mode: the group bar, a case-sensitive search over names, and pins of groups.
TEST_F(WorkspaceStartUp, GroupChatsSearchAndPin)
{
    signIn();
    WorkspaceKeys::chatsCateIndex.set(1);
    WsChatsBoxPage *page = openChats();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(waitUntil([&] { return page->shown() == QStringList{"302:g_501", "302:g_502"}; }));
    EXPECT_TRUE(page->groupBar()->isVisibleTo(page));
    QTest::keyClicks(page->searchField(), QStringLiteral("Supp"));
    ASSERT_TRUE(waitUntil([&] { return page->shown() == QStringList{"302:g_502"}; }));
    page->searchField()->clear();
    WorkspaceKeys::searchWsChat.set(QString());
    ASSERT_TRUE(waitUntil([&] { return page->shown().size() == 2; }));

    holdRow(page->list(), 1, [] { return !WorkspaceKeys::groupOperate(302).get().isEmpty(); });
    ASSERT_TRUE(waitUntil([&] { return page->batchBar()->isVisibleTo(page); }));
    EXPECT_FALSE(page->batchButton(WsChatsBoxPage::Batch::Label)->isVisibleTo(page)) << "groups carry no category";
    QTest::mouseClick(page->batchButton(WsChatsBoxPage::Batch::Pin), Qt::LeftButton);
    EXPECT_EQ(WorkspaceKeys::groupPin.get(), QStringList{"302:g_502"});
    ASSERT_TRUE(waitUntil([&] { return page->shown() == QStringList{"302:g_502", "302:g_501"}; }))
        << "the pinned group leads";

    // A tap opens the group: it leads the history and becomes the current chat.
    clickRow(page->list(), 1);
    EXPECT_EQ(WsChat::currentChat.get(), QStringLiteral("302:g_501"));
    EXPECT_EQ(WorkspaceKeys::chatGroupHistory.get().value(0), QStringLiteral("302:g_501"));
}

// A chat whose contact is not stored stays while its contact may still arrive, and leaves only
// when a fresh read of the device's address book lacks it.
TEST_F(WorkspaceStartUp, AChatLeavesOnlyWhenTheAddressBookLacksItsContact)
{
    signIn();
    const QString known = QStringLiteral("302:15555550188");   // on the back-end, not stored yet
    const QString unknown = QStringLiteral("302:19990000000"); // nowhere
    WorkspaceKeys::chatsOf(302).set({known, unknown});
    WorkspaceKeys::pin.set({unknown});
    ASSERT_FALSE(MvTest::store().contact->contains(known));
    const QStringList gone = MvTest::waitTask(ChatListOps::dropChatsWithoutContact(302));
    EXPECT_EQ(gone, QStringList{unknown});
    EXPECT_EQ(WorkspaceKeys::chatsOf(302).get(), QStringList{known});
    EXPECT_TRUE(WorkspaceKeys::pin.get().isEmpty());
    EXPECT_TRUE(MvTest::store().contact->contains(known)) << "the fresh read stored the contact";
}

// The chats listed in a session that ended without a sign-out (the window closed, the back-end
// restarted and forgot the session) are listed again after the next sign-in, together with the
// chats the back-end kept for the account.
TEST_F(WorkspaceStartUp, TheChatsOutliveASessionThatEndedWithoutSigningOut)
{
    signIn();
    const QString kept = QStringLiteral("302:15555550189");
    const QString remote = QStringLiteral("302:15555550188");
    MvTest::waitTask(Sync::syncAllContactByNumber(302, 0));
    WorkspaceKeys::chatsOf(302).set({kept});
    WorkspaceKeys::chatHistory.set({kept});
    WorkspaceKeys::pin.set({kept});

    // The back-end forgets the session; its copy of the lists is the one of an older sign-out.
    ASSERT_EQ(server.state().sessions.size(), 1);
    const qint64 company = server.state().sessions.cbegin().value();
    server.state().busConfig.insert(
        company, QStringLiteral(R"([{"mute":[],"pin":[],"group_pin":[],"all_chats":["%1"],"all_group_chats":[],)"
                                R"("host_chats":{"chats:302":["%1"]},"group_chats":{}}])")
                     .arg(remote));
    server.state().sessions.clear();
    MvTest::waitTask(Sync::syncAllContactByNumber(302, 0));
    ASSERT_TRUE(waitUntil([] { return !Session::signedIn(); })) << "the 401 ended the session";

    signIn();
    // The device's list is the last the sign-in writes.
    ASSERT_TRUE(waitUntil([&] { return WorkspaceKeys::chatsOf(302).get() == QStringList{kept, remote}; }))
        << WorkspaceKeys::chatsOf(302).get().join(' ').toStdString();
    EXPECT_EQ(WorkspaceKeys::chatHistory.get(), (QStringList{kept, remote}));
    EXPECT_EQ(WorkspaceKeys::pin.get(), QStringList{kept});

    WorkspaceKeys::chatsCateIndex.set(0);
    WsChatsBoxPage *page = openChats();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(waitUntil([&] { return page->shown() == QStringList{kept, remote}; }));
}

// The state chip filters both the account column's list and its count; the count matches the typed
// text against the name where the list matches it against the account.
TEST_F(WorkspaceStartUp, TheAccountCountFollowsTheStateAndTheTypedName)
{
    signIn();
    for (const BrowserModel &device : {WorkspaceTest::hostDevice(302, 1, "Shop", "447700", "Front", true),
                                       WorkspaceTest::hostDevice(304, 14, "Desk", "557700", "Back")})
        MvTest::store().browser->putRecord(QString::number(device.id), device);
    Settings::browserIds.set({302, 304});
    WsHostsBox hosts;
    EXPECT_EQ(hosts.shown(), (QList<qint64>{302, 304}));
    EXPECT_EQ(hosts.stateChip()->text(), QStringLiteral("All"));
    // The chip sits inside the search field at its end, the text kept clear of it.
    hosts.resize(280, 600);
    hosts.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&hosts));
    EXPECT_EQ(hosts.stateChip()->parentWidget(), hosts.searchField());
    EXPECT_TRUE(hosts.searchField()->rect().contains(hosts.stateChip()->geometry()));
    EXPECT_GT(hosts.stateChip()->geometry().left(), hosts.searchField()->width() / 2);
    EXPECT_LE(hosts.stateChip()->width(), 66);
    EXPECT_GE(hosts.searchField()->textMargins().right(), hosts.stateChip()->width());
    DeviceStatue::filter.set(QStringLiteral("Online"));
    ASSERT_TRUE(waitUntil([&] { return hosts.shown() == QList<qint64>{302}; }));
    EXPECT_EQ(hosts.count()->text(), QStringLiteral("1"));
    EXPECT_EQ(hosts.stateChip()->text(), QStringLiteral("Online"));
    QTest::keyClicks(hosts.searchField(), QStringLiteral("desk"));
    ASSERT_TRUE(waitUntil([&] { return hosts.shown().isEmpty(); }));
    EXPECT_EQ(hosts.count()->text(), QStringLiteral("0"));
    EXPECT_TRUE(hosts.refreshButton()->isVisibleTo(&hosts)) << "the empty state offers a refresh";
    DeviceStatue::filter.set(QStringLiteral("Disonline"));
    ASSERT_TRUE(waitUntil([&] { return hosts.shown() == QList<qint64>{304}; }));
    EXPECT_EQ(hosts.count()->text(), QStringLiteral("1"));

    // A piece of the phone number lists the account; the count, which reads the name, has none.
    DeviceStatue::filter.set(QStringLiteral("All"));
    hosts.searchField()->selectAll();
    QTest::keyClicks(hosts.searchField(), QStringLiteral("4477"));
    ASSERT_TRUE(waitUntil([&] { return hosts.shown() == QList<qint64>{302}; }));
    EXPECT_EQ(hosts.count()->text(), QStringLiteral("0"));
    hosts.searchField()->selectAll();
    QTest::keyClicks(hosts.searchField(), QStringLiteral("front"));
    ASSERT_TRUE(waitUntil([&] { return hosts.shown().isEmpty(); }));
    EXPECT_EQ(hosts.count()->text(), QStringLiteral("1"));
}

} // namespace

namespace {

// A write of listed devices redraws their own cards: the list is not read again, whatever its
// length; a device that leaves what the column lists is taken off it.
TEST_F(WorkspaceStartUp, AWriteOfListedDevicesRedrawsTheirCardsOnly)
{
    signIn();
    // The device list the hall's opening asked for replaces the box and `BrowserIds` when it
    // lands: a list asked after it lands last, so the test's own devices are written after both.
    ASSERT_TRUE(MvTest::waitTask(Sync::syncAllBrowserDevice(24 * 3600)).ok);
    QList<qint64> ids;
    QList<QPair<QString, QVariant>> stored;
    for (qint64 id = 1000; id < 1200; ++id) {
        BrowserModel device;
        device.id = id;
        device.target = 1;
        device.isOnline = true;
        stored.append({QString::number(id), QVariant::fromValue(device)});
        ids << id;
    }
    MvTest::store().browser->putAll(stored);
    Settings::browserIds.set(ids);
    DeviceStatue::filter.set(QStringLiteral("Online"));
    WsHostsBox hosts;
    ASSERT_EQ(hosts.shown().size(), 200);
    QSignalSpy resets(hosts.cards()->model(), &QAbstractItemModel::modelReset);
    QSignalSpy redrawn(hosts.cards()->model(), &QAbstractItemModel::dataChanged);

    QList<QPair<QString, QVariant>> renamed;
    for (qint64 id = 1000; id < 1050; ++id) {
        BrowserModel device = *MvTest::store().browser->record<BrowserModel>(QString::number(id));
        device.nick = QStringLiteral("Shop %1").arg(id);
        renamed.append({QString::number(id), QVariant::fromValue(device)});
    }
    MvTest::store().browser->putAll(renamed);
    ASSERT_TRUE(waitUntil([&] { return redrawn.size() == 50; }));
    EXPECT_EQ(resets.size(), 0);
    EXPECT_EQ(hosts.cards()->rows().at(10).nick, QStringLiteral("Shop 1010"));

    // A device not listed in `BrowserIds` changes nothing.
    BrowserModel other;
    other.id = 7;
    other.target = 1;
    other.isOnline = true;
    MvTest::store().browser->putRecord(QStringLiteral("7"), other);
    // One going offline leaves the "Online" list.
    BrowserModel off = *MvTest::store().browser->record<BrowserModel>(QStringLiteral("1100"));
    off.isOnline = false;
    MvTest::store().browser->putRecord(QStringLiteral("1100"), off);
    ASSERT_TRUE(waitUntil([&] { return hosts.shown().size() == 199; }));
    EXPECT_FALSE(hosts.shown().contains(1100));
    EXPECT_FALSE(hosts.shown().contains(7));
    EXPECT_EQ(hosts.count()->text(), QStringLiteral("199"));
}

} // namespace

// A long-used installation's messages and contacts are not read at the start: the chats left
// open ask for them, and show them once they are in. Nothing reads either before it is open (the
// window would wait for it, and the log would say so).
TEST_F(WorkspaceStartUp, ALongHistoryAndAddressBookAreReadOnlyWhenTheChatsAskForThem)
{
    // A chat opened once, its history stored among some 6 MiB of other messages.
    signIn();
    const QString chat = QStringLiteral("302:15555550189");
    WsChatsBoxPage *page = openChats();
    ASSERT_NE(page, nullptr);
    MvTest::waitTask(Sync::syncAllContactByNumber(302, 0));
    WsChat::currentChat.set(chat);
    ChatListOps::pushPersonChats(chat);
    ASSERT_TRUE(MvTest::waitTask(WsChat::refreshChatHistory(chat, false, 0)).ok);
    const QStringList entries = Settings::Key<QStringList>{Topic::conversation(chat), QStringList()}.get();
    const auto stored = std::find_if(entries.cbegin(), entries.cend(),
                                     [](const QString &e) { return !e.startsWith(WsChat::DatePrefix); });
    ASSERT_NE(stored, entries.cend()) << "the stand-in's history was stored";
    const QString storedKey = *stored;
    QList<QPair<QString, QVariant>> others;
    for (int i = 0; i < 1500; ++i)
        others.append({QStringLiteral("other_%1").arg(i), QString(4096, QLatin1Char('o'))});
    MvTest::store().message->putAll(others);
    MvTest::waitTask(MvTest::store().message->whenWritten());
    QList<QPair<QString, ContactModel>> customers;
    for (int i = 0; i < 1500; ++i) {
        ContactModel customer;
        customer.id = 900'000 + i;
        customer.number = 9'000'000'000LL + i;
        customer.name = QString(4096, QLatin1Char('c'));
        customers.append({QStringLiteral("302:%1").arg(customer.number), customer});
    }
    Boxes::contacts().putAll(customers);
    MvTest::waitTask(MvTest::store().contact->whenWritten());
    const auto written = [] {
        logger().flush();
        QFile log(logger().path());
        return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
    };
    const qsizetype checks = written().count(QStringLiteral("needUpdate:"));

    // The next start, as the runner makes it.
    shutDown(); // closes the store; the box key stays in the test's key store
    MvTest::clearApplicationExit<BoxError>();
    MvTest::waitTask(startUp(&host));
    ASSERT_TRUE(Navigation::router()) << "the start-up reached the window";
    ASSERT_TRUE(DBUtil::isOpen());
    EXPECT_FALSE(Boxes::messages().isOpen()) << "not read at the start";
    EXPECT_FALSE(Boxes::contacts().isOpen()) << "not read at the start";
    // The start checks its components a second after it is up, and here, where they cannot be
    // installed, signs the operator out to install them: signed in again once it has.
    ASSERT_TRUE(waitUntil([&] { return written().count(QStringLiteral("needUpdate:")) > checks; }))
        << "the start's component check ran";
    if (!Session::signedIn())
        signIn();

    Navigation::go(QStringLiteral("/workspace"));
    WaInboxPane *box = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (box = shown<WaInboxPane>()) != nullptr; }))
        << Navigation::router()->location().toStdString();
    ASSERT_TRUE(waitUntil([&] { return box->shown() && box->shown()->key.text() == chat; }));
    ASSERT_TRUE(waitUntil([&] { return box->transcript() != nullptr; }, std::chrono::seconds(30)))
        << "the chat is shown once its messages and contacts are in";
    EXPECT_TRUE(Boxes::messages().isOpen());
    EXPECT_GT(Boxes::messages().size(), 1500);
    EXPECT_TRUE(Boxes::messages().find(storedKey).has_value());
    EXPECT_TRUE(Boxes::contacts().isOpen());
    EXPECT_GT(Boxes::contacts().size(), 1500);
    WsHostAccountBoxPage *pane = shown<WsHostAccountBoxPage>();
    ASSERT_TRUE(pane && pane->home() && pane->home()->chats());
    EXPECT_TRUE(waitUntil([&] { return pane->home()->chats()->shown().contains(chat); }))
        << "the chats with persons are listed once the contacts are in";

    const QString log = written();
    for (const char *history : {"box wsMsg ", "box contact "})
        EXPECT_FALSE(log.contains(QLatin1String(history) + QStringLiteral("was read before it opened")))
            << history << qPrintable(log.right(2000));
}
