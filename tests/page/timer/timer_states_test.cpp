// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "model/topic.h"
#include "page/timer/robot_panel_state.h"
#include "page/timer/tiktok_chart_state.h"
#include "page/timer/timer_robot_state.h"
#include "page/timer/timer_task_list_state.h"
#include "timer_fixture.h"

#include <generated/l10n.h>

#include <QCoro/QCoroTimer>
#include <QTimer>

namespace {

// The timer screens' states without a window: each answers what its reads got, refuses what the
// back-end refused, and a state deleted while its call waits changes nothing, the call still ending.
class TimerStates : public TimerPages
{
protected:
    static Standin::Fault slowOnce()
    {
        Standin::Fault slow = Standin::Fault::delayed(300ms);
        slow.times = 1;
        return slow;
    }
};

TEST_F(TimerStates, JobListReadsTheJobsAndRunsTheControls)
{
    TimerTaskListState state(QStringLiteral("DEZE_FACEBOOK_POST"));
    EXPECT_TRUE(state.kindName().isEmpty());
    const std::optional<QList<TimerTaskModel>> jobs = run(state.load(0));
    ASSERT_TRUE(jobs);
    EXPECT_EQ(jobs->size(), 4);
    ASSERT_TRUE(run(state.loadKind()));
    EXPECT_FALSE(state.kindName().isEmpty());

    EXPECT_TRUE(run(state.setRunning(811, false)).ok);
    EXPECT_FALSE(row("timer_tasks", 811).value(QStringLiteral("run")).toBool(true));
    EXPECT_TRUE(run(state.setRunning(811, true)).ok);
    EXPECT_TRUE(row("timer_tasks", 811).value(QStringLiteral("run")).toBool());
    EXPECT_TRUE(run(state.recount(811)).ok);
    EXPECT_TRUE(run(state.remove(814)).ok);
    EXPECT_TRUE(row("timer_tasks", 814).isEmpty());
    EXPECT_EQ(run(state.load(0))->size(), 3);

    // Refusals come back with the back-end's message; a failed read answers nothing.
    server->setFault(QStringLiteral("POST /task/time_task/start/<job>"),
                     Standin::Fault::envelope(500, QStringLiteral("job refused")));
    const ApiResult refused = run(state.setRunning(811, true));
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.msg, QStringLiteral("job refused"));
    server->setFault(QStringLiteral("GET /common/time/message/groups/<command>"),
                     Standin::Fault::envelope(500, QStringLiteral("down")));
    EXPECT_FALSE(run(state.load(0)));

    TimerTaskListState share(QStringLiteral("DEZE_FACEBOOK_SHARE_GROUP"));
    const ApiValue<QStringList> links = run(share.shareLinks(802));
    ASSERT_TRUE(links.ok);
    EXPECT_EQ(links.value.size(), 2);
    TimerTaskListState unknown(QStringLiteral("DEZE_NOTHING_HERE"));
    EXPECT_FALSE(run(unknown.loadKind()));
    EXPECT_TRUE(unknown.kindName().isEmpty());
}

// Of two reads under way only the latest one's jobs come back; a state deleted while it reads
// answers nothing.
TEST_F(TimerStates, JobListAnswersOnlyTheLatestRead)
{
    TimerTaskListState state(QStringLiteral("DEZE_FACEBOOK_POST"));
    server->setFault(QStringLiteral("GET /common/time/message/groups/<command>"), slowOnce());
    auto earlier = state.load(0);
    EXPECT_TRUE(run(state.load(0)));
    EXPECT_FALSE(run(std::move(earlier)));

    auto gone = std::make_unique<TimerTaskListState>(QStringLiteral("DEZE_FACEBOOK_POST"));
    server->setFault(QStringLiteral("GET /common/time/message/groups/<command>"), slowOnce());
    server->setFault(QStringLiteral("GET /task/detail/<command>"), slowOnce());
    auto jobs = gone->load(0);
    auto kind = gone->loadKind();
    gone.reset();
    EXPECT_FALSE(run(std::move(jobs)));
    EXPECT_FALSE(run(std::move(kind)));
}

