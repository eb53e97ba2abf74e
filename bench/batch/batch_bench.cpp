// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// A batch job of 100,000 target links over 50 accounts: the scheduler's part alone (expansion and
// the chunks' JSON), the same job from the screen's input (the editor's text counted, the fields
// read, the job built, expanded and encoded), and the event loop's longest pause while Submit
// expands that job off the loop.
#include "../util/widget_bench_main.h"
#include "page/batch/batch_fb_groups.h"
#include "page/batch/batch_pages.h"
#include "page/batch/batch_rules.h"
#include "page/batch/batch_submit.h"
#include "util/tbetch/task_json.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFutureWatcher>
#include <QTimeZone>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

namespace {

constexpr int BenchTargets = 100000;
constexpr int BenchDevices = 50;

BetchEnv benchEnv()
{
    const QTimeZone zone = QTimeZone::utc();
    return {Tools::Clock{zone, QDateTime(QDate(2026, 5, 1), QTime(10, 0), zone)},
            [](qint64 bound) { return bound / 2; }};
}

QString benchEditorText()
{
    QStringList lines;
    lines.reserve(BenchTargets);
    for (int i = 0; i < BenchTargets; ++i)
        lines << QStringLiteral("https://www.facebook.com/shop/posts/%1").arg(1000000 + i);
    return lines.join(QLatin1Char('\n'));
}

QList<BrowserModel> benchDevices()
{
    QList<BrowserModel> out;
    for (int i = 0; i < BenchDevices; ++i) {
        BrowserModel d;
        d.id = 1000 + i;
        d.name = QStringLiteral("FB-%1").arg(i);
        d.target = 2;
        out << d;
    }
    return out;
}

TaskModel benchKind()
{
    TaskModel kind;
    kind.id = 66;
    kind.cmd = QStringLiteral("DEZE_FACEBOOK_THUMB");
    kind.name = QStringLiteral("Facebook likes");
    return kind;
}

const Batch::Spec &benchHost()
{
    return *Batch::specOf(QStringLiteral("BrowserBetchHostPage"));
}

// What Submit hands the expansion, from the screen's fields.
Batch::Job benchJobFromTheScreen(const QString &text, const QList<BrowserModel> &devices)
{
    const Batch::Spec &spec = benchHost();
    Batch::Job job;
    job.jobId = 1;
    job.kind = benchKind();
    job.targets = BatchRules::countTargets(text, spec.targets.count);
    job.browsers = devices;
    job.pacing = BatchRules::pacingOf(spec, {QStringLiteral("600"), QStringLiteral("1800"), QStringLiteral("30"), 32400,
                                             82800, QStringLiteral("2026-05-01")});
    job.runMode = QStringLiteral("once");
    job.scope = QStringLiteral("one");
    return job;
}

// The request bodies of the submission, chunks of 200 as posted.
qsizetype benchEncode(const TBetchExpand::Expansion &expansion)
{
    qsizetype bytes = 0;
    for (qsizetype from = 0; from < expansion.tasks.size(); from += 200)
        bytes += TaskJson::array(expansion.tasks, from, std::min<qsizetype>(from + 200, expansion.tasks.size())).size();
    return bytes;
}

// The scheduler's part of Submit: the expansion and the encoding of its chunks.
// "Remove duplicates" over 30,000 group chats of 10,000 group names, run on the window's thread
// when the list loads: one pass with the names kept in a hash, beside the way it was done before
// (every chat compared with every chat kept), measured here on the same chats.
QList<FacebookGroupChatModel> benchChats()
{
    QList<FacebookGroupChatModel> chats;
    chats.reserve(30000);
    for (int i = 0; i < 30000; ++i) {
        FacebookGroupChatModel chat;
        chat.id = i + 1;
        chat.deviceId = 1000 + i % 50;
        chat.groupName = QStringLiteral("Group chat of the spring sale %1").arg(i % 10000);
        chats << chat;
    }
    return chats;
}

void GroupChatsRemoveDuplicates(benchmark::State &state)
{
    const QList<FacebookGroupChatModel> chats = benchChats();
    qsizetype kept = 0;
    for (auto _ : state) {
        kept = Batch::FbGroups::firstChatOfEachName(chats).size();
        benchmark::DoNotOptimize(kept);
    }
    state.counters["kept"] = double(kept);
}
BENCHMARK(GroupChatsRemoveDuplicates)->Unit(benchmark::kMillisecond);

void GroupChatsRemoveDuplicatesPairwise(benchmark::State &state)
{
    const QList<FacebookGroupChatModel> chats = benchChats();
    qsizetype kept = 0;
    for (auto _ : state) {
        QList<FacebookGroupChatModel> out;
        for (const FacebookGroupChatModel &chat : chats) {
            const bool repeat = std::any_of(out.cbegin(), out.cend(), [&](const FacebookGroupChatModel &k) {
                return k.groupName == chat.groupName && k.id != chat.id;
            });
            if (!repeat)
                out << chat;
        }
        kept = out.size();
        benchmark::DoNotOptimize(kept);
    }
    state.counters["kept"] = double(kept);
}
BENCHMARK(GroupChatsRemoveDuplicatesPairwise)->Unit(benchmark::kMillisecond)->Iterations(1);

void ExpandAlone(benchmark::State &state)
{
    const Batch::Job job = benchJobFromTheScreen(benchEditorText(), benchDevices());
    QList<Betch::Device> devices;
    for (const BrowserModel &d : job.browsers)
        devices.append({d.id, d.name});
    const BetchEnv env = benchEnv();
    for (auto _ : state) {
        const TBetchExpand::Expansion out =
            TBetchExpand::importCommonHostSplitFromData(job.kind, job.jobId, job.targets, devices, job.pacing, job.scope, env);
        benchmark::DoNotOptimize(benchEncode(out));
    }
}
BENCHMARK(ExpandAlone)->Unit(benchmark::kMillisecond);

// Submit from the screen: the input as the screen hands it (its targets counted when the text
// was pasted), the checks, the job, the expansion and the chunks.
void FromTheScreen(benchmark::State &state)
{
    BatchSubmit::Input input;
    input.command = QStringLiteral("DEZE_FACEBOOK_THUMB");
    input.kind = benchKind();
    input.jobName = QStringLiteral("Likes");
    input.targets = BatchRules::countTargets(benchEditorText(), benchHost().targets.count);
    input.fields = {QStringLiteral("600"), QStringLiteral("1800"), QStringLiteral("30"), 32400, 82800,
                    QStringLiteral("2026-05-01")};
    input.runMode = QStringLiteral("once");
    input.browsers = benchDevices();
    const BetchEnv env = benchEnv();
    for (auto _ : state) {
        const BatchSubmit::Input handed = input; // what the screen's input() copies
        benchmark::DoNotOptimize(BatchRules::firstRefusal(benchHost(), BatchSubmit::draftOf(handed)).has_value());
        const TBetchExpand::Expansion out = BatchSubmit::expand(benchHost(), BatchSubmit::jobOf(benchHost(), handed, 1), env);
        benchmark::DoNotOptimize(benchEncode(out));
    }
}
BENCHMARK(FromTheScreen)->Unit(benchmark::kMillisecond);

// The lead-fed private messages: 100,000 fetched leads with two text variants and two files,
// each a message record dealt over the accounts.
void LeadMessagesFromTheScreen(benchmark::State &state)
{
    const Batch::Spec &leads = *Batch::specOf(QStringLiteral("BrowserBetchMessagePage"));
    BatchSubmit::Input input;
    input.command = QStringLiteral("DEZE_FACEBOOK_MESSENGER");
    input.kind = benchKind();
    input.jobName = QStringLiteral("Leads");
    input.content = QStringLiteral("Hello==sep==Hi there");
    input.files = QStringLiteral("5f1c,7a0d");
    input.targets = BatchRules::countTargets(benchEditorText(), benchHost().targets.count); // as fetched
    input.leadCount = input.targets.size();
    input.fields = {QStringLiteral("600"), QStringLiteral("1800"), QStringLiteral("30"), 32400, 82800,
                    QStringLiteral("2026-05-01")};
    input.browsers = benchDevices();
    const BetchEnv env = benchEnv();
    for (auto _ : state) {
        const BatchSubmit::Input handed = input;
        benchmark::DoNotOptimize(BatchRules::firstRefusal(leads, BatchSubmit::draftOf(handed)).has_value());
        const TBetchExpand::Expansion out = BatchSubmit::expand(leads, BatchSubmit::jobOf(leads, handed, 1), env);
        benchmark::DoNotOptimize(benchEncode(out));
    }
}
BENCHMARK(LeadMessagesFromTheScreen)->Unit(benchmark::kMillisecond);

// Counting a pasted editor of 100,000 links (on the edit, not on Submit).
void CountAPaste(benchmark::State &state)
{
    const QString text = benchEditorText();
    for (auto _ : state)
        benchmark::DoNotOptimize(BatchRules::countTargets(text, benchHost().targets.count).size());
}
BENCHMARK(CountAPaste)->Unit(benchmark::kMillisecond);

// The window stays responsive with the overlay up: a 10-ms timer keeps firing while the job
// expands on a worker; the counter is the longest pause between two of its ticks.
void EventLoopWhileExpanding(benchmark::State &state)
{
    const Batch::Job job = benchJobFromTheScreen(benchEditorText(), benchDevices());
    qint64 worst = 0;
    for (auto _ : state) {
        QEventLoop loop;
        QElapsedTimer since;
        since.start();
        QTimer tick;
        tick.setInterval(10);
        QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
            worst = std::max(worst, since.restart());
        });
        QFutureWatcher<TBetchExpand::Expansion> watcher;
        QObject::connect(&watcher, &QFutureWatcherBase::finished, &loop, &QEventLoop::quit);
        tick.start();
        watcher.setFuture(QtConcurrent::run([&job] { return BatchSubmit::expand(benchHost(), job, benchEnv()); }));
        loop.exec();
        benchmark::DoNotOptimize(watcher.result().tasks.size());
    }
    state.counters["longest_pause_ms"] = double(worst);
}
BENCHMARK(EventLoopWhileExpanding)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    return WidgetBench::run(argc, argv);
}
