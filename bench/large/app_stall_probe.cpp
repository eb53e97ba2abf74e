// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers

// The whole application at a large company's size: the stand-in grown to the large company
// (Standin::LargeCompany, on a thread of its own so that its answers are not the window's work),
// the application started as the runner starts it (its own start-up, the plug-ins of the tests),
// signed in with the demo account, then walked screen by screen through the router and the
// screens' controls while a 1-ms timer on the window's thread notes every gap between its ticks.
// Prints one row per step: the longest gap, the gaps over 100 ms, and the memory after it.
//
//     QT_QPA_PLATFORM=offscreen build-rel/bin/app_stall_probe [--tenth]
//
// bench/large/README.md has the figures.

#include "fake_plugins.h"

#include "api/bus_api_batch.h"
#include "main/start_up.h"
#include "model/wa_message_ext.h"
#include "page/batch/batch_frame.h"
#include "page/routes/navigation.h"
#include "page/routes/router.h"
#include "page/timer/timer_task_list_page.h"
#include "page/workspace/ws_hosts_box.h"
#include "service/session.h"
#include "util/store/db_util.h"
#include "util/store/key_store_memory.h"
#include "util/store/settings.h"
#include "websocket/sync.h"
#include "websocket/waiting_queue.h"
#include "websocket/ws_chat.h"

#include <large_company.h>
#include <server.h>

#include <generated/l10n.h>
#include <host.h>
#include <plugin_registry.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QWidget>

#include <cstdio>
#include <functional>
#include <memory>

namespace {

using Size = Standin::LargeCompany::Size;

constexpr qint64 FirstBrowser = 100000; // as the large company numbers them
constexpr qint64 FirstLabel = 300000;
constexpr qint64 FirstContactNumber = 60120000000LL;
constexpr qint64 FirstAccount = 447700000000LL;

double rssMb()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? double(fields.at(1).toLongLong()) * 4096 / 1e6 : 0;
}

// The gaps of the window's thread: a 1-ms timer notes the time between its ticks.
class GapProbe
{
public:
    GapProbe()
    {
        m_tick.setTimerType(Qt::PreciseTimer);
        m_tick.setInterval(1);
        QObject::connect(&m_tick, &QTimer::timeout, [this] { note(); });
        m_since.start();
        m_tick.start();
    }
    void restart()
    {
        note();
        m_worst = 0;
        m_over = 0;
    }
    double worstMs()
    {
        note();
        return double(m_worst) / 1e6;
    }
    int over() const { return m_over; }

private:
    void note()
    {
        const qint64 gap = m_since.nsecsElapsed();
        m_since.restart();
        m_worst = std::max(m_worst, gap);
        if (gap > 100'000'000)
            ++m_over;
    }
    QTimer m_tick;
    QElapsedTimer m_since;
    qint64 m_worst = 0;
    int m_over = 0;
};

// Runs the event loop until done() holds (or the limit), then settleMs more.
bool runUntil(const std::function<bool()> &done, int limitMs, int settleMs = 1000)
{
    QElapsedTimer clock;
    clock.start();
    bool reached = false;
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (!reached && (done() || clock.elapsed() > limitMs)) {
            reached = done();
            poll.stop();
            QTimer::singleShot(settleMs, &loop, &QEventLoop::quit);
        }
    });
    poll.start(5);
    loop.exec();
    return reached;
}

struct Row
{
    QString step;
    bool reached = false;
    double worstMs = 0;
    int over = 0;
    double ms = 0;
    double rss = 0;
};

class Walk
{
public:
    explicit Walk(QWidget *view)
        : m_view(view)
    {
    }

    // One step: action posted to the event loop, then the loop runs until done (limitMs at most)
    // and a second more, for what the step leaves to later turns.
    void step(const QString &name, const std::function<void()> &action, const std::function<bool()> &done,
              int limitMs = 60000)
    {
        std::fprintf(stderr, "step: %s\n", qPrintable(name));
        m_probe.restart();
        QElapsedTimer clock;
        clock.start();
        QTimer::singleShot(0, action);
        Row row;
        row.step = name;
        row.reached = runUntil(done, limitMs);
        row.ms = double(clock.elapsed()) - 1000;
        row.worstMs = m_probe.worstMs();
        row.over = m_probe.over();
        row.rss = rssMb();
        m_rows.append(row);
    }

    template<typename T>
    T *shown() const
    {
        for (T *w : m_view->findChildren<T *>())
            if (w->isVisibleTo(m_view))
                return w;
        return nullptr;
    }

    void print(const Size &size, double hallRss) const
    {
        std::printf("\n%d devices, %d phones, %d contacts, %d conversations, %d visitors\n", size.browsers, size.phones,
                    size.contacts, size.conversations, size.visitors);
        std::printf("| step | worst gap ms | gaps > 100 ms | step ms | RSS MB |\n|---|---|---|---|---|\n");
        for (const Row &r : m_rows)
            std::printf("| %s%s | %.0f | %d | %.0f | %.0f |\n", qPrintable(r.step), r.reached ? "" : " (did not end)",
                        r.worstMs, r.over, r.ms, r.rss);
        std::printf("RSS after sign-in %.0f MB, after the walk %.0f MB\n", hallRss, m_rows.isEmpty() ? 0 : m_rows.last().rss);
        std::fflush(stdout);
    }

private:
    QWidget *m_view;
    GapProbe m_probe;
    QList<Row> m_rows;
};

