// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "model/tiktok_chart_model.h"

#include <QList>
#include <QString>

// The figures of one day of the TikTok account statistics.
namespace ChartDay {

struct Day
{
    QString text; // yyyy-MM-dd
    qint64 start = 0; // local midnight, Unix seconds
    bool operator==(const Day &) const = default;
};

// The last `count` days up to the one of `now` (Unix seconds), newest first.
QList<Day> days(qint64 now, int count = 30);
// The local midnight of the day of `at`.
qint64 dayStart(qint64 at);

struct Totals
{
    qint64 accounts = 0;
    qint64 followers = 0;
    qint64 following = 0;
    qint64 likes = 0;
    qint64 plays = 0;
    qint64 comments = 0;
    qint64 collects = 0;
    bool operator==(const Totals &) const = default;
};

Totals totals(const QList<TiktokAccountInfoModel> &accounts, const QList<TiktokAccountVideoInfoModel> &videos);

// One loaded day: both lists, or the reason they could not be read. Only a load that got both
// lists replaces what the screen shows, so accounts and videos are always of the same day.
struct Loaded
{
    bool ok = false;
    QString message;
    qint64 start = 0;
    QList<TiktokAccountInfoModel> accounts;
    QList<TiktokAccountVideoInfoModel> videos;
};

} // namespace ChartDay
