// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "betch_pacing.h"

#include <QHash>

#include <algorithm>

qint64 paceGap(qint64 min, qint64 max, const BetchEnv &env)
{
    return min >= max ? min : min + env.draw(max - min);
}

Pacer::Pacer(const Pacing &pacing, const BetchEnv &env)
    : m_pacing(pacing)
    , m_env(env)
    , m_days(env.clock.zone)
{
}

qint64 Pacer::firstStart()
{
    const qint64 now = m_env.now();
    const QDate today = m_days.dayOf(now);
    const qint64 midnight = m_days.midnight(today);
    if (m_pacing.startDay != 0 && m_pacing.startDay > midnight)
        return m_pacing.startDay + m_pacing.dayStart;
    const qint64 t = std::max(now, midnight + m_pacing.dayStart);
    if (pastWindow(today, t))
        return m_days.nextDayAt(today, m_pacing.dayStart);
    return t;
}

bool Pacer::pastWindow(QDate day, qint64 t)
{
    if (m_pacing.dayEnd >= NoWindowEnd)
        return false;
    // The window end counts from the date's midnight; on a date of 23 hours (the clocks go
    // forward) a late end lies past the next midnight, and the hours up to it belong to the next
    // date, before that date's window starts. A date's window never runs into the next date.
    return t > m_days.midnight(day) + m_pacing.dayEnd || t >= m_days.midnight(day.addDays(1));
}

void Pacer::start(Timeline &line, qint64 t)
{
    line.t = t;
    line.day = m_days.dayOf(t);
    line.count = 0;
}

void Pacer::step(Timeline &line)
{
    ++line.count;
    if (line.count < m_pacing.dayMax)
        line.t = later(line.t, gap());
    else
        line.t = m_days.nextDayAt(line.day, m_pacing.dayStart);
    if (pastWindow(line.day, line.t))
        line.t = m_days.nextDayAt(line.day, m_pacing.dayStart);
    const QDate day = m_days.dayOf(line.t);
    if (day != line.day) {
        line.count = 0;
        line.day = day;
    }
}

qint64 Pacer::gap() const
{
    return paceGap(m_pacing.min, m_pacing.max, m_env);
}

namespace TBetchExpand {

QList<QPair<qint64, qint64>> countDeviceTasks(qint64 targets, qint64 devices)
{
    QList<QPair<qint64, qint64>> slices;
    if (devices <= 0)
        return slices;
    slices.reserve(devices);
    const qint64 each = std::max<qint64>(targets, 0) / devices;
    const qint64 extra = std::max<qint64>(targets, 0) % devices;
    qint64 sum = 0;
    for (qint64 i = 0; i < devices; ++i) {
        const qint64 count = each + (i < extra ? 1 : 0);
        slices.append(count > 0 ? qMakePair(sum, sum + count) : qMakePair(qint64(0), qint64(0)));
        sum += count;
    }
    return slices;
}

qint64 getNow(qint64 dayStart, qint64 dayEnd, qint64 startDay, const BetchEnv &env)
{
    return Pacer(Pacing{0, 0, 0, dayStart, dayEnd, startDay}, env).firstStart();
}

QList<CompanyQueueTaskModel> resetNextStart(QList<CompanyQueueTaskModel> tasks, const Pacing &pacing,
                                            const BetchEnv &env)
{
    QHash<qint64, qsizetype> groupOf;
    QList<QList<qsizetype>> groups;
    for (qsizetype i = 0; i < tasks.size(); ++i) {
        auto it = groupOf.find(tasks[i].deviceId);
        if (it == groupOf.end()) {
            it = groupOf.insert(tasks[i].deviceId, groups.size());
            groups.append(QList<qsizetype>());
        }
        groups[*it].append(i);
    }
    Pacer pacer(pacing, env);
    const qint64 t0 = pacer.firstStart();
    QList<CompanyQueueTaskModel> out;
    out.reserve(tasks.size());
    for (const QList<qsizetype> &group : std::as_const(groups)) {
        Timeline line;
        pacer.start(line, t0);
        for (qsizetype i : group) {
            out.append(std::move(tasks[i]));
            out.last().nextStartAt = line.t;
            pacer.step(line);
        }
    }
    return out;
}

} // namespace TBetchExpand
