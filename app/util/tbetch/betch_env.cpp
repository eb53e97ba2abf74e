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

void LocalDays::load(QDate day)
{
    m_day = day;
    m_start = day.startOfDay(m_zone).toSecsSinceEpoch();
    m_end = day.addDays(1).startOfDay(m_zone).toSecsSinceEpoch();
}

QDate LocalDays::dayOf(qint64 t)
{
    if (!m_day.isValid() || t < m_start || t >= m_end)
        load(QDateTime::fromSecsSinceEpoch(t, m_zone).date());
    return m_day;
}

qint64 LocalDays::midnight(QDate day)
{
    if (day == m_day)
        return m_start;
    if (m_day.isValid() && day == m_day.addDays(1))
        return m_end;
    return day.startOfDay(m_zone).toSecsSinceEpoch();
}
