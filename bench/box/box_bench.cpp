// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// The local boxes under load: opening the 25 boxes over a large message box and a large settings
// box, a single write, a bulk replace, and listener fan-out. Opening, the first read and the bulk
// write also run the bare loops of bare_store.h in the same iteration and report the ratio.
#include "bare_store.h"
#include "model/browser_model.h"
#include "model/record_registry.h"
#include "util/box/sealed_box.h"
#include "util/config/tools_paths.h"
#include "util/store/boxes.h"
#include "util/store/db_util.h"
#include "util/store/key_store_memory.h"

#include <QCborStreamReader>
#include <QCborStreamWriter>
#include <QCoreApplication>
#include <QCoro/QCoroTask>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QtEndian>
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sched.h>
#include <sys/resource.h>
#include <time.h>

#include <stdexcept>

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

// The bare encoder: the message's fields written straight as the box form's numbered map.
QByteArray bareEncode(const BenchMessage &m)
{
    QByteArray out;
    QCborStreamWriter w(&out);
    w.append(QCborTag(0x4D56));
    w.startArray(2);
    w.append(qint64(BenchMessage::TypeId));
    w.startMap(14);
    w.append(0), w.append(m.id);
    w.append(1), w.append(m.deviceId);
    w.append(2), w.append(m.chatKey);
    w.append(3), w.append(m.from);
    w.append(4), w.append(m.to);
    w.append(5), w.append(m.body);
    w.append(6), w.append(m.mediaUrl);
    w.append(7), w.append(m.caption);
    w.append(8), w.append(m.type);
    w.append(9), w.append(m.status);
    w.append(10), w.append(m.time);
    w.append(11), w.append(m.outgoing);
    w.append(12), w.append(m.read);
    w.append(13);
    w.startArray(quint64(m.mentions.size()));
    for (qint64 id : m.mentions)
        w.append(id);
    w.endArray();
    w.endMap();
    w.endArray();
    return out;
}

QString bareText(QCborStreamReader &r)
{
    QString text;
    auto chunk = r.readString();
    while (chunk.status == QCborStreamReader::Ok) {
        text += chunk.data;
        chunk = r.readString();
    }
    return text;
}

// The bare decoder: a plain row (key length, key, box form) read into the message by a switch.
BenchMessage bareDecode(const QByteArray &plain, QString &key)
{
    const auto *bytes = reinterpret_cast<const uchar *>(plain.constData());
    const quint32 keyLength = bytes[0] | bytes[1] << 8 | bytes[2] << 16 | quint32(bytes[3]) << 24;
    key = QString::fromUtf8(plain.constData() + 4, keyLength);
    QCborStreamReader r(reinterpret_cast<const quint8 *>(plain.constData()) + 4 + keyLength,
                        plain.size() - 4 - qsizetype(keyLength));
    BenchMessage m;
    r.next(); // tag
    r.enterContainer();
    r.next(); // type id
    r.enterContainer();
    while (r.hasNext()) {
        const qint64 field = r.toInteger();
        r.next();
        switch (field) {
        case 0: m.id = r.toInteger(); r.next(); break;
        case 1: m.deviceId = r.toInteger(); r.next(); break;
        case 2: m.chatKey = bareText(r); break;
        case 3: m.from = bareText(r); break;
        case 4: m.to = bareText(r); break;
        case 5: m.body = bareText(r); break;
        case 6: m.mediaUrl = bareText(r); break;
        case 7: m.caption = bareText(r); break;
        case 8: m.type = r.toInteger(); r.next(); break;
        case 9: m.status = r.toInteger(); r.next(); break;
        case 10: m.time = r.toInteger(); r.next(); break;
        case 11: m.outgoing = r.toBool(); r.next(); break;
        case 12: m.read = r.toBool(); r.next(); break;
        case 13:
            r.enterContainer();
            while (r.hasNext()) {
                m.mentions.append(r.toInteger());
                r.next();
            }
            r.leaveContainer();
            break;
        default: r.next(); break;
        }
    }
    return m;
}

size_t heapInUse()
{
    return mallinfo2().uordblks;
}

// The processor time of the whole process, its worker threads included (the store's writers).
double processSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// One side's time: the wall clock and the process's processor time.
struct Lap
{
    double wall = 0;
    double cpu = 0;
};

