// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "chart_day.h"

#include <QDateTime>

namespace ChartDay {

qint64 dayStart(qint64 at)
{
    const QDate date = QDateTime::fromSecsSinceEpoch(at).date();
    return QDateTime(date, QTime(0, 0)).toSecsSinceEpoch();
}

QList<Day> days(qint64 now, int count)
{
    QList<Day> out;
    const QDate today = QDateTime::fromSecsSinceEpoch(now).date();
    for (int i = 0; i < count; ++i) {
        const QDate date = today.addDays(-i);
        out << Day{date.toString(QStringLiteral("yyyy-MM-dd")), QDateTime(date, QTime(0, 0)).toSecsSinceEpoch()};
    }
    return out;
}

Totals totals(const QList<TiktokAccountInfoModel> &accounts, const QList<TiktokAccountVideoInfoModel> &videos)
{
    Totals t;
    t.accounts = accounts.size();
    for (const TiktokAccountInfoModel &a : accounts) {
        t.followers += a.followers;
        t.following += a.following;
        t.likes += a.likes;
    }
    for (const TiktokAccountVideoInfoModel &v : videos) {
        t.plays += v.plays;
        t.comments += v.comment;
        t.collects += v.collect;
    }
    return t;
}

} // namespace ChartDay
