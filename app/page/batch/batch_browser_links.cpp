// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// The link screens of the browser devices that share the links out, or hand every link to every
// account, with no run-mode choice; and the daily account charts.
#include "batch_frame.h"
#include "batch_rules.h"
#include "batch_spec.h"
#include "model/platform_code.h"

#include <generated/l10n.h>

#include <algorithm>

namespace Batch {
namespace {

namespace E = TBetchExpand;

// Every account on every link, with the screen's frequency scope.
Expand linksEveryAccount()
{
    return [](const Job &job, const BetchEnv &env) {
        return E::importCommonHostFromData(job.kind, job.jobId, job.targets, Betch::devicesOf(job.browsers), job.pacing,
                                           job.scope, env);
    };
}

// The links shared out in consecutive runs, the first accounts taking the longer ones.
Expand linksSharedOut()
{
    return [](const Job &job, const BetchEnv &env) {
        return E::importCommonHostSplitFromData(job.kind, job.jobId, job.targets, Betch::devicesOf(job.browsers),
                                                job.pacing, job.scope, env);
    };
}

// The days of the chart field, and the hour of the time menu ("HH:00").
qint64 chartDaysOf(const QJsonObject &form)
{
    return BatchRules::wholeNumber(form.value(QStringLiteral("chartDay")).toString(), 0);
}

qint64 chartHourOf(const QJsonObject &form)
{
    const QString time = form.value(QStringLiteral("execDay")).toString();
    return BatchRules::wholeNumber(time.section(QLatin1Char(':'), 0, 0), 0);
}

// Every day at the chosen hour, the links dealt over the accounts. The first day is today, also
// when that hour has passed (its tasks then run at once); each later day is the next calendar date.
Expand chartDaily()
{
    return [](const Job &job, const BetchEnv &env) {
        const qint64 timeOfDay = std::clamp<qint64>(chartHourOf(job.form), 0, 23) * 3600;
        return E::importCommonChartFromData(job.kind, job.jobId, job.targets, Betch::devicesOf(job.browsers),
                                            chartDaysOf(job.form), timeOfDay, env);
    };
}

} // namespace

Spec linkRow(const char *screen)
{
    Spec s;
    s.screen = screen;
    s.pacing.gapTimers = false;
    s.pacing.dailyTitle = &S::dayCommentSendMax;
    s.targets.count = {true, true, true};
    s.chooser.selectAll = false;
    s.chooser.firstTicks = FirstTicks::NotPubPage;
    s.chooser.refreshTicks = RefreshTicks::None;
    s.submit.checks = {Check::Window, Check::TargetMax, Check::Required};
    return s;
}

const QList<Spec> &browserLinkSpecs()
{
    static const QList<Spec> rows = [] {
        // WhatsApp accounts join groups by invite link, each link used by one account.
        Spec split = linkRow("BrowserBetchHostSplitPage");
        split.commands = {"WS_JOIN_GROUP"};
        split.chooser.extraTargets = {PlatformCode::WhatsAppBusiness}; // WhatsApp Business beside WhatsApp
        split.chooser.numberTargets = {};                              // the device name and the label chip, no number
        split.targets.cardSubtitleOnce = &S::taskPerOne;
        split.pacing.title = &S::sameCommentDuring;
        split.submit.builderOnce = "importDezeTaskHostSplitFromData";
        split.submit.expand = linksSharedOut();

        // Follows: every account on every link.
        Spec simple = linkRow("BrowserBetchHostSimplePage");
        simple.commands = {"DEZE_FACEBOOK_FOLLOW", "DEZE_PINTEREST_FOLLOW"};
        simple.content.frequencyScope = true;
        simple.targets.cardSubtitleOnce = &S::taskAllOne;
        simple.chooser.personalButton = true;
        simple.submit.builderOnce = "importDezeTaskHostFromData";
        simple.submit.expand = linksEveryAccount();

        // Friend requests: the profile links shared out over the personal accounts.
        Spec friends = linkRow("BrowserBetchHostSimpleSplitPage");
        friends.commands = {"DEZE_FACEBOOK_ADD_FRIENDS"};
        friends.content.frequencyScope = true;
        friends.targets.cardSubtitleOnce = &S::taskPerOne;
        friends.chooser.selectAll = true;
        friends.chooser.firstTicks = FirstTicks::PersonalOnly; // a label choice lists them again, unticked
        friends.submit.checks = {Check::TargetMax, Check::Window, Check::Required};
        friends.submit.builderOnce = "importDezeTaskHostSplitFromData";
        friends.submit.expand = linksSharedOut();

        // Account charts: each link every day at one hour, for a number of days.
        Spec chart;
        chart.screen = "BrowserBetchAccountChartPage";
        chart.commands = {"DEZE_TIKTOK_CHART_ACCOUNT"};
        chart.targets.count = {.dropEmpty = true, .dedupe = false, .httpOnly = true};
        chart.chooser.selectAll = false;
        chart.chooser.firstTicks = FirstTicks::None;
        chart.chooser.refreshTicks = RefreshTicks::None;
        chart.pacing.rows.clear();
        chart.title.actions = {TitleAction::jobListOver()};
        chart.own.sections = [](qint64, const QString &) {
            FieldSpec days = BatchRows::pasteLine(QStringLiteral("chartDay"), &S::chartDay, nullptr);
            days.def = QStringLiteral("7");
            return QList<FormSection>{
                {{},
                 {days, BatchRows::hourChoice(QStringLiteral("execDay"), &S::execDay, QStringLiteral("23:00"),
                                              QStringLiteral("execDayButton"))}}};
        };
        chart.own.complete = [](const QJsonObject &form) { return chartDaysOf(form) != 0; };
        // No link, or days below one, would make a job without a task.
        chart.submit.emptyJob = [](qsizetype targets, qsizetype, const QJsonObject &form) {
            return targets == 0 || chartDaysOf(form) < 1;
        };
        chart.submit.checks = {Check::TargetMax, Check::Required};
        chart.submit.builderOnce = "importDezeTaskChartFromData";
        chart.submit.expand = chartDaily();
        chart.submit.count = [](const Job &job) {
            return Betch::devicesOf(job.browsers).isEmpty()
                       ? 0
                       : BatchRules::tasksOf(job.targets.size(), chartDaysOf(job.form));
        };
        return QList<Spec>{split, simple, friends, chart};
    }();
    return rows;
}

} // namespace Batch
