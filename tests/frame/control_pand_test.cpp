// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "frame/control_pand.h"
#include "frame/control_pand_state.h"
#include "generated/l10n.h"
#include "kit/toast/overlay_barrier.h"
#include "model/browser_model.h"

#include <QPushButton>
#include <hall_fixture.h>

using namespace HallTest;

namespace {

// The panel over the hall, signed in to the stand-in.
class ControlPanel : public HallFixture
{
protected:
    void SetUp() override
    {
        HallFixture::SetUp();
        openHall();
    }

    ControlPand *openPanel()
    {
        ControlPand::open(hall());
        auto *panel = open<ControlPand>();
        if (panel) {
            QObject::connect(panel->state(), &ControlPandState::succeeded, [this](const QString &t) { oks << t; });
            QObject::connect(panel->state(), &ControlPandState::failed, [this](const QString &t) { fails << t; });
        }
        oks.clear();
        fails.clear();
        server->clearRequests();
        return panel;
    }

    bool overlayShown() const { return qobject_cast<OverlayBarrier *>(ToastSlot::instance().current()) != nullptr; }

    QJsonObject device(const char *table, qint64 id)
    {
        for (const QJsonObject &row : server->state().tables.value(QString::fromLatin1(table)))
            if (row.value(QStringLiteral("id")).toInteger() == id)
                return row;
        return {};
    }

    QStringList oks, fails;
};

TEST_F(ControlPanel, SwitchesCallTheirRouteRefreshTheDeviceListsAndClose)
{
    const QString browsers = QStringLiteral("/robot_browser_op/list/1/10000");
    const QString phones = QStringLiteral("/robot_android_op/list/1/10000");
    struct Case
    {
        const char *button;
        const char *path;
        QStringList refreshed; // in this order, once the switch succeeded
    };
    const Case cases[] = {
        {"msgOn", "/bus/msg_all/true", {browsers}},
        {"msgOff", "/bus/msg_all/false", {browsers}},
        {"taskOn", "/bus/task_all/true", {browsers, phones}},
        {"taskOff", "/bus/task_all/false", {browsers, phones}},
        {"during120", "/bus/msg_during_all/120", {browsers}},
        {"during300", "/bus/msg_during_all/300", {browsers}},
        {"during600", "/bus/msg_during_all/600", {browsers}},
        {"during1200", "/bus/msg_during_all/1200", {browsers}},
        {"during3600", "/bus/msg_during_all/3600", {browsers}},
        {"during86400", "/bus/msg_during_all/86400", {browsers}},
        {"closeLeave", "/bus/task_all_close_leave", {browsers}},
        {"cleanWatting", "/task/delall/watting", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.button);
        ASSERT_TRUE(settleRequests());
        ControlPand *panel = openPanel();
        ASSERT_TRUE(panel);
        nowMs += 10'000; // older than the 3 s the refreshes accept from the cache
        QPointer<PopupDialog> dialog = PopupDialog::of(panel);
        panel->button(QString::fromLatin1(c.button))->click();
        ASSERT_TRUE(waitUntil([&] { return !dialog || !dialog->isOpen(); }));
        QStringList paths;
        for (const Standin::LoggedRequest &r : server->requests())
            paths << r.path;
        QStringList expected{apiPath(QString::fromLatin1(c.path))};
        for (const QString &p : c.refreshed)
            expected << apiPath(p);
        EXPECT_EQ(paths, expected);
        EXPECT_TRUE(fails.isEmpty());
        EXPECT_FALSE(overlayShown());
    }
    // The switches reached every device of the company, and the refreshed box shows it.
    EXPECT_EQ(device("browsers", 301).value(QStringLiteral("msg_read_during")).toInteger(), 86400);
    EXPECT_FALSE(device("androids", 401).value(QStringLiteral("task_run")).toBool());
    const auto stored = MvTest::store().browser->record<BrowserModel>(QStringLiteral("301"));
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->msgReadDuring, 86400);
}

TEST_F(ControlPanel, ClearingPendingTasksKeepsRunningOnes)
{
    ControlPand *panel = openPanel();
    ASSERT_TRUE(panel);
    panel->button(QStringLiteral("syncAllFbGroup"))->click(); // a waiting task on the company's Facebook device
    ASSERT_TRUE(waitUntil([&] { return !oks.isEmpty() || !fails.isEmpty(); }));
    const auto statuses = [&] {
        QList<qint64> out;
        for (const QJsonObject &row : server->state().tables.value(QStringLiteral("queue_tasks")))
            out << row.value(QStringLiteral("status")).toInteger();
        return out;
    };
    ASSERT_EQ(statuses().count(0), 1);
    panel->button(QStringLiteral("cleanWatting"))->click();
    ASSERT_TRUE(waitUntil([&] { return !open<ControlPand>(); }));
    EXPECT_FALSE(statuses().contains(0));
    EXPECT_EQ(statuses().size(), 3) << "the demo's running and finished tasks stay";
}

