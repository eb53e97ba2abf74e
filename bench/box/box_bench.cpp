// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// The local boxes under load: opening the 25 boxes over a large message box and a large settings
// box, a single write, a bulk replace, and listener fan-out.
#include "model/record_registry.h"
#include "util/store/db_util.h"
#include "util/store/key_store_memory.h"
#include "util/config/tools_paths.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTemporaryDir>

#include <QCoro/QCoroTask>

#include <benchmark/benchmark.h>

namespace {

constexpr int Messages = 100'000;
constexpr int SettingsKeys = 50'000;

// About the size of a stored chat message: ids, keys, a text of a few lines, a media address.
struct BenchMessage
{
    qint64 id = 0;
    qint64 deviceId = 0;
    QString chatKey;
    QString from;
    QString to;
    QString body;
    QString mediaUrl;
    QString caption;
    qint64 type = 0;
    qint64 status = 0;
    qint64 time = 0;
    bool outgoing = false;
    bool read = false;
    QList<qint64> mentions;
    MV_RECORD(BenchMessage, 9301,
              MV_FIELD(id, "id", 0, Record::Required),
              MV_FIELD(deviceId, "device_id", 1),
              MV_FIELD(chatKey, "chat_key", 2),
              MV_FIELD(from, "from", 3),
              MV_FIELD(to, "to", 4),
              MV_FIELD(body, "body", 5),
              MV_FIELD(mediaUrl, "media_url", 6),
              MV_FIELD(caption, "caption", 7),
              MV_FIELD(type, "type", 8),
              MV_FIELD(status, "status", 9),
              MV_FIELD(time, "time", 10),
              MV_FIELD(outgoing, "outgoing", 11),
              MV_FIELD(read, "read", 12),
              MV_FIELD(mentions, "mentions", 13))
};

BenchMessage message(int i)
{
    BenchMessage m;
    m.id = 1'000'000 + i;
    m.deviceId = 100 + i % 50;
    m.chatKey = QStringLiteral("%1:86138%2").arg(m.deviceId).arg(i % 5000, 8, 10, QLatin1Char('0'));
    m.from = QStringLiteral("86138%1@s.whatsapp.net").arg(i, 8, 10, QLatin1Char('0'));
    m.to = QStringLiteral("86139%1@s.whatsapp.net").arg(i % 977, 8, 10, QLatin1Char('0'));
    m.body = QStringLiteral("Hello, this is message %1. Thanks for the order; the parcel leaves the warehouse "
                            "tomorrow morning and should arrive within three working days. 谢谢！")
                 .arg(i);
    m.mediaUrl = QStringLiteral("https://static.example.com/chat/%1/%2.jpg").arg(m.deviceId).arg(m.id);
    m.caption = QStringLiteral("photo %1").arg(i);
    m.type = i % 7;
    m.status = i % 4;
    m.time = 1'700'000'000'000 + i;
    m.outgoing = i % 2;
    m.read = i % 3;
    m.mentions = {m.id - 1, m.id - 2};
    return m;
}

QList<QPair<QString, QVariant>> messages(int count, int offset = 0)
{
    QList<QPair<QString, QVariant>> entries;
    entries.reserve(count);
    for (int i = 0; i < count; ++i) {
        const BenchMessage m = message(offset + i);
        entries.append({m.chatKey + QLatin1Char(':') + QString::number(m.id), QVariant::fromValue(m)});
    }
    return entries;
}

// One installation for all benchmarks: a db folder holding the large boxes.
struct Installation
{
    QTemporaryDir folder;
    std::shared_ptr<MemoryKeyStore> keys = std::make_shared<MemoryKeyStore>();

