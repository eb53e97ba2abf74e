// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "api_fixture.h"
#include "kit/collect/collect_kind.h"
#include "page/collect/collect_job_state.h"

#include <QJsonObject>

#include <memory>

using namespace std::chrono_literals;

namespace {

const QString PresetRoute = QStringLiteral("GET /task/preset/query/<kind>/<device>");
const QString StatueRoute = QStringLiteral("POST /task/cq/change_statue");
constexpr qint64 Device = 9;

class CollectJobStateTest : public ApiTest::ApiFixture
{
protected:
    void SetUp() override
    {
        ApiFixture::SetUp();
        signIn();
        kind = Collect::kind(QStringLiteral("facebook_user_info"));
        ASSERT_TRUE(kind);
    }

    const Collect::CollectKind *kind = nullptr;
};

// A load brings the queue, its task and origin; start and stop go to the back-end; an edit is
// saved only when it changes the settings; the hand-off count reads the first export page.
TEST_F(CollectJobStateTest, LoadRunAndSaveTheJob)
{
    CollectJobState state(*kind, Device, false);
    EXPECT_FALSE(state.loaded());
    EXPECT_FALSE(run(state.setRunning(true)).ok) << "no queue loaded yet";
    EXPECT_TRUE(server->requestsTo(apiPath(QStringLiteral("/task/cq/change_statue"))).isEmpty());

    const CollectJobState::Load first = run(state.load(0));
    ASSERT_EQ(first.kind, CollectJobState::Load::Applied) << first.msg.toStdString();
    ASSERT_TRUE(state.loaded());
    ASSERT_TRUE(state.origin());
    EXPECT_FALSE(state.running());

    ASSERT_TRUE(run(state.setRunning(true)).ok);
    ASSERT_EQ(run(state.load(0)).kind, CollectJobState::Load::Applied);
    EXPECT_TRUE(state.running());
    ASSERT_TRUE(run(state.setRunning(false)).ok);
    ASSERT_EQ(run(state.load(0)).kind, CollectJobState::Load::Applied);
    EXPECT_FALSE(state.running());

    // Two edits: only the last counts; the same settings again save nothing.
    const QString stored = state.task()->config;
    const qint64 early = state.noteEdit(QStringLiteral(R"({"links":"a"})"));
    const qint64 late = state.noteEdit(QStringLiteral(R"({"links":"b"})"));
    EXPECT_FALSE(state.isLatestEdit(early));
    EXPECT_TRUE(state.isLatestEdit(late));
    const std::optional<CompanyQueueTaskModel> edited = state.takeEdit();
    ASSERT_TRUE(edited);
    EXPECT_EQ(edited->config, QStringLiteral(R"({"links":"b"})"));
    EXPECT_EQ(state.task()->config, edited->config) << "kept locally even before the save";
    EXPECT_FALSE(state.takeEdit()) << "nothing waits any more";
    state.noteEdit(edited->config);
    EXPECT_FALSE(state.takeEdit()) << "unchanged settings";
    EXPECT_NE(stored, edited->config);
    EXPECT_TRUE(run(CollectJobState::save(*edited)).ok);
}

// A failed load says whether it is the first of an outage and keeps what was loaded; a slow
// answer older than one applied is dropped; a failed start reports the back-end's message.
TEST_F(CollectJobStateTest, FailuresAndStaleAnswers)
{
    CollectJobState state(*kind, Device, false);
    ASSERT_EQ(run(state.load(0)).kind, CollectJobState::Load::Applied);
    const qint64 queueId = state.queue()->id;

    server->setFault(PresetRoute, Standin::Fault::envelope(500, QStringLiteral("busy")));
    const CollectJobState::Load failed = run(state.load(0));
    EXPECT_EQ(failed.kind, CollectJobState::Load::Failed);
    EXPECT_EQ(failed.msg, QStringLiteral("busy"));
    EXPECT_TRUE(failed.firstFailure);
    const CollectJobState::Load again = run(state.load(0));
    EXPECT_EQ(again.kind, CollectJobState::Load::Failed);
    EXPECT_FALSE(again.firstFailure) << "one toast per outage";
    EXPECT_TRUE(state.loaded());
    EXPECT_EQ(state.queue()->id, queueId);
    server->clearFaults();
    ASSERT_EQ(run(state.load(0)).kind, CollectJobState::Load::Applied);
    server->setFault(PresetRoute, Standin::Fault::envelope(500, QStringLiteral("busy")));
    EXPECT_TRUE(run(state.load(0)).firstFailure) << "a new outage";
    server->clearFaults();

    Standin::Fault slow = Standin::Fault::delayed(400ms);
    slow.times = 1;
    server->setFault(PresetRoute, slow);
    auto older = state.load(0);
    ASSERT_EQ(run(state.load(0)).kind, CollectJobState::Load::Applied);
    EXPECT_EQ(run(std::move(older)).kind, CollectJobState::Load::Stale);

    server->setFault(StatueRoute, Standin::Fault::envelope(500, QStringLiteral("no robot")));
    const ApiResult start = run(state.setRunning(true));
    EXPECT_FALSE(start.ok);
    EXPECT_EQ(start.msg, QStringLiteral("no robot"));
}

// A state deleted while its load waits changes nothing, and the call still ends.
TEST_F(CollectJobStateTest, DeletedWhileACallWaits)
{
    auto gone = std::make_unique<CollectJobState>(*kind, Device, false);
    server->setFault(PresetRoute, Standin::Fault::delayed(200ms));
    auto loading = gone->load(0);
    gone.reset();
    EXPECT_EQ(run(std::move(loading)).kind, CollectJobState::Load::Stale);
}

} // namespace
