// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "betch_env.h"

#include <QDateTime>
#include <QRandomGenerator>

#include <random>

BetchEnv BetchEnv::system()
{
    return {Tools::Clock::system(), [](qint64 bound) {
                return std::uniform_int_distribution<qint64>(0, bound - 1)(*QRandomGenerator::global());
            }};
}

qint64 BetchEnv::now() const
{
    const qint64 ms = clock.now.toMSecsSinceEpoch();
    return ms / 1000 + (ms % 1000 > 0 ? 1 : 0);
}

LocalDays::LocalDays(QTimeZone zone)
    : m_zone(std::move(zone))
{
}

qint64 LocalDays::midnightOf(QDate day)
{
    auto it = m_midnights.constFind(day.toJulianDay());
    if (it == m_midnights.constEnd())
        it = m_midnights.insert(day.toJulianDay(), Tools::firstMomentOf(day, m_zone));
    return *it;
}

void LocalDays::load(QDate day)
{
    m_day = day;
    m_start = midnightOf(day);
    m_end = midnightOf(day.addDays(1));
}

QDate LocalDays::dayOf(qint64 t)
{
    if (m_day.isValid() && t >= m_start && t < m_end)
        return m_day;
    // Mostly a timeline moves on to the next date.
    if (m_day.isValid() && t >= m_end && t < midnightOf(m_day.addDays(2))) {
        load(m_day.addDays(1));
        return m_day;
    }
    load(QDateTime::fromSecsSinceEpoch(t, m_zone).date());
    return m_day;
}

qint64 LocalDays::midnight(QDate day)
{
    if (day == m_day)
        return m_start;
    if (m_day.isValid() && day == m_day.addDays(1))
        return m_end;
    return midnightOf(day);
}
