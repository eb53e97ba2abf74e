// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "api/task_api.h"
#include "api/whatsapp_sync.h"
#include "api_fixture.h"
#include "model/browser_model.h"
#include "page/workspace/chat_list_ops.h"
#include "page/workspace/label_chip.h"
#include "page/workspace/label_chip_state.h"
#include "page/workspace/pending_task_state.h"
#include "page/workspace/workspace_keys.h"
#include "page/workspace/ws_account_info_state.h"
#include "page/workspace/ws_chat_info_state.h"
#include "page/workspace/ws_group_info_state.h"
#include "page/workspace/ws_host_sync.h"
#include "util/store/boxes.h"

#include <QJsonDocument>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QWidget>

using namespace std::chrono_literals;

namespace {

// The workspace's states without a window, against the stand-in with the demo WhatsApp device
// 302: each answers what its call got, refuses what the back-end refused, and one deleted while
// its call waits changes nothing (a call that must finish, finishes).
class WorkspaceStates : public ApiTest::ApiFixture
{
protected:
    static constexpr qint64 deviceId = 302;

    void SetUp() override
    {
        ApiFixture::SetUp();
        signIn();
        BrowserModel device;
        device.id = deviceId;
        device.target = 1;
        device.account = QStringLiteral("15555550177");
        MvTest::store().browser->putRecord(QString::number(deviceId), device);
    }

    static Standin::Fault slowOnce()
    {
        Standin::Fault slow = Standin::Fault::delayed(300ms);
        slow.times = 1;
        return slow;
    }
    QList<QJsonObject> bodiesTo(const QString &pathEnd) const
    {
        QList<QJsonObject> out;
        for (const Standin::LoggedRequest &r : server->requests())
            if (r.path.endsWith(pathEnd))
                out << QJsonDocument::fromJson(r.body).object();
        return out;
    }
};

// The category filter's chip reads the stored categories alone: it names the one the filter
// names while the back-end is down too, shows nothing for no filter, in the group mode or for an
// id no longer stored, and is drawn again when the stored categories change.
TEST_F(WorkspaceStates, TheChipShowsTheStoredCategoryTheFilterNames)
{
    const auto category = [](qint64 id, const char *name) {
        ContactGroupModel c;
        c.id = id;
        c.name = QString::fromUtf8(name);
        c.color = QStringLiteral("FFE91E63");
        return c;
    };
    Boxes::contactCategories().replaceAll({{7031, category(7031, "Customers")}, {7032, category(7032, "Suppliers")}});
    server->setFault(QStringLiteral("GET /robot_android_op/contact_group/list/1/<num>"),
                     Standin::Fault::envelope(500, QStringLiteral("down")));
    const auto listCalls = [&] {
        qsizetype n = 0;
        for (const Standin::LoggedRequest &r : server->requests())
            n += r.path.contains(QStringLiteral("/contact_group/list/")) ? 1 : 0;
        return n;
    };
    const qsizetype callsBefore = listCalls();

    const struct
    {
        qint64 filter;
        bool allowed;
        QString name; // empty: no chip
    } cases[] = {
        {7031, true, QStringLiteral("Customers")},
        {7032, true, QStringLiteral("Suppliers")},
        {99, true, {}},    // a category no longer known
        {0, true, {}},     // no filter
        {7031, false, {}}, // the group mode
    };
    for (const auto &c : cases) {
        const std::optional<ContactGroupModel> shown = LabelChipState::shown(c.filter, c.allowed);
        EXPECT_EQ(shown ? shown->name : QString(), c.name) << c.filter << " allowed " << c.allowed;
    }

    QWidget host;
    auto *chip = new LabelChip(LabelChip::Mark::Label, &host);
    const auto uncheck = qScopeGuard([] { WorkspaceKeys::labelFilter.set(0); });
    WorkspaceKeys::labelFilter.set(7033);
    EXPECT_FALSE(chip->isVisibleTo(&host)) << "not stored yet";
    Boxes::contactCategories().put(7033, category(7033, "Partners"));
    ASSERT_TRUE(waitUntil([&] { return chip->isVisibleTo(&host); })) << "stored by a later synchronisation";
    EXPECT_EQ(chip->name(), QStringLiteral("Partners"));
    Boxes::contactCategories().put(7033, category(7033, "Partners EU"));
    EXPECT_TRUE(waitUntil([&] { return chip->name() == QStringLiteral("Partners EU"); })) << "renamed";
    Boxes::contactCategories().replaceAll({{7031, category(7031, "Customers")}});
    EXPECT_TRUE(waitUntil([&] { return !chip->isVisibleTo(&host); })) << "dropped by a synchronisation";
    WorkspaceKeys::labelFilter.set(7031);
    EXPECT_TRUE(waitUntil([&] { return chip->isVisibleTo(&host) && chip->name() == QStringLiteral("Customers"); }));
    EXPECT_EQ(listCalls(), callsBefore) << "the chip never asks the back-end";
}

TEST_F(WorkspaceStates, APendingTaskIsFoundStoppedAndForgotten)
{
    auto *owner = new QObject;
    auto *pending = new PendingTask(deviceId, QStringLiteral("WS_ABOUT"), owner);
    // The page's own first check (50 ms after it opens) may come at any point of what follows.
    QSignalSpy changed(pending, &PendingTask::changed);
    run(pending->check());
    EXPECT_EQ(pending->id(), 0) << "nothing waits yet";
    const ApiValue<qint64> queued =
        run(WsDeviceTasks::queue(deviceId, QStringLiteral("WS_ABOUT"), QStringLiteral("about")));
    ASSERT_TRUE(queued.ok) << queued.msg.toStdString();
    run(pending->check());
    EXPECT_EQ(pending->id(), queued.value);
    EXPECT_EQ(changed.size(), 1);
    EXPECT_TRUE(run(pending->stop()).ok);
    run(pending->check());
    EXPECT_EQ(pending->id(), 0) << "the stopped task no longer waits";
    EXPECT_EQ(changed.size(), 2);

    server->setFault(QStringLiteral("POST /task/stop/<task>"), Standin::Fault::envelope(500, QStringLiteral("busy")));
    const ApiResult refused = run(pending->stop());
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.msg, QStringLiteral("busy"));

