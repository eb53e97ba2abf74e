// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "api/api_box.h"
#include "api/whatsapp_sync.h"
#include "kit/list/pull_refresh.h"
#include "kit/theme/theme.h"
#include "log_text.h"
#include "model/browser_model.h"
#include "model/contact_model.h"
#include "page/workspace/workspace_keys.h"
#include "page/workspace/ws_chats_box_page.h"
#include "page/workspace/ws_contact_box_page.h"
#include "page/workspace/ws_hosts_box.h"
#include "service/launcher/browser_device_sync.h"
#include "toast_log.h"
#include "util/store/boxes.h"
#include "util/store/settings.h"
#include "workspace_fixture.h"

#include <QApplication>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>

namespace {

class WsCardLists : public WorkspaceTest::WorkspaceFixture
{
protected:
    QList<Standin::LoggedRequest> requestsTo(const QString &path) const
    {
        QList<Standin::LoggedRequest> out;
        for (const Standin::LoggedRequest &r : server.requests())
            if (r.path == path)
                out << r;
        return out;
    }

    // The rows a dataChanged spy saw, in order.
    static QList<int> changedRows(const QSignalSpy &spy)
    {
        QList<int> rows;
        for (const QList<QVariant> &signal : spy) {
            const int from = signal.at(0).toModelIndex().row();
            const int to = signal.at(1).toModelIndex().row();
            for (int row = from; row <= to; ++row)
                rows << row;
        }
        return rows;
    }

    // Signs in and shows the account column over the synced devices, the fixture's device listed.
    void showHosts(WsHostsBox &hosts)
    {
        signIn();
        MvTest::waitTask(Sync::syncAllBrowserDevice(0));
        hosts.resize(280, 700);
        hosts.show();
        ASSERT_TRUE(waitUntil([&] { return hosts.shown().contains(deviceId); }));
    }
};

// Before the address book is read the tab offers its sync button, which queues the sync task for
// the account; the tab's own read then fills the cards from the stored contacts.
TEST_F(WsCardLists, TheContactTabGoesFromItsEmptyStateToCards)
{
    signIn();
    storeDevice();
    WsContactBoxPage page(deviceId);
    page.resize(400, 600);
    page.show();
    ASSERT_TRUE(page.cards()->isShowingEmptyState());
    EXPECT_TRUE(page.syncButton()->isVisible());
    EXPECT_FALSE(page.syncButton()->icon().isNull()) << "a sync mark before its text";
    QTest::mouseClick(page.syncButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return !requestsTo(QStringLiteral("/b/task/deze/browser_add")).isEmpty(); }));
    const QJsonObject queued = requestsTo(QStringLiteral("/b/task/deze/browser_add")).first().json().object();
    EXPECT_EQ(queued.value(QStringLiteral("task_name")).toString(), QStringLiteral("WS_SYNC_CONTACT"));
    EXPECT_EQ(queued.value(QStringLiteral("browser_id")).toInteger(), deviceId);

    ASSERT_TRUE(waitUntil([&] { return page.shown().size() == 2; })) << "the tab's own read";
    EXPECT_FALSE(page.cards()->isShowingEmptyState());
    EXPECT_TRUE(page.list()->isVisible());
    EXPECT_EQ(page.list()->visualRect(page.list()->model()->index(1, 0)).height(), 56);
    EXPECT_TRUE(page.list()->viewport()->findChildren<QWidget *>().isEmpty()) << "painted cards, no widget per row";
}

// The sync buttons of both tabs queue a task for an account the back-end does not know, which it
// refuses: a tab still open tells the refusal; a tab closed while the answer was on its way tells
// nothing, over the window it was in or any other.
TEST_F(WsCardLists, ASyncRefusedAfterItsTabClosedIsToldNothing)
{
    signIn();
    MvTest::openLogOnce();
    constexpr qint64 unknown = 999;
    WorkspaceKeys::chatsCateIndex.set(1);
    const struct
    {
        const char *tab;
        std::function<std::pair<QWidget *, QPushButton *>(QWidget *)> open;
    } tabs[] = {
        {"contacts",
         [](QWidget *host) {
             auto *page = new WsContactBoxPage(unknown, host);
             return std::pair<QWidget *, QPushButton *>{page, page->syncButton()};
         }},
        {"groups",
         [](QWidget *host) {
             auto *page = new WsChatsBoxPage(unknown, host);
             return std::pair<QWidget *, QPushButton *>{page, page->groupSyncButton()};
         }},
    };
    const QString route = QStringLiteral("POST /task/deze/browser_add");
    for (const auto &tab : tabs) {
        for (const bool closeFirst : {false, true}) {
            SCOPED_TRACE(std::string(tab.tab) + (closeFirst ? ", closed first" : ", open"));
            QWidget window;
            window.resize(400, 600);
            const auto [page, button] = tab.open(&window);
            page->resize(window.size());
            window.show();
            ASSERT_TRUE(button->isVisible());
            ToastLog toasts;
            qApp->installEventFilter(&toasts);
            const auto uninstall = qScopeGuard([&toasts] { qApp->removeEventFilter(&toasts); });
            server.setFault(route, Standin::Fault::held());
            const qsizetype refusedBefore = MvTest::logText().count(QStringLiteral("task/deze/browser_add"));
            QTest::mouseClick(button, Qt::LeftButton);
            ASSERT_TRUE(waitUntil([&] { return server.heldAnswers() == 1; }));
            if (closeFirst)
                delete page;
            server.clearFaults();
            EXPECT_EQ(server.releaseHeld(), 1);
            ASSERT_TRUE(waitUntil([&] {
                return MvTest::logText().count(QStringLiteral("task/deze/browser_add")) > refusedBefore;
            })) << "the refusal reached the client";
            if (closeFirst) {
                MvTest::spin(std::chrono::milliseconds(50));
                EXPECT_TRUE(toasts.texts.isEmpty()) << toasts.texts.join(QLatin1Char('|')).toStdString();
            } else {
                ASSERT_TRUE(waitUntil([&] { return !toasts.texts.isEmpty(); }));
                EXPECT_EQ(toasts.texts, QStringList{QStringLiteral("no such browser device")});
            }
        }
    }
}

