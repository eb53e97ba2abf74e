// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "api/api_calls.h"
#include "api/api_read.h"
#include "api/derr_ext.h"
#include "generated/l10n.h"
#include "util/config/config.h"
#include "util/log/secret_mask.h"
#include "util/store/boxes.h"
#include "util/store/settings_records.h"

#include <QSemaphore>
#include <QThreadPool>
#include <api_fixture.h>
#include <held_workers.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace ApiTest;
using Standin::Fault;

namespace {

// A loopback listener with a backlog of one that never accepts, its queue filled: the next
// connection attempt gets no answer at all.
struct FullListener
{
    FullListener()
    {
        listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof(address);
        if (::bind(listener, reinterpret_cast<sockaddr *>(&address), size) != 0 || ::listen(listener, 0) != 0
            || ::getsockname(listener, reinterpret_cast<sockaddr *>(&address), &size) != 0)
            return;
        for (int &filler : fillers) {
            filler = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
            ::connect(filler, reinterpret_cast<sockaddr *>(&address), size);
        }
        port = ntohs(address.sin_port);
    }
    ~FullListener()
    {
        for (int filler : fillers)
            ::close(filler);
        ::close(listener);
    }
    int listener = -1;
    int fillers[3] = {-1, -1, -1};
    quint16 port = 0;
};

class ApiBoxTest : public ApiFixture
{
protected:
    Api::Reply get(const QString &path, std::optional<qint64> cTime, QUrlQuery query = {})
    {
        return run(ApiBox::instance().get(path, cTime, std::move(query)));
    }
    QString cached(const QString &path) const
    {
        return MvTest::store().resp->get(server->apiBase() + path).toString();
    }
    qint64 storedTime(const QString &path) const
    {
        return QJsonDocument::fromJson(cached(path).toUtf8()).object().value(QStringLiteral("time")).toInteger();
    }
    // The folder of a store a test opens in place of the fixture's (kept until it is closed).
    MvTest::TempFolder laterDocuments;
};

TEST_F(ApiBoxTest, CachedGetIsAnsweredWithinItsAgeAndFetchedAgainAfter)
{
    const Api::Reply first = get(QStringLiteral("/country"), 30);
    ASSERT_TRUE(first.ok());
    EXPECT_EQ(first.answer().status, 200);
    EXPECT_EQ(storedTime(QStringLiteral("/country")), nowMs / 1000);

    const qint64 storedAt = nowMs / 1000;
    nowMs += 10'000;
    const Api::Reply hit = get(QStringLiteral("/country"), 30);
    ASSERT_TRUE(hit.ok());
    EXPECT_EQ(hit.answer().status, 304);
    EXPECT_EQ(hit.answer().resp.time, storedAt);
    EXPECT_EQ(hit.answer().resp.data, first.answer().resp.data);
    EXPECT_EQ(requestCount(), 1);

    nowMs += 21'000; // 31 s after storing
    const Api::Reply again = get(QStringLiteral("/country"), 30);
    ASSERT_TRUE(again.ok());
    EXPECT_EQ(again.answer().status, 200);
    EXPECT_EQ(requestCount(), 2);
    EXPECT_EQ(storedTime(QStringLiteral("/country")), nowMs / 1000);
}

TEST_F(ApiBoxTest, ALanguageSwitchStartsTheCacheAnew)
{
    Settings::lang.set(QStringLiteral("en"));
    ASSERT_EQ(get(QStringLiteral("/country"), 300).answer().status, 200);
    ASSERT_EQ(get(QStringLiteral("/country"), 300).answer().status, 304);
    // Asked in another language, the answer is fetched again, and then kept for that language.
    Settings::lang.set(QStringLiteral("zh"));
    EXPECT_EQ(get(QStringLiteral("/country"), 300).answer().status, 200);
    EXPECT_EQ(server->requests().last().header("Accept-Language"), QByteArray("zh"));
    EXPECT_EQ(get(QStringLiteral("/country"), 300).answer().status, 304);
    EXPECT_EQ(requestCount(), 2);
    Settings::lang.set(QStringLiteral("en"));
    EXPECT_EQ(get(QStringLiteral("/country"), 300).answer().status, 200);
    EXPECT_EQ(requestCount(), 3);
}

TEST_F(ApiBoxTest, AgeZeroAlwaysFetchesAndStoresForLaterHits)
{
    EXPECT_EQ(get(QStringLiteral("/country"), 0).answer().status, 200);
    EXPECT_EQ(get(QStringLiteral("/country"), 0).answer().status, 200);
    EXPECT_EQ(requestCount(), 2);
    EXPECT_EQ(get(QStringLiteral("/country"), 60).answer().status, 304);
    // Without a cache age nothing is read or written.
    EXPECT_EQ(get(QStringLiteral("/client/version_name"), std::nullopt).answer().status, 200);
    EXPECT_EQ(get(QStringLiteral("/client/version_name"), std::nullopt).answer().status, 200);
    EXPECT_TRUE(cached(QStringLiteral("/client/version_name")).isEmpty());
    EXPECT_EQ(requestCount(), 4);
}

TEST_F(ApiBoxTest, EachAddressHasItsOwnEntryAndTheRouteChangesTheAddress)
{
    for (const char *value : {"1", "2"})
        get(QStringLiteral("/country"), 60, QUrlQuery{{QStringLiteral("a"), QLatin1String(value)}});
    EXPECT_EQ(requestCount(), 2);
    EXPECT_EQ(MvTest::store().resp->size(), 2);
    EXPECT_EQ(server->requests().at(1).query.queryItemValue(QStringLiteral("a")), QStringLiteral("2"));
    for (const char *value : {"1", "2"})
        EXPECT_EQ(get(QStringLiteral("/country"), 60, QUrlQuery{{QStringLiteral("a"), QLatin1String(value)}})
                      .answer()
                      .status,
                  304);

    // The proxy route has another base address: nothing stored before is found.
    Standin::Server proxyRoute;
    proxyRoute.listen();
    Deployment deployment = Deployment::current();
    deployment.apiHost = proxyRoute.baseUrl();
    Deployment::setCurrent(deployment);
    Config::setRouteReader(&Settings::netRoute); // as the start-up installs it
    Settings::net.set(QStringLiteral("proxy"));
    EXPECT_EQ(get(QStringLiteral("/country"), 60, QUrlQuery{{QStringLiteral("a"), QStringLiteral("1")}})
                  .answer()
                  .status,
              200);
    Config::setRouteReader({});
    EXPECT_EQ(proxyRoute.requests().size(), 1);
    EXPECT_EQ(requestCount(), 2);
}

TEST_F(ApiBoxTest, PostIsNeitherAnsweredFromNorStoredInTheCache)
{
    signIn();
    Api::Request request;
    request.method = "POST";
    request.path = QStringLiteral("/phone/countrys");
    request.body = QJsonObject{{QStringLiteral("ids"), QJsonArray{1}}};
    request.cTime = 60; // a cache age on a POST has no effect
    EXPECT_EQ(run(ApiBox::instance().send(request)).answer().status, 200);
    EXPECT_EQ(run(ApiBox::instance().send(request)).answer().status, 200);
    EXPECT_EQ(requestCount(), 2);
    EXPECT_TRUE(cached(QStringLiteral("/phone/countrys")).isEmpty());
}

// A call the back-end answers late on purpose (it waits on a device or a provider) has its own wait:
// the same late answer that fails a plain call within the usual time reaches the slow one.
TEST_F(ApiBoxTest, ASlowPostWaitsPastTheUsualReceiveTime)
{
    resetClient(std::chrono::milliseconds(300));
    signIn();
    const QJsonObject ids{{QStringLiteral("ids"), QJsonArray{1}}};
    server->setFault(QStringLiteral("POST /phone/countrys"), Fault::delayed(std::chrono::seconds(1)));
    const ApiResult plain = run(Api::postPlain(QStringLiteral("/phone/countrys"), ids));
    EXPECT_FALSE(plain.ok);
    EXPECT_EQ(plain.msg, S::netTimeout());
    server->setFault(QStringLiteral("POST /phone/countrys"), Fault::delayed(std::chrono::seconds(1)));
    const ApiResult slow =
        run(Api::postPlainSlow(QStringLiteral("/phone/countrys"), std::chrono::seconds(60), ids));
    EXPECT_TRUE(slow.ok) << slow.msg.toStdString();
    EXPECT_EQ(bodyOf(lastRequest()), QJsonValue(ids));
}

TEST_F(ApiBoxTest, HeadersCarryTheTokenTheLanguageAndTheContentType)
{
    systemLocale = QStringLiteral("pt_BR");
    get(QStringLiteral("/country"), std::nullopt);
    const Standin::LoggedRequest signedOut = lastRequest();
    EXPECT_TRUE(signedOut.hasHeader("Authorization"));
    EXPECT_EQ(signedOut.header("Authorization"), QByteArray());
    EXPECT_EQ(signedOut.header("Accept-Language"), QByteArray("pt"));
    EXPECT_EQ(signedOut.header("Content-Type"), QByteArray("application/json"));

    signIn();
    Settings::lang.set(QStringLiteral("vi"));
    get(QStringLiteral("/country"), std::nullopt);
    EXPECT_EQ(lastRequest().header("Authorization"), Settings::user.find()->token.toUtf8());
    EXPECT_EQ(lastRequest().header("Accept-Language"), QByteArray("vi"));
}

TEST_F(ApiBoxTest, EveryFaultEndsInAFailureWithItsText)
{
    resetClient(std::chrono::milliseconds(300));
    SecretMask::addSecret(QStringLiteral("leaked-token-123"));
    struct Case
    {
        const char *name;
        Fault fault;
        QString message;   // the whole error text, or
        QString beginning; // how it begins
    };
    const Case cases[] = {
        {"500 with an envelope", Fault::envelope(500, QStringLiteral("The back-end is down")),
         QStringLiteral("The back-end is down"), {}},
        {"envelope naming a secret", Fault::envelope(400, QStringLiteral("bad token leaked-token-123")),
         QStringLiteral("bad token ***"), {}},
        {"plain-text error", Fault::plain(502, QStringLiteral("upstream gone")),
         S::serverErr(), {}},
        {"2xx array", Fault::nonEnvelope(QStringLiteral("[1,2]")), S::netBadAnswer(), {}},
        {"2xx without msg", Fault::nonEnvelope(QStringLiteral(R"({"data":1})")), S::netBadAnswer(), {}},
        {"2xx with a number msg", Fault::nonEnvelope(QStringLiteral(R"({"msg":5})")), S::netBadAnswer(), {}},
        {"2xx not JSON", Fault::nonEnvelope(QStringLiteral("<html>")), S::netBadAnswer(), {}},
        {"answer too late", Fault::delayed(std::chrono::seconds(3)), S::netTimeout(), {}},
        {"connection dropped", Fault::drop(), S::netUnreachable(), {}},
        {"answer trickling a byte at a time", Fault::trickle(std::chrono::milliseconds(40)), S::netTimeout(), {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        server->setFault(QStringLiteral("GET /country"), c.fault);
        const ApiResult result = Api::plain(get(QStringLiteral("/country"), 0));
        EXPECT_FALSE(result.ok);
        if (!c.message.isEmpty())
            EXPECT_EQ(result.msg, c.message);
        else
            EXPECT_TRUE(result.msg.startsWith(c.beginning)) << result.msg.toStdString();
        EXPECT_TRUE(cached(QStringLiteral("/country")).isEmpty());
    }
    EXPECT_TRUE(screens.navigations.isEmpty());
}

TEST_F(ApiBoxTest, RefusedAndUnansweredConnectionsFail)
{
    server->refuseConnections();
    const ApiResult refused = Api::plain(get(QStringLiteral("/country"), 0));
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.msg, S::netUnreachable());

    // A listener whose queue is full and that never accepts: connecting never completes.
    const FullListener full;
    ASSERT_NE(full.port, 0);
    Deployment deployment = Deployment::current();
    deployment.directHost = QStringLiteral("http://127.0.0.1:%1").arg(full.port);
    Deployment::setCurrent(deployment);
    resetClient(std::chrono::seconds(5), std::chrono::milliseconds(400));
    const ApiResult timedOut = Api::plain(get(QStringLiteral("/country"), 0));
    EXPECT_FALSE(timedOut.ok);
    EXPECT_EQ(timedOut.msg, S::netTimeout());
}

TEST_F(ApiBoxTest, Answer401SignsOutNavigatesAndWarns)
{
    signIn();
    get(QStringLiteral("/country"), 60);
    ASSERT_GT(MvTest::store().resp->size(), 0); // with the sign-in's own cached answers
    server->setFault(QStringLiteral("*"), Fault::unauthorized(QStringLiteral("Your session has ended")));

    const ApiResult result = Api::plain(get(QStringLiteral("/common/sub/list/1/50"), std::nullopt));
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.msg, QStringLiteral("Your session has ended"));
    EXPECT_FALSE(Settings::user.find().has_value());
    EXPECT_TRUE(ApiBox::instance().getToken().isEmpty());
    EXPECT_EQ(MvTest::store().resp->size(), 0);
    EXPECT_EQ(screens.navigations, QStringList{QStringLiteral("/login")});
    EXPECT_TRUE(screens.toasts.isEmpty()); // 200 ms later
    ASSERT_TRUE(waitUntil([&] { return !screens.toasts.isEmpty(); }));
    EXPECT_EQ(screens.toasts, QStringList{QStringLiteral("Your session has ended")});
    EXPECT_EQ(screens.toastDurations.value(0), std::chrono::seconds(5));

    // Nobody signed in: the rule still navigates and warns.
    get(QStringLiteral("/country"), std::nullopt);
    EXPECT_EQ(lastRequest().header("Authorization"), QByteArray());
    EXPECT_EQ(screens.navigations.size(), 2);
    ASSERT_TRUE(waitUntil([&] { return screens.toasts.size() == 2; }));
}

// A request still waiting for its answer when the client is dropped ends as a cancelled one, its
// caller resumed before the drop returns: with nothing of the answer yet, and part-way through one.
TEST_F(ApiBoxTest, ARequestWaitingWhenTheClientGoesEndsAsCancelled)
{
    struct Case
    {
        const char *name;
        Fault fault;
    };
    const Case cases[] = {
        {"no answer yet", Fault::held()},
        {"part of the body in", Fault::trickle(std::chrono::milliseconds(20))},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        server->setFault(QStringLiteral("GET /country"), c.fault);
        QCoro::Task<Api::Reply> waiting = ApiBox::instance().get(QStringLiteral("/country"), 60);
        ASSERT_TRUE(waitUntil([&] { return requestCount() == 1; }));
        MvTest::spin(std::chrono::milliseconds(100));
        ASSERT_FALSE(waiting.isReady());

        resetClient();
        ASSERT_TRUE(waiting.isReady()) << "the caller resumed with the drop";
        const Api::Reply reply = run(std::move(waiting));
        ASSERT_FALSE(reply.ok());
        EXPECT_EQ(reply.failure().kind, Api::FailureKind::Cancelled);
        EXPECT_EQ(Api::plain(reply).msg, S::netCancelled());
        EXPECT_TRUE(cached(QStringLiteral("/country")).isEmpty());
        EXPECT_TRUE(screens.navigations.isEmpty());

        // The next client answers as ever.
        server->releaseHeld();
        server->clearFaults();
        server->clearRequests();
        EXPECT_TRUE(get(QStringLiteral("/country"), std::nullopt).ok());
        server->clearRequests();
    }
}

using MvTest::HeldWorkers;

// A request waiting for work other than its exchange when the client is dropped ends as a
// cancelled one too, its caller resumed before the drop returns, and nothing the work gives later
// reaches the cache: a long answer read on a worker, a long cached one read on a worker, and the
// cache still opening.
TEST_F(ApiBoxTest, ARequestWaitingForAWorkerOrTheCacheWhenTheClientGoesEndsAsCancelled)
{
    const auto envelopeOf = [](int bytes) {
        return QStringLiteral(R"({"msg":"ok","data":"%1"})").arg(QString(bytes, QLatin1Char('x')));
    };
    enum class Wait {
        AnswerOnWorker,
        CachedAnswerOnWorker,
        CacheOpening
    };
    struct Case
    {
        const char *name;
        Wait wait;
    };
    const Case cases[] = {
        {"a long answer read on a worker", Wait::AnswerOnWorker},
        {"a long cached answer read on a worker", Wait::CachedAnswerOnWorker},
        {"the cache still opening", Wait::CacheOpening},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<HeldWorkers> workers;
        const QString path = QStringLiteral("/country");
        switch (c.wait) {
        case Wait::AnswerOnWorker:
            server->setFault(QStringLiteral("GET /country"), Fault::raw(200, envelopeOf(64 * 1024)));
            workers.emplace();
            break;
        case Wait::CachedAnswerOnWorker:
            server->setFault(QStringLiteral("GET /country"), Fault::raw(200, envelopeOf(512 * 1024)));
            ASSERT_TRUE(get(path, 60).ok());
            ASSERT_FALSE(cached(path).isEmpty());
            server->clearRequests();
            workers.emplace();
            break;
        case Wait::CacheOpening:
            // A store whose boxes but the settings open only once the whole store is asked for.
            MvTest::closeStore();
            Tools::setAppDocDir(laterDocuments.path());
            DBUtil::setKeyStore(std::make_shared<MemoryKeyStore>());
            MvTest::waitTask(DBUtil::openForFirstWindow(DBUtil::OthersOpen::WithWholeStore));
            ASSERT_FALSE(Boxes::responseCache().isOpen());
            break;
        }
        QCoro::Task<Api::Reply> waiting = ApiBox::instance().get(path, 60);
        if (c.wait == Wait::AnswerOnWorker) {
            ASSERT_TRUE(waitUntil([&] { return answered(path); }));
            MvTest::spin(std::chrono::milliseconds(100));
        } else {
            EXPECT_EQ(requestCount(), 0);
        }
        ASSERT_FALSE(waiting.isReady());

        resetClient();
        ASSERT_TRUE(waiting.isReady()) << "the caller resumed with the drop";
        const Api::Reply reply = run(std::move(waiting));
        ASSERT_FALSE(reply.ok());
        EXPECT_EQ(reply.failure().kind, Api::FailureKind::Cancelled);
        EXPECT_EQ(Api::plain(reply).msg, S::netCancelled());

        // The work ends after the drop: what it gives is dropped with it.
        if (workers)
            workers->release();
        if (c.wait == Wait::CacheOpening)
            MvTest::waitTask(DBUtil::getInstance());
        MvTest::spin(std::chrono::milliseconds(50));
        if (c.wait == Wait::AnswerOnWorker)
            EXPECT_TRUE(cached(path).isEmpty());
        EXPECT_TRUE(screens.navigations.isEmpty());

        // The next client answers as ever.
        server->clearFaults();
        server->clearRequests();
        EXPECT_TRUE(get(path, std::nullopt).ok());
        server->clearRequests();
        ApiBox::instance().clearCache();
    }
}

// Signing out forgets the session's token and cached answers, not the requests on their way:
// one asked before gets its answer.
TEST_F(ApiBoxTest, ARequestWaitingAcrossASignOutGetsItsAnswer)
{
    signIn();
    server->setFault(QStringLiteral("GET /country"), Fault::held());
    QCoro::Task<Api::Reply> waiting = ApiBox::instance().get(QStringLiteral("/country"), std::nullopt);
    ASSERT_TRUE(waitUntil([&] { return server->heldAnswers() == 1; }));

    EXPECT_TRUE(run(Session::instance().signOut()).ok);
    EXPECT_FALSE(Settings::user.find().has_value());
    EXPECT_FALSE(waiting.isReady());
    EXPECT_EQ(server->releaseHeld(), 1);
    const Api::Reply reply = run(std::move(waiting));
    EXPECT_TRUE(reply.ok()) << DerrExt::description(reply.failure()).toStdString();
}

TEST_F(ApiBoxTest, UnreadableCacheEntryFailsTheRequest)
{
    MvTest::store().resp->put(server->apiBase() + QStringLiteral("/country"), QStringLiteral("not json"));
    const ApiResult result = Api::plain(get(QStringLiteral("/country"), 60));
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.msg, S::netBadAnswer());
    EXPECT_EQ(requestCount(), 0);
}

} // namespace
