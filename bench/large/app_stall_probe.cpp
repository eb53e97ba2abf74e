// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers

// The whole application at a large company's size: the stand-in grown to the large company
// (Standin::LargeCompany, on a thread of its own so that its answers are not the window's work),
// the application started as the runner starts it (its own start-up, the plug-ins of the tests),
// signed in with the demo account, then walked screen by screen through the router and the
// screens' controls while a 1-ms timer on the window's thread notes every gap between its ticks.
// Prints one row per step: the longest gap, the gaps over 100 ms, and the memory after it.
//
//     QT_QPA_PLATFORM=offscreen build-rel/bin/app_stall_probe [--tenth] [--late | --inboxes | --burst | --mail]
//
// bench/large/README.md has the figures.

#include "api/bus_api_batch.h"
#include "fake_plugins.h"
#include "kit/inbox/inbox_contact_column.h"
#include "kit/list/card_list.h"
#include "kit/list/sys_data_table.h"
#include "kit/list/sys_page.h"
#include "kit/pick/choice_popup.h"
#include "kit/pick/picker_field.h"
#include "kit/pick/picker_view.h"
#include "main/start_up.h"
#include "model/wa_message_ext.h"
#include "page/batch/batch_frame.h"
#include "page/batch/batch_targets.h"
#include "page/collect/collect_pages.h"
#include "page/contact/contact_category_page.h"
#include "page/domain/domain_pages.h"
#include "page/routes/navigation.h"
#include "page/routes/router.h"
#include "page/timer/batch_dispatch.h"
#include "page/timer/timer_task_list_page.h"
#include "page/workspace/ws_contact_box_page.h"
#include "page/workspace/ws_hosts_box.h"
#include "service/session.h"
#include "util/config/tools_paths.h"
#include "util/store/boxes.h"
#include "util/store/database.h"
#include "util/store/db_util.h"
#include "util/store/key_store_memory.h"
#include "util/store/settings.h"
#include "websocket/sync.h"
#include "websocket/waiting_queue.h"
#include "websocket/ws_chat.h"

#include <generated/l10n.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QWidget>
#include <host.h>
#include <large_company.h>
#include <malloc.h>
#include <plugin_registry.h>
#include <server.h>

#include <cstdio>
#include <ctime>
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
        // MV_GAP_LOG=ms: every gap over that many ms, with its end on the monotonic clock (what
        // `perf record -k CLOCK_MONOTONIC` stamps its samples with), to find it in a profile.
        if (m_logOverNs > 0 && gap > m_logOverNs) {
            timespec now{};
            clock_gettime(CLOCK_MONOTONIC, &now);
            std::fprintf(stderr, "gap %.1f ms ending at %lld.%06lld\n", double(gap) / 1e6, static_cast<long long>(now.tv_sec),
                         static_cast<long long>(now.tv_nsec / 1000));
        }
    }
    QTimer m_tick;
    QElapsedTimer m_since;
    qint64 m_worst = 0;
    int m_over = 0;
    const qint64 m_logOverNs = qEnvironmentVariableIntValue("MV_GAP_LOG") * 1'000'000LL;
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
        if (m_skipped.contains(name) || (m_only && !m_only(name)))
            return;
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
        // MV_HEAP_LOG=1: the heap's bytes in use beside the memory, to tell what is still held
        // from what the allocator keeps.
        if (qEnvironmentVariableIsSet("MV_HEAP_LOG")) {
            const struct mallinfo2 heap = mallinfo2();
            std::fprintf(stderr, "heap after %s: %.0f MB in use, %.0f MB free in the heap, RSS %.0f MB\n", qPrintable(name),
                         double(heap.uordblks + heap.hblkhd) / 1e6, double(heap.fordblks) / 1e6, row.rss);
        }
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

    // Steps of these names are not walked (nor what needs their screen).
    void skip(const QStringList &names) { m_skipped = names; }
    // Only the steps named so are walked (the others are left out).
    void only(std::function<bool(const QString &)> wanted) { m_only = std::move(wanted); }