// A stored contact that changes redraws its own card; the other cards stay as drawn.
TEST_F(WsCardLists, AChangedContactRedrawsItsCardOnly)
{
    signIn();
    storeDevice();
    MvTest::waitTask(Sync::syncAllContactByNumber(deviceId, 0));
    int written = 0;
    QObject watcher;
    Boxes::contacts().listen({}, &watcher, [&written] { ++written; });
    WsContactBoxPage page(deviceId);
    page.resize(400, 600);
    page.show();
    ASSERT_EQ(page.shown().size(), 2);
    // The tab asks for the address book a moment after it opens: stored just now, it is neither
    // read nor written again.
    MvTest::spin(std::chrono::milliseconds(500));
    EXPECT_EQ(written, 0);

    QSignalSpy changed(page.cards()->model(), &QAbstractItemModel::dataChanged);
    QSignalSpy reset(page.cards()->model(), &QAbstractItemModel::modelReset);
    const QString key = page.shown().at(1);
    std::optional<ContactModel> contact = Boxes::contacts().find(key);
    ASSERT_TRUE(contact);
    contact->name = QStringLiteral("Renamed");
    Boxes::contacts().put(key, *contact);
    ASSERT_TRUE(waitUntil([&] { return !changed.isEmpty(); }));
    MvTest::spin(std::chrono::milliseconds(20));
    EXPECT_EQ(changedRows(changed), QList<int>{1});
    EXPECT_TRUE(reset.isEmpty());
}

// The account column: an account whose record changes redraws its card only; a search that
// leaves none shows the empty state, whose button reads the company's devices again.
TEST_F(WsCardLists, TheAccountColumnFollowsItsDevices)
{
    WsHostsBox hosts;
    ASSERT_NO_FATAL_FAILURE(showHosts(hosts));
    const int row = int(hosts.shown().indexOf(deviceId));
    EXPECT_EQ(hosts.count()->text(), QString::number(hosts.shown().size()));
    EXPECT_EQ(hosts.list()->visualRect(hosts.list()->model()->index(row, 0)).height(), 96);

    QSignalSpy changed(hosts.cards()->model(), &QAbstractItemModel::dataChanged);
    QSignalSpy reset(hosts.cards()->model(), &QAbstractItemModel::modelReset);
    std::optional<BrowserModel> device = Boxes::browsers().find(deviceId);
    ASSERT_TRUE(device);
    device->nick = QStringLiteral("Front desk");
    Boxes::browsers().put(deviceId, *device);
    ASSERT_TRUE(waitUntil([&] { return !changed.isEmpty(); }));
    MvTest::spin(std::chrono::milliseconds(20));
    EXPECT_EQ(changedRows(changed), QList<int>{row});
    EXPECT_TRUE(reset.isEmpty());
    EXPECT_EQ(hosts.cards()->rows().at(row).nick, QStringLiteral("Front desk"));

    QTest::keyClicks(hosts.searchField(), QStringLiteral("no such account"));
    ASSERT_TRUE(waitUntil([&] { return hosts.cards()->isShowingEmptyState(); }));
    EXPECT_EQ(hosts.count()->text(), QStringLiteral("0"));
    ApiBox::instance().clearCache();
    const qsizetype before = requestsTo(QStringLiteral("/b/robot_browser_op/list/1/10000")).size();
    QTest::mouseClick(hosts.refreshButton(), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return hosts.refreshButton()->isEnabled(); }));
    EXPECT_EQ(requestsTo(QStringLiteral("/b/robot_browser_op/list/1/10000")).size(), before + 1);

    hosts.searchField()->selectAll();
    QTest::keyClick(hosts.searchField(), Qt::Key_Delete);
    ASSERT_TRUE(waitUntil([&] { return !hosts.cards()->isShowingEmptyState(); }));
    EXPECT_TRUE(hosts.shown().contains(deviceId));
}

// A pull of the account column that the back-end refuses tells its message by an information
// toast, and the cards stay as they were.
TEST_F(WsCardLists, AFailedPullOfTheAccountColumnIsToldAsInformation)
{
    WsHostsBox hosts;
    ASSERT_NO_FATAL_FAILURE(showHosts(hosts));
    const QList<qint64> before = hosts.shown();
    server.setFault(QStringLiteral("GET /robot_browser_op/list/<page>/<size>"),
                    Standin::Fault::envelope(500, QStringLiteral("device list down")));
    ApiBox::instance().clearCache();
    ToastColours pills;
    qApp->installEventFilter(&pills);
    const auto uninstall = qScopeGuard([&] { qApp->removeEventFilter(&pills); });
    EXPECT_FALSE(MvTest::waitTask(hosts.cards()->pull()->refresh()));
    ASSERT_TRUE(waitUntil([&] { return pills.shown.contains(QStringLiteral("device list down")); }));
    EXPECT_EQ(pills.shown.value(QStringLiteral("device list down")), Theme::Primary) << "an information toast";
    EXPECT_EQ(hosts.shown(), before);
}

} // namespace
