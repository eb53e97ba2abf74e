// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "betch_env.h"
#include "model/queue_task_model.h"

#include <QList>
#include <QPair>

#include <limits>

// How fast one device works through a batch job: gaps in [min, max) seconds, at most dayMax tasks
// of a device on one local date, all inside the daily window [dayStart, dayEnd] (seconds after
// local midnight). startDay is the midnight of the first day chosen, 0 for none.
struct Pacing
{
    qint64 min = 0;
    qint64 max = 0;
    qint64 dayMax = 0;
    qint64 dayStart = 0;
    qint64 dayEnd = 0;
    qint64 startDay = 0;
};

// One device's (or one shared) chain of start times.
struct Timeline
{
    qint64 t = 0;
    QDate day;
    qint64 count = 0; // tasks placed on `day`
};

// Places tasks on timelines. Holds the calendar cache, so one pacer serves one builder call.
class Pacer
{
public:
    Pacer(const Pacing &pacing, const BetchEnv &env);

    // The first start time: the chosen start day's window start when that day lies after today;
    // otherwise the later of now and today's window start, or tomorrow's window start once today's
    // window has ended.
    qint64 firstStart();
    void start(Timeline &line, qint64 t);
    // After a task at line.t: the next start time (the day's cap first, then the window end, then
    // the change of date). A start time past the date's window end, or on a later date, moves to
    // the next date's window start.
    void step(Timeline &line);
    qint64 gap() const;

    // Around the clock: no window (the cap moves on to the next midnight).
    static constexpr qint64 NoWindowEnd = std::numeric_limits<qint64>::max() / 4;

private:
    // Whether t lies after the window of the date day (an instant of a later date always does).
    bool pastWindow(QDate day, qint64 t);

    Pacing m_pacing;
    const BetchEnv &m_env;
    LocalDays m_days;
};

// The gap of the pacing rule: min when min is not below max, else min plus a draw below max - min.
qint64 paceGap(qint64 min, qint64 max, const BetchEnv &env);

// The last start time a task can get: 9999-12-31 23:59:59 UTC. Gaps and intervals are typed by
// the operator; a timeline that would run past this second stays on it instead of running off
// the end of the numbers.
inline constexpr qint64 LatestStart = 253402300799;
// t + by, at most LatestStart (and t itself when it already lies past it).
constexpr qint64 later(qint64 t, qint64 by)
{
    if (by <= 0)
        return t + by; // the pacing never goes back; an interval typed below 0 is the caller's
    return t >= LatestStart ? t : (by > LatestStart - t ? LatestStart : t + by);
}

namespace TBetchExpand {

// Deals `targets` one at a time over `devices` in turn and answers each device's consecutive run
// of the target list as (start, end), end exclusive; (0, 0) for a device without targets.
QList<QPair<qint64, qint64>> countDeviceTasks(qint64 targets, qint64 devices);

qint64 getNow(qint64 dayStart, qint64 dayEnd, qint64 startDay, const BetchEnv &env);

// Groups the tasks by device in the order each device first occurs and gives every device its own
// timeline from the first start time.
QList<CompanyQueueTaskModel> resetNextStart(QList<CompanyQueueTaskModel> tasks, const Pacing &pacing,
                                            const BetchEnv &env);

} // namespace TBetchExpand