QToolButton *buttonOf(QWidget *within, const QString &text)
{
    for (QToolButton *b : within->findChildren<QToolButton *>())
        if (b->text() == text && b->isVisible())
            return b;
    return nullptr;
}

// The WhatsApp message of the j-th of a burst: from a contact of the large company to its device.
QString incoming(int j, const Size &size)
{
    const int whatsApp = std::max(1, size.browsers / 10);
    const int contact = j % std::max(1, size.contacts);
    const qint64 device = qint64(contact % whatsApp) * 10;
    WsMessage m = WsMessageExt::make(0, QStringLiteral("BURST%1").arg(j),
                                     QString::number(FirstAccount + device) + QStringLiteral("@s.whatsapp.net"),
                                     QString::number(FirstContactNumber + contact) + QStringLiteral("@s.whatsapp.net"), true);
    m.time = 1767312000 + j / 100;
    m.conversation = WsMessageConversation{QStringLiteral("Burst message %1").arg(j)};
    return WsMessageExt::toJsonText(m);
}

void openInbox(const QString &platform)
{
    Settings::imPlatform.set(platform);
    Navigation::go(QStringLiteral("/workspace"));
}

// The first row of the inbox's device column chosen, as a click does.
bool chooseFirstDevice(Walk &walk)
{
    QListView *devices = nullptr;
    if (WsHostsBox *hosts = walk.shown<WsHostsBox>())
        devices = hosts->list();
    if (!devices)
        devices = walk.shown<QListView>();
    if (!devices || !devices->model() || devices->model()->rowCount() == 0)
        return false;
    const QModelIndex first = devices->model()->index(0, 0);
    devices->setCurrentIndex(first);
    Q_EMIT devices->clicked(first);
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const bool tenth = app.arguments().contains(QStringLiteral("--tenth"));
    const Size size = tenth ? Standin::LargeCompany::tenth() : Standin::LargeCompany::full();

    // The stand-in on its own thread.
    QThread standinThread;
    QObject standinContext;
    standinContext.moveToThread(&standinThread);
    standinThread.start();
    Standin::Server *standin = nullptr;
    QMetaObject::invokeMethod(
        &standinContext,
        [&] {
            const QJsonObject data = Standin::LargeCompany::grow(Standin::State::demoData(), size);
            standin = new Standin::Server(data);
            standin->state().addLibrary(data);
            standin->listen();
        },
        Qt::BlockingQueuedConnection);
    const QByteArray base = standin->baseUrl().toUtf8();
    for (const char *host : {"MV_DIRECT_HOST", "MV_API_HOST", "MV_GEO_HOST"})
        qputenv(host, base);

    QTemporaryDir documents;
    DBUtil::setKeyStore(std::make_shared<MemoryKeyStore>());
    Mv::Platform::PluginRegistry registry;
    MvTest::fillRegistry(registry, documents.path());
    QWidget view;
    view.resize(1400, 800);
    view.show();
    MvHost host{MV_HOST_ABI, &view, &registry};
    startUp(&host);
    Walk walk(&view);

    walk.step(QStringLiteral("start-up"), [] {}, [] { return Navigation::router() != nullptr && Settings::isOpen() && Settings::libUpdate.get(); });
    if (!Navigation::router()) {
        std::fprintf(stderr, "app_stall_probe: the start-up did not reach the window\n");
        return 1;
    }
    bool signedIn = false;
    walk.step(
        QStringLiteral("sign-in and its synchronisations"),
        [&] {
            const QString digest = QString::fromLatin1(
                QCryptographicHash::hash(QByteArrayLiteral("morvane2026"), QCryptographicHash::Sha256).toHex());
            [](QString digest, bool *signedIn) -> QCoro::Task<> {
                const ApiResult result = co_await Session::instance().signIn(digest, 15555550100, QStringLiteral("US"));
                *signedIn = result.ok;
            }(digest, &signedIn);
        },
        [&] { return signedIn && Sync::afterSignInRunning() == 0; }, 600000);
    const double hallRss = rssMb();

    walk.step(QStringLiteral("device list"), [] { Navigation::go(QStringLiteral("/browser_info")); },
              [] { return Navigation::router()->location() == QStringLiteral("/browser_info"); });
    walk.step(QStringLiteral("phone list"), [] { Navigation::go(QStringLiteral("/android_info")); },
              [] { return Navigation::router()->location() == QStringLiteral("/android_info"); });

    // A batch screen, from its job list's control.
    walk.step(QStringLiteral("batch job list"), [] { Navigation::go(QStringLiteral("/timerTask/DEZE_FACEBOOK_THUMB")); },
              [&] { return walk.shown<TimerTaskListPage>() && buttonOf(walk.shown<TimerTaskListPage>(), S::betchTaskAdd()); });
    BatchFrame *frame = nullptr;
    walk.step(
        QStringLiteral("batch screen open (device chooser)"),
        [&] {
            if (TimerTaskListPage *list = walk.shown<TimerTaskListPage>())
                if (QToolButton *add = buttonOf(list, S::betchTaskAdd()))
                    add->click();
        },
        [&] { return (frame = walk.shown<BatchFrame>()) && frame->kindLoaded(); });
    if (frame) {
        QPointer<BatchFrame> live(frame);
        walk.step(QStringLiteral("chooser \"Select all\""), [live] { if (live) live->setSelectAll(true); }, [] { return true; });
        walk.step(QStringLiteral("chooser: one label"), [live] { if (live) live->chooseLabels({FirstLabel + 1}); }, [] { return true; });
        walk.step(QStringLiteral("chooser: labels off"), [live] { if (live) live->chooseLabels({}); }, [] { return true; });
        walk.step(QStringLiteral("chooser: one tick"), [live] { if (live) live->setTicked(FirstBrowser + 1, false); }, [] { return true; });
        bool submitted = false;
        qsizetype covered = 0;
        walk.step(
            QStringLiteral("batch Submit"),
            [&, live] {
                if (!live)
                    return;
                live->setSelectAll(true);
                covered = live->ticked().size();
                if (auto *targets = live->findChild<QPlainTextEdit *>(QStringLiteral("targetEditor")))
                    targets->setPlainText(QStringLiteral("https://www.facebook.com/shop/posts/1"));
                if (auto *name = live->findChild<QLineEdit *>(QStringLiteral("jobName")))
                    name->setText(QStringLiteral("Large company"));
                [](QPointer<BatchFrame> live, bool *submitted) -> QCoro::Task<> {
                    if (live)
                        co_await live->submit();
                    *submitted = true;
                }(live, &submitted);
            },
            [&] { return submitted; });
        std::fprintf(stderr, "batch Submit covered %lld devices\n", static_cast<long long>(covered));
    }

    // The WhatsApp inbox, a device chosen, and a burst of incoming messages.
    walk.step(QStringLiteral("WhatsApp inbox"), [] { openInbox(QStringLiteral("whatsapp")); },
              [&] { return walk.shown<WsHostsBox>() != nullptr; });
    walk.step(QStringLiteral("WhatsApp inbox: a device chosen"), [&] { chooseFirstDevice(walk); }, [] { return true; }, 30000);
    const QString longChat = QStringLiteral("%1:%2").arg(FirstBrowser).arg(FirstContactNumber);
    bool history = false;
    walk.step(
        QStringLiteral("chat of %1 messages opened").arg(size.longChat),
        [&] {
            WsChat::currentChat.set(longChat);
            [](QString chat, bool *done) -> QCoro::Task<> {
                co_await WsChat::refreshChatHistory(chat, false, 0);
                *done = true;
            }(longChat, &history);
        },
        [&] { return history; }, 120000);
    {
        QStringList burst;
        for (int j = 0; j < 2000; ++j)
            burst << incoming(j, size);
        int channels = 0;
        QMetaObject::invokeMethod(
            &standinContext, [&] { channels = standin->channels().clients(); }, Qt::BlockingQueuedConnection);
        std::fprintf(stderr, "client channels: %d\n", channels);
        walk.step(
            QStringLiteral("burst of 2,000 incoming messages in 1 s"),
            [&] {
                QMetaObject::invokeMethod(&standinContext, [&standinContext, standin, burst] {
                    auto *timer = new QTimer(&standinContext);
                    auto sent = std::make_shared<int>(0);
                    timer->setTimerType(Qt::PreciseTimer);
                    QObject::connect(timer, &QTimer::timeout, timer, [timer, standin, burst, sent] {
                        for (int k = 0; k < 2 && *sent < burst.size(); ++k)
                            standin->channels().push(300, burst.at((*sent)++));
                        if (*sent >= burst.size())
                            timer->deleteLater();
                    });
                    timer->start(1);
                });
            },
            [] { return WaitingQueue::size() >= 2000; }, 120000);
    }

    // The direct-message and website inboxes.
    walk.step(QStringLiteral("DM inbox"), [] { openInbox(QStringLiteral("facebook")); }, [] { return true; });
    walk.step(QStringLiteral("DM inbox: a device chosen"), [&] { chooseFirstDevice(walk); }, [] { return true; }, 30000);
    walk.step(QStringLiteral("website inbox (first site)"), [] { openInbox(QStringLiteral("website")); }, [] { return true; });
    walk.step(QStringLiteral("device list again"), [] { Navigation::go(QStringLiteral("/browser_info")); },
              [] { return Navigation::router()->location() == QStringLiteral("/browser_info"); });

    walk.print(size, hallRss);

    shutDown();
    QMetaObject::invokeMethod(&standinContext, [standin] { delete standin; }, Qt::BlockingQueuedConnection);
    standinThread.quit();
    standinThread.wait();
    return 0;
}
