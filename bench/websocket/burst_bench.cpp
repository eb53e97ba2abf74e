// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers

// The costs that grow with a large company's traffic, each at a tenth and at the full size so
// that the growth shows (linear: the full size costs ten times the tenth, per item the same):
// - a burst of incoming messages from as many chats, each in its own event-loop turn: the waiting
//   queue, the notice sound and the pending-chat strip of the head bar;
// - a write of the company's WhatsApp contacts with a listener of the box, on the window's thread
//   (putAll) and with the file written off it (putAllLater);
// - the translation requests of a chat's history;
// - the translation request of each message of a long chat, which asks for all of the chat's
//   texts still untranslated: per message the same at 2,000 and at 20,000 stored messages.
// Runs on the offscreen platform against boxes in a temporary folder.

#include "../util/list_bench_kit.h"
#include "frame/head/chat_watting.h"
#include "kit/media/sound_player.h"
#include "kit/media/sounds.h"
#include "model/contact_model.h"
#include "model/topic.h"
#include "model/wa_message_ext.h"
#include "util/box/box_write_group.h"
#include "util/store/boxes.h"
#include "util/store/settings.h"
#include "util/store/settings_key.h"
#include "websocket/chat_translations.h"
#include "websocket/translation_requests.h"
#include "websocket/waiting_queue.h"
#include "websocket/ws_chat.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <time.h>

#include <algorithm>

