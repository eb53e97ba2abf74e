// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers

// Expansion of large batch jobs: 100,000 targets split over 50 devices (and their JSON), 20 devices
// by 5,000 targets on one shared timeline, and 200 devices by 10,000 targets, every device each.
// Each prints the figures measured before the expansion and the encoder were reworked beside its
// own (was_*), on the same machine: 100,000 tasks took 333 ms and 156 MB, their JSON 2.8 s.
// Between iterations the C library may hand the freed tasks back to the kernel, so an expansion
// also faults some 90 MB in again, as a job in the running program does. Its blocks and its task
// list are sized to whole large pages and asked for in them, so `faults` stays at a few hundred a
// job. Measured in CPU time on 8 cores under a load of 40 (min of 5 runs), instructions by
// callgrind: the expansion went from 53-60 ms (251 M instructions) to 22-24 ms (172 M), its JSON
// from 60-62 ms (420 M) to 27-28 ms (312 M), the shared timeline from 36 ms (323 M) to 31-32 ms
// (206 M), the 200 by 10,000 job from 2.1 s to 1.0 s. For always fresh memory (every block mapped
// anew and zeroed by the kernel, a third of the time) run with
// GLIBC_TUNABLES=glibc.malloc.mmap_threshold=131072: 73 ms before, 51-55 ms now. To time the
// expansion alone, run with
// GLIBC_TUNABLES=glibc.malloc.trim_threshold=4000000000:glibc.malloc.mmap_threshold=4000000000
// The JSON then went from 23.5 ms (308 M instructions, 4.4 times a memcpy of its bytes) to 15.2 ms
// (223 M, 2.7 to 3 times), the escaping of the configurations' quotes sixteen characters at a
// time and the members a task shares with the one before copied; then to 9.1-9.4 ms, 1.5 to 1.6
// times the copy (min of 3 runs alternated with the build before, load 15-19; 94 M instructions
// where that build counts 211 M the same way), with AVX2 where the processor has it: 32
// characters a step, the quotes put in by a shuffle, tasks compared with the one before and
// repeated members copied 32 bytes a step, all in one function. Most of what is left is the
// escaping of the configurations, which the copy does not do. On always fresh memory both the
// encoder and the copy fault every chunk in: 74 ms before, 69-72 ms, then 61-62 ms, 1.05 times
// the copy. With the configurations kept written as JSON beside the tasks by the expansion, warm
// memory: 1.12 to 1.48 times the copy (median 1.29, six runs at load 13-16) where the build before
// gave 1.73 to 2.66 (median 2.09); the expansion pays for it (README). Asking for the tasks
// ahead and their kept bytes from memory took the JSON's own time 7% lower (README); copying the
// members like tasks share from the first task of their series 5% lower again (README).

#include "model/record.h"
#include "util/tbetch/betch_expand.h"
#include "util/tbetch/task_json.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>
#include <time.h>

#include <chrono>
#include <cstring>

