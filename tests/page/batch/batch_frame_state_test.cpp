// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "api_fixture.h"
#include "page/batch/batch_frame_state.h"

#include <QJsonObject>
#include <QSignalSpy>

#include <memory>

using namespace std::chrono_literals;

namespace {

const QString KindRoute = QStringLiteral("GET /task/detail/<command>");

class BatchFrameStateTest : public ApiTest::ApiFixture
{
protected:
    void SetUp() override
    {
        ApiFixture::SetUp();
        signIn();
        server->state().tables[QStringLiteral("batch_kinds")] << QJsonObject{
            {QStringLiteral("id"), 9801}, {QStringLiteral("cmd"), QStringLiteral("DEZE_STATE_KIND")},
            {QStringLiteral("name"), QStringLiteral("State kind")}, {QStringLiteral("target"), 2}};
    }
};

// The kind of the command is read once and told; a command the back-end does not know leaves
// none, and so does a failed answer; a source no collection kind feeds counts 0 leads.
TEST_F(BatchFrameStateTest, TheKindAndTheLeadsAreReadOrLeftAsTheyWere)
{
    BatchFrameState failing(QStringLiteral("DEZE_STATE_KIND"));
    Standin::Fault busy = Standin::Fault::envelope(500, QStringLiteral("busy"));
    busy.times = 1;
    server->setFault(KindRoute, busy);
    EXPECT_FALSE(run(failing.loadKind()));
    EXPECT_FALSE(failing.kind());

    BatchFrameState state(QStringLiteral("DEZE_STATE_KIND"));
    QSignalSpy loaded(&state, &BatchFrameState::kindLoaded);
    EXPECT_FALSE(state.kind());
    ASSERT_TRUE(run(state.loadKind()));
    ASSERT_TRUE(state.kind());
    EXPECT_EQ(state.kind()->id, 9801);
    EXPECT_EQ(state.kind()->name, QStringLiteral("State kind"));
    EXPECT_EQ(loaded.size(), 1);

    BatchFrameState unknown(QStringLiteral("DEZE_NO_SUCH_KIND"));
    EXPECT_FALSE(run(unknown.loadKind()));
    EXPECT_FALSE(unknown.kind());

    QSignalSpy counted(&state, &BatchFrameState::leadCountChanged);
    EXPECT_FALSE(state.leadCountLoaded());
    EXPECT_TRUE(run(state.loadLeadCount({.deviceId = 1, .start = 0, .end = 1, .sourceCmd = QStringLiteral("NOT_A_KIND")})));
    EXPECT_TRUE(state.leadCountLoaded());
    EXPECT_EQ(state.leadCount(), 0);
    EXPECT_EQ(counted.size(), 1);
}

// A state deleted while its kind is on the way changes nothing, and the call still ends.
TEST_F(BatchFrameStateTest, DeletedWhileTheKindIsOnTheWay)
{
    Standin::Fault slow = Standin::Fault::delayed(300ms);
    slow.times = 1;
    server->setFault(KindRoute, slow);
    auto state = std::make_unique<BatchFrameState>(QStringLiteral("DEZE_STATE_KIND"));
    auto waiting = state->loadKind();
    state.reset();
    EXPECT_FALSE(run(std::move(waiting)));
}

} // namespace
