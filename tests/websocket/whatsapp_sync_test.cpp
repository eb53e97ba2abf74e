// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "api/whatsapp_sync.h"
#include "api_fixture.h"
#include "model/browser_model.h"
#include "model/contact_model.h"
#include "model/topic.h"
#include "model/whatsapp_model.h"
#include "websocket/ws_chat.h"

#include <QCoro/QCoroFuture>
#include <QFuture>
#include <QPromise>

#include <algorithm>

namespace {

class WhatsappSyncTest : public ApiTest::ApiFixture
{
protected:
    void SetUp() override
    {
        ApiFixture::SetUp();
        signIn();
    }

    static void storeDevice(qint64 id, qint64 target)
    {
        BrowserModel device;
        device.id = id;
        device.target = target;
        MvTest::store().browser->putRecord(QString::number(id), device);
    }

    QStringList pathsAsked() const
    {
        QStringList out;
        for (const Standin::LoggedRequest &r : server->requests())
            out << r.path;
        return out;
    }
};

TEST_F(WhatsappSyncTest, ContactsAndGroupsAreStoredAndListedSortedAndAFailureChangesNothing)
{
    ASSERT_TRUE(run(Sync::syncAllContactByNumber(302, 0)).ok);
    ASSERT_TRUE(run(Sync::syncAllChatGroupByNumber(302, 0)).ok);
    EXPECT_TRUE(MvTest::store().contact->record<ContactModel>(QStringLiteral("302:15555550188")));
    EXPECT_EQ(Settings::box().get(Topic::hostAllContact(302)).toStringList(),
              (QStringList{"302:15555550188", "302:15555550189"}));
    EXPECT_EQ(Settings::box().get(Topic::hostWsChatGroup(302)).toStringList(), (QStringList{"302:g_501", "302:g_502"}));
    // As the screens read them: the stored form of a list of texts.
    EXPECT_EQ(Settings::Key<QStringList>(Topic::hostAllContact(302), QStringList()).get(),
              (QStringList{"302:15555550188", "302:15555550189"}));
    EXPECT_EQ(Settings::Key<QStringList>(Topic::hostWsChatGroup(302), QStringList()).get(),
              (QStringList{"302:g_501", "302:g_502"}));

    server->setFault(QStringLiteral("GET /whatsapp/device_contacts/<browser>"), Standin::Fault::envelope(500, QStringLiteral("busy")));
    server->setFault(QStringLiteral("GET /whatsapp/chat_group/<browser>"), Standin::Fault::envelope(500, QStringLiteral("busy")));
    EXPECT_FALSE(run(Sync::syncAllContactByNumber(302, 0)).ok);
    EXPECT_FALSE(run(Sync::syncAllChatGroupByNumber(302, 0)).ok);
    EXPECT_EQ(MvTest::store().contact->size(), 2);
    EXPECT_EQ(Settings::box().get(Topic::hostWsChatGroup(302)).toStringList().size(), 2);
}

TEST_F(WhatsappSyncTest, EveryWhatsappDeviceIsRead)
{
    storeDevice(301, 2);  // Facebook: not read
    storeDevice(305, 14); // WhatsApp Business
    storeDevice(302, 1);
    Settings::browserIds.set({301, 305, 302, 999}); // 999: no record
    server->clearRequests();

    // The devices are read side by side: the order they reach the server in is not theirs.
    const auto sorted = [](QStringList paths) {
        paths.sort();
        return paths;
    };
    run(Sync::syncAllWsContact(0));
    EXPECT_EQ(sorted(pathsAsked()),
              (QStringList{apiPath("/whatsapp/device_contacts/302"), apiPath("/whatsapp/device_contacts/305")}));
    server->clearRequests();
    run(Sync::syncAllWsChatGroup(0));
    EXPECT_EQ(sorted(pathsAsked()), (QStringList{apiPath("/whatsapp/chat_group/302"), apiPath("/whatsapp/chat_group/305")}));
    EXPECT_EQ(Settings::box().get(Topic::hostWsChatGroup(302)).toStringList().size(), 2);
}

// The devices' syncs: started in the devices' order, never more than MaxDevicesAtOnce at once, a
// new one as soon as one ends (a failure too), and the whole ends with the last of them.
TEST(WhatsappSyncEach, AtMostSixDevicesAtATimeInTheirOrder)
{
    struct Case
    {
        const char *what;
        int devices;
    };
    for (const Case c : {Case{"none", 0}, Case{"fewer than the bound", 3}, Case{"many more", 14}}) {
        SCOPED_TRACE(c.what);
        QList<qint64> devices;
        for (int i = 0; i < c.devices; ++i)
            devices << 100 + i;
        QList<qint64> started;
        QList<std::shared_ptr<QPromise<ApiResult>>> open; // syncs under way, oldest first
        int most = 0;
        const auto syncOne = [&](qint64 id) -> QCoro::Task<ApiResult> {
            started << id;
            auto promise = std::make_shared<QPromise<ApiResult>>();
            promise->start();
            open << promise;
            most = std::max(most, int(open.size()));
            QFuture<ApiResult> result = promise->future();
            co_return co_await result;
        };
        bool ended = false;
        [](QList<qint64> devices, std::function<QCoro::Task<ApiResult>(qint64)> one, bool *ended) -> QCoro::Task<> {
            co_await Sync::syncEach(devices, one);
            *ended = true;
        }(devices, syncOne, &ended);
        // Ends them one by one, the second oldest first (a sync that ends out of turn), the odd
        // ones as failures.
        int ends = 0;
        while (!open.isEmpty()) {
            EXPECT_FALSE(ended);
            EXPECT_LE(open.size(), Sync::MaxDevicesAtOnce);
            const auto promise = open.takeAt(open.size() > 1 ? 1 : 0);
            promise->addResult(ApiResult{ends % 2 == 0, QString()});
            promise->finish();
            ++ends;
            MvTest::waitUntil([&] { return ended || open.size() == std::min<qsizetype>(Sync::MaxDevicesAtOnce, c.devices - ends); });
        }
        MvTest::waitUntil([&] { return ended; });
        EXPECT_TRUE(ended);
        EXPECT_EQ(started, devices);
        EXPECT_EQ(most, std::min(c.devices, Sync::MaxDevicesAtOnce));
    }
}

TEST_F(WhatsappSyncTest, NoticesPutTheStoredRecordBackUnchangedAndNothingWhenAbsent)
{
    ASSERT_TRUE(run(Sync::syncAllContactByNumber(302, 0)).ok);
    ASSERT_TRUE(run(Sync::syncAllChatGroupByNumber(302, 0)).ok);
    const QString contactKey = Settings::box().get(Topic::hostAllContact(302)).toStringList().value(0);
    const QString groupKey = Settings::box().get(Topic::hostWsChatGroup(302)).toStringList().value(0);
    ASSERT_FALSE(contactKey.isEmpty());
    ASSERT_FALSE(groupKey.isEmpty());
    const auto contact = MvTest::store().contact->record<ContactModel>(contactKey);
    const auto group = MvTest::store().chatGroup->record<ChatGroupModel>(groupKey);

    QStringList told;
    QObject listening; // ends before `told`
    QObject::connect(MvTest::store().contact, &Box::changed, &listening, [&](const QStringList &keys) { told << keys; });
    QObject::connect(MvTest::store().chatGroup, &Box::changed, &listening,
                     [&](const QStringList &keys) { told << keys; });
    WsChat::noticeContactChange(contactKey);
    WsChat::noticeChatGroupChange(groupKey);
    WsChat::noticeContactChange(QStringLiteral("302:10000000000"));
    WsChat::noticeChatGroupChange(QStringLiteral("302:g_0"));
    EXPECT_EQ(told, (QStringList{contactKey, groupKey}));
    EXPECT_EQ(MvTest::store().contact->record<ContactModel>(contactKey), contact);
    EXPECT_EQ(MvTest::store().chatGroup->record<ChatGroupModel>(groupKey), group);
    EXPECT_FALSE(MvTest::store().contact->contains(QStringLiteral("302:10000000000")));
    EXPECT_FALSE(MvTest::store().chatGroup->contains(QStringLiteral("302:g_0")));
}

// A list stored within the age the caller accepts is not read or written again; the clock is the
// client's. Calls that come while the list is read wait for that read.
TEST_F(WhatsappSyncTest, AListStoredWithinTheAskedAgeIsNotReadAgain)
{
    const auto asked = [&] {
        const QStringList paths = pathsAsked();
        return paths.count(apiPath("/whatsapp/device_contacts/302"));
    };
    server->clearRequests();
    ASSERT_TRUE(run(Sync::syncAllContactByNumber(302, 3600)).ok);
    EXPECT_EQ(asked(), 1);
    int writes = 0;
    QObject listening;
    // Other devices' lists may be read meanwhile (the signed-in session's own syncs).
    QObject::connect(MvTest::store().contact, &Box::changed, &listening, [&](const QStringList &keys) {
        if (keys.value(0).startsWith(QLatin1String("302:")))
            ++writes;
    });

    struct Step
    {
        qint64 laterSeconds;
        qint64 age;
        int reads; // reads of the list so far
    };
    const Step steps[] = {
        {600, 3600, 1},  // fresh: nothing read, nothing written
        {3600, 3600, 1}, // as old as accepted
        {3601, 3600, 2}, // older: read, and the time restarts
        {3700, 3600, 2},
        {3700, 0, 3},    // an age of 0 always reads
        {3701, 20, 3},
    };
    const qint64 start = nowMs;
    for (const Step &step : steps) {
        SCOPED_TRACE(step.laterSeconds);
        nowMs = start + step.laterSeconds * 1000;
        EXPECT_TRUE(run(Sync::syncAllContactByNumber(302, step.age)).ok);
        EXPECT_EQ(asked(), step.reads);
    }
    EXPECT_EQ(writes, 2) << "one write per read";

    // A burst asks once.
    nowMs += 100'000;
    auto first = Sync::syncAllContactByNumber(302, 20);
    auto second = Sync::syncAllContactByNumber(302, 20);
    auto third = Sync::syncAllContactByNumber(302, 20);
    EXPECT_TRUE(run(std::move(first)).ok);
    EXPECT_TRUE(run(std::move(second)).ok);
    EXPECT_TRUE(run(std::move(third)).ok);
    EXPECT_EQ(asked(), 4);

    // The marks go with the cached answers (sign-in, sign-out).
    ApiBox::instance().clearCache();
    EXPECT_TRUE(run(Sync::syncAllContactByNumber(302, 3600)).ok);
    EXPECT_EQ(asked(), 5);
    EXPECT_EQ(MvTest::store().contact->size(), 2);
}

// A read under way when the client is replaced (its calls go with it, and their answers never
// come) is not waited on: the next read of the list asks the new client.
TEST_F(WhatsappSyncTest, AReadLeftByAReplacedClientIsNotWaitedOn)
{
    const QString path = apiPath(QStringLiteral("/whatsapp/device_contacts/302"));
    const auto waiting = [&] {
        const QList<Standin::LoggedRequest> requests = server->requests();
        return std::any_of(requests.cbegin(), requests.cend(),
                           [&](const Standin::LoggedRequest &r) { return r.path == path && r.status == 0; });
    };
    server->setFault(QStringLiteral("GET /whatsapp/device_contacts/<browser>"),
                     Standin::Fault::delayed(std::chrono::seconds(20)));
    auto left = Sync::syncAllContactByNumber(302, 0);
    ASSERT_TRUE(waitUntil(waiting));
    resetClient();
    server->clearFaults();
    // The guard only bounds a hang: the read itself takes milliseconds.
    EXPECT_TRUE(MvTest::waitTask(Sync::syncAllContactByNumber(302, 0), std::chrono::seconds(30)).ok);
    EXPECT_EQ(MvTest::store().contact->size(), 2);
}

} // namespace