private:
    QWidget *m_view;
    QStringList m_skipped;
    std::function<bool(const QString &)> m_only;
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

QAbstractButton *anyButtonOf(QWidget *within, const QString &text)
{
    for (QAbstractButton *b : within->findChildren<QAbstractButton *>())
        if (b->text() == text && b->isVisible())
            return b;
    return nullptr;
}

// A batch screen opened from its job list: the list's control of that text clicked (the create
// control when empty), then the screen's own list loaded (or its kind, for a device chooser).
BatchFrame *openBatchScreen(Walk &walk, const QString &name, const QString &command, const QString &control,
                            bool ownList)
{
    walk.step(
        name + QStringLiteral(": job list"),
        [&walk, command] {
            // A screen still open over the list goes by its way back first.
            if (TimerTaskListPage *list = walk.shown<TimerTaskListPage>(); list && list->depth() > 0)
                list->pop();
            Navigation::go(QStringLiteral("/timerTask/") + command);
        },
              [&walk, control] {
                  TimerTaskListPage *list = walk.shown<TimerTaskListPage>();
                  return list && buttonOf(list, control);
              });
    BatchFrame *frame = nullptr;
    walk.step(
        name,
        [&walk, control] {
            if (TimerTaskListPage *list = walk.shown<TimerTaskListPage>())
                if (QToolButton *open = buttonOf(list, control))
                    open->click();
        },
        [&] {
            frame = walk.shown<BatchFrame>();
            if (!frame)
                return false;
            return ownList ? frame->ownList() && frame->ownList()->loaded() : frame->kindLoaded();
        },
        120000);
    return frame;
}

// The rows found by a domain search, made from their numbers, written straight into the local
// database (as the search's worker would have, over hours).
void seedDomainRows(int rows)
{
    Database &db = Tools::database();
    db.exec(QStringLiteral("DELETE FROM search"));
    db.exec(QStringLiteral(
                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?1) "
                "INSERT INTO search (domain, whatsapp, phone, email, facebook, instagram, tiktok, vk, twitter, word, "
                "tech, at) SELECT 'shop' || i || '.example', '+60125' || (500000 + i % 500000), "
                "'+60125' || (500000 + i % 500000), 'info@shop' || i || '.example', '', '', '', '', '', "
                "'shop' || (i % 100), 'WordPress', 1767225600 + i FROM n"),
            {qint64(rows)});
}

// The WhatsApp message of the j-th of a burst: from a contact of the large company to its device.
QString incoming(int j, const Size &size)
{
    const Standin::LargeCompany::BurstContact sender = Standin::LargeCompany::burstContact(size, j);
    WsMessage m = WsMessageExt::make(0, QStringLiteral("BURST%1").arg(j),
                                     QString::number(FirstAccount + (sender.device - FirstBrowser)) + QStringLiteral("@s.whatsapp.net"),
                                     QString::number(sender.number) + QStringLiteral("@s.whatsapp.net"), true);
    m.time = 1767312000 + j / 100;
    m.conversation = WsMessageConversation{QStringLiteral("Burst message %1").arg(j)};
    return WsMessageExt::toJsonText(m);
}

