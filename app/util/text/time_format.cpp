// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "time_format.h"

#include "generated/l10n.h"

#include <QLocale>
#include <QRegularExpression>

namespace Tools {
namespace {

// Digits only, whatever the user's locale.
QString format(const QDateTime &at, const char *pattern)
{
    return QLocale::c().toString(at, QLatin1String(pattern));
}

QString dateForm(const QDate &date)
{
    return QLocale::c().toString(date, QStringLiteral("yyyy-MM-dd"));
}

} // namespace

QString timestampToStr(qint64 time, const TimeText &f, const Clock &clock)
{
    if (time == 0)
        return f.msgEmpty;
    const bool seconds = QString::number(time).size() < 12;
    const QDateTime at = seconds ? QDateTime::fromSecsSinceEpoch(time, clock.zone)
                                 : QDateTime::fromMSecsSinceEpoch(time, clock.zone);
    if (!at.isValid())
        return f.msgEmpty;
    const QDate today = clock.localNow().date();

    if (f.onlyTime)
        return format(at, "HH:mm");
    if (f.msgTime) {
        if (at.date() == today)
            return S::today();
        if (at.date() == today.addDays(-1))
            return S::yesterday();
        return format(at, "dd/MM/yy");
    }
    if (!f.showTodayYear && at.date().year() == today.year()) {
        if (f.onlyDate)
            return format(at, "MM-dd");
        return format(at, f.showSec ? "MM-dd HH:mm:ss" : "MM-dd HH:mm");
    }
    if (f.onlyDate)
        return format(at, "yyyy-MM-dd");
    return format(at, f.showSec ? "yyyy-MM-dd HH:mm:ss" : "yyyy-MM-dd HH:mm");
}

qint64 dateToTimestamp(const QString &text, const Clock &clock)
{
    // Date with or without dashes; optional time with or without colons, optional fraction of a
    // second, optional zone suffix (Z, +08, +08:00, +0800).
    static const QRegularExpression pattern(QStringLiteral(
        R"(^\s*(\d{4})(?:-(\d{2})-(\d{2})|(\d{2})(\d{2}))(?:[T ](\d{2})(?::?(\d{2})(?::?(\d{2})(?:[.,](\d+))?)?)?)?)"
        R"(\s*(?:(Z|z)|([+-])(\d{2})(?::?(\d{2}))?)?\s*$)"));
    const QRegularExpressionMatch m = pattern.match(text);
    if (!m.hasMatch())
        return 0;
    const auto number = [&](int group) { return m.captured(group).toInt(); };
    const int year = number(1);
    const int month = m.hasCaptured(2) ? number(2) : number(4);
    const int day = m.hasCaptured(3) ? number(3) : number(5);
    const QDate date(year, month, day);
    const int hour = number(6), minute = number(7), second = number(8);
    if (!date.isValid() || hour > 23 || minute > 59 || second > 59)
        return 0;
    const QTime time(hour, minute, second);
    // The time counts in whole milliseconds: digits past the third do not make a part of a second.
    const bool fraction = m.hasCaptured(9)
                          && m.captured(9).left(3).contains(QRegularExpression(QStringLiteral("[1-9]")));

    QDateTime at;
    if (m.hasCaptured(10)) {
        at = QDateTime(date, time, QTimeZone::utc());
    } else if (m.hasCaptured(11)) {
        const int hours = number(12), minutes = number(13);
        if (hours > 23 || minutes > 59)
            return 0;
        const int offset = (hours * 3600 + minutes * 60) * (m.captured(11) == QLatin1String("-") ? -1 : 1);
        at = QDateTime(date, time, QTimeZone(offset));
    } else {
        at = QDateTime(date, time, clock.zone);
    }
    if (!at.isValid())
        return 0;
    // Any millisecond past the second rounds up to the next whole second.
    return at.toSecsSinceEpoch() + (fraction ? 1 : 0);
}

QString dateDesc(const QString &date, const Clock &clock)
{
    const QDateTime now = clock.localNow();
    if (dateForm(now.date()) == date)
        return S::today();
    if (dateForm(now.addSecs(-24 * 3600).toTimeZone(clock.zone).date()) == date)
        return S::yesterday();
    return date;
}

} // namespace Tools