class Stopwatch
{
public:
    Stopwatch() { restart(); }
    void restart()
    {
        m_cpu = processSeconds();
        m_wall.start();
    }
    Lap lap() const { return {double(m_wall.nsecsElapsed()) / 1e9, processSeconds() - m_cpu}; }

private:
    QElapsedTimer m_wall;
    double m_cpu = 0;
};

// The two sides' times over the rounds. On a loaded machine interference only ever adds time, so
// the ratio of the minima is the one to read; the mean ratio is printed beside it. The processor
// time of the whole process (`ratio_cpu`) leaves out the waits for a free core, which on a shared
// machine move the wall clock by a fifth between rounds; it counts what the store's writers do on
// their threads, and leaves out waiting for the disk, which the wall clock has.
struct SideBySide
{
    double app = 0;
    double bare = 0;
    double appMin = 1e9;
    double bareMin = 1e9;
    double appCpuMin = 1e9;
    double bareCpuMin = 1e9;
    int rounds = 0;
    void addApp(double seconds)
    {
        app += seconds;
        appMin = std::min(appMin, seconds);
        ++rounds;
    }
    void addBare(double seconds)
    {
        bare += seconds;
        bareMin = std::min(bareMin, seconds);
    }
    void addApp(Lap lap)
    {
        addApp(lap.wall);
        appCpuMin = std::min(appCpuMin, lap.cpu);
    }
    void addBare(Lap lap)
    {
        addBare(lap.wall);
        bareCpuMin = std::min(bareCpuMin, lap.cpu);
    }
};

void reportRatio(benchmark::State &state, const SideBySide &t)
{
    state.counters["app_ms"] = t.appMin * 1e3;
    state.counters["bare_ms"] = t.bareMin * 1e3;
    state.counters["ratio"] = t.bareMin > 0 ? t.appMin / t.bareMin : 0;
    state.counters["ratio_mean"] = t.bare > 0 ? t.app / t.bare : 0;
    if (t.bareCpuMin < 1e9)
        state.counters["ratio_cpu"] = t.bareCpuMin > 0 ? t.appCpuMin / t.bareCpuMin : 0;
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
        DBUtil::close();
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
        DBUtil::close();
        state.ResumeTiming();
        DBUtil &db = inst.open();
        benchmark::DoNotOptimize(db.message->size());
    }
    DBUtil &db = *QCoro::waitFor(DBUtil::getInstance());
    state.counters["messages"] = double(db.message->size());
    state.counters["settings"] = double(db.sys->size());
}
BENCHMARK(BM_OpenAllBoxes)->Unit(benchmark::kMillisecond)->Iterations(5);

