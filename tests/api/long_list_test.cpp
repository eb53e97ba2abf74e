// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "api/android_api.h"
#include "api/api_read_later.h"
#include "api/android_sync.h"
#include "api/browser_api.h"
#include "api/label_api.h"
#include "model/android_model.h"
#include "model/browser_model.h"
#include "model/label_model.h"
#include "service/launcher/browser_device_sync.h"
#include "util/store/boxes.h"

#include <QJsonArray>
#include <QJsonObject>
#include <api_fixture.h>
#include <algorithm>
#include <functional>
#include <large_company.h>

using namespace ApiTest;

namespace {

QJsonObject phoneRow(qint64 id)
{
    AndroidModel phone;
    phone.id = id;
    phone.name = QStringLiteral("P%1").arg(id);
    return Record::toJson(phone);
}

Api::Reply pageReply(const QJsonArray &list, qint64 total)
{
    Api::Answer answer;
    answer.status = 200;
    answer.resp.msg = QStringLiteral("ok");
    answer.resp.data = QJsonObject{{QStringLiteral("total"), total}, {QStringLiteral("list"), list}};
    return answer;
}

// A long list is read on a worker; what it gives is what the reading in place gives, errors
// included.
TEST(LongList, ReadOffTheWindowsThreadGivesWhatReadingInPlaceGives)
{
    const auto rows = [](int count, int badAt = -1, bool allBad = false) {
        QJsonArray list;
        for (int i = 0; i < count; ++i)
            list.append(allBad || i == badAt ? QJsonValue(QStringLiteral("no record")) : QJsonValue(phoneRow(i + 1)));
        return list;
    };
    struct Case
    {
        const char *what;
        Api::Reply reply;
        bool ok;
        qsizetype read;
    };
    Api::Answer notAPage;
    notAPage.status = 200;
    notAPage.resp.msg = QStringLiteral("ok");
    notAPage.resp.data = QJsonArray{phoneRow(1)};
    const QList<Case> cases = {
        {"a short list", pageReply(rows(20), 20), true, 20},
        {"a long list", pageReply(rows(1500), 1500), true, 1500},
        {"a long list with one bad row", pageReply(rows(1500, 700), 1500), true, 1499},
        {"a long list of bad rows", pageReply(rows(900, -1, true), 900), false, 0},
        {"no page", Api::Reply(notAPage), false, 0},
        {"a failed exchange", Api::Reply(Api::Failure{Api::FailureKind::Unknown, QStringLiteral("down"), {}, {}, {}}),
         false, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const ApiPage<AndroidModel> inPlace = Api::readPage<AndroidModel>(c.reply);
        const ApiPage<AndroidModel> later = MvTest::waitTask(Api::readPageLater<AndroidModel>(c.reply));
        EXPECT_EQ(later.ok, c.ok);
        EXPECT_EQ(later.list.size(), c.read);
        EXPECT_EQ(later.ok, inPlace.ok);
        EXPECT_EQ(later.msg, inPlace.msg);
        EXPECT_EQ(later.total, inPlace.total);
        EXPECT_EQ(later.list, inPlace.list);
    }
}

class LongListTest : public ApiFixture
{
protected:
    // The stand-in grown to a company of many devices and phones, and signed into.
    void growTo(int browsers, int phones)
    {
        Standin::LargeCompany::Size size;
        size.browsers = browsers;
        size.phones = phones;
        size.labels = 3;
        size.contacts = 10;
        size.chats = 1;
        size.longChat = 1;
        size.jobs = 1;
        size.collected = 1;
        size.conversations = 1;
        size.visitors = 1;
        server = std::make_unique<Standin::Server>(Standin::LargeCompany::grow(Standin::State::demoData(), size));
        server->listen();
        Deployment deployment = Deployment::current();
        deployment.directHost = server->baseUrl();
        deployment.apiHost = server->baseUrl();
        deployment.geoHost = server->baseUrl();
        Deployment::setCurrent(deployment);
        signIn();
    }
};

// The whole device lists of a large company are answers far longer than what is read where it
// arrives: read, kept in the response cache and served from it as a short answer is.
TEST_F(LongListTest, ALongAnswerIsReadCachedAndServedFromTheCache)
{
    growTo(3000, 1200);
    const ApiPage<BrowserModel> devices = run(BrowserApi::apiBrowserList(30));
    ASSERT_TRUE(devices.ok) << qPrintable(devices.msg);
    EXPECT_GE(devices.list.size(), 3000);
    const ApiPage<AndroidModel> phones = run(DeviceApi::apiAndroidList(30));
    ASSERT_TRUE(phones.ok) << qPrintable(phones.msg);
    EXPECT_GE(phones.list.size(), 1200);
    const int asked = requestCount();

    // The cache's copy reaches its file from a worker; it is read at once.
    Box &cache = *MvTest::store().resp;
    run(cache.whenWritten());
    const QString stored = cache.get(server->apiBase() + QStringLiteral("/robot_browser_op/list/1/10000")).toString();
    EXPECT_GT(stored.size(), 256 * 1024) << "the answer is a long one";

    nowMs += 10'000;
    const ApiPage<BrowserModel> again = run(BrowserApi::apiBrowserList(30));
    const ApiPage<AndroidModel> phonesAgain = run(DeviceApi::apiAndroidList(30));
    EXPECT_EQ(requestCount(), asked) << "both served from the cache";
    EXPECT_EQ(again.list, devices.list);
    EXPECT_EQ(again.total, devices.total);
    EXPECT_EQ(phonesAgain.list, phones.list);

    nowMs += 30'000;
    EXPECT_EQ(run(BrowserApi::apiBrowserList(30)).list, devices.list);
    EXPECT_EQ(requestCount(), asked + 1) << "fetched again once the copy is older than its age";
}

class LateListTest : public ApiFixture
{
protected:
    void SetUp() override
    {
        ApiFixture::SetUp();
        signIn();
    }
};

// Answers are read off the window's thread, so a whole listing asked first may land last: it never
// replaces the one asked after it, whichever list it is, and its call still reports success. An
// answer from the response cache, older than its asking, lands as it comes and holds back no
// answer of the back-end asked before it.
TEST_F(LateListTest, AListingThatLandsLateNeverReplacesOneAskedLater)
{
    struct Case
    {
        const char *route;
        const char *table;
        qint64 gone; // removed at the back-end between the listings
        std::function<QCoro::Task<bool>(qint64 cacheSeconds)> list;
        std::function<bool(qint64)> stored;
    };
    const QList<Case> cases = {
        {"GET /robot_android_op/list/<page>/<size>", "androids", 402,
         [](qint64 age) -> QCoro::Task<bool> { co_return (co_await AndroidSync::syncAllAndroidDevice(age)).ok; },
         [](qint64 id) { return Boxes::phones().contains(id); }},
        {"GET /robot_browser_op/list/<page>/<size>", "browsers", 302,
         [](qint64 age) -> QCoro::Task<bool> { co_return (co_await Sync::syncAllBrowserDevice(age)).ok; },
         [](qint64 id) { return Boxes::browsers().contains(id); }},
        {"GET /label/list/<page>/<size>", "labels", 7002,
         [](qint64 age) -> QCoro::Task<bool> { co_return (co_await LabelApi::labels.list(1, 1000, age)).ok; },
         [](qint64 id) { return Boxes::labels().contains(id); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.table);
        const QString route = QString::fromLatin1(c.route);
        ASSERT_TRUE(run(c.list(300))); // the cache holds the listing with the row
        ASSERT_TRUE(c.stored(c.gone));

        server->setFault(route, Standin::Fault::held());
        QCoro::Task<bool> first = c.list(0);
        ASSERT_TRUE(waitUntil([&] { return server->heldAnswers() == 1; }));
        server->clearFaults();
        QList<QJsonObject> &rows = server->state().tables[QString::fromLatin1(c.table)];
        rows.erase(std::remove_if(rows.begin(), rows.end(),
                                  [&](const QJsonObject &r) { return r.value(QStringLiteral("id")).toInteger() == c.gone; }),
                   rows.end());
        ASSERT_TRUE(run(c.list(0)));
        EXPECT_FALSE(c.stored(c.gone));
        EXPECT_EQ(server->releaseHeld(), 1);
        EXPECT_TRUE(run(std::move(first))) << "the late listing reports success";
        EXPECT_FALSE(c.stored(c.gone)) << "the late listing put back what the later one no longer holds";

        // Asked of the back-end, then taken from the cache while the first is on its way.
        server->setFault(route, Standin::Fault::held());
        QCoro::Task<bool> fresh = c.list(0);
        ASSERT_TRUE(waitUntil([&] { return server->heldAnswers() == 1; }));
        server->clearFaults();
        const int asked = requestCount();
        ASSERT_TRUE(run(c.list(300)));
        EXPECT_EQ(requestCount(), asked) << "served from the cache";
        EXPECT_EQ(server->releaseHeld(), 1);
        EXPECT_TRUE(run(std::move(fresh)));
        EXPECT_FALSE(c.stored(c.gone)) << "the back-end's answer lands after the cache's";
    }
}

} // namespace
