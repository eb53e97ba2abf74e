// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// The chat view under load: opening a chat of 10,000 messages (time to the first painted frame),
// scrolling it (ms per frame), and a burst of 1,000 incoming messages into the open chat through
// the channel's command table (total time and the longest stall of the window's event loop), with
// the chat open and, for comparison, closed.
#include "model/browser_model.h"
#include "model/contact_model.h"
#include "model/wa_message_ext.h"
#include "page/chat/chat_view.h"
#include "page/chat/message_list.h"
#include "util/config/tools_paths.h"
#include "util/store/db_util.h"
#include "util/store/key_store_memory.h"
#include "util/store/settings.h"
#include "websocket/socket_commands.h"
#include "websocket/ws_chat.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>

#include <QCoro/QCoroTask>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

const QString Chat = QStringLiteral("302:15555550189");
const QString Host = QStringLiteral("15555550177@s.whatsapp.net");
const QString Partner = QStringLiteral("15555550189@s.whatsapp.net");

WsMessage message(int i)
{
    WsMessage m = WsMessageExt::make(i % 5 == 0 ? 5 : 0, QStringLiteral("M%1").arg(i), Host, Partner, i % 3 != 0);
    m.time = 1767225600 + i * 97;
    if (m.mtype == 0)
        m.conversation = WsMessageConversation{QStringLiteral("Message number %1, a line of ordinary chat text").arg(i)};
    else
        m.document = WsMessageDocument{{QStringLiteral("d%1").arg(i), {}}, QStringLiteral("application/pdf"),
                                       QStringLiteral("file-%1.pdf").arg(i), std::nullopt};
    return m;
}

struct Chat10k
{
    QTemporaryDir dir;
    explicit Chat10k(int messages)
    {
        Tools::setAppDocDir(dir.path());
        DBUtil::setKeyStore(std::make_shared<MemoryKeyStore>());
        QCoro::waitFor(DBUtil::getInstance());
        BrowserModel device;
        device.id = 302;
        device.target = 1;
        device.account = QStringLiteral("15555550177");
        QCoro::waitFor(DBUtil::getInstance())->browser->putRecord(QStringLiteral("302"), device);
        Settings::browserIds.set({302});
        ContactModel tom;
        tom.name = QStringLiteral("Tom");
        tom.number = 15555550189;
        QCoro::waitFor(DBUtil::getInstance())->contact->putRecord(Chat, tom);
        Settings::box().put(Topic::hostWsContact(302), QStringList{Chat});
        QList<QPair<QString, QVariant>> entries;
        QStringList keys;
        for (int i = 0; i < messages; ++i) {
            const WsMessage m = message(i);
            entries.append({WsMessageExt::getStoreKey(m), QVariant::fromValue(m)});
            keys << entries.last().first;
        }
        QCoro::waitFor(DBUtil::getInstance())->message->putAll(entries);
        Settings::box().put(Topic::conversation(Chat), WsChat::withDays(keys));
    }
    ~Chat10k() { DBUtil::close(); }
};

void BM_OpenChat10k(benchmark::State &state)
{
    Chat10k data(10'000);
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        ChatView view(Chat);
        view.resize(900, 800);
        view.show();
        const QPixmap frame = view.grab(); // the first painted frame
        benchmark::DoNotOptimize(frame);
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
    }
}
BENCHMARK(BM_OpenChat10k)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

void BM_ScrollChat10k(benchmark::State &state)
{
    Chat10k data(10'000);
    ChatView view(Chat);
    view.resize(900, 800);
    view.show();
    view.grab();
    QScrollBar *bar = view.messages()->scrollArea()->verticalScrollBar();
    qint64 frames = 0;
    for (auto _ : state) {
        // Upwards a screen at a time: older rows are made as they come into view.
        bar->setValue(bar->value() - 600);
        QCoreApplication::processEvents();
        const QPixmap frame = view.grab();
        benchmark::DoNotOptimize(frame);
        ++frames;
        if (bar->value() == bar->minimum() && view.messages()->rows().size() >= view.messages()->entries().size())
            bar->setValue(bar->maximum());
    }
    state.counters["rows made"] = double(view.messages()->rows().size());
    state.counters["frames"] = double(frames);
}
BENCHMARK(BM_ScrollChat10k)->Unit(benchmark::kMillisecond)->Iterations(200);

void BM_Burst1000(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        Chat10k data(2'000);
        // Without the chat open the same burst shows what the channel and the disk cost alone.
        const bool open = state.range(0) != 0;
        std::unique_ptr<ChatView> view;
        if (open) {
            view = std::make_unique<ChatView>(Chat);
            view->resize(900, 800);
            view->show();
            view->grab();
        }
        QStringList frames;
        for (int i = 0; i < 1000; ++i) {
            WsMessage m = message(100'000 + i);
            m.inout = true;
            const QString text = WsMessageExt::toJsonText(m);
            frames << QString::fromUtf8(QJsonDocument(QJsonObject{{"id", i}, {"cmd", 300}, {"data", text}})
                                            .toJson(QJsonDocument::Compact));
        }
        // The longest gap between two ticks of a 10 ms timer is the window's worst stall.
        QElapsedTimer tick;
        qint64 worst = 0;
        QTimer watch;
        watch.setInterval(10);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            worst = std::max(worst, tick.restart());
        });
        state.ResumeTiming();
        tick.start();
        watch.start();
        // Frames come in batches of 20, as they arrive from the socket between two turns of the loop.
        for (int i = 0; i < frames.size(); ++i) {
            SocketCommands::dispatchText(frames.at(i));
            if (i % 20 == 19)
                QCoreApplication::processEvents();
        }
        auto messages = [] {
            qsizetype n = 0;
            for (const QString &e : Settings::box().get(Topic::conversation(Chat)).toStringList())
                n += e.startsWith(WsChat::DatePrefix) ? 0 : 1;
            return n;
        };
        while (messages() < 2'000 + 1'000)
            QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        state.PauseTiming();
        watch.stop();
        state.counters["worst stall ms"] = double(worst);
        state.counters["rows made"] = view ? double(view->messages()->rows().size()) : 0.0;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Burst1000)->ArgName("open")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
