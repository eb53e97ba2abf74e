// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "timer_job_rules.h"

#include <algorithm>

namespace TimerJobRules {

qint64 done(const TimerTaskModel &job)
{
    return job.succ + job.fail + job.jump;
}

double progress(const TimerTaskModel &job)
{
    if (job.total <= 0)
        return 0.0;
    // With succ 3, fail 1, jump 1 and total 10 this gives 0.5; counters that sum to 12 of 10 are
    // held at 1.0.
    return std::clamp(double(done(job)) / double(job.total), 0.0, 1.0);
}

bool unfinished(const TimerTaskModel &job)
{
    // A job with total 0 and no ended tasks is not unfinished, as 0 < 0 is false.
    return done(job) < job.total;
}

QString shareLinksText(const QStringList &links)
{
    static const QString origin = QStringLiteral("https://www.facebook.com");
    QStringList out;
    // The origin has no trailing slash, so a relative link brings its own.
    for (const QString &link : links)
        out << (link.startsWith(QLatin1String("http")) ? link : origin + link);
    return out.join(QLatin1Char('\r'));
}

QString withKindName(const QString &title, const QString &kindName)
{
    return title + QStringLiteral(" - ") + kindName;
}

} // namespace TimerJobRules
