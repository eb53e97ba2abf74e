// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "frame/head/chat_watting.h"
#include "frame/head/tool_head.h"
#include "frame/head/waiting_item.h"
#include "kit/toast/sys_tip.h"
#include "model/topic.h"
#include "page/workspace/workspace_keys.h"
#include "websocket/waiting_queue.h"
#include "websocket/ws_chat.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <hall_fixture.h>
#include <long_used_store.h>

using namespace HallTest;

namespace {

class WaitingStrip : public HallFixture
{
protected:
    ChatWatting *strip()
    {
        openHall();
        return hall()->toolHead()->findChild<ChatWatting *>();
    }

    static QStringList names(const ChatWatting *strip)
    {
        QStringList out;
        for (const QWidget *item : strip->items())
            out << item->objectName();
        return out;
    }
};

TEST_F(WaitingStrip, CountAndAvatarsFollowTheQueue)
{
    ChatWatting *watting = strip();
    ASSERT_TRUE(watting);
    Settings::wattingChat.set({});
    ASSERT_TRUE(waitUntil([&] { return watting->countText() == QLatin1String("+0"); }));
    EXPECT_TRUE(watting->items().isEmpty());

    // Undrawable entries go as the strip redraws; the count is the queue that remains.
    Settings::wattingChat.set({QStringLiteral("8:g_1203"), QStringLiteral("im,5"), QStringLiteral("website,9,1"),
                               QStringLiteral("waapi,3|12"), QStringLiteral("8:15555550100")});
    ASSERT_TRUE(waitUntil([&] { return watting->countText() == QLatin1String("+3"); }));
    EXPECT_EQ(names(watting), QStringList({"8:g_1203", "waapi,3|12", "8:15555550100"}));

    // The Business API contact is not stored: an empty disc with "+" as its tip.
    auto *business = qobject_cast<WaitingItem *>(watting->items().at(1));
    ASSERT_TRUE(business);
    EXPECT_EQ(business->discText(), QString());
    ASSERT_TRUE(qobject_cast<SysTip *>(business->parentWidget()));
    // The strip may redraw meanwhile (the contact's answer arriving) and replace the disc: the one
    // hovered is the one shown at the time.
    QPointer<SysTip> tip;
    ASSERT_TRUE(waitUntil([&] {
        if (!tip) {
            const auto items = watting->items();
            tip = items.size() == 3 ? qobject_cast<SysTip *>(items.at(1)->parentWidget()) : nullptr;
            if (!tip)
                return false;
            QEvent enter(QEvent::HoverEnter);
            QApplication::sendEvent(tip, &enter);
        }
        return tip->tip() != nullptr;
    }));
    ASSERT_TRUE(tip->tip()->findChild<QLabel *>());
    EXPECT_EQ(tip->tip()->findChild<QLabel *>()->text(), QStringLiteral("+"));
}

// A Business API contact the back-end does not have is asked for, not asked for again and again
// as each answer redraws the strip.
TEST_F(WaitingStrip, AMissingBusinessContactIsNotReloadedEndlessly)
{
    ChatWatting *watting = strip();
    ASSERT_TRUE(watting);
    const auto reloads = [&] {
        const auto requests = server->requests();
        return std::count_if(requests.cbegin(), requests.cend(), [](const Standin::LoggedRequest &r) {
            return r.path.contains(QLatin1String("/bus/wa_contact/list/11/"));
        });
    };
    Settings::wattingChat.set({QStringLiteral("waapi,11|99")});
    ASSERT_TRUE(waitUntil([&] { return reloads() >= 1; }));
    MvTest::spin(std::chrono::milliseconds(1000));
    EXPECT_LE(reloads(), 2);
    EXPECT_EQ(watting->items().size(), 1);
}

TEST_F(WaitingStrip, ClickOnAGroupOpensItInTheWorkspace)
{
    ChatWatting *watting = strip();
    ASSERT_TRUE(watting);
    Settings::imPlatform.set(QStringLiteral("vk"));
    Settings::wattingChat.set({QStringLiteral("8:g_1203"), QStringLiteral("8:15555550100")});
    ASSERT_TRUE(waitUntil([&] { return watting->items().size() == 2; }));

    QTest::mouseClick(watting->items().at(0), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return router->location() == QLatin1String("/workspace"); }));
    EXPECT_EQ(WorkspaceKeys::chatsCateIndex.get(), 1);
    EXPECT_EQ(WsChat::currentHostWsId.get(), 8);
    EXPECT_EQ(WsChat::currentChat.get(), QStringLiteral("8:g_1203"));
    EXPECT_EQ(WorkspaceKeys::hostHomeTab.get(), 1);
    EXPECT_EQ(Settings::imPlatform.get(), QStringLiteral("whatsapp"));
    EXPECT_EQ(WaitingQueue::entries(), QStringList({"8:15555550100"}));
    ASSERT_TRUE(waitUntil([&] { return watting->items().size() == 1; }));

    QTest::mouseClick(watting->items().at(0), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return WaitingQueue::entries().isEmpty(); }));
    EXPECT_EQ(WorkspaceKeys::chatsCateIndex.get(), 0);
    // Only the person chat joins the device's chats and the recent chats; a group has lists of
    // its own.
    EXPECT_EQ(WorkspaceKeys::chatsOf(8).get(), QStringList({"8:15555550100"}));
    EXPECT_EQ(WorkspaceKeys::chatHistory.get(), QStringList({"8:15555550100"}));
}

