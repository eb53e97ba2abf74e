// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// The WhatsApp chat pane under load, side by side with a bare list view of the same rows in the
// same run: opening a chat of 10,000 messages (time to the first painted frame), scrolling it
// (ms per frame), and bursts of 500 and 5,000 incoming messages through the channel's command
// table into the open chat, twenty between two turns of the event loop (time per message, and the
// longest stall of the event loop), with the pane open and, for comparison, without it. Compare
// `WaPane` with `BareList` for the open and scroll times, and the per-message counter of the two
// bursts.
#include "../util/widget_bench_main.h"
#include "kit/inbox/transcript.h"
#include "model/browser_model.h"
#include "model/contact_model.h"
#include "model/topic.h"
#include "model/wa_message_ext.h"
#include "page/chat/wa_inbox.h"
#include "util/config/tools_paths.h"
#include "util/store/db_util.h"
#include "util/store/key_store_memory.h"
#include "util/store/settings.h"
#include "websocket/socket_commands.h"
#include "websocket/ws_chat.h"

#include <QCoro/QCoroTask>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QListView>
#include <QScrollBar>
#include <QStringListModel>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

namespace {

const QString Chat = QStringLiteral("302:15555550189");
const QString Host = QStringLiteral("15555550177@s.whatsapp.net");
const QString Partner = QStringLiteral("15555550189@s.whatsapp.net");
constexpr qint64 FirstTime = 1767225600;

QString chatText(int i)
{
    return i % 7 == 0 ? QStringLiteral("Message number %1, a longer line of ordinary chat text that wraps once it "
                                       "meets the side of a narrow bubble in the chat")
                            .arg(i)
                      : QStringLiteral("Message number %1, a line of ordinary chat text").arg(i);
}

// Texts mostly, every fifth a document; a message about every 97 s, so a day holds some 890.
WsMessage chatMessage(int i)
{
    WsMessage m = WsMessageExt::make(i % 5 == 0 ? 5 : 0, QStringLiteral("M%1").arg(i), Host, Partner, i % 3 != 0);
    m.time = FirstTime + i * 97;
    if (m.mtype == 0)
        m.conversation = WsMessageConversation{chatText(i)};
    else
        m.document = WsMessageDocument{{QStringLiteral("d%1").arg(i), {}}, QStringLiteral("application/pdf"),
                                       QStringLiteral("file-%1.pdf").arg(i), std::nullopt};
    return m;
}

// A store with device 302, Tom's contact and a chat of the given number of messages, shown as
// the chosen chat of the chosen account.
struct StoredChat
{
    QTemporaryDir dir;
    explicit StoredChat(int messages)
    {
        Tools::setAppDocDir(dir.path());
        DBUtil::setKeyStore(std::make_shared<MemoryKeyStore>());
        auto *store = QCoro::waitFor(DBUtil::getInstance());
        BrowserModel device;
        device.id = 302;
        device.target = 1;
        device.taskRun = true;
        device.account = QStringLiteral("15555550177");
        store->browser->putRecord(QStringLiteral("302"), device);
        Settings::browserIds.set({302});
        ContactModel tom;
        tom.name = QStringLiteral("Tom");
        tom.number = 15555550189;
        tom.browserId = 302;
        store->contact->putRecord(Chat, tom);
        Settings::box().put(Topic::hostWsContact(302), QStringList{Chat});
        QList<QPair<QString, QVariant>> entries;
        QStringList keys;
        for (int i = 0; i < messages; ++i) {
            const WsMessage m = chatMessage(i);
            entries.append({WsMessageExt::getStoreKey(m), QVariant::fromValue(m)});
            keys << entries.last().first;
        }
        store->message->putAll(entries);
        Settings::box().put(Topic::conversation(Chat), WsChat::withDays(keys));
        WsChat::currentHostWsId.set(302);
        WsChat::currentChat.set(Chat);
    }
    ~StoredChat() { DBUtil::close(); }
};

// The bare list: the default delegate over the same texts, wrapping, rows of varying height.
struct BareList
{
    QStringListModel model;
    QListView view;
    explicit BareList(int count)
    {
        QStringList texts;
        texts.reserve(count);
        for (int i = 0; i < count; ++i)
            texts << chatText(i);
        model.setStringList(texts);
        view.setWordWrap(true);
        view.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        view.setResizeMode(QListView::Adjust);
        view.setModel(&model);
    }
};

void BM_OpenWaPane10k(benchmark::State &state)
{
    StoredChat data(10'000);
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        WaInboxPane pane;
        pane.resize(900, 800);
        pane.show();
        const QPixmap frame = pane.grab(); // the first painted frame
        benchmark::DoNotOptimize(frame);
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        state.counters["rows"] = double(pane.transcript()->transcript()->rowCount());
        state.counters["row widgets"] = double(pane.transcript()->rowWidgetKeys().size());
    }
}
BENCHMARK(BM_OpenWaPane10k)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

void BM_OpenBareList10k(benchmark::State &state)
{
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        BareList bare(10'000);
        bare.view.resize(900, 800);
        bare.view.show();
        bare.view.scrollToBottom();
        const QPixmap frame = bare.view.grab();
        benchmark::DoNotOptimize(frame);
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
    }
}
BENCHMARK(BM_OpenBareList10k)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

// Upwards a screen at a time, from the bottom; back to the bottom at the top.
void scrollFrames(benchmark::State &state, QWidget &shown, QScrollBar *bar)
{
    bar->setValue(bar->maximum());
    QCoreApplication::processEvents();
    for (auto _ : state) {
        bar->setValue(bar->value() - 600);
        QCoreApplication::processEvents();
        // What the window's event loop does between two events: the rows' released widgets go.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const QPixmap frame = shown.grab();
        benchmark::DoNotOptimize(frame);
        if (bar->value() == bar->minimum())
            bar->setValue(bar->maximum());
    }
}

void BM_ScrollWaPane10k(benchmark::State &state)
{
    StoredChat data(10'000);
    WaInboxPane pane;
    pane.resize(900, 800);
    pane.show();
    pane.grab();
    scrollFrames(state, *pane.transcript(), pane.transcript()->verticalScrollBar());
    state.counters["row widgets"] = double(pane.transcript()->rowWidgetKeys().size());
}
BENCHMARK(BM_ScrollWaPane10k)->Unit(benchmark::kMillisecond)->Iterations(200);

void BM_ScrollBareList10k(benchmark::State &state)
{
    BareList bare(10'000);
    bare.view.resize(900, 800);
    bare.view.show();
    bare.view.grab();
    scrollFrames(state, bare.view, bare.view.verticalScrollBar());
}
BENCHMARK(BM_ScrollBareList10k)->Unit(benchmark::kMillisecond)->Iterations(200);

// The transcript alone with 20,000 text rows: setting them (the time in the call and the longest
// turn of the event loop after it, until the rows are laid out and the newest shown), and then a
// single row taking another height (the longest turn until it is laid out again).
QList<InboxMessage> transcriptRows(int count)
{
    QList<InboxMessage> newestFirst;
    newestFirst.reserve(count);
    for (int i = count - 1; i >= 0; --i) {
        InboxMessage m;
        m.key = QStringLiteral("M%1").arg(i);
        m.incoming = i % 3 != 0;
        m.text = chatText(i);
        newestFirst << m;
    }
    return newestFirst;
}

// The longest turn of the event loop until it has nothing left to do.
qint64 longestTurn()
{
    qint64 worst = 0;
    for (int idle = 0; idle < 3;) {
        QElapsedTimer turn;
        turn.start();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const qint64 spent = turn.nsecsElapsed();
        worst = std::max(worst, spent);
        idle = spent < 1'000'000 ? idle + 1 : 0;
    }
    return worst;
}

void BM_Transcript20k(benchmark::State &state)
{
    const QList<InboxMessage> rows = transcriptRows(20'000);
    for (auto _ : state) {
        TranscriptView view({});
        view.resize(900, 800);
        view.show();
        longestTurn();
        QElapsedTimer call;
        call.start();
        view.setMessages(rows);
        const qint64 set = call.nsecsElapsed();
        const qint64 afterSet = longestTurn();
        QScrollBar *bar = view.verticalScrollBar();
        if (bar->value() != bar->maximum() || bar->maximum() == 0)
            state.SkipWithError("the newest row is not shown");
        view.bubbles()->sizeHintChanged(view.model()->index(10'000, 0));
        const qint64 change = longestTurn();
        state.SetIterationTime(double(std::max({set, afterSet, change})) / 1e9);
        state.counters["set ms"] = double(set) / 1e6;
        state.counters["turn after set ms"] = double(afterSet) / 1e6;
        state.counters["one row ms"] = double(change) / 1e6;
    }
}
BENCHMARK(BM_Transcript20k)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

// A burst into the open chat of 2,000 messages, through the channel's command table as frames
// of command 300.
void BM_WaPaneBurst(benchmark::State &state)
{
    const int burst = int(state.range(0));
    // Without the pane the same burst shows what the channel and the store cost alone.
    const bool open = state.range(1) != 0;
    for (auto _ : state) {
        state.PauseTiming();
        StoredChat data(2'000);
        std::unique_ptr<WaInboxPane> pane;
        if (open) {
            pane = std::make_unique<WaInboxPane>();
            pane->resize(900, 800);
            pane->show();
            pane->grab();
        }
        QStringList frames;
        frames.reserve(burst);
        for (int i = 0; i < burst; ++i) {
            WsMessage m = chatMessage(2'000 + i);
            m.inout = true;
            frames << QString::fromUtf8(
                QJsonDocument(QJsonObject{{"id", i}, {"cmd", 300}, {"data", WsMessageExt::toJsonText(m)}})
                    .toJson(QJsonDocument::Compact));
        }
        const auto stored = [] {
            return Settings::box().get(Topic::conversation(Chat)).toStringList().size();
        };
        const qsizetype expected = WsChat::withDays([&] {
            QStringList keys;
            for (int i = 0; i < 2'000 + burst; ++i)
                keys << WsMessageExt::getStoreKey(chatMessage(i));
            return keys;
        }()).size();
        // The longest gap between two ticks of a 10 ms timer is the window's worst stall.
        QElapsedTimer tick;
        qint64 worst = 0;
        QTimer watch;
        watch.setInterval(10);
        QObject::connect(&watch, &QTimer::timeout, [&] { worst = std::max(worst, tick.restart()); });
        state.ResumeTiming();
        tick.start();
        watch.start();
        for (int i = 0; i < frames.size(); ++i) {
            SocketCommands::dispatchText(frames.at(i));
            if (i % 20 == 19)
                QCoreApplication::processEvents();
        }
        // Until the transcript shows every message of the chat.
        TranscriptModel *rows = pane ? pane->transcript()->transcript() : nullptr;
        while (stored() < expected || (rows && rows->rowCount() < expected))
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (pane) {
            const QPixmap frame = pane->grab();
            benchmark::DoNotOptimize(frame);
        }
        state.PauseTiming();
        watch.stop();
        state.counters["worst stall ms"] = double(worst);
        state.ResumeTiming();
    }
    state.counters["us per message"] = benchmark::Counter(double(burst) * double(state.iterations()),
                                                          benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_WaPaneBurst)
    ->ArgNames({"burst", "open"})
    ->Args({500, 1})
    ->Args({5'000, 1})
    ->Args({500, 0})
    ->Args({5'000, 0})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    return WidgetBench::run(argc, argv);
}