TEST_F(ControlPanel, FailedSwitchKeepsThePanel)
{
    server->setFault(QStringLiteral("POST /bus/task_all/<on>"), Standin::Fault::envelope(500, QStringLiteral("switch refused")));
    ControlPand *panel = openPanel();
    ASSERT_TRUE(panel);
    panel->button(QStringLiteral("taskOn"))->click();
    ASSERT_TRUE(waitUntil([&] { return !fails.isEmpty(); }));
    EXPECT_TRUE(fails.first().contains(QStringLiteral("switch refused"))) << fails.first().toStdString();
    EXPECT_TRUE(oks.isEmpty());
    EXPECT_EQ(open<ControlPand>(), panel);
    EXPECT_EQ(toastText(), fails.first());

    // At once the operator may try again.
    server->clearFaults();
    panel->button(QStringLiteral("taskOn"))->click();
    ASSERT_TRUE(waitUntil([&] { return !open<ControlPand>(); }));
    EXPECT_TRUE(device("browsers", 301).value(QStringLiteral("task_run")).toBool());
}

TEST_F(ControlPanel, JobsQueueTheirCommandAndReportSuccessOnlyWhenAccepted)
{
    struct Case
    {
        const char *button;
        qint64 target;
        const char *command;
        QStringList toasts;
    };
    const QStringList plain{S::success()};
    const QStringList queued{S::c11(), S::success()};
    const Case cases[] = {
        {"syncAllFbGroup", 2, "DEZE_FACEBOOK_SYNC_GROUP", plain},
        {"syncAllFbPage", 2, "DEZE_FACEBOOK_SYNC_PAGE", plain},
        {"syncAllFbPost", 2, "DEZE_FACEBOOK_POST_SYNC", plain},
        {"syncAllFbChat", 2, "DEZE_FACEBOOK_SYNC_GROUP_CHAT", plain},
        {"syncTalkUser", 2, "DEZE_FACEBOOK_SYNC_TALK_USER", queued},
        {"syncFriendUser", 2, "DEZE_FACEBOOK_SYNC_FRIEND", queued},
        {"syncContact3", 3, "DEZE_INSTAGRAM_SYNC_TALK_USER", queued},
        {"syncContact9", 9, "DEZE_TWITTER_SYNC_TALK_USER", queued},
        {"syncContact12", 12, "DEZE_VK_SYNC_TALK_USER", queued},
        {"agreeFriend2", 2, "DEZE_FACEBOOK_AGREE_FRIEND", queued},
        {"agreeFriend12", 12, "DEZE_VK_AGREE_FRIEND", queued},
    };
    ControlPand *panel = openPanel();
    ASSERT_TRUE(panel);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.button);
        oks.clear();
        server->clearRequests();
        panel->button(QString::fromLatin1(c.button))->click();
        ASSERT_TRUE(waitUntil([&] { return oks.size() == c.toasts.size() || !fails.isEmpty(); }));
        EXPECT_EQ(oks, c.toasts);
        // One job request; the background's own requests (device updates) may come meanwhile.
        const auto all = server->requests();
        std::decay_t<decltype(all)> jobs;
        for (const auto &r : all)
            if (r.path == apiPath(QStringLiteral("/task/deze/browser_add_all")))
                jobs << r;
        ASSERT_EQ(jobs.size(), 1);
        const QJsonObject body = bodyOf(jobs.first()).toObject();
        EXPECT_EQ(body.value(QStringLiteral("target")).toInteger(), c.target);
        EXPECT_EQ(body.value(QStringLiteral("task_name")).toString(), QString::fromLatin1(c.command));
        EXPECT_EQ(body.value(QStringLiteral("config")).toString(), QStringLiteral("{}"));
        EXPECT_FALSE(body.value(QStringLiteral("allow_same")).toBool());
        EXPECT_EQ(open<ControlPand>(), panel) << "jobs keep the panel open";
        EXPECT_FALSE(overlayShown());
    }
    EXPECT_TRUE(fails.isEmpty());
    EXPECT_EQ(toastText(), S::success());
}

TEST_F(ControlPanel, FailedJobIsReportedAsAFailure)
{
    server->setFault(QStringLiteral("POST /task/deze/browser_add_all"), Standin::Fault::envelope(500, QStringLiteral("queue full")));
    ControlPand *panel = openPanel();
    ASSERT_TRUE(panel);
    for (const char *button : {"syncAllFbGroup", "syncContact9"}) {
        SCOPED_TRACE(button);
        fails.clear();
        panel->button(QString::fromLatin1(button))->click();
        ASSERT_TRUE(waitUntil([&] { return !fails.isEmpty(); }));
        MvTest::spin(std::chrono::milliseconds(30));
        EXPECT_EQ(fails.size(), 1);
        EXPECT_TRUE(fails.first().contains(QStringLiteral("queue full")));
        EXPECT_TRUE(oks.isEmpty()) << "no \"Success\" after a failure";
        EXPECT_EQ(toastText(), fails.first());
        EXPECT_EQ(open<ControlPand>(), panel);
    }
}

} // namespace