// A Business API chat already in its number's chat list keeps its place there when its waiting
// entry is clicked; one not in it goes first.
TEST_F(WaitingStrip, ClickOnABusinessChatPutsItInTheChatListOnce)
{
    ChatWatting *watting = strip();
    ASSERT_TRUE(watting);
    const Settings::Key<QList<qint64>> chats{Topic::hostWaChatContact(3), QList<qint64>()};
    chats.set({7, 12});
    Settings::wattingChat.set({QStringLiteral("waapi,3|12"), QStringLiteral("waapi,3|15")});
    ASSERT_TRUE(waitUntil([&] { return watting->items().size() == 2; }));

    QTest::mouseClick(watting->items().at(0), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return WaitingQueue::entries() == QStringList({"waapi,3|15"}); }));
    EXPECT_EQ(chats.get(), (QList<qint64>{7, 12}));

    ASSERT_TRUE(waitUntil([&] { return watting->items().size() == 1; }));
    QTest::mouseClick(watting->items().at(0), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return chats.get() == (QList<qint64>{15, 7, 12}); }));
}

TEST_F(WaitingStrip, AVisitorNoSeatServesStaysAfterAClick)
{
    ChatWatting *watting = strip();
    ASSERT_TRUE(watting);
    WebsiteVisitorModel visitor;
    visitor.id = 9;
    visitor.webId = 4;
    visitor.fingerprint = QStringLiteral("abc");
    MvTest::store().websiteVisitor->putRecord(QStringLiteral("9"), visitor);
    Settings::wattingChat.set({QStringLiteral("website,9")});
    ASSERT_TRUE(waitUntil([&] { return watting->items().size() == 1; }));

    QTest::mouseClick(watting->items().at(0), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return Settings::imPlatform.get() == QLatin1String("website"); }));
    EXPECT_EQ(Settings::box().get(QStringLiteral("browser_website_sel")).toLongLong(), 4);
    EXPECT_EQ(Settings::box().get(QStringLiteral("browser_website_visitor_sel")).toLongLong(), 9);
    ASSERT_TRUE(waitUntil([&] { return router->location() == QLatin1String("/workspace"); }));
    EXPECT_EQ(WaitingQueue::entries(), QStringList({"website,9"}));
}

// A new message draws its own chat's item; the items of the chats already waiting are kept as
// they are, however long the queue.
TEST_F(WaitingStrip, ANewMessageDrawsOnlyItsOwnItem)
{
    ChatWatting *watting = strip();
    ASSERT_TRUE(watting);
    QStringList queue;
    for (int i = 0; i < 30; ++i)
        queue << QStringLiteral("8:155555501%1").arg(i, 2, 10, QLatin1Char('0'));
    Settings::wattingChat.set(queue);
    ASSERT_TRUE(waitUntil([&] { return watting->items().size() == 30; }));
    const QList<QWidget *> before = watting->items();
    QList<QPointer<QWidget>> kept(before.cbegin(), before.cend());

    WaitingQueue::pushWattingChat(QStringLiteral("8:15555550999"));
    ASSERT_TRUE(waitUntil([&] { return watting->items().size() == 31; }));
    EXPECT_EQ(watting->items().mid(1), before) << "the others are the same items, in their order";
    EXPECT_EQ(watting->countText(), QStringLiteral("+31"));

    // A message of a chat already waiting moves it to the front, drawn anew; the rest stay.
    WaitingQueue::pushWattingChat(queue.at(20));
    ASSERT_TRUE(waitUntil([&] { return names(watting).value(0) == queue.at(20); }));
    EXPECT_FALSE(watting->items().contains(kept.at(20).data())) << "its old item is gone";
    for (int i = 0; i < 30; ++i)
        if (i != 20)
            EXPECT_TRUE(watting->items().contains(kept.at(i).data())) << i;
}