TEST_F(TimerStates, RobotKeepsItsJobAndTheAddStateMakesOne)
{
    TimerRobotState robot(QStringLiteral("DEZE_FACEBOOK_ROBOT"));
    ASSERT_TRUE(run(robot.loadJob(0)));
    ASSERT_TRUE(robot.job());
    const qint64 job = robot.job()->id;
    server->setFault(QStringLiteral("GET /task/time_task/single/<command>"),
                     Standin::Fault::envelope(500, QStringLiteral("down")));
    EXPECT_FALSE(run(robot.loadJob(0)));
    const auto refused = run(robot.reread());
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.msg, QStringLiteral("down"));
    ASSERT_TRUE(robot.job()) << "a failed read keeps the job";
    EXPECT_EQ(robot.job()->id, job);

    server->clearFaults();
    auto gone = std::make_unique<TimerRobotState>(QStringLiteral("DEZE_FACEBOOK_ROBOT"));
    server->setFault(QStringLiteral("GET /task/time_task/single/<command>"), slowOnce());
    auto waiting = gone->loadJob(0);
    gone.reset();
    EXPECT_FALSE(run(std::move(waiting)));

    TimerTaskAddState add(QStringLiteral("DEZE_FACEBOOK_SEND"));
    EXPECT_EQ(add.title(), S::createBetch() + QStringLiteral(" - "));
    ASSERT_TRUE(run(add.loadKind()));
    EXPECT_EQ(add.title(), S::createBetch() + QStringLiteral(" - ") + add.kindName());
    const ApiValue<qint64> made = run(add.save(QStringLiteral("Empty job")));
    ASSERT_TRUE(made.ok) << made.msg.toStdString();
    EXPECT_EQ(row("timer_tasks", made.value).value(QStringLiteral("name")).toString(), QStringLiteral("Empty job"));

    TimerTaskAddState unknown(QStringLiteral("NO_SUCH_COMMAND"));
    EXPECT_FALSE(run(unknown.save(QStringLiteral("x"))).ok) << "no kind, no job";

    // A screen left while the kind is read makes no job.
    const qsizetype jobs = table("timer_tasks").size();
    auto leaving = std::make_unique<TimerTaskAddState>(QStringLiteral("DEZE_FACEBOOK_POST")); // not read yet
    server->setFault(QStringLiteral("GET /task/detail/<command>"), slowOnce());
    auto saving = leaving->save(QStringLiteral("late"));
    leaving.reset();
    EXPECT_FALSE(run(std::move(saving)).ok);
    EXPECT_EQ(table("timer_tasks").size(), jobs);
}

