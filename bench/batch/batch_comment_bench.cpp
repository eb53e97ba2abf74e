// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// Comment listening from the screen's row: 1,000 links shared over 10 accounts, hourly from 09:00
// to 23:00 for 30 days (450,000 queue tasks), expanded and encoded in the chunks posted; the
// counters give the tasks and the bytes posted, so larger jobs can be judged from them.
#include "../util/widget_bench_main.h"
#include "page/batch/batch_pages.h"
#include "page/batch/batch_submit.h"
#include "util/tbetch/task_json.h"

#include <QJsonObject>
#include <QTimeZone>

namespace {

void ListenPassesFromTheRow(benchmark::State &state)
{
    const Batch::Spec &listen = *Batch::specOf(QStringLiteral("BrowserBetchCommentListenPage"));
    Batch::Job job;
    job.jobId = 1;
    job.kind.id = 4421;
    job.kind.cmd = QStringLiteral("DEZE_FACEBOOK_COMMENT_LISTEN");
    job.kind.name = QStringLiteral("Facebook comment monitoring");
    for (int i = 0; i < 1000; ++i)
        job.targets << QStringLiteral("https://www.facebook.com/page%1").arg(i);
    for (int i = 0; i < 10; ++i) {
        BrowserModel d;
        d.id = 1000 + i;
        d.name = QStringLiteral("FB-%1").arg(i);
        job.browsers << d;
    }
    job.form = QJsonObject{{QStringLiteral("during"), "3600"}, {QStringLiteral("days"), "30"}, {QStringLiteral("num"), "5"}};
    const QTimeZone zone = QTimeZone::utc();
    job.pacing = {0, 0, 1, 32400, 82800, QDateTime(QDate(2026, 5, 2), QTime(0, 0), zone).toSecsSinceEpoch()};
    const BetchEnv env{Tools::Clock{zone, QDateTime(QDate(2026, 5, 1), QTime(10, 0), zone)}, [](qint64) { return qint64(0); }};
    qsizetype tasks = 0;
    qsizetype bytes = 0;
    for (auto _ : state) {
        const TBetchExpand::Expansion out = BatchSubmit::expand(listen, job, env);
        tasks = out.tasks.size();
        bytes = 0;
        for (qsizetype from = 0; from < out.tasks.size(); from += 200)
            bytes += TaskJson::array(out.tasks, from, std::min<qsizetype>(from + 200, out.tasks.size())).size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["tasks"] = double(tasks);
    state.counters["posted_MB"] = double(bytes) / 1e6;
}
BENCHMARK(ListenPassesFromTheRow)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    return WidgetBench::run(argc, argv);
}
