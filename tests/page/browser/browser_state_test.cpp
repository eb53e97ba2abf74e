// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "browser_fixture.h"
#include "page/browser/browser_batch_state.h"
#include "page/browser/browser_proxy_betch_state.h"

using namespace BrowserTest;

namespace {

const QString QueueRoute = QStringLiteral("POST /task/deze/browser_add");
const QString ChangeRoute = QStringLiteral("POST /robot_browser_op/change");
const QString DeleteRoute = QStringLiteral("POST /robot_browser_op/delete");

// The batch menu's and the proxy assignment's work, driven without a window.
class BrowserBatchStates : public BrowserFixture
{
protected:
    void SetUp() override
    {
        BrowserFixture::SetUp();
        seedBatchDevices();
        server->clearRequests();
        nowMs += 60'000; // past the response cache of the synchronisation
    }
    static Standin::Fault slowOnce()
    {
        Standin::Fault slow = Standin::Fault::delayed(300ms);
        slow.times = 1;
        return slow;
    }
    static ProxyModel proxy(qint64 id)
    {
        ProxyModel p;
        p.id = id;
        return p;
    }
};

} // namespace

// One call per device, counted; a refusal counts as failed, a device the entry does not apply to
// as skipped (re-login without a login line).
TEST_F(BrowserBatchStates, EachDeviceIsCountedWithItsRefusalsAndSkips)
{
    BrowserBatchState work;
    BrowserBatchState::Outcome out = run(work.perDevice(QStringLiteral("syncCookie"), devices({11, 12})));
    EXPECT_TRUE(out.ran);
    EXPECT_EQ(out.ok, 2);
    EXPECT_EQ(requestsTo(QStringLiteral("/task/deze/browser_add")).size(), 2);

    server->setFault(QueueRoute, Standin::Fault::envelope(500, QStringLiteral("queue full")));
    out = run(work.perDevice(QStringLiteral("syncCookie"), devices({11, 12})));
    EXPECT_EQ(out.ok, 0);
    EXPECT_EQ(out.failed, 2);

    server->clearFaults();
    out = run(work.relogin(devices({11, 13}), false));
    EXPECT_EQ(out.ok + out.failed, 1);
    EXPECT_EQ(out.skipped, 1) << "13 has no login line";
    EXPECT_FALSE(BrowserBatchState::isPerDevice(QStringLiteral("delete")));
}

// A state deleted while a call waits makes no further call; the run still ends.
TEST_F(BrowserBatchStates, DeletedWhileACallWaitsMakesNoFurtherCall)
{
    server->setFault(QueueRoute, slowOnce());
    auto work = std::make_unique<BrowserBatchState>();
    auto waiting = work->perDevice(QStringLiteral("syncCookie"), devices({11, 12, 13}));
    work.reset();
    const BrowserBatchState::Outcome out = run(std::move(waiting));
    EXPECT_EQ(out.ok + out.failed, 0);
    EXPECT_TRUE(settleRequests());
    EXPECT_EQ(requestsTo(QStringLiteral("/task/deze/browser_add")).size(), 1);
}

// The deletion bound to the list stops at the next device once the list is gone; the devices
// are read again all the same.
TEST_F(BrowserBatchStates, ARunBoundToItsOwnerStopsWhenTheOwnerGoes)
{
    server->setFault(DeleteRoute, slowOnce());
    BrowserBatchState work;
    auto owner = std::make_unique<QObject>();
    work.stopWith(owner.get());
    auto waiting = work.remove(devices({11, 12}));
    owner.reset();
    const BrowserBatchState::Outcome out = run(std::move(waiting));
    EXPECT_EQ(out.ok, 1);
    EXPECT_EQ(requestsTo(QStringLiteral("/robot_browser_op/delete")).size(), 1);
    EXPECT_FALSE(requestsTo(QStringLiteral("/robot_browser_op/list/1/10000")).isEmpty());
}

// The assignment sends what is chosen; a refused save is counted; a state deleted while a save
// waits leaves the assignment whole.
TEST_F(BrowserBatchStates, ProxyAssignmentOfTheChosenListsOutlivesItsState)
{
    BrowserProxyBetchState state;
    state.devices = devices({11, 12});
    state.targets = {proxy(4)};
    state.pre = {proxy(8)};
    BrowserProxyBetchState::Outcome out = run(state.run());
    EXPECT_EQ(out.ok, 2);
    EXPECT_EQ(stored(12)->proxyId, 4);
    EXPECT_EQ(stored(12)->preProxyId, QStringLiteral("8"));

    server->setFault(ChangeRoute, Standin::Fault::envelope(500, QStringLiteral("busy")));
    nowMs += 60'000;
    out = run(state.run());
    EXPECT_EQ(out.failed, 2);

    server->clearFaults();
    server->setFault(ChangeRoute, slowOnce());
    server->clearRequests();
    nowMs += 60'000;
    auto gone = std::make_unique<BrowserProxyBetchState>();
    gone->devices = devices({11, 12, 13});
    auto waiting = gone->run();
    gone.reset();
    out = run(std::move(waiting));
    EXPECT_EQ(out.ok, 3);
    EXPECT_EQ(requestsTo(QStringLiteral("/robot_browser_op/change")).size(), 3);
}