// Types text into a line edit as keys, one every intervalMs, as a quick typist; then, when
// clearAfter, takes it all out with one key (select all, backspace). done is set at the end.
void typeInto(QPointer<QLineEdit> field, const QString &text, int intervalMs, std::shared_ptr<bool> done)
{
    if (!field) {
        *done = true;
        return;
    }
    field->setFocus();
    auto *keys = new QTimer(field);
    auto typed = std::make_shared<qsizetype>(0);
    QObject::connect(keys, &QTimer::timeout, keys, [field, keys, typed, text, done] {
        if (!field || *typed >= text.size()) {
            keys->deleteLater();
            *done = true;
            return;
        }
        const QChar c = text.at((*typed)++);
        const int code = c.isDigit() ? Qt::Key_0 + (c.unicode() - u'0')
                         : c == u' ' ? Qt::Key_Space
                                     : Qt::Key_A + (c.toUpper().unicode() - u'A');
        QKeyEvent press(QEvent::KeyPress, code, c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(field, &press);
    });
    keys->start(intervalMs);
}

// A search field emptied as the operator does: everything selected, then Backspace.
void clearField(QLineEdit *field)
{
    if (!field)
        return;
    field->setFocus();
    field->selectAll();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
    QCoreApplication::sendEvent(field, &press);
}

QLineEdit *visibleLineEdit(QWidget *within, const QString &name)
{
    for (QLineEdit *e : within->findChildren<QLineEdit *>(name))
        if (e->isVisible())
            return e;
    return nullptr;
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
    // The columns' cards hear a tap of their list (press and release), at a point of the card
    // outside its buttons: over the account's picture.
    if (auto *cards = qobject_cast<CardListBase *>(devices->parentWidget())) {
        Q_EMIT cards->tapped(first, devices->visualRect(first).topLeft() + QPoint(36, 32));
        return true;
    }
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
    // The other program of a paste on X11: holds the recipients on the clipboard until ended.
    if (app.arguments().contains(QStringLiteral("--hold-clipboard"))) {
        QApplication::clipboard()->setText(Standin::LargeCompany::mailRecipients(size));
        std::printf("%d lines\n", size.recipients);
        std::fflush(stdout);
        return app.exec();
    }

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
    const QString hall = Navigation::router()->location();
    const auto end = [&] {
        walk.print(size, hallRss);
        // Back where the sign-in left the window, and a minute there: what the walk still holds.
        Navigation::go(hall);
        runUntil([] { return false; }, 60000, 0);
        std::printf("RSS a minute later, back at %s: %.0f MB\n", qPrintable(hall), rssMb());
        std::fflush(stdout);
        shutDown();
        QMetaObject::invokeMethod(&standinContext, [standin] { delete standin; }, Qt::BlockingQueuedConnection);
        standinThread.quit();
        standinThread.wait();
        return 0;
    };
    // --burst: only the WhatsApp inbox, its chat and the burst of incoming messages.
    const bool burstOnly = app.arguments().contains(QStringLiteral("--burst"));
    if (burstOnly)
        walk.only([](const QString &step) {
            return step.startsWith(QStringLiteral("WhatsApp inbox")) || step.startsWith(QStringLiteral("chat of"))
                   || step.startsWith(QStringLiteral("burst"));
        });

    // --late: only the screens after the inboxes; --inboxes: only the inboxes; --mail: only the mail
    // screen; --only=a,b: of the screens after the inboxes, only these (contacts, groupchats, mail,
    // domain, picker, labels, categories, collect) (while working on those).
    const bool inboxesOnly = app.arguments().contains(QStringLiteral("--inboxes"));
    const bool mailOnly = app.arguments().contains(QStringLiteral("--mail"));
    QStringList only;
    for (const QString &arg : app.arguments())
        if (arg.startsWith(QLatin1String("--only=")))
            only = arg.mid(7).split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (mailOnly)
        only = {QStringLiteral("mail")};
    const auto wanted = [&only](const char *section) { return only.isEmpty() || only.contains(QLatin1String(section)); };
    if (inboxesOnly)
        walk.skip({QStringLiteral("device list"), QStringLiteral("phone list"), QStringLiteral("batch job list"),
                   QStringLiteral("batch screen open (device chooser)")});
    if (!app.arguments().contains(QStringLiteral("--late")) && !mailOnly) {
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
        // The first device holds the company line's address book: chosen, its contacts are
        // synchronised and listed.
        const auto addressBook = [&walk] { return walk.shown<WsContactBoxPage>(); };
        walk.step(
            QStringLiteral("WhatsApp inbox: a device chosen (%1 contacts)").arg(size.firstDevice),
            [&] { chooseFirstDevice(walk); },
            [&, addressBook] { return addressBook() && addressBook()->shown().size() >= std::min(size.firstDevice, size.contacts); },
            60000);
        if (!burstOnly) {
            auto typed = std::make_shared<bool>(false);
            walk.step(
                QStringLiteral("WhatsApp contacts: a search typed (11 keys)"),
                [&view, typed] { typeInto(visibleLineEdit(&view, QStringLiteral("contactSearch")), QStringLiteral("Contact 123"), 100, typed); },
                [typed] { return *typed; }, 30000);
            std::fprintf(stderr, "contacts found: %lld\n", static_cast<long long>(addressBook() ? addressBook()->shown().size() : -1));
            walk.step(QStringLiteral("WhatsApp contacts: the search cleared"),
                      [&view] { clearField(visibleLineEdit(&view, QStringLiteral("contactSearch"))); },
                      [&, addressBook] { return addressBook() && addressBook()->shown().size() >= std::min(size.firstDevice, size.contacts); }, 30000);
        }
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
        if (burstOnly)
            return end();

        // The direct-message and website inboxes.
        walk.step(QStringLiteral("DM inbox"), [] { openInbox(QStringLiteral("facebook")); }, [] { return true; });
        walk.step(QStringLiteral("DM inbox: a device chosen"), [&] { chooseFirstDevice(walk); }, [] { return true; }, 30000);
        const auto dmSearch = [&walk]() -> QLineEdit * {
            for (InboxContactColumn *column : walk.shown<QWidget>() ? walk.shown<QWidget>()->window()->findChildren<InboxContactColumn *>() : QList<InboxContactColumn *>())
                if (column->isVisible())
                    return column->searchField();
            return nullptr;
        };
        {
            auto typed = std::make_shared<bool>(false);
            walk.step(
                QStringLiteral("DM inbox: a search typed (8 keys)"),
                [dmSearch, typed] { typeInto(dmSearch(), QStringLiteral("Buyer 12"), 100, typed); }, [typed] { return *typed; },
                30000);
            walk.step(QStringLiteral("DM inbox: the search cleared"), [dmSearch] { clearField(dmSearch()); }, [] { return true; });
        }
        walk.step(QStringLiteral("website inbox"), [] { openInbox(QStringLiteral("website")); }, [] { return true; });
        // The site of the large company's visitors (the demo's first), chosen as a click on its card.
        constexpr qint64 Site = 21;
        walk.step(
            QStringLiteral("website inbox: the site of %1 visitors chosen").arg(size.visitors),
            [&view] {
                for (QWidget *card : view.findChildren<QWidget *>(QStringLiteral("WebsiteHostCard")))
                    if (card->isVisible()) {
                        const QPointF at(8, 8);
                        QMouseEvent press(QEvent::MouseButtonPress, at, card->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                                          Qt::NoModifier);
                        QMouseEvent release(QEvent::MouseButtonRelease, at, card->mapToGlobal(at), Qt::LeftButton,
                                            Qt::NoButton, Qt::NoModifier);
                        QCoreApplication::sendEvent(card, &press);
                        QCoreApplication::sendEvent(card, &release);
                        return;
                    }
            },
            [&] { return Settings::websiteVisitor(Site).get().size() >= size.visitors; }, 60000);
        walk.step(
            QStringLiteral("website inbox: every visitor's tab"),
            [&view] {
                for (QTabBar *tabs : view.findChildren<QTabBar *>(QStringLiteral("WebsiteVisitorTabs")))
                    if (tabs->isVisible())
                        tabs->setCurrentIndex(2);
            },
            [] { return true; });
        walk.step(QStringLiteral("device list again"), [] { Navigation::go(QStringLiteral("/browser_info")); },
                  [] { return Navigation::router()->location() == QStringLiteral("/browser_info"); });

    }
    if (inboxesOnly)
        return end();

    // "Batch control" of the WhatsApp contacts: the contact screen of the WhatsApp job list, its
    // list of every device's contacts loaded; opened twice (the second open finds them stored).
    // The first opening comes without a fresh copy: the marks of the stored lists' freshness are
    // cleared before it (not timed), as after a day away.
    if (wanted("contacts")) {
        Box &cache = Boxes::responseCache();
        QStringList marks;
        for (const QString &key : cache.keys())
            if (key.startsWith(QLatin1String("synced:contact:")))
                marks << key;
        cache.removeAll(marks);
        std::fprintf(stderr, "freshness marks cleared: %lld\n", static_cast<long long>(marks.size()));
    }
    for (const QString &name : {QStringLiteral("WhatsApp contacts' batch screen"),
                                QStringLiteral("WhatsApp contacts' batch screen again")}) {
        if (!wanted("contacts"))
            break;
        BatchFrame *contacts = openBatchScreen(walk, name, QStringLiteral("WS_SEND_MESSAGE"), S::betchWsTask(), true);
        if (contacts && contacts->ownList())
            std::fprintf(stderr, "contacts listed: %lld\n", static_cast<long long>(contacts->ownList()->targets().size()));
        // Its "Select all" clicked twice, over every contact listed.
        if (contacts && contacts->ownList() && name == QStringLiteral("WhatsApp contacts' batch screen")) {
            QPointer<BatchTargetList> list(contacts->ownList());
            for (const QString &step : {QStringLiteral("WhatsApp contacts: \"Select all\" clicked"),
                                        QStringLiteral("WhatsApp contacts: \"Select all\" clicked again")}) {
                auto before = std::make_shared<bool>(false);
                walk.step(
                    step,
                    [list, before] {
                        if (!list)
                            return;
                        *before = list->selectAll();
                        if (QAbstractButton *all = anyButtonOf(list, S::selAll()))
                            all->click();
                    },
                    [list, before] { return list && list->selectAll() != *before; }, 30000);
            }
        }
    }

    // Group chats: the screen, then its "Remove duplicates" segment.
    if (BatchFrame *chats = !wanted("groupchats") ? nullptr : openBatchScreen(walk, QStringLiteral("group chats' batch screen"),
                                            QStringLiteral("DEZE_FACEBOOK_GROUP_MESSENGER"),
                                            BatchDispatch::createLabel(QStringLiteral("DEZE_FACEBOOK_GROUP_MESSENGER"))(),
                                            true)) {
        QPointer<BatchTargetList> list(chats->ownList());
        const qsizetype all = list ? list->targets().size() : 0;
        walk.step(
            QStringLiteral("group chats: \"Remove duplicates\""),
            [list] {
                if (list)
                    if (QAbstractButton *segment = anyButtonOf(list, S::removeRepeat()))
                        segment->click();
            },
            [list, all] { return list && list->mode() == QStringLiteral("1") && list->targets().size() != all; }, 120000);
        std::fprintf(stderr, "group chats: %lld, one of each group: %lld\n", static_cast<long long>(all),
                     static_cast<long long>(list ? list->targets().size() : 0));
    }

    // The mail screen: the recipients pasted, then twenty keys typed after them, a key every
    // 50 ms as a quick typist.
    if (BatchFrame *mail = !wanted("mail") ? nullptr : openBatchScreen(walk, QStringLiteral("mail batch screen"), QStringLiteral("DEZE_OUTLOOK_SEND"),
                                           BatchDispatch::createLabel(QStringLiteral("DEZE_OUTLOOK_SEND"))(), false)) {
        QPointer<QPlainTextEdit> to(mail->findChild<QPlainTextEdit *>(QStringLiteral("sendto")));
        const QString recipients = Standin::LargeCompany::mailRecipients(size);
        std::unique_ptr<QProcess> holder;
        if (QGuiApplication::platformName() == QLatin1String("xcb")) {
            holder = std::make_unique<QProcess>();
            holder->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            holder->start(QCoreApplication::applicationFilePath(),
                          {QStringLiteral("--hold-clipboard"), tenth ? QStringLiteral("--tenth") : QStringLiteral("--full")});
            holder->waitForReadyRead(30000); // it says when it holds the clipboard
            std::fprintf(stderr, "clipboard held by another program: %s\n", holder->readAll().trimmed().constData());
            // Its event loop running before the first paste asks it (not timed).
            runUntil([] { return false; }, 2000, 0);
        }
        walk.step(
            QStringLiteral("mail: %1 recipients pasted").arg(size.recipients),
            [to, recipients, other = holder != nullptr] {
                if (!to)
                    return;
                if (!other)
                    QApplication::clipboard()->setText(recipients);
                to->setFocus();
                to->selectAll();
                to->paste();
            },
            [to, recipients] { return to && to->document()->characterCount() >= recipients.size(); }, 60000);
        auto typed = std::make_shared<int>(0);
        walk.step(
            QStringLiteral("mail: typing (20 keys)"),
            [to, typed] {
                if (!to)
                    return;
                to->moveCursor(QTextCursor::End);
                auto *keys = new QTimer(to);
                QObject::connect(keys, &QTimer::timeout, keys, [to, keys, typed] {
                    if (!to || *typed >= 20) {
                        keys->deleteLater();
                        return;
                    }
                    const QString key(QChar(u'a' + *typed % 26));
                    QCoreApplication::sendEvent(to, new QKeyEvent(QEvent::KeyPress, Qt::Key_A + *typed % 26, Qt::NoModifier, key));
                    ++*typed;
                });
                keys->start(50);
            },
            [typed] { return *typed >= 20; }, 60000);

        // Ctrl+A over the recipients, then a paste over that selection, as keys. On X11 the
        // clipboard is another program's (this probe started again to hold it), so that the paste
        // reads it from the display server as a paste from a mail program does.
        const auto key = [to](Qt::Key code) {
            if (!to)
                return;
            to->setFocus();
            QKeyEvent press(QEvent::KeyPress, code, Qt::ControlModifier);
            QCoreApplication::sendEvent(to, &press);
            QKeyEvent release(QEvent::KeyRelease, code, Qt::ControlModifier);
            QCoreApplication::sendEvent(to, &release);
        };
        walk.step(QStringLiteral("mail: Ctrl+A over %1 recipients").arg(size.recipients), [key] { key(Qt::Key_A); },
                  [to] { return to && to->textCursor().hasSelection(); }, 30000);
        if (holder)
            walk.step(QStringLiteral("mail: Ctrl+V over the selection, %1 lines from another program").arg(size.recipients),
                      [key] { key(Qt::Key_V); },
                      [to, recipients] { return to && to->document()->characterCount() - 1 == recipients.size() && !to->isReadOnly(); },
                      60000);
        else
            walk.step(QStringLiteral("mail: Ctrl+V over the selection"), [key] { key(Qt::Key_V); },
                      [to, recipients] { return to && to->document()->characterCount() - 1 == recipients.size() && !to->isReadOnly(); },
                      60000);

        // The screen opened again: the kept recipients come back into the field.
        const QString control = BatchDispatch::createLabel(QStringLiteral("DEZE_OUTLOOK_SEND"))();
        if (BatchFrame *again = openBatchScreen(walk, QStringLiteral("mail batch screen again"), QStringLiteral("DEZE_OUTLOOK_SEND"),
                                                control, false)) {
            QPointer<QPlainTextEdit> kept(again->findChild<QPlainTextEdit *>(QStringLiteral("sendto")));
            walk.step(
                QStringLiteral("mail: %1 kept recipients shown").arg(size.recipients), [] {},
                [kept, recipients] { return kept && kept->document()->characterCount() >= recipients.size() && !kept->isReadOnly(); },
                60000);
        }
        if (holder) {
            holder->kill();
            holder->waitForFinished(5000);
        }
    }

    if (mailOnly)
        return end();

    // The domain search over the rows found so far: the screen, the next page, the last page and
    // its reload of every ten seconds.
    if (wanted("domain")) {
        QElapsedTimer seeding;
        seeding.start();
        seedDomainRows(size.domainRows);
        std::fprintf(stderr, "domain rows stored in %lld ms\n", static_cast<long long>(seeding.elapsed()));
        const auto results = [&walk] { return walk.shown<DomainDataBox>(); };
        const auto onPage = [results, &size](int page) {
            DomainDataBox *box = results();
            return box && box->state().page == page && box->state().total == size.domainRows
                   && !box->state().items.isEmpty()
                   && box->state().items.first().id == size.domainRows - qint64(page - 1) * box->state().pageSize;
        };
        walk.step(QStringLiteral("domain search (%1 found rows)").arg(size.domainRows),
                  [] { Navigation::go(QStringLiteral("/global_search")); }, [onPage] { return onPage(1); }, 60000);
        walk.step(
            QStringLiteral("domain search: next page"),
            [results] {
                if (DomainDataBox *box = results())
                    box->pager()->nextButton()->click();
            },
            [onPage] { return onPage(2); }, 60000);
        const int last = (size.domainRows + DomainResults::PageSize - 1) / DomainResults::PageSize;
        walk.step(
            QStringLiteral("domain search: last page"),
            [results] {
                if (DomainDataBox *box = results())
                    box->pager()->lastButton()->click();
            },
            [onPage, last] { return onPage(last); }, 60000);
        auto started = std::make_shared<int>(0);
        walk.step(
            QStringLiteral("domain search: its reload every 10 s"),
            [results, started] {
                if (DomainDataBox *box = results())
                    *started = box->state().loadsStarted();
            },
            [results, started, onPage, last] {
                DomainDataBox *box = results();
                return box && box->state().loadsStarted() > *started && onPage(last);
            },
            30000);
        Tools::database().exec(QStringLiteral("DELETE FROM search"));
    }

    // The device picker of the devices' proxy setting: every device ticked and Submitted into the
    // field.
    if (wanted("picker")) {
        walk.step(QStringLiteral("devices' proxy setting"), [] { Navigation::go(QStringLiteral("/browser_proxy_betch_set")); },
                  [&walk] { return walk.shown<QWidget>() && walk.shown<PickerField>(); });
        const auto field = [&view] { return view.findChild<PickerField *>(QStringLiteral("devices")); };
        const auto picker = [&view]() -> PickerView * {
            for (QWidget *top : QApplication::topLevelWidgets())
                for (PickerView *p : top->findChildren<PickerView *>())
                    if (p->isVisible())
                        return p;
            for (PickerView *p : view.findChildren<PickerView *>())
                if (p->isVisible())
                    return p;
            return nullptr;
        };
        const auto rows = [picker] { return picker() && picker()->table()->view()->model() ? picker()->table()->view()->model()->rowCount() : 0; };
        walk.step(
            QStringLiteral("device picker open"),
            [field] {
                if (PickerField *f = field())
                    f->addButton()->click();
            },
            [rows] { return rows() > 0; }, 60000);
        // The heading's tick box ticks the page; the pages of 3,000 devices one after another.
        const auto tickPage = [picker] {
            PickerView *p = picker();
            if (!p)
                return;
            QHeaderView *heading = p->table()->view()->horizontalHeader();
            const QPoint at(heading->sectionViewportPosition(0) + 8, heading->height() / 2);
            QMouseEvent press(QEvent::MouseButtonPress, at, heading->viewport()->mapToGlobal(at), Qt::LeftButton,
                              Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(heading->viewport(), &press);
        };
        walk.step(QStringLiteral("device picker: a page ticked"), tickPage, [] { return true; });
        const int first = rows();
        if (first < size.browsers) {
            walk.step(
                QStringLiteral("device picker: the next page"),
                [picker] {
                    if (PickerView *p = picker())
                        p->pager()->nextButton()->click();
                },
                [rows, first] { return rows() > 0 && rows() != first; }, 60000);
            walk.step(QStringLiteral("device picker: its page ticked"), tickPage, [] { return true; });
        }
        walk.step(
            QStringLiteral("device picker: Submit"),
            [picker] {
                if (PickerView *p = picker())
                    p->submitButton()->click();
            },
            [field] { return field() && field()->chips().size() > 0; }, 60000);
        std::fprintf(stderr, "devices picked: %lld\n", static_cast<long long>(field() ? field()->chips().size() : 0));
    }

    // The label filter of a batch screen's device chooser, over every label: opened, searched,
    // closed.
    if (BatchFrame *labelled = !wanted("labels") ? nullptr : openBatchScreen(walk, QStringLiteral("batch screen again"),
                                               QStringLiteral("DEZE_FACEBOOK_THUMB"), S::betchTaskAdd(), false)) {
        QPointer<BatchFrame> live(labelled);
        const auto popup = []() -> ChoicePopup * {
            for (QWidget *top : QApplication::topLevelWidgets()) {
                if (auto *p = qobject_cast<ChoicePopup *>(top); p && p->isVisible())
                    return p;
                for (ChoicePopup *p : top->findChildren<ChoicePopup *>())
                    if (p->isVisible())
                        return p;
            }
            return nullptr;
        };
        walk.step(
            QStringLiteral("label filter (%1 labels) open").arg(size.labels),
            [live] {
                if (live)
                    if (auto *button = live->findChild<QToolButton *>(QStringLiteral("labelButton")))
                        button->click();
            },
            [popup] { return popup() != nullptr; }, 30000);
        walk.step(
            QStringLiteral("label filter: a search typed"),
            [popup] {
                if (ChoicePopup *p = popup())
                    p->searchField()->setText(QStringLiteral("Team 12"));
            },
            [] { return true; });
        walk.step(
            QStringLiteral("label filter: closed"),
            [popup] {
                if (ChoicePopup *p = popup())
                    p->hide();
            },
            [popup] { return popup() == nullptr; }, 30000);
    }

    // The contact categories, every one a chip of one painted view: opened until all are listed,
    // then scrolled to the last.
    if (wanted("categories")) {
        walk.step(QStringLiteral("contact categories (%1)").arg(size.categories),
                  [] { Navigation::go(QStringLiteral("/betch/whatsapp/category")); },
                  [&walk, &size] {
                      ContactCategoryPage *page = walk.shown<ContactCategoryPage>();
                      return page && page->chips()->model() && page->chips()->model()->rowCount() >= size.categories;
                  },
                  60000);
        walk.step(
            QStringLiteral("contact categories: the last shown"),
            [&walk] {
                if (ContactCategoryPage *page = walk.shown<ContactCategoryPage>())
                    page->chips()->scrollToBottom();
            },
            [] { return true; });
    }

    // The export of a collection job's rows: the first Facebook device's job, every row in one
    // workbook.
    if (wanted("collect")) {
        const QString device = QString::number(FirstBrowser + 1);
        walk.step(QStringLiteral("collection job (%1 rows)").arg(size.collected),
                  [device] { Navigation::go(QStringLiteral("/browser/%1/facebook_user_geo").arg(device)); },
                  [&walk] { return walk.shown<CollectJobPage>() && walk.shown<CollectJobPage>()->loaded(); }, 60000);
        const QString workbook = documents.filePath(QStringLiteral("collected.xlsx"));
        walk.step(
            QStringLiteral("collection export"),
            [&walk, workbook] {
                CollectJobPage *job = walk.shown<CollectJobPage>();
                if (!job)
                    return;
                job->askPath = [workbook](const QString &) -> QCoro::Task<QString> { co_return workbook; };
                QPushButton *button = job->findChild<QPushButton *>(QStringLiteral("collectExport"));
                if (!button)
                    return;
                const QList<QLineEdit *> range =
                    button->parentWidget()->parentWidget()->findChildren<QLineEdit *>(QString(), Qt::FindDirectChildrenOnly);
                if (range.size() >= 2) {
                    range.at(0)->setText(QStringLiteral("2025-12-01 00:00:00"));
                    range.at(1)->setText(QStringLiteral("2026-12-31 00:00:00"));
                }
                button->click();
            },
            [&view, workbook] {
                if (!QFile::exists(workbook))
                    return false;
                for (QWidget *top : QApplication::topLevelWidgets())
                    for (QProgressDialog *d : top->findChildren<QProgressDialog *>(QStringLiteral("collectExportProgress")))
                        if (d->isVisible())
                            return false;
                return view.findChild<QProgressDialog *>(QStringLiteral("collectExportProgress")) == nullptr;
            },
            300000);
        std::fprintf(stderr, "workbook: %lld bytes\n", static_cast<long long>(QFileInfo(workbook).size()));
    }

    return end();
}