// However many chats wait, the strip keeps to the width the bar gives it: the items scroll
// within it and never run under the tools to its right.
TEST_F(WaitingStrip, ALongQueueStaysWithinItsWidth)
{
    ChatWatting *watting = strip();
    ASSERT_TRUE(watting);
    QStringList queue;
    for (int i = 0; i < 16; ++i)
        queue << QStringLiteral("8:155555502%1").arg(i, 2, 10, QLatin1Char('0'));
    Settings::wattingChat.set(queue);
    ASSERT_TRUE(waitUntil([&] { return watting->items().size() == 16; }));
    QWidget *bar = hall()->toolHead();
    int wider = 0;
    for (int width : {1400, 1000}) {
        SCOPED_TRACE(width);
        hall()->window()->resize(width, 800);
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const QRect strip = watting->geometry();
        EXPECT_LE(strip.right(), bar->width());
        for (QWidget *tool : bar->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (tool == watting || !tool->isVisible() || tool->geometry().left() < strip.left())
                continue;
            EXPECT_LE(strip.right(), tool->geometry().left()) << tool->metaObject()->className();
        }
        const QScrollArea *list = watting->findChild<QScrollArea *>(QStringLiteral("wattingList"));
        EXPECT_LT(list->viewport()->width(), 16 * WaitingItem::Width) << "the items do not all fit";
        if (wider)
            EXPECT_LT(strip.width(), wider) << "a narrower window, a narrower strip";
        wider = strip.width();
    }
}

// A long queue has items for a page beyond what shows; scrolling towards the end draws more.
TEST_F(WaitingStrip, ALongQueueIsDrawnAsItIsScrolled)
{
    ChatWatting *watting = strip();
    ASSERT_TRUE(watting);
    QStringList queue;
    for (int i = 0; i < 100; ++i)
        queue << QStringLiteral("8:15555503%1").arg(i, 3, 10, QLatin1Char('0'));
    Settings::wattingChat.set(queue);
    ASSERT_TRUE(waitUntil([&] { return watting->countText() == QStringLiteral("+100"); }));
    EXPECT_EQ(watting->items().size(), ChatWatting::Page);
    auto *scroll = watting->findChild<QScrollArea *>(QStringLiteral("wattingList"));
    ASSERT_TRUE(scroll);
    ASSERT_TRUE(waitUntil([&] {
        scroll->horizontalScrollBar()->setValue(scroll->horizontalScrollBar()->maximum());
        return watting->items().size() == 100;
    }));
    EXPECT_EQ(names(watting), queue);
}

// A long-used installation's Business API contacts are not read for the strip at the start: only
// an entry of theirs asks for them; it is drawn without its contact meanwhile and drawn again
// once they are in, without asking the back-end for a contact that was stored all along.
using WaitingStripOfALongUsedStore = ApiTest::ApiFixture;

TEST_F(WaitingStripOfALongUsedStore, ABusinessEntryGetsItsContactOnceTheyAreIn)
{
    MvTest::storeDanaAmongMany();
    Settings::wattingChat.set({QStringLiteral("8:15555550100")});
    DBUtil &next = MvTest::reopenAsNextStart();
    ASSERT_FALSE(Boxes::waContacts().isOpen());

    MvTest::LogWatch log;
    {
        ChatWatting watting;
        EXPECT_EQ(watting.items().size(), 1);
        MvTest::spin(std::chrono::milliseconds(50));
        EXPECT_FALSE(MvTest::started(next.waContact)) << "no entry of theirs: not asked for";
    }

    const QStringList queue = {QStringLiteral("waapi,11|61"), QStringLiteral("8:15555550100")};
    Settings::wattingChat.set(queue);
    ASSERT_TRUE(waitUntil([&] { return WaitingQueue::entries() == queue; }));
    ChatWatting watting;
    const auto business = [&] {
        const QList<QWidget *> items = watting.items();
        return items.size() == 2 ? qobject_cast<WaitingItem *>(items.first()) : nullptr;
    };
    ASSERT_TRUE(business());
    EXPECT_EQ(business()->discText(), QString()) << "drawn before the contacts are in";
    ASSERT_TRUE(waitUntil([&] { return business() && business()->discText() == QStringLiteral("180"); },
                          std::chrono::seconds(30)));
    EXPECT_EQ(business()->item().contact->name, QStringLiteral("Dana"));
    MvTest::spin(std::chrono::milliseconds(50));
    for (const Standin::LoggedRequest &r : server->requests())
        EXPECT_FALSE(r.path.contains(QLatin1String("/bus/wa_contact/list"))) << r.path.toStdString();
    EXPECT_FALSE(log.readBeforeOpen()) << log.text();
}

} // namespace
