// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "page/timer/chart_day.h"
#include "page/timer/robot_plan.h"
#include "page/timer/timer_job_rules.h"

#include <QDateTime>
#include <gtest/gtest.h>

namespace {

TimerTaskModel job(qint64 total, qint64 succ, qint64 fail, qint64 jump)
{
    TimerTaskModel j;
    j.total = total;
    j.succ = succ;
    j.fail = fail;
    j.jump = jump;
    return j;
}

TaskModel kind(qint64 id, const char *cmd)
{
    TaskModel k;
    k.id = id;
    k.cmd = QString::fromLatin1(cmd);
    k.name = QStringLiteral("kind %1").arg(id);
    return k;
}

} // namespace

TEST(TimerJobRules, ProgressAndTheStartStopButton)
{
    const struct
    {
        TimerTaskModel job;
        double progress;
        bool unfinished;
    } cases[] = {
        {job(0, 0, 0, 0), 0.0, false},  // no task: empty ring, no button
        {job(10, 5, 2, 3), 1.0, false}, // all done: full ring, no button
        {job(10, 1, 2, 1), 0.4, true},
        {job(4, 5, 0, 0), 1.0, false},  // counters past the total stay a full ring
    };
    for (const auto &c : cases) {
        EXPECT_DOUBLE_EQ(TimerJobRules::progress(c.job), c.progress);
        EXPECT_EQ(TimerJobRules::unfinished(c.job), c.unfinished);
    }
}

TEST(TimerJobRules, ShareLinksGetTheOriginAndCarriageReturns)
{
    EXPECT_EQ(TimerJobRules::shareLinksText({QStringLiteral("/groups/1"), QStringLiteral("https://x.test/g/2")}),
              QStringLiteral("https://www.facebook.com/groups/1\rhttps://x.test/g/2"));
    EXPECT_EQ(TimerJobRules::shareLinksText({}), QString());
}

TEST(TimerJobRules, TheKindsNameFollowsTheTitlesHyphen)
{
    EXPECT_EQ(TimerJobRules::withKindName(QStringLiteral("Batch task"), QString()), QStringLiteral("Batch task - "));
    EXPECT_EQ(TimerJobRules::withKindName(QStringLiteral("Batch task"), QStringLiteral("Post")),
              QStringLiteral("Batch task - Post"));
}

TEST(RobotPlan, DaysAreBounded)
{
    const QPair<const char *, std::optional<int>> cases[] = {
        {"abc", 1}, {"", 1}, {"3", 3}, {" 7 ", 7}, {"365", 365},
        {"0", std::nullopt}, {"-2", std::nullopt}, {"366", std::nullopt}, {"99999999999", std::nullopt},
    };
    for (const auto &[text, days] : cases)
        EXPECT_EQ(RobotPlan::parseDays(QString::fromLatin1(text)), days) << text;
}

// A kind switched on just before Start has not reported: its form's settings, or the stored ones,
// go with it rather than an empty object.
TEST(RobotPlan, SettingsNeverFallBackToEmptyWhenSomeAreKnown)
{
    const std::optional<QString> none;
    const QString reported = QStringLiteral(R"({"a":1})");
    const QString form = QStringLiteral(R"({"a":2})");
    const QString stored = QStringLiteral(R"({"a":3})");
    EXPECT_EQ(RobotPlan::configFor(form, reported, stored), form);
    EXPECT_EQ(RobotPlan::configFor(none, reported, stored), reported);
    EXPECT_EQ(RobotPlan::configFor(none, none, stored), stored);
    EXPECT_EQ(RobotPlan::configFor(none, none, QStringLiteral("[1]")), QStringLiteral("{}"));
    EXPECT_EQ(RobotPlan::configFor(none, none, none), QStringLiteral("{}"));
}

TEST(RobotPlan, DayThenDeviceThenKindAllOfADayAtOneSecond)
{
    RobotPlan::Input input;
    input.kinds = {kind(61, "K1"), kind(62, "K2")};
    input.devices = {301, 305};
    input.configs = {{61, QStringLiteral(R"({"x":1})")}};
    input.days = 3;
    input.start = 1767225600;
    input.jobId = 900;
    input.target = 1;
    const QList<CompanyQueueTaskModel> tasks = RobotPlan::tasks(input);
    ASSERT_EQ(tasks.size(), 12);
    for (int i = 0; i < tasks.size(); ++i) {
        const CompanyQueueTaskModel &t = tasks.at(i);
        SCOPED_TRACE(i);
        EXPECT_EQ(t.nextStartAt, input.start + (i / 4) * 86400);
        EXPECT_EQ(t.deviceId, (i % 4) < 2 ? 301 : 305);
        EXPECT_EQ(t.taskId, i % 2 == 0 ? 61 : 62);
        EXPECT_EQ(t.taskCmd, i % 2 == 0 ? QStringLiteral("K1") : QStringLiteral("K2"));
        EXPECT_EQ(t.remark, i % 2 == 0 ? QStringLiteral("kind 61") : QStringLiteral("kind 62"));
        EXPECT_EQ(t.config, i % 2 == 0 ? QStringLiteral(R"({"x":1})") : QStringLiteral("{}"));
        EXPECT_EQ(t.timeId, 900);
        EXPECT_EQ(t.target, 1);
        EXPECT_EQ(t.status, 0);
        EXPECT_EQ(t.resultData, QStringLiteral("{}"));
    }
    input.days = 30;
    input.devices = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    input.kinds << kind(63, "K3");
    EXPECT_EQ(RobotPlan::tasks(input).size(), 900);
}

TEST(ChartDay, ThirtyDaysNewestFirstAtLocalMidnight)
{
    const QDateTime noon(QDate(2026, 3, 2), QTime(12, 30));
    const QList<ChartDay::Day> days = ChartDay::days(noon.toSecsSinceEpoch());
    ASSERT_EQ(days.size(), 30);
    EXPECT_EQ(days.first().text, QStringLiteral("2026-03-02"));
    EXPECT_EQ(days.first().start, QDateTime(QDate(2026, 3, 2), QTime(0, 0)).toSecsSinceEpoch());
    EXPECT_EQ(days.at(2).text, QStringLiteral("2026-02-28"));
    EXPECT_EQ(days.last().text, QStringLiteral("2026-02-01"));
    EXPECT_EQ(ChartDay::dayStart(noon.toSecsSinceEpoch()), days.first().start);
}

TEST(ChartDay, TotalsOfAccountsAndVideos)
{
    TiktokAccountInfoModel a;
    a.followers = 10;
    a.following = 2;
    a.likes = 100;
    TiktokAccountInfoModel b = a;
    b.followers = 5;
    TiktokAccountVideoInfoModel v;
    v.plays = 7;
    v.comment = 3;
    v.collect = 1;
    v.like = 99; // not summed: the cards show the accounts' likes
    const ChartDay::Totals t = ChartDay::totals({a, b}, {v, v});
    EXPECT_EQ(t, (ChartDay::Totals{2, 15, 4, 200, 14, 6, 2}));
    EXPECT_EQ(ChartDay::totals({}, {}), ChartDay::Totals{});
}
