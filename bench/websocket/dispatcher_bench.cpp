// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// Frames per second through the client channel's command table into the boxes: 10,000 WhatsApp
// chat messages (command 300) over 100 chats (and 1,000 written one transaction each, to compare),
// 10,000 and 40,000 website chat messages of one visitor, and 10,000 translation answers; and the
// cost of one contact synchronisation of a device holding 5,000 contacts, against the stand-in.
#include "api/api_box.h"
#include "api/whatsapp_sync.h"
#include "model/browser_model.h"
#include "model/topic.h"
#include "model/wa_message_ext.h"
#include "server.h"
#include "util/box/box_write_group.h"
#include "util/config/deployment.h"
#include "util/config/tools_paths.h"
#include "util/store/db_util.h"
#include "util/store/key_store_memory.h"
#include "util/store/settings.h"
#include "util/store/settings_records.h"
#include "websocket/socket_commands.h"

#include <QCborValue>
#include <QCoreApplication>
#include <QCoro/QCoroTask>
#include <QElapsedTimer>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <limits>

namespace {

constexpr int Frames = 10'000;
// Frames written one transaction each, as without write groups: every commit waits for the disk,
// so this runs a tenth of the frames.
constexpr int FramesEachWritten = 1'000;

QString frame(qint64 cmd, const QJsonObject &data)
{
    const QString text = QString::fromUtf8(QJsonDocument(data).toJson(QJsonDocument::Compact));
    return QString::fromUtf8(QJsonDocument(QJsonObject{{"id", cmd}, {"cmd", cmd}, {"data", text}}).toJson(QJsonDocument::Compact));
}

QString frame300(const QString &data, int id)
{
    return QString::fromUtf8(
        QJsonDocument(QJsonObject{{"id", id}, {"cmd", 300}, {"data", data}}).toJson(QJsonDocument::Compact));
}

struct Boxes
{
    QTemporaryDir dir;
    Boxes()
    {
        Tools::setAppDocDir(dir.path());
        DBUtil::setKeyStore(std::make_shared<MemoryKeyStore>());
        QCoro::waitFor(DBUtil::getInstance());
    }
    ~Boxes() { DBUtil::close(); }
};

// A WhatsApp device (id 302) whose 100 chats are all known, so no frame waits for a contact sync.
void knownChats()
{
    BrowserModel device;
    device.id = 302;
    device.target = 1;
    device.account = QStringLiteral("15555550177");
    QCoro::waitFor(DBUtil::getInstance())->browser->putRecord(QStringLiteral("302"), device);
    Settings::browserIds.set({302});
    QStringList chats;
    for (int c = 0; c < 100; ++c)
        chats << QStringLiteral("302:155555502%1").arg(c, 2, 10, QLatin1Char('0'));
    Settings::box().put(Topic::hostWsContact(302), chats);
}

// Chat messages over 100 known chats, counted per second of wall time (the disk waits are the
// point). With eachWritten every frame's writes reach the disk
// before the next frame (one transaction per frame); otherwise the frames of the burst share one
// transaction per box, written at the end of the turn.
void chatMessages(benchmark::State &state, int count, bool eachWritten)
{
    QStringList frames;
    for (int i = 0; i < count; ++i) {
        const QString partner = QStringLiteral("155555502%1@s.whatsapp.net").arg(i % 100, 2, 10, QLatin1Char('0'));
        WsMessage m = WsMessageExt::make(0, QStringLiteral("M%1").arg(i), QStringLiteral("15555550177@s.whatsapp.net"),
                                         partner, i % 2 == 0);
        m.time = 1767225600 + i;
        m.conversation = WsMessageConversation{QStringLiteral("Chat message number %1").arg(i)};
        frames << frame300(WsMessageExt::toJsonText(m), i);
    }
    for (auto _ : state) {
        state.PauseTiming();
        Boxes boxes;
        knownChats();
        state.ResumeTiming();
        for (const QString &text : std::as_const(frames)) {
            SocketCommands::dispatchText(text);
            if (eachWritten)
                BoxWriteGroup::instance().flush();
        }
        // The turn ends: the group reaches the disk.
        if (!BoxWriteGroup::instance().flush())
            state.SkipWithError("the grouped write failed");
        state.PauseTiming();
        QCoreApplication::processEvents();
        if (QCoro::waitFor(DBUtil::getInstance())->message->size() != count)
            state.SkipWithError("not every message was stored");
        state.ResumeTiming();
    }
    state.counters["frames/s"] = benchmark::Counter(double(count) * state.iterations(), benchmark::Counter::kIsRate);
}

void BM_ChatMessages(benchmark::State &state)
{
    chatMessages(state, Frames, false);
}
BENCHMARK(BM_ChatMessages)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

void BM_ChatMessagesEachWritten(benchmark::State &state)
{
    chatMessages(state, FramesEachWritten, true);
}
BENCHMARK(BM_ChatMessagesEachWritten)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// The visitor's message-id list grows by one per frame: the cost per frame must not grow with it
// (10,000 and 40,000 frames: the rate stays).
void BM_VisitorMessages(benchmark::State &state)
{
    const int count = int(state.range(0));
    QStringList frames;
    for (int i = 0; i < count; ++i)
        frames << frame(343, {{"id", i + 1}, {"web_id", 5}, {"uid", 0}, {"visitor_id", 77}, {"inout", false},
                              {"message", QStringLiteral("text||message number %1").arg(i)}, {"at", 1767225600 + i}});
    for (auto _ : state) {
        state.PauseTiming();
        Boxes boxes;
        state.ResumeTiming();
        for (const QString &text : std::as_const(frames))
            SocketCommands::dispatchText(text);
        BoxWriteGroup::instance().flush();
        state.PauseTiming();
        QCoreApplication::processEvents();
        if (Settings::websiteVisitorMessage(77).get().size() != count)
            state.SkipWithError("not every message id was listed");
        state.ResumeTiming();
    }
    state.counters["frames/s"] = benchmark::Counter(double(count) * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_VisitorMessages)->Unit(benchmark::kMillisecond)->Iterations(1)->Arg(Frames)->Arg(4 * Frames);

// The frames of one chat, whose message list grows by one a frame, beside a bare loop doing the
// least the same frames need (both JSON layers read, the store key made, the message encoded into
// a hash and its key put in front of a list), in the same run: the ratio of the two must not grow
// with the chat's length (4,000 and 40,000 frames). Five runs of each; the figures are of the fastest.
void BM_OneChatMessages(benchmark::State &state)
{
    const int count = int(state.range(0));
    const QString host = QStringLiteral("15555550177@s.whatsapp.net");
    const QString partner = QStringLiteral("15555550200@s.whatsapp.net");
    QStringList frames;
    for (int i = 0; i < count; ++i) {
        WsMessage m = WsMessageExt::make(0, QStringLiteral("M%1").arg(i), host, partner, i % 2 == 0);
        m.time = 1767225600 + i * 97;
        m.conversation = WsMessageConversation{QStringLiteral("Chat message number %1").arg(i)};
        frames << frame300(WsMessageExt::toJsonText(m), i);
    }
    // Each figure is the fastest of the runs: on a busy machine interference only ever adds time.
    double bareSeconds = std::numeric_limits<double>::infinity();
    double productSeconds = std::numeric_limits<double>::infinity();
    for (auto _ : state) {
        state.PauseTiming();
        Boxes boxes;
        knownChats();
        state.ResumeTiming();
        QElapsedTimer clock;
        clock.start();
        // A burst: the frames of one turn of the loop, their writes grouped.
        for (const QString &text : std::as_const(frames))
            SocketCommands::dispatchText(text);
        BoxWriteGroup::instance().flush();
        const double productRun = double(clock.nsecsElapsed()) / 1e9;
        state.PauseTiming();
        QCoreApplication::processEvents();
        const qsizetype listed = Settings::box().get(Topic::conversation(QStringLiteral("302:15555550200"))).toList().size();
        if (listed < count)
            state.SkipWithError("not every message was listed");

        clock.restart();
        QHash<QString, QByteArray> values;
        QStringList list;
        for (const QString &text : std::as_const(frames)) {
            const QJsonObject outer = QJsonDocument::fromJson(text.toUtf8()).object();
            const auto message = WsMessageExt::parse(outer.value(QStringLiteral("data")).toString());
            if (!message)
                continue;
            const QString key = WsMessageExt::getStoreKey(*message);
            values.insert(key, QCborValue::fromJsonValue(WsMessageExt::toJsonText(*message)).toCbor());
            list.prepend(key);
        }
        benchmark::DoNotOptimize(list.size());
        bareSeconds = std::min(bareSeconds, double(clock.nsecsElapsed()) / 1e9);
        state.SetIterationTime(productRun);
        productSeconds = std::min(productSeconds, productRun);
        state.ResumeTiming();
    }
    state.counters["frames/s"] = double(count) / productSeconds;
    state.counters["bare frames/s"] = double(count) / bareSeconds;
    state.counters["x bare"] = productSeconds / bareSeconds;
}
BENCHMARK(BM_OneChatMessages)->Unit(benchmark::kMillisecond)->Iterations(5)->UseManualTime()->Arg(4'000)->Arg(40'000);

void BM_TranslationAnswers(benchmark::State &state)
{
    QStringList frames;
    for (int i = 0; i < Frames; ++i)
        frames << frame(315, {{"to", "de"},
                              {"trans_result", QJsonArray{QJsonObject{{"src", QStringLiteral("text %1").arg(i)},
                                                                      {"dst", QStringLiteral("Text %1").arg(i)}}}}});
    Boxes boxes;
    for (auto _ : state) {
        for (const QString &text : std::as_const(frames))
            SocketCommands::dispatchText(text);
        BoxWriteGroup::instance().flush();
    }
    state.counters["frames/s"] = benchmark::Counter(double(Frames) * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TranslationAnswers)->Unit(benchmark::kMillisecond)->Iterations(1);

// One syncAllContactByNumber of a device with 5,000 contacts: the request, the answer read and
// the box `contact` with its three key lists written.
void BM_SyncAllContactByNumber5000(benchmark::State &state)
{
    constexpr int Contacts = 5000;
    Boxes boxes;
    Standin::Server server;
    server.listen();
    Deployment deployment = Deployment::defaults();
    deployment.directHost = server.baseUrl();
    deployment.apiHost = server.baseUrl();
    Deployment::setCurrent(deployment);
    ApiBox::resetForTest();
    LoginModel user;
    user.id = 1001;
    user.token = server.state().openSession(1001);
    Settings::user.set(user);
    QList<QJsonObject> &contacts = server.state().tables[QStringLiteral("device_contacts")];
    contacts.clear();
    for (int i = 0; i < Contacts; ++i)
        contacts.append(QJsonObject{{"id", i + 1}, {"uid", 1001}, {"android_id", 0}, {"name", QStringLiteral("Contact %1").arg(i)},
                                    {"number", 15550000000LL + i}, {"ws_reg", i % 3 != 0}, {"source", 0}, {"create_at", 1767225600},
                                    {"statue", 0}, {"group_id", 0}, {"avatar", false}, {"avatar_at", 0}, {"browser_id", 302},
                                    {"wa", i % 2 == 0}});
    for (auto _ : state) {
        state.PauseTiming();
        // A fresh box each round, so every round writes every contact and list.
        QCoro::waitFor(DBUtil::getInstance())->contact->clear();
        Settings::box().removeAll({Topic::hostWsContact(302), Topic::hostNotWsContact(302), Topic::hostAllContact(302)});
        state.ResumeTiming();
        std::optional<ApiResult> result;
        QCoro::waitFor([&]() -> QCoro::Task<> { result = co_await Sync::syncAllContactByNumber(302, 0); }());
        if (!result || !result->ok || QCoro::waitFor(DBUtil::getInstance())->contact->size() != Contacts) {
            state.SkipWithError("the synchronisation failed");
            break;
        }
    }
    state.counters["contacts/s"] = benchmark::Counter(double(Contacts) * state.iterations(), benchmark::Counter::kIsRate);
    ApiBox::resetForTest();
    Deployment::setCurrent(Deployment::defaults());
}
BENCHMARK(BM_SyncAllContactByNumber5000)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
