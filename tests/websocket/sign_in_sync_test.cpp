// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "api_fixture.h"
#include "model/contact_group_model.h"
#include "model/ftag_model.h"
#include "service/launcher/browser_device_ops.h"
#include "service/launcher/browser_device_sync.h"
#include "util/store/db_util.h"
#include "websocket/browser_devices.h"
#include "websocket/sync.h"

#include <QSet>

namespace {

using namespace ApiTest;

// The launcher's device list installed as the composition root installs it.
class SignInSyncTest : public ApiFixture
{
protected:
    void SetUp() override
    {
        ApiFixture::SetUp();
        BrowserDevices::install({[](qint64 age) { return Sync::syncAllBrowserDevice(age); },
                                 [](BrowserModel device) { return BrowserExt::syncFBrowser(std::move(device)); }});
    }
    void TearDown() override
    {
        BrowserDevices::install({});
        ApiFixture::TearDown();
    }

    QSet<QString> answeredGets() const
    {
        QSet<QString> out;
        for (const Standin::LoggedRequest &r : server->requests())
            if (r.method == QStringLiteral("GET") && r.status != 0)
                out.insert(r.path);
        return out;
    }
};

TEST_F(SignInSyncTest, SignInStartsAllNineSynchronisationsAndFillsTheirBoxes)
{
    ASSERT_TRUE(run(Session::instance().signIn(digest(DemoPassword), DemoPhone, QStringLiteral("US"))).ok);
    const QStringList nine = signInSyncPaths();
    ASSERT_EQ(nine.size(), 9);
    // They run side by side: the set of requests is checked, not their arrival order.
    EXPECT_TRUE(waitUntil([&] {
        const QSet<QString> seen = answeredGets();
        return std::all_of(nine.cbegin(), nine.cend(), [&](const QString &p) { return seen.contains(apiPath(p)); });
    })) << "answered: " << QStringList(answeredGets().values()).join(QStringLiteral(" ")).toStdString();
    EXPECT_TRUE(waitUntil([&] { return answered(QStringLiteral("/bus/wa_api/template/list_all")); }))
        << "the templates follow the Business API accounts";

    EXPECT_TRUE(waitUntil([] { return MvTest::store().contactCategory->size() == 3; }));
    const auto customers = MvTest::store().contactCategory->record<ContactGroupModel>(QStringLiteral("7031"));
    ASSERT_TRUE(customers.has_value());
    EXPECT_EQ(customers->name, QStringLiteral("Customers"));
    EXPECT_EQ(customers->color, QStringLiteral("#4CAF50"));
    EXPECT_TRUE(waitUntil([] { return MvTest::store().ftag->size() == 2; }));
    EXPECT_EQ(MvTest::store().ftag->record<FtagModel>(QStringLiteral("7022"))->name, QStringLiteral("Price lists"));
    EXPECT_FALSE(MvTest::store().browser->keys().isEmpty()) << "the device list of the sign-in";
    EXPECT_FALSE(MvTest::store().label->keys().isEmpty());
}

// The store closes while the device managers are asked for (a quit, a start that failed): the
// answer is dropped, nothing throws into the event loop.
// A synchronisation still waiting for its answer when the client goes ends with it, as a failure:
// none is left counted as running, and nothing of it is stored.
TEST_F(SignInSyncTest, ASynchronisationCutOffByTheClientEndsItsCount)
{
    server->setFault(QStringLiteral("GET /ftag/list/<page>/<num>"), Standin::Fault::held());
    ASSERT_TRUE(run(Session::instance().signIn(digest(DemoPassword), DemoPhone, QStringLiteral("US"))).ok);
    ASSERT_TRUE(waitUntil([] { return Sync::afterSignInRunning() == 1; })) << "the others ended";
    ASSERT_EQ(server->heldAnswers(), 1) << "the one left waits for the file tags";

    resetClient();
    EXPECT_EQ(Sync::afterSignInRunning(), 0);
    EXPECT_EQ(MvTest::store().ftag->size(), 0);
    server->releaseHeld();
}

TEST_F(SignInSyncTest, AStoreClosedMeanwhileDropsTheManagersAnswer)
{
    ASSERT_TRUE(run(Session::instance().signIn(digest(DemoPassword), DemoPhone, QStringLiteral("US"))).ok);
    QCoro::Task<ApiResult> asking = Sync::syncAllManagerDevice();
    DBUtil::close();
    ApiResult answer{true, QString()};
    EXPECT_NO_THROW(answer = run(std::move(asking)));
    EXPECT_FALSE(answer.ok);
    EXPECT_NO_THROW(answer = run(Sync::syncAllManagerDevice())) << "a closed store holds no credentials";
    EXPECT_FALSE(answer.ok);
}

// The computers' ids are written only when they changed: the screens that follow the key hear
// nothing of a synchronisation that brings the same computers again.
TEST_F(SignInSyncTest, ManagerIdsAreWrittenOnlyWhenTheyChange)
{
    signIn();
    ASSERT_TRUE(run(Sync::syncAllManagerDevice()).ok);
    const QVariant first = Settings::box().get(QStringLiteral("ManagerIds"));
    ASSERT_FALSE(first.toList().isEmpty());
    int writes = 0;
    QObject listening;
    QObject::connect(&Settings::box(), &Box::changed, &listening, [&](const QStringList &keys) {
        writes += int(keys.count(QStringLiteral("ManagerIds")));
    });
    ASSERT_TRUE(run(Sync::syncAllManagerDevice()).ok);
    MvTest::spin(std::chrono::milliseconds(20));
    EXPECT_EQ(writes, 0) << "the same computers: not written";

    Settings::box().put(QStringLiteral("ManagerIds"), QVariantList{999});
    MvTest::waitUntil([&] { return writes > 0; }); // the test's own write is heard before the count starts again
    writes = 0;
    ASSERT_TRUE(run(Sync::syncAllManagerDevice()).ok);
    MvTest::waitUntil([&] { return writes > 0; });
    MvTest::spin(std::chrono::milliseconds(20)); // a second write would be heard by now
    EXPECT_EQ(writes, 1) << "other ids: written once";
    EXPECT_EQ(Settings::box().get(QStringLiteral("ManagerIds")).toList(), first.toList());
}

TEST_F(SignInSyncTest, CategoriesAndTagsStayWhenTheBackEndFails)
{
    signIn();
    ASSERT_EQ(run(Sync::syncContactGroupType(0)).size(), 3);
    ASSERT_TRUE(run(Sync::syncFtagData(0)).ok);
    ASSERT_EQ(MvTest::store().contactCategory->size(), 3);
    ASSERT_EQ(MvTest::store().ftag->size(), 2);

    // The back-end answers with an error.
    server->setFault(QStringLiteral("GET /robot_android_op/contact_group/list/1/<num>"),
                     Standin::Fault::envelope(500, QStringLiteral("busy")));
    server->setFault(QStringLiteral("GET /ftag/list/<page>/<num>"), Standin::Fault::envelope(500, QStringLiteral("busy")));
    EXPECT_TRUE(run(Sync::syncContactGroupType(0)).isEmpty());
    const ApiPage<FtagModel> failed = run(Sync::syncFtagData(0));
    EXPECT_FALSE(failed.ok);
    EXPECT_EQ(failed.msg, QStringLiteral("busy"));
    EXPECT_EQ(MvTest::store().contactCategory->size(), 3);
    EXPECT_EQ(MvTest::store().ftag->size(), 2);

    // The back-end cannot be reached at all.
    server.reset();
    EXPECT_TRUE(run(Sync::syncContactGroupType(0)).isEmpty());
    EXPECT_FALSE(run(Sync::syncFtagData(0)).ok);
    EXPECT_EQ(MvTest::store().contactCategory->size(), 3);
    EXPECT_EQ(MvTest::store().ftag->size(), 2);
}

TEST_F(SignInSyncTest, ANewAnswerReplacesTheCategoriesAndTags)
{
    signIn();
    auto &groups = server->state().tables[QStringLiteral("contact_groups")];
    groups = {QJsonObject{{"id", 9}, {"uid", 1001}, {"name", "Only"}, {"color", ""}, {"create_at", 1}}};
    auto &tags = server->state().tables[QStringLiteral("ftags")];
    tags = {QJsonObject{{"id", 8}, {"uid", 1001}, {"name", "Solo"}, {"create_at", 1}}};
    EXPECT_EQ(run(Sync::syncContactGroupType(0)).size(), 1);
    EXPECT_TRUE(run(Sync::syncFtagData(0)).ok);
    EXPECT_EQ(MvTest::store().contactCategory->keys(), QStringList{QStringLiteral("9")});
    EXPECT_EQ(MvTest::store().ftag->keys(), QStringList{QStringLiteral("8")});
}

} // namespace