// The cost deferred by opening: the first read of every message decodes it.
void BM_FirstReadOfAllMessages(benchmark::State &state)
{
    Installation &inst = installation();
    for (auto _ : state) {
        state.PauseTiming();
        DBUtil::close();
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

QString messageFile()
{
    return Tools::dbPath() + QLatin1Char('/') + SealedBox::fileName(QStringLiteral("wsMsg"));
}

// Opening the message box (every row read and authenticated) beside the bare loop on the same file.
void BM_OpenMessagesVsBare(benchmark::State &state)
{
    Installation &inst = installation();
    DBUtil::close();
    const QByteArray key = *inst.keys->key;
    const QString folder = Tools::dbPath();
    SideBySide t;
    for (auto _ : state) {
        Stopwatch clock;
        auto box = SealedBox::open(folder, QStringLiteral("wsMsg"), key);
        benchmark::DoNotOptimize(box->size());
        t.addApp(clock.lap());
        // Both sides let go of what they read outside the clock.
        box.reset();
        clock.restart();
        auto rows = Bare::openAll(messageFile(), QStringLiteral("wsMsg"), key);
        benchmark::DoNotOptimize(rows.size());
        t.addBare(clock.lap());
        rows.clear();
        state.SetIterationTime(t.app / t.rounds);
    }
    reportRatio(state, t);
}
BENCHMARK(BM_OpenMessagesVsBare)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(6);

// The first open of a process, which the rounds above do not see: by their second round the heap
// has grown and its pages are mapped. Each side runs in a fresh child (this program again, with
// --first-open=app or --first-open=bare), which opens the message box once and prints the open's
// wall-clock and processor seconds and its page faults. The sides alternate which goes first, each
// child on the core the benchmark started on; the file is in the page cache for both.
constexpr QLatin1StringView FirstOpenFlag("--first-open=");

// The page faults of the process so far: memory it touches for the first time.
long minorFaults()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

int firstOpenChild(const QString &side, const QString &folder, const QByteArray &key, int core)
{
    cpu_set_t cores;
    CPU_ZERO(&cores);
    CPU_SET(core, &cores);
    sched_setaffinity(0, sizeof(cores), &cores);
    Record::Registry::instance().ensure<BenchMessage>();
    const QString file = folder + QLatin1Char('/') + SealedBox::fileName(QStringLiteral("wsMsg"));
    const long faults = minorFaults();
    Stopwatch clock;
    qsizetype size = 0;
    std::unique_ptr<SealedBox> box;
    std::vector<Bare::Row> rows;
    if (side == QLatin1String("app")) {
        box = SealedBox::open(folder, QStringLiteral("wsMsg"), key);
        size = box->size();
    } else {
        rows = Bare::openAll(file, QStringLiteral("wsMsg"), key);
        size = qsizetype(rows.size());
    }
    const Lap lap = clock.lap();
    QTextStream(stdout) << lap.wall << ' ' << lap.cpu << ' ' << size << ' ' << (minorFaults() - faults) << Qt::endl;
    return 0;
}

struct FirstOpen
{
    Lap lap;
    long faults = 0;
};

FirstOpen firstOpenIn(const QString &side, const QByteArray &key, int core)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(),
                {FirstOpenFlag + side, Tools::dbPath(), QString::fromLatin1(key.toHex()), QString::number(core)});
    if (!child.waitForFinished(120'000) || child.exitCode() != 0)
        throw std::runtime_error("the first-open child failed: " + child.readAllStandardError().toStdString());
    const QStringList fields = QString::fromLatin1(child.readAllStandardOutput()).trimmed().split(u' ');
    if (fields.size() < 4 || fields[2].toLongLong() != Messages)
        throw std::runtime_error("the first-open child read the wrong box");
    return {{fields[0].toDouble(), fields[1].toDouble()}, fields[3].toLong()};
}

void BM_FirstOpenFreshProcessVsBare(benchmark::State &state)
{
    Installation &inst = installation();
    DBUtil::close();
    const QByteArray key = *inst.keys->key;
    SideBySide t;
    long appFaults = 0;
    long bareFaults = 0;
    bool appFirst = true;
    const int core = std::max(sched_getcpu(), 0);
    for (auto _ : state) {
        const auto app = [&] {
            const FirstOpen open = firstOpenIn(QStringLiteral("app"), key, core);
            t.addApp(open.lap);
            appFaults = open.faults;
        };
        const auto bare = [&] {
            const FirstOpen open = firstOpenIn(QStringLiteral("bare"), key, core);
            t.addBare(open.lap);
            bareFaults = open.faults;
        };
        if (appFirst) {
            app();
            bare();
        } else {
            bare();
            app();
        }
        appFirst = !appFirst;
        state.SetIterationTime(t.app / t.rounds);
    }
    reportRatio(state, t);
    state.counters["app_faults"] = double(appFaults);
    state.counters["bare_faults"] = double(bareFaults);
}
BENCHMARK(BM_FirstOpenFreshProcessVsBare)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// The first read of every message beside the bare decoder over the same opened rows, and the heap
// each decoded message keeps against the size of its stored form.
void BM_FirstReadVsBare(benchmark::State &state)
{
    Installation &inst = installation();
    DBUtil::close();
    const QByteArray key = *inst.keys->key;
    SideBySide t;
    double perRecord = 0;
    double stored = 0;
    for (auto _ : state) {
        auto box = SealedBox::open(Tools::dbPath(), QStringLiteral("wsMsg"), key);
        const QStringList keys = box->keys();
        const auto rows = Bare::openAll(messageFile(), QStringLiteral("wsMsg"), key);
        qint64 storedBytes = 0;
        for (const auto &row : rows)
            storedBytes += row.plain.size();

        const size_t before = heapInUse();
        Stopwatch clock;
        qint64 sum = 0;
        for (const QString &k : keys)
            sum += box->record<BenchMessage>(k)->id;
        t.addApp(clock.lap());
        const size_t after = heapInUse();
        benchmark::DoNotOptimize(sum);

        clock.restart();
        std::vector<BenchMessage> decoded;
        decoded.reserve(rows.size());
        QString k;
        for (const auto &row : rows)
            decoded.push_back(bareDecode(row.plain, k));
        t.addBare(clock.lap());
        benchmark::DoNotOptimize(decoded.data());
        // What the box holds for a decoded value, beyond the stored form it let go.
        perRecord = (double(after) - double(before)) / double(keys.size());
        stored = double(storedBytes) / double(rows.size());
        state.SetIterationTime(t.app / t.rounds);
    }
    reportRatio(state, t);
    state.counters["heap_growth_per_record_B"] = perRecord;
    state.counters["stored_B"] = stored;
}
BENCHMARK(BM_FirstReadVsBare)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// Bulk write of 10,000 messages into a box beside the bare loop encoding and sealing the same.
void BM_BulkWriteVsBare(benchmark::State &state)
{
    Installation &inst = installation();
    DBUtil::close();
    const QByteArray key = *inst.keys->key;
    QTemporaryDir scratch;
    auto box = SealedBox::open(scratch.path(), QStringLiteral("bulk"), key);
    const auto batch = messages(10'000);
    const QString bareFile = scratch.path() + QStringLiteral("/bare.box");
    SideBySide t;
    for (auto _ : state) {
        Stopwatch clock;
        box->replaceAll(batch);
        // Until it is on the disk, as the bare loop's commit is: the store's writers sync the
        // journal (or checkpoint it) off the calling thread.
        SealedBox::waitForStoreWriters();
        t.addApp(clock.lap());
        clock.restart();
        QList<QPair<QString, QByteArray>> encoded;
        encoded.reserve(batch.size());
        for (const auto &[k, v] : batch)
            encoded.append({k, bareEncode(v.value<BenchMessage>())});
        Bare::writeAll(bareFile, QStringLiteral("bulk"), key, encoded);
        t.addBare(clock.lap());
        state.SetIterationTime(t.app / t.rounds);
    }
    reportRatio(state, t);
}
BENCHMARK(BM_BulkWriteVsBare)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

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

// A synchronisation of 5,000 devices in a new order, as the window's thread pays for it: syncAll
// moves the keys from the first one out of place on (removed here, written again on a worker),
// beside replaceAll, which a new order cost before (every record encoded and sealed here). Arg 0:
// the first two devices swapped (every key moves); 1: a new device in the middle (half move).
void BM_SyncAllNewOrder5k(benchmark::State &state)
{
    DBUtil &db = installation().open();
    constexpr int Devices = 5'000;
    const auto device = [](qint64 id) {
        BrowserModel d;
        d.id = id;
        d.name = QStringLiteral("Device %1").arg(id);
        d.uuid = QStringLiteral("6f1c2a9e-%1-4b7d-9a3e-0c5d8e2f1a7b").arg(id, 4, 10, QLatin1Char('0'));
        d.account = QStringLiteral("+1555%1").arg(id, 7, 10, QLatin1Char('0'));
        d.avatar = QStringLiteral("https://static.example.com/avatar/%1.jpg").arg(id);
        d.target = 1 + id % 10;
        return d;
    };
    QList<QPair<qint64, BrowserModel>> inOrder;
    for (qint64 id = 1; id <= Devices; ++id)
        inOrder.append({id, device(id)});
    QList<QPair<qint64, BrowserModel>> reordered = inOrder;
    if (state.range(0) == 0)
        reordered.swapItemsAt(0, 1);
    else
        reordered.insert(Devices / 2, {Devices + 1, device(Devices + 1)});
    const RecordBox<BrowserModel> devices = Boxes::browsers();
    SideBySide t;
    for (auto _ : state) {
        devices.replaceAll(inOrder);
        QElapsedTimer timer;
        timer.start();
        benchmark::DoNotOptimize(devices.syncAll(reordered));
        const double sync = double(timer.nsecsElapsed()) / 1e9;
        QCoro::waitFor(db.browser->whenWritten());
        devices.replaceAll(inOrder);
        timer.restart();
        devices.replaceAll(reordered);
        t.addBare(double(timer.nsecsElapsed()) / 1e9);
        t.addApp(sync);
        state.SetIterationTime(sync);
    }
    state.counters["sync_ms"] = t.appMin * 1e3;
    state.counters["replace_ms"] = t.bareMin * 1e3;
}
BENCHMARK(BM_SyncAllNewOrder5k)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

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
    if (argc == 5 && QLatin1StringView(argv[1]).startsWith(FirstOpenFlag))
        return firstOpenChild(QString::fromLatin1(argv[1] + FirstOpenFlag.size()), QString::fromLocal8Bit(argv[2]),
                              QByteArray::fromHex(argv[3]), QByteArray(argv[4]).toInt());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    DBUtil::close();
    return 0;
}