    run(WsDeviceTasks::queue(deviceId, QStringLiteral("WS_ABOUT"), QStringLiteral("about")));
    server->setFault(QStringLiteral("GET /task/noover/<device>/<command>"), slowOnce());
    auto waiting = pending->check();
    delete owner;
    run(std::move(waiting)); // ends without touching the deleted task
}

// A check answered after a later one tells what was: the later check's answer stands.
TEST_F(WorkspaceStates, APendingTaskKeepsTheLatestCheck)
{
    QObject owner;
    auto *pending = new PendingTask(deviceId, QStringLiteral("WS_ABOUT"), &owner);
    ASSERT_TRUE(run(WsDeviceTasks::queue(deviceId, QStringLiteral("WS_ABOUT"), QStringLiteral("about"))).ok);
    run(pending->check());
    ASSERT_NE(pending->id(), 0);
    server->setFault(QStringLiteral("GET /task/noover/<device>/<command>"), slowOnce());
    auto early = pending->check(); // sees the task, answers late
    EXPECT_TRUE(run(pending->stop()).ok);
    run(pending->check());
    run(std::move(early));
    EXPECT_EQ(pending->id(), 0) << "the stopped task does not come back";
}

TEST_F(WorkspaceStates, TheAccountIsReadAgainAndItsRobotWoken)
{
    const auto commands = [&] {
        QList<qint64> out;
        for (const QJsonObject &o : bodiesTo(QStringLiteral("/robot_browser_op/send_task_to_robot"))) {
            EXPECT_EQ(o.value(QStringLiteral("device_id")).toInteger(), deviceId);
            out << o.value(QStringLiteral("cmd")).toInteger();
        }
        return out;
    };
    WsAccountInfoState state(deviceId);
    EXPECT_TRUE(run(state.readAgain()).ok);
    ASSERT_TRUE(waitUntil([&] { return commands().size() == 2; }));
    EXPECT_EQ(commands(), (QList<qint64>{243, 202}));

    server->clearRequests();
    server->setFault(QStringLiteral("POST /robot_browser_op/send_task_to_robot"),
                     Standin::Fault::envelope(500, QStringLiteral("offline")));
    const ApiResult refused = run(state.readAgain());
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.msg, QStringLiteral("offline"));
    MvTest::spin(100ms);
    EXPECT_EQ(commands(), (QList<qint64>{243})) << "no wake for a read that was not queued";

    // Deleted while the read waits: the robot is still woken.
    server->clearFaults();
    server->clearRequests();
    server->setFault(QStringLiteral("POST /robot_browser_op/send_task_to_robot"), slowOnce());
    auto gone = std::make_unique<WsAccountInfoState>(deviceId);
    auto waiting = gone->readAgain();
    gone.reset();
    EXPECT_TRUE(run(std::move(waiting)).ok);
    EXPECT_TRUE(waitUntil([&] { return commands().size() == 2; }));
}