    Installation()
    {
        Record::Registry::instance().ensure<BenchMessage>();
        Tools::setAppDocDir(folder.path());
        DBUtil::setKeyStore(keys);
        DBUtil &db = open();
        db.message->replaceAll(messages(Messages));
        QList<QPair<QString, QVariant>> settings;
        settings.reserve(SettingsKeys);
        for (int i = 0; i < SettingsKeys; ++i) {
            const QString key = QStringLiteral("bench_setting_%1").arg(i);
            switch (i % 4) {
            case 0: settings.append({key, QStringLiteral("value %1").arg(i)}); break;
            case 1: settings.append({key, i}); break;
            case 2: settings.append({key, QVariantList{i, i + 1, i + 2}}); break;
            default: settings.append({key, i % 2 == 0}); break;
            }
        }
        db.sys->putAll(settings);
        DBUtil::resetForTest();
    }

    DBUtil &open() { return *QCoro::waitFor(DBUtil::getInstance()); }
};

Installation &installation()
{
    static Installation one;
    return one;
}

void BM_OpenAllBoxes(benchmark::State &state)
{
    Installation &inst = installation();
    for (auto _ : state) {
        state.PauseTiming();
        DBUtil::resetForTest();
        state.ResumeTiming();
        DBUtil &db = inst.open();
        benchmark::DoNotOptimize(db.message->size());
    }
    state.counters["messages"] = double(DBUtil::instance->message->size());
    state.counters["settings"] = double(DBUtil::instance->sys->size());
}
BENCHMARK(BM_OpenAllBoxes)->Unit(benchmark::kMillisecond)->Iterations(5);

// The cost deferred by opening: the first read of every message decodes it.
void BM_FirstReadOfAllMessages(benchmark::State &state)
{
    Installation &inst = installation();
    for (auto _ : state) {
        state.PauseTiming();
        DBUtil::resetForTest();
        DBUtil &db = inst.open();
        const QStringList keys = db.message->keys();
        state.ResumeTiming();
        qint64 sum = 0;
        for (const QString &key : keys)
            sum += db.message->record<BenchMessage>(key)->id;
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_FirstReadOfAllMessages)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SinglePutSetting(benchmark::State &state)
{
    DBUtil &db = installation().open();
    qint64 i = 0;
    for (auto _ : state)
        db.sys->put(QStringLiteral("lib_process"), ++i);
}
BENCHMARK(BM_SinglePutSetting)->Unit(benchmark::kMicrosecond);

void BM_SinglePutMessage(benchmark::State &state)
{
    DBUtil &db = installation().open();
    int i = 0;
    for (auto _ : state) {
        const BenchMessage m = message(Messages + (i++ % 1000));
        db.message->putRecord(m.chatKey + QLatin1Char(':') + QString::number(m.id), m);
    }
}
BENCHMARK(BM_SinglePutMessage)->Unit(benchmark::kMicrosecond);

void BM_BulkReplace10k(benchmark::State &state)
{
    DBUtil &db = installation().open();
    const auto batches = std::array{messages(10'000), messages(10'000, 10'000)};
    int i = 0;
    for (auto _ : state)
        db.contact->replaceAll(batches[i++ % 2]);
}
BENCHMARK(BM_BulkReplace10k)->Unit(benchmark::kMillisecond);

// One write heard by 200 listeners: 100 on the written key, 100 on the whole box.
void BM_ListenerFanOut200(benchmark::State &state)
{
    DBUtil &db = installation().open();
    QObject context;
    int heard = 0;
    for (int i = 0; i < 100; ++i) {
        db.sys->listen({QStringLiteral("lang")}, &context, [&] { ++heard; });
        db.sys->listen({}, &context, [&] { ++heard; });
    }
    qint64 i = 0;
    for (auto _ : state) {
        // The write itself is measured above; here only the delivery to the listeners.
        state.PauseTiming();
        heard = 0;
        db.sys->put(QStringLiteral("lang"), (++i % 2) ? QStringLiteral("en") : QStringLiteral("vi"));
        state.ResumeTiming();
        while (heard < 200)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}
BENCHMARK(BM_ListenerFanOut200)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    DBUtil::resetForTest();
    return 0;
}
