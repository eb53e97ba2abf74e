// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "api_fixture.h"
#include "page/inbox/inbox_calls.h"
#include "page/inbox/website_inbox.h"
#include "service/launcher/browser_device_sync.h"
#include "util/store/boxes.h"
#include "websocket/waiting_queue.h"

using namespace ApiTest;

namespace {

class InboxCallsTest : public ApiFixture
{
protected:
    void SetUp() override
    {
        ApiFixture::SetUp();
        signIn();
    }
};

// Taking a visitor chooses it and drops it from the waiting queue; letting it go chooses it; a
// refused take chooses nothing and keeps the queue.
TEST_F(InboxCallsTest, TakingAVisitorChoosesItAndEndsItsWait)
{
    // Two entries let the checks tell dropping visitor 32 from emptying the queue: 2 remain after
    // the refusal, then only "website,33".
    WaitingQueue::replace({QStringLiteral("website,32"), QStringLiteral("website,33")});
    server->setFault(QStringLiteral("POST /common/website/connect/<visitor>"), Standin::Fault::envelope(500, QStringLiteral("taken")));
    const ApiResult refused = run(WebsiteVisitors::serve(32, true));
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.msg, QStringLiteral("taken"));
    EXPECT_NE(WebsiteInbox::chosenVisitor(), 32);
    EXPECT_EQ(WaitingQueue::size(), 2);
    server->clearFaults();

    ASSERT_TRUE(run(WebsiteVisitors::serve(32, true)).ok);
    EXPECT_EQ(WebsiteInbox::chosenVisitor(), 32);
    EXPECT_EQ(WaitingQueue::entries(), QStringList{QStringLiteral("website,33")});

    ASSERT_TRUE(run(WebsiteVisitors::serve(33, false)).ok);
    EXPECT_EQ(WebsiteInbox::chosenVisitor(), 33);
    // Visitor 33 is still queued here, so a size of 1 shows that passing false removed nothing; 0
    // would mean it was handled like a take.
    EXPECT_EQ(WaitingQueue::size(), 1) << "letting a visitor go leaves the queue alone";

    ASSERT_TRUE(run(WebsiteVisitors::changeTag(33, QStringLiteral("vip"))).ok);
    EXPECT_EQ(lastRequest().json().object().value("tag").toString(), QStringLiteral("vip"));
    EXPECT_TRUE(run(WebsiteVisitors::reload(21)).ok);
    EXPECT_TRUE(run(WebsiteVisitors::reloadSites(0)).ok);
}

// The device's record keeps a reading switch the back-end took, and only then.
TEST_F(InboxCallsTest, TheReadingSwitchIsKeptOnlyWhenTaken)
{
    run(Sync::browserChange(301, 0));
    ASSERT_TRUE(Boxes::browsers().find(301));
    // The switch must start on, or the later checks for true after the refusal and false after the
    // success would prove nothing.
    ASSERT_TRUE(Boxes::browsers().find(301)->msgRead);
    server->setFault(QStringLiteral("POST /common/browser/msg/<id>/<on>"), Standin::Fault::envelope(500, QStringLiteral("offline")));
    EXPECT_FALSE(run(DmDevices::toggleReading(301, false)).ok);
    EXPECT_TRUE(Boxes::browsers().find(301)->msgRead);
    server->clearFaults();
    ASSERT_TRUE(run(DmDevices::toggleReading(301, false)).ok);
    EXPECT_FALSE(Boxes::browsers().find(301)->msgRead);
}

} // namespace