namespace {

// Counts the sounds started; each plays until the next burst.
class CountingPlayer : public SoundPlayer
{
public:
    bool playing = false;
    int started = 0;
    bool isPlaying() const override { return playing; }
    void play(const QUrl &) override
    {
        playing = true;
        ++started;
    }
    void stop() override { playing = false; }
};

qint64 threadCpuMicros()
{
    timespec at{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &at);
    return qint64(at.tv_sec) * 1'000'000 + at.tv_nsec / 1000;
}

void MessageBurst(benchmark::State &state)
{
    const int messages = int(state.range(0));
    CountingPlayer player;
    Tools::setAudio(&player);
    WaitingQueue::setNoticeSound([] { Tools::playNotice(); });
    ChatWatting strip;
    strip.resize(900, 50);
    strip.show();
    int sounds = 0;
    // The window's longest time away from the event loop, in microseconds: on the clock, and in
    // the processor time of its thread (a loaded machine takes the processor away meanwhile).
    qint64 longestTurn = 0;
    qint64 longestTurnCpu = 0;
    QElapsedTimer turn;
    for (auto _ : state) {
        for (int i = 0; i < messages; ++i) {
            turn.start();
            const qint64 cpuAt = threadCpuMicros();
            {
                const BoxWriteGroup::Collect frame; // as the channel handles a frame
                WaitingQueue::pushWattingChat(QStringLiteral("302:%1").arg(4915100000LL + i));
            }
            QCoreApplication::processEvents(); // the next frame comes in the next turn
            longestTurn = std::max(longestTurn, turn.nsecsElapsed() / 1000);
            longestTurnCpu = std::max(longestTurnCpu, threadCpuMicros() - cpuAt);
        }
        // Until the strip shows the whole burst (its last redraw may wait a moment).
        QElapsedTimer waited;
        waited.start();
        while (strip.countText() != QStringLiteral("+%1").arg(messages) && waited.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        if (strip.countText() != QStringLiteral("+%1").arg(messages))
            state.SkipWithError("the strip does not show the burst");
        state.PauseTiming();
        sounds += player.started;
        player.started = 0;
        player.playing = false;
        WaitingQueue::replace({});
        WaitingQueue::flush();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    WaitingQueue::setNoticeSound({});
    Tools::setAudio(nullptr);
    state.counters["messages"] = messages;
    state.counters["per message"] = benchmark::Counter(double(messages) * double(state.iterations()),
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["sounds/burst"] = double(sounds) / double(state.iterations());
    state.counters["longest turn ms"] = double(longestTurn) / 1000.0;
    state.counters["longest turn cpu ms"] = double(longestTurnCpu) / 1000.0;
}
BENCHMARK(MessageBurst)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

QList<QPair<QString, ContactModel>> contacts(int count, int round)
{
    QList<QPair<QString, ContactModel>> out;
    out.reserve(count);
    for (int i = 0; i < count; ++i) {
        ContactModel c;
        c.id = i + 1;
        c.number = 4915100000 + i;
        c.name = QStringLiteral("Customer %1 round %2").arg(i).arg(round);
        c.wsReg = i % 3 != 0;
        out.append({QStringLiteral("302:%1").arg(c.number), c});
    }
    return out;
}

// The time the window's thread spends; the file's own time, when it is written later, is left out.
template<bool Later>
void PutContacts(benchmark::State &state)
{
    const int count = int(state.range(0));
    QObject listening;
    qsizetype heard = 0;
    Boxes::contacts().listenKeys(&listening, [&](const QList<QString> &keys) { heard += keys.size(); });
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const auto entries = contacts(count, ++round);
        state.ResumeTiming();
        if (Later)
            Boxes::contacts().putAllLater(entries);
        else
            Boxes::contacts().putAll(entries);
        state.PauseTiming();
        QCoro::waitFor(QCoro::waitFor(DBUtil::getInstance())->contact->whenWritten());
        state.ResumeTiming();
    }
    if (heard != qsizetype(count) * state.iterations())
        state.SkipWithError("the listener missed keys");
    state.counters["contacts"] = count;
    state.counters["per contact"] = benchmark::Counter(double(count) * double(state.iterations()),
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(PutContacts<false>)->Name("PutAllContacts")->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(PutContacts<true>)->Name("PutAllContactsLater")->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond)->Iterations(3);

// A history whose texts repeat (one in ten is a greeting seen before), asked again at each round.
void TranslationFrames(benchmark::State &state)
{
    const int count = int(state.range(0));
    QStringList texts;
    texts.reserve(count);
    for (int i = 0; i < count; ++i)
        texts << (i % 10 == 0 ? QStringLiteral("Hello %1").arg(i % 50) : QStringLiteral("Message %1 of the chat").arg(i));
    qint64 now = 1'800'000'000;
    for (auto _ : state) {
        now += TranslationRequests::RepeatAfterSeconds;
        const QList<CsMsgModel> frames = TranslationRequests::frames(texts, QStringLiteral("de"), QStringLiteral("302:1"), now);
        benchmark::DoNotOptimize(frames.size());
    }
    state.counters["texts"] = count;
    state.counters["per text"] = benchmark::Counter(double(count) * double(state.iterations()),
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(TranslationFrames)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

// A chat of `stored` messages (every second one incoming; half of the incoming texts translated)
// gets one message after another; each asks for the chat's texts still waiting, and the back-end
// translates what was asked at once. The chat's history is read once, before the measured
// messages; from then on a message costs its own text and the few whose ten seconds passed.
void ChatMessageTranslations(benchmark::State &state)
{
    const int stored = int(state.range(0));
    // A chat of its own at each run (the framework runs a benchmark more than once).
    static int runs = 0;
    const QString chat = QStringLiteral("302:%1").arg(4915200000LL + ++runs);
    const QString language = QStringLiteral("de");
    Settings::chatLang(chat).set(language);
    QList<QPair<QString, WsMessage>> messages;
    QStringList keys;
    QList<QPair<QString, QVariant>> translated;
    for (int i = 0; i < stored; ++i) {
        WsMessage m;
        m.id = QStringLiteral("B%1").arg(i);
        m.hid = QStringLiteral("15555550177@s.whatsapp.net");
        m.cid = QStringLiteral("4915200000@s.whatsapp.net");
        m.inout = i % 2 == 0;
        m.time = 1'700'000'000 + i;
        m.conversation = WsMessageConversation{QStringLiteral("Message %1 of the chat").arg(i)};
        const QString key = WsMessageExt::getStoreKey(m);
        keys << key;
        messages.append({key, m});
        if (i % 4 == 0)
            translated.append({Topic::msgTrId(m.conversation->text, language), QStringLiteral("übersetzt")});
    }
    Boxes::messages().putAll(messages);
    Settings::Key<QStringList>{Topic::conversation(chat), QStringList()}.set(WsChat::withDays(keys));
    Settings::box().putAll(translated);

    qint64 now = 1'800'000'000;
    qint64 asked = 0;
    ChatTranslations::setClock([&now] { return now; });
    ChatTranslations::setSender([&](const QList<TranslationRequests::Wanted> &texts, const QString &target, const QString &chatId) {
        const QList<CsMsgModel> frames = TranslationRequests::frames(texts, target, chatId, now);
        // The back-end answers at once.
        QList<QPair<QString, QVariant>> answers;
        for (const TranslationRequests::Wanted &text : texts)
            answers.append({text.key, text.text});
        Settings::box().putAll(answers);
        asked += texts.size();
        return int(frames.size());
    });
    // The history is read once, then its ten seconds pass.
    ChatTranslations::messagesCame(chat, {QStringLiteral("first")});
    QElapsedTimer waited;
    waited.start();
    while (ChatTranslations::waiting(chat) < stored / 2 && waited.elapsed() < 20'000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    if (ChatTranslations::waiting(chat) < stored / 2)
        state.SkipWithError("the chat's history was not read");
    now += TranslationRequests::RepeatAfterSeconds;
    ChatTranslations::messagesCame(chat, {});

    constexpr int PerRound = 500;
    qint64 longest = 0;
    int sent = 0;
    QElapsedTimer one;
    asked = 0;
    for (auto _ : state) {
        for (int i = 0; i < PerRound; ++i) {
            ++now; // a message a second: each one finds the texts of ten seconds ago due
            const QString text = QStringLiteral("New message %1").arg(++sent);
            one.start();
            ChatTranslations::messagesCame(chat, {text});
            longest = std::max(longest, one.nsecsElapsed() / 1000);
        }
    }
    ChatTranslations::setClock({});
    ChatTranslations::setSender({});
    state.counters["stored"] = stored;
    state.counters["asked/message"] = double(asked) / double(sent);
    state.counters["per message"] = benchmark::Counter(double(PerRound) * double(state.iterations()),
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["longest us"] = double(longest);
}
BENCHMARK(ChatMessageTranslations)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return ListBench::run(argc, argv, [] {});
}