TEST_F(TimerStates, RobotPanelSwitchesKindsAndSubmits)
{
    RobotPanelState state(QStringLiteral("DEZE_FACEBOOK_ROBOT"), 2);
    EXPECT_EQ(state.settingKey(62), Topic::robotSetting(62));
    EXPECT_EQ(RobotPanelState(QStringLiteral("DEZE_FACEBOOK_ROBOT"), 1).settingKey(62), Topic::robotAccountSetting(62));
    ASSERT_TRUE(run(state.loadKinds()));
    ASSERT_EQ(state.kinds().size(), 4);
    EXPECT_FALSE(state.kindOn(62));
    EXPECT_TRUE(state.setKindOn(62, true));
    EXPECT_FALSE(state.setKindOn(62, true)) << "no change";
    state.setAllKinds(true);
    for (const TaskModel &kind : state.kinds())
        EXPECT_TRUE(state.kindOn(kind.id));
    state.setAllKinds(false);
    EXPECT_FALSE(state.kindOn(62));
    ASSERT_TRUE(run(state.loadJob(0)));
    ASSERT_TRUE(state.job());

    CompanyQueueTaskModel task;
    task.deviceId = 301;
    task.taskId = 62;
    task.timeId = state.job()->id;
    auto sending = state.submit({task});
    EXPECT_TRUE(state.submitting());
    EXPECT_TRUE(run(std::move(sending)).ok);
    EXPECT_FALSE(state.submitting());
    server->setFault(QStringLiteral("POST /common/betch_task"), Standin::Fault::envelope(500, QStringLiteral("full")));
    const auto refused = run(state.submit({task}));
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.msg, QStringLiteral("full"));
    EXPECT_FALSE(state.submitting());

    server->clearFaults();
    server->setFault(QStringLiteral("*"), Standin::Fault::envelope(500, QStringLiteral("down")));
    RobotPanelState failing(QStringLiteral("DEZE_INSTAGRAM_ROBOT"), 2); // its kinds not read yet
    EXPECT_FALSE(run(failing.loadKinds()));
    EXPECT_FALSE(run(failing.loadJob(0)));
    EXPECT_TRUE(failing.kinds().isEmpty());
    EXPECT_FALSE(failing.job());

    server->clearFaults();
    auto gone = std::make_unique<RobotPanelState>(QStringLiteral("DEZE_TIKTOK_ROBOT"), 2);
    server->setFault(QStringLiteral("*"), slowOnce());
    auto kinds = gone->loadKinds();
    auto submission = gone->submit({task});
    gone.reset();
    EXPECT_FALSE(run(std::move(kinds)));
    EXPECT_TRUE(run(std::move(submission)).ok) << "the submission still ends";
}

// The chart's state answers a day only for the latest choice, and the figures of a day only once
// they are taken; a state deleted while a day loads answers nothing.
TEST_F(TimerStates, ChartAnswersTheLatestChoice)
{
    const qint64 now = 1767225600 + 3600;
    TikTokChartState state(now);
    EXPECT_EQ(state.chosen(), ChartDay::dayStart(now));
    state.listDays(now);
    ASSERT_EQ(state.days().size(), 30);
    EXPECT_EQ(state.days().first().start, ChartDay::dayStart(now));

    const auto slowDay = [](qint64 start, int) -> QCoro::Task<ChartDay::Loaded> {
        ChartDay::Loaded out{true, {}, start, {TiktokAccountInfoModel{}}, {}};
        out.accounts.first().followers = start;
        if (start == 1)
            co_await later(100ms);
        co_return out;
    };
    state.setLoader(slowDay);
    auto first = state.choose(1, 0);
    const std::optional<ChartDay::Loaded> second = run(state.choose(2, 0));
    ASSERT_TRUE(second);
    EXPECT_FALSE(run(std::move(first))) << "an earlier choice's answer is not shown";
    EXPECT_EQ(state.chosen(), 2);
    EXPECT_EQ(state.totals().followers, 0) << "not taken yet";
    state.take(*second);
    EXPECT_EQ(state.totals().followers, 2);
    EXPECT_EQ(state.accounts().size(), 1);

    auto gone = std::make_unique<TikTokChartState>(now);
    gone->setLoader(slowDay);
    auto waiting = gone->choose(1, 0);
    gone.reset();
    EXPECT_FALSE(run(std::move(waiting)));

    // The back-end's loader: both lists, or the message of the one that failed.
    const qint64 day = ChartDay::dayStart(now);
    for (auto *rows : {&server->state().tiktokAccounts, &server->state().tiktokVideos})
        for (QJsonObject &r : *rows)
            r.insert(QStringLiteral("at"), day + 60);
    const ChartDay::Loaded both = run(TikTokChartState::loadFromBackEnd(day, 0));
    ASSERT_TRUE(both.ok);
    EXPECT_EQ(both.accounts.size(), 1);
    EXPECT_EQ(both.videos.size(), 1);
    server->setFault(QStringLiteral("GET /common/tiktok/video_chart/<day>/<page>/<size>"),
                     Standin::Fault::envelope(500, QStringLiteral("charts down")));
    const ChartDay::Loaded half = run(TikTokChartState::loadFromBackEnd(day, 0));
    EXPECT_FALSE(half.ok);
    EXPECT_EQ(half.message, QStringLiteral("charts down"));
}

} // namespace