namespace {

BetchEnv fixedEnv()
{
    return {Tools::Clock{QTimeZone(QByteArrayLiteral("Europe/Berlin")),
                         QDateTime::fromSecsSinceEpoch(1'760'000'000, QTimeZone::utc())},
            [](qint64 bound) { return qint64(QRandomGenerator::global()->bounded(quint32(bound))); }};
}

TaskModel kind()
{
    TaskModel k;
    k.id = 12;
    k.cmd = QStringLiteral("DEZE_FACEBOOK_MESSENGER");
    k.name = QStringLiteral("Messenger");
    return k;
}

QList<Betch::Device> devices(int count)
{
    QList<Betch::Device> out;
    for (int i = 0; i < count; ++i)
        out.append({1000 + i, QStringLiteral("device %1").arg(i)});
    return out;
}

// 20 variants of about 200 characters and 5 file digests, the same for every target.
QList<Betch::MessageTarget> targets(int count)
{
    QStringList variants;
    for (int v = 0; v < 20; ++v)
        variants << QStringLiteral("Hello there, variant %1. ").arg(v).repeated(8);
    const QString text = variants.join(QStringLiteral("==sep=="));
    const QString files = QStringLiteral("0cc175b9c0f1b6a831c399e269772661,92eb5ffee6ae2fec3ad71c777531578f,"
                                         "4a8a08f09d37b73795649038408b5f33,8277e0910d750195b448797616e091ad,"
                                         "e1671797c52e15f763380b45e841ec32");
    QList<Betch::MessageTarget> out;
    out.reserve(count);
    for (int i = 0; i < count; ++i)
        out.append({QStringLiteral("https://www.facebook.com/profile.php?id=%1").arg(100000000 + i), text, files});
    return out;
}

const Pacing Window{600, 1800, 30, 32400, 82800, 0};

// Peak memory of the process from now on: what the benchmarks before left in the heap goes back to
// the kernel and its high-water mark is reset, so a benchmark reports its own peak (its input
// included), not that of the one before.
void resetPeak()
{
    malloc_trim(0);
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

double peakMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : status.readAll().split('\n'))
            if (line.startsWith("VmHWM:"))
                return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024;
}

// Page faults so far: with large pages a job faults in its tens of megabytes a few hundred times.
long pageFaults()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt + usage.ru_majflt;
}

void Split100kOver50(benchmark::State &state)
{
    resetPeak();
    const auto t = targets(100000);
    const auto d = devices(50);
    const BetchEnv env = fixedEnv();
    qint64 span = 0;
    const long faults = pageFaults();
    for (auto _ : state) {
        const auto e = TBetchExpand::importCommonMessageFromData(kind(), 1, t, d, Window, QStringLiteral("one"), env);
        span = e.tasks.last().nextStartAt - e.tasks.first().nextStartAt;
        benchmark::DoNotOptimize(e.tasks.size());
    }
    state.SetItemsProcessed(state.iterations() * 100000);
    state.counters["faults"] = double(pageFaults() - faults) / double(state.iterations());
    state.counters["span_days"] = double(span) / 86400;
    state.counters["peak_MB"] = peakMb();
    state.counters["was_ms"] = 333;
    state.counters["was_peak_MB"] = 156;
}
BENCHMARK(Split100kOver50)->Unit(benchmark::kMillisecond);

// CPU time of this thread, in seconds.
double threadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// The tasks as they are posted, in chunks of 200: written straight into one buffer. Beside it, in
// the same run, the same bytes copied with memcpy from chunks written before into new buffers:
// `vs_memcpy` is how many times the copy's CPU time the encoding takes (1: memory speed).
void Split100kJson(benchmark::State &state)
{
    const auto e = TBetchExpand::importCommonMessageFromData(kind(), 1, targets(100000), devices(50), Window,
                                                             QStringLiteral("one"), fixedEnv());
    QList<QByteArray> written;
    for (qsizetype from = 0; from < e.tasks.size(); from += 200)
        written << TaskJson::array(e.tasks, from, std::min<qsizetype>(from + 200, e.tasks.size()));
    qint64 bytes = 0;
    double encoding = 0;
    double copying = 0;
    for (auto _ : state) {
        bytes = 0;
        const double start = threadSeconds();
        for (qsizetype from = 0; from < e.tasks.size(); from += 200) {
            const QByteArray json = TaskJson::array(e.tasks, from, std::min<qsizetype>(from + 200, e.tasks.size()));
            bytes += json.size();
            benchmark::DoNotOptimize(json.data());
        }
        encoding += threadSeconds() - start;
        state.PauseTiming();
        const double copyStart = threadSeconds();
        for (const QByteArray &chunk : written) {
            // Asked for as the encoder asks for its buffer, so that both get memory the same way.
            QByteArray copy(std::min<qsizetype>(chunk.size(), 4096), Qt::Uninitialized);
            copy.resize(chunk.capacity());
            copy.resize(chunk.size());
            std::memcpy(copy.data(), chunk.constData(), size_t(chunk.size()));
            benchmark::DoNotOptimize(copy.data());
        }
        copying += threadSeconds() - copyStart;
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * bytes);
    state.counters["json_MB"] = double(bytes) / 1e6;
    state.counters["memcpy_ms"] = copying * 1e3 / double(state.iterations());
    state.counters["vs_memcpy"] = copying > 0 ? encoding / copying : 0;
    state.counters["was_MB_per_s"] = 23;
}
BENCHMARK(Split100kJson)->Unit(benchmark::kMillisecond);

// The same through a JSON value per task and the JSON document, for comparison.
void Split100kJsonDocument(benchmark::State &state)
{
    const auto e = TBetchExpand::importCommonMessageFromData(kind(), 1, targets(100000), devices(50), Window,
                                                             QStringLiteral("one"), fixedEnv());
    qint64 bytes = 0;
    for (auto _ : state) {
        QJsonArray array;
        for (const CompanyQueueTaskModel &task : e.tasks)
            array.append(Record::toJson(task));
        const QByteArray json = QJsonDocument(array).toJson(QJsonDocument::Compact);
        bytes = json.size();
        benchmark::DoNotOptimize(json.data());
    }
    state.SetBytesProcessed(state.iterations() * bytes);
    state.counters["json_MB"] = double(bytes) / 1e6;
}
BENCHMARK(Split100kJsonDocument)->Unit(benchmark::kMillisecond)->Iterations(1);

void Shared20x5000(benchmark::State &state)
{
    const auto t = targets(5000);
    const auto d = devices(20);
    const BetchEnv env = fixedEnv();
    qint64 span = 0;
    for (auto _ : state) {
        const auto e = TBetchExpand::importEveryMessageFromData(kind(), 1, t, d, Window, QStringLiteral("all"), env);
        span = e.tasks.last().nextStartAt - e.tasks.first().nextStartAt;
        benchmark::DoNotOptimize(e.tasks.size());
    }
    state.SetItemsProcessed(state.iterations() * 100000);
    state.counters["span_days"] = double(span) / 86400;
    state.counters["was_ms"] = 188;
}
BENCHMARK(Shared20x5000)->Unit(benchmark::kMillisecond);

void Every200x10000(benchmark::State &state)
{
    resetPeak();
    const auto t = targets(10000);
    const auto d = devices(200);
    const BetchEnv env = fixedEnv();
    for (auto _ : state) {
        const auto e = TBetchExpand::importEveryMessageFromData(kind(), 1, t, d, Window, QStringLiteral("one"), env);
        benchmark::DoNotOptimize(e.tasks.size());
    }
    state.SetItemsProcessed(state.iterations() * 2000000);
    state.counters["peak_MB"] = peakMb();
    state.counters["was_ms"] = 7127;
    state.counters["was_peak_MB"] = 2545;
}
BENCHMARK(Every200x10000)->Unit(benchmark::kMillisecond)->Iterations(1);

// Comment listening at the screen's limits: 100,000 links over 10 accounts, hourly from 09:00 to
// 23:00 for 30 days, 45 million tasks. Built whole, the list took some 440 bytes a task, 18.5 GB
// (was_peak_MB): the program died before posting. Such a job is now refused before it exists
// (`tasks` is far over `bound`, the most tasks one job may make), and a job within the bound is
// made a piece of 10,000 tasks at a time, each posted before the next is made: this makes the
// whole 45 million that way and keeps `peak_MB`, the process's high-water mark, at what one piece
// and its links hold, whatever the job's length. `count_ms` is the check's count of the job.
// Measured in the sanitized build (-O0): 169 MB before the links were made, a peak of 218 MB with
// ASAN_OPTIONS=quarantine_size_mb=0 (586 MB with the sanitizer's default quarantine of freed
// memory), 45 million tasks made in 4 minutes, the count in 1 ms.
void Listen100kLinks30Days(benchmark::State &state)
{
    resetPeak();
    const double before = peakMb();
    QStringList links;
    links.reserve(100000);
    for (int i = 0; i < 100000; ++i)
        links << QStringLiteral("https://www.facebook.com/groups/%1/posts/%2").arg(100000 + i).arg(7000000 + i);
    TaskModel k;
    k.id = 4421;
    k.cmd = QStringLiteral("DEZE_FACEBOOK_COMMENT_LISTEN");
    k.name = QStringLiteral("Facebook comment monitoring");
    const BetchEnv env = fixedEnv();
    const qint64 startDay = QDateTime(QDate(2025, 10, 12), QTime(0, 0), env.clock.zone).toSecsSinceEpoch();
    qint64 tasks = 0;
    qint64 made = 0;
    double countMs = 0;
    for (auto _ : state) {
        const auto began = std::chrono::steady_clock::now();
        const auto stream = TBetchExpand::hostSplitListenStream(k, 1, links, devices(10), 3600, 30, 32400, 82800, 5,
                                                                startDay, env);
        tasks = stream->count(1'000'000);
        countMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
        made = 0;
        for (QList<CompanyQueueTaskModel> piece = stream->next(10000); !piece.isEmpty(); piece = stream->next(10000))
            made += piece.size();
        benchmark::DoNotOptimize(made);
    }
    state.SetItemsProcessed(state.iterations() * made);
    state.counters["tasks"] = double(tasks);
    state.counters["made"] = double(made);
    state.counters["bound"] = 1'000'000;
    state.counters["count_ms"] = countMs;
    state.counters["before_MB"] = before;
    state.counters["peak_MB"] = peakMb();
    state.counters["was_peak_MB"] = 18500;
}
BENCHMARK(Listen100kLinks30Days)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