TEST_F(WorkspaceStates, AContactIsDeletedThereAndHere)
{
    run(Sync::syncAllContactByNumber(deviceId, 0));
    const QString ana = QStringLiteral("302:15555550188");
    const QString tom = QStringLiteral("302:15555550189");
    ASSERT_TRUE(Boxes::contacts().find(ana));
    ASSERT_TRUE(Boxes::contacts().find(tom));

    WsChatInfoState state(ana);
    EXPECT_EQ(state.device(), deviceId);
    server->setFault(QStringLiteral("POST /robot_browser_op/contact/del"),
                     Standin::Fault::envelope(500, QStringLiteral("refused")));
    const ApiResult refused = run(state.removeContact(*Boxes::contacts().find(ana)));
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.msg, QStringLiteral("refused"));
    EXPECT_TRUE(Boxes::contacts().contains(ana)) << "a refused deletion keeps the contact";

    server->clearFaults();
    EXPECT_TRUE(run(state.removeContact(*Boxes::contacts().find(ana))).ok);
    EXPECT_FALSE(Boxes::contacts().contains(ana));

    // Deleted while the back-end deletes: the contact still leaves the store.
    server->setFault(QStringLiteral("POST /robot_browser_op/contact/del"), slowOnce());
    auto gone = std::make_unique<WsChatInfoState>(tom);
    auto waiting = gone->removeContact(*Boxes::contacts().find(tom));
    gone.reset();
    EXPECT_TRUE(run(std::move(waiting)).ok);
    EXPECT_FALSE(Boxes::contacts().contains(tom));
}

TEST_F(WorkspaceStates, TheGroupsMembersAreReadAndTheirReadQueued)
{
    WsGroupInfoState missing(deviceId, QStringLiteral("302:g_501"));
    EXPECT_FALSE(run(missing.loadMembers(0))) << "no stored group";
    EXPECT_FALSE(missing.canSyncMembers());
    EXPECT_FALSE(run(missing.syncMembers()).ok);
    EXPECT_TRUE(bodiesTo(QStringLiteral("/task/deze/browser_add")).isEmpty()) << "nothing queued without the group";

    run(Sync::syncAllChatGroupByNumber(deviceId, 0));
    WsGroupInfoState state(deviceId, QStringLiteral("302:g_501"));
    ASSERT_TRUE(run(state.loadMembers(0)));
    ASSERT_EQ(state.members().size(), 2);
    server->setFault(QStringLiteral("GET /whatsapp/group/members/<group>"),
                     Standin::Fault::envelope(500, QStringLiteral("down")));
    EXPECT_FALSE(run(state.loadMembers(0)));
    EXPECT_EQ(state.members().size(), 2) << "a failed read keeps the members";

    ASSERT_TRUE(state.canSyncMembers());
    const ApiValue<qint64> queued = run(state.syncMembers());
    ASSERT_TRUE(queued.ok) << queued.msg.toStdString();
    const QList<QJsonObject> added = bodiesTo(QStringLiteral("/task/deze/browser_add"));
    ASSERT_EQ(added.size(), 1);
    EXPECT_EQ(added.first().value(QStringLiteral("browser_id")).toInteger(), deviceId);
    EXPECT_EQ(added.first().value(QStringLiteral("task_name")).toString(), QStringLiteral("WS_GROUP_MEMBER_SYNC"));
    EXPECT_EQ(added.first().value(QStringLiteral("config")).toString(), QStringLiteral(R"({"oid":"120363000000000001"})"));
    server->setFault(QStringLiteral("POST /task/deze/browser_add"), Standin::Fault::envelope(500, QStringLiteral("full")));
    EXPECT_EQ(run(state.syncMembers()).msg, QStringLiteral("full"));

    server->clearFaults();
    server->setFault(QStringLiteral("GET /whatsapp/group/members/<group>"), slowOnce());
    auto gone = std::make_unique<WsGroupInfoState>(deviceId, QStringLiteral("302:g_501"));
    auto waiting = gone->loadMembers(0);
    gone.reset();
    EXPECT_FALSE(run(std::move(waiting)));
}

// The address book is read for chats without a contact at most once a minute; a read through a
// client since replaced does not hold back the new client's.
TEST_F(WorkspaceStates, ChatsWithoutAContactAreCheckedOnceAMinutePerClient)
{
    const QString unknown = QStringLiteral("302:19990000000");
    const auto drop = [&] {
        WorkspaceKeys::chatsOf(deviceId).set({unknown});
        return run(ChatListOps::dropChatsWithoutContact(deviceId));
    };
    EXPECT_EQ(drop(), QStringList{unknown});
    EXPECT_TRUE(drop().isEmpty()) << "not read again within the minute";
    EXPECT_EQ(WorkspaceKeys::chatsOf(deviceId).get(), QStringList{unknown});
    resetClient();
    EXPECT_EQ(drop(), QStringList{unknown}) << "a new client reads it at once";
    EXPECT_TRUE(WorkspaceKeys::chatsOf(deviceId).get().isEmpty());
}

} // namespace
