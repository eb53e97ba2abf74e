// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// The website inbox under a burst of 10,000 visitor frames (command 343, every tenth followed by a
// visitor update, command 342) with its three screens open on the visitor: the site list, the
// visitor column and the conversation pane. The frames arrive twenty at a time between two turns
// of the event loop; the time runs until the pane's transcript lists every message. Compare the
// per-frame time of the two sizes: it must not grow with the conversation.
#include "../util/widget_bench_main.h"
#include "kit/inbox/inbox_shell.h"
#include "kit/inbox/transcript.h"
#include "model/login_model.h"
#include "model/website_model.h"
#include "page/inbox/website_inbox.h"
#include "page/routes/screen_registry.h"
#include "util/box/box_write_group.h"
#include "util/config/tools_paths.h"
#include "util/store/boxes.h"
#include "util/store/db_util.h"
#include "util/store/key_store_memory.h"
#include "util/store/settings.h"
#include "util/store/settings_records.h"
#include "websocket/socket_commands.h"

#include <QApplication>
#include <QCoro/QCoroTask>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The data object is serialised to JSON first and placed in the outer object as a string, so a
// receiver parses twice: the envelope, then the text under "data".
QString websiteBenchFrame(qint64 cmd, const QJsonObject &data, int id)
{
    const QString text = QString::fromUtf8(QJsonDocument(data).toJson(QJsonDocument::Compact));
    return QString::fromUtf8(
        QJsonDocument(QJsonObject{{"id", id}, {"cmd", cmd}, {"data", text}}).toJson(QJsonDocument::Compact));
}

// Only "last" varies between calls. The ids must agree with the store below: visitor 32 is the one
// it chooses, and web_id 21 is the site it creates.
QJsonObject websiteBenchVisitor(qint64 last)
{
    return {{"id", 32},       {"web_id", 21},   {"fingerprint", "fp32"}, {"ip", "198.51.100.32"},
            {"ua", "Chrome"}, {"url", "https://shop.example/"},        {"title", "Shop"},
            {"at", 1767225600}, {"online", true}, {"user_id", 1},      {"statue", 1},
            {"last", last}};
}

// The state one iteration starts from: a signed-in user 1001, who owns site 21 and holds seat 1 on
// it, with visitor 32 chosen. A new store for each iteration keeps the messages of one size out of
// the next.
struct WebsiteBenchStore
{
    // Members are destroyed after the destructor's body has run, so the database is closed before
    // its directory is removed.
    QTemporaryDir dir;
    WebsiteBenchStore()
    {
        // The directory and the key store are set before the first getInstance(), which opens the
        // database with them in place.
        Tools::setAppDocDir(dir.path());
        DBUtil::setKeyStore(std::make_shared<MemoryKeyStore>());
        QCoro::waitFor(DBUtil::getInstance());
        LoginModel me;
        me.id = 1001;
        Settings::user.set(me);
        WebsiteModel site;
        site.id = 21;
        site.adminId = 1001;
        site.website = QStringLiteral("https://shop.example");
        site.title = QStringLiteral("Shop");
        Boxes::websites().put(21, site);
        Settings::site.set({21});
        WebsiteUserModel seat;
        seat.id = 1;
        seat.webId = 21;
        seat.uid = 1001;
        seat.nick = QStringLiteral("Alice");
        Boxes::websiteSeats().put(1, seat);
        Settings::websiteUser(21).set({1});
        // The visitor arrives through the same dispatch as the timed frames, and before
        // chooseVisitor(32) names it.
        SocketCommands::dispatchText(websiteBenchFrame(342, websiteBenchVisitor(1767225600), 1));
        WebsiteInbox::chooseSite(21);
        WebsiteInbox::chooseVisitor(32);
        BoxWriteGroup::instance().flush();
        QCoreApplication::processEvents();
    }
    ~WebsiteBenchStore() { DBUtil::close(); }
};

void BM_WebsiteInboxBurst(benchmark::State &state)
{
    const int count = int(state.range(0));
    // The function runs once for each size in one process, while the registry is a single shared
    // instance, so the screens are registered on the first run only.
    static bool registered = false;
    if (!registered) {
        registerWebsiteInboxScreens(ScreenRegistry::instance());
        registered = true;
    }
    QStringList frames;
    for (int i = 0; i < count; ++i) {
        frames << websiteBenchFrame(343,
                                    {{"id", i + 1}, {"web_id", 21}, {"uid", 0}, {"visitor_id", 32}, {"inout", true},
                                     {"message", QStringLiteral("text||visitor line %1").arg(i)},
                                     {"at", 1767225600 + i}},
                                    i + 2);
        // After messages 9, 19, 29 and so on, an update carries that message's time as "last". A
        // count of 1,000 therefore gives 1,100 frames, and 10,000 gives 11,000.
        if (i % 10 == 9)
            frames << websiteBenchFrame(342, websiteBenchVisitor(1767225600 + i), i + 2);
    }
    for (auto _ : state) {
        state.PauseTiming();
        auto store = std::make_unique<WebsiteBenchStore>();
        QWidget window;
        window.resize(1400, 800);
        std::unique_ptr<QWidget> sites(ScreenRegistry::instance().build(QStringLiteral("WebsiteHostBox"), RouteState()));
        std::unique_ptr<QWidget> column(
            ScreenRegistry::instance().build(QStringLiteral("WebsiteContactHomeBoxPage"), RouteState()));
        std::unique_ptr<QWidget> built(ScreenRegistry::instance().build(QStringLiteral("WebsiteChatBox"), RouteState()));
        auto *pane = qobject_cast<InboxShell *>(built.get());
        // Parenting comes before window.show(), which then shows the three children along with the
        // window; a child added later would need its own show().
        for (QWidget *w : {sites.get(), column.get(), built.get()}) {
            w->setParent(&window);
        }
        sites->setGeometry(0, 0, 280, 800);
        column->setGeometry(280, 0, 280, 800);
        pane->setGeometry(560, 0, 840, 800);
        window.show();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        QElapsedTimer clock;
        clock.start();
        for (int i = 0; i < frames.size(); ++i) {
            SocketCommands::dispatchText(frames.at(i));
            // Updates count towards the twenty too: 1,100 frames make 55 turns of the event loop.
            if (i % 20 == 19)
                QCoreApplication::processEvents();
        }
        BoxWriteGroup::instance().flush();
        // The transcript may still be null here, so it is asked for again on each turn and tested
        // before its model is read.
        while (!pane->transcript() || pane->transcript()->model()->rowCount() < count) {
            QCoreApplication::processEvents();
            // The limit of ten minutes counts from before the first dispatch, not from the start
            // of this wait.
            if (clock.elapsed() > 600'000) {
                state.SkipWithError("the transcript did not list every message");
                break;
            }
        }
        // Teardown is not timed. The screens go before the store, whose destructor closes the
        // database, and each leaves its parent when deleted, so the window does not delete it
        // again.
        state.PauseTiming();
        built.reset();
        column.reset();
        sites.reset();
        store.reset();
        state.ResumeTiming();
    }
    // The inverted rate is elapsed time divided by messages: 2 s over 10,000 gives 200 µs. Updates
    // are not in the divisor, so their cost is spread over the messages.
    state.counters["us/frame"] = benchmark::Counter(double(count) * state.iterations(),
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_WebsiteInboxBurst)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    return WidgetBench::run(argc, argv);
}
