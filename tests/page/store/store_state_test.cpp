// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "api_fixture.h"
#include "model/topic.h"
#include "page/store/fb_host_state.h"
#include "page/store/product_create_state.h"
#include "page/store/product_list_state.h"
#include "page/store/product_publish_state.h"
#include "page/store/store_pages_state.h"
#include "util/store/settings.h"

#include <generated/l10n.h>

#include <QJsonDocument>

using namespace std::chrono_literals;

namespace {

// The store screens' states and calls on the stand-in, without a window.
class StoreStates : public ApiTest::ApiFixture
{
protected:
    void SetUp() override
    {
        ApiFixture::SetUp();
        S::load(S::localeForLang(QStringLiteral("en")));
        signIn();
        products().clear();
        server->clearRequests();
    }
    QList<QJsonObject> &products() { return server->state().tables[QStringLiteral("fb_products")]; }
    QList<Standin::LoggedRequest> requestsTo(const QString &path) const { return server->requestsTo(apiPath(path)); }
    static Standin::Fault refusedOnce(const QString &message)
    {
        Standin::Fault refused = Standin::Fault::envelope(500, message);
        refused.times = 1;
        return refused;
    }
    static ProductOptions::Form form(const QString &title)
    {
        ProductOptions::Form f;
        f.uid = 1001;
        f.title = title;
        f.price = 12.5;
        f.sku = QStringLiteral("sku-1");
        return f;
    }
};

} // namespace

// One refresh at a time; a refusal comes back to be told; a state deleted while its refresh
// waits leaves the synchronisation to end.
TEST_F(StoreStates, AccountCardsRefreshOneAtATime)
{
    FbHostState state;
    auto first = state.refresh();
    EXPECT_TRUE(state.refreshing());
    EXPECT_FALSE(run(state.refresh()).has_value()) << "a second refresh while one runs";
    const std::optional<ApiResult> done = run(std::move(first));
    ASSERT_TRUE(done.has_value());
    EXPECT_TRUE(done->ok);
    EXPECT_FALSE(state.refreshing());

    nowMs += 120'000;
    server->setFault(QStringLiteral("GET /robot_browser_op/list/<page>/<size>"), refusedOnce(QStringLiteral("busy")));
    const std::optional<ApiResult> refused = run(state.refresh());
    ASSERT_TRUE(refused.has_value());
    EXPECT_FALSE(refused->ok);
    EXPECT_FALSE(state.refreshing());

    nowMs += 120'000;
    auto gone = std::make_unique<FbHostState>();
    auto waiting = gone->refresh();
    gone.reset();
    EXPECT_TRUE(run(std::move(waiting)).has_value());
}

// The photos go up in slot order and their digests with the record; the first failed upload
// ends it with its message and keeps the slots; a state deleted while an upload waits still
// creates the product.
TEST_F(StoreStates, ProductCreationUploadsThenSends)
{
    QStringList uploaded;
    bool refuse = false;
    ProductCreateState state;
    state.setUploader([&](QString path) -> QCoro::Task<ProductCreateState::Upload> {
        uploaded << path;
        if (refuse)
            co_return ProductCreateState::Upload{false, QStringLiteral("Upload file must be less than 2M"), {}};
        co_return ProductCreateState::Upload{true, {}, QStringLiteral("md5-") + path};
    });
    state.setPhotos({QStringLiteral("a.png"), QString(), QStringLiteral("c.png")});
    state.setPhoto(ProductCreateState::Slots, QStringLiteral("out of range"));
    ASSERT_TRUE(state.anyPhoto());

    refuse = true;
    const ApiResult failed = run(state.create(form(QStringLiteral("Mug"))));
    EXPECT_FALSE(failed.ok);
    EXPECT_EQ(failed.msg, QStringLiteral("Upload file must be less than 2M"));
    EXPECT_TRUE(products().isEmpty());
    EXPECT_TRUE(state.anyPhoto());

    refuse = false;
    uploaded.clear();
    const ApiResult created = run(state.create(form(QStringLiteral("Mug"))));
    ASSERT_TRUE(created.ok) << created.msg.toStdString();
    EXPECT_EQ(uploaded, (QStringList{"a.png", "c.png"}));
    ASSERT_EQ(products().size(), 1);
    EXPECT_TRUE(products().first().value(QStringLiteral("imgs")).toString().contains(QStringLiteral("md5-c.png")));
    EXPECT_FALSE(state.anyPhoto()) << "the slots empty once the product is created";

    auto gone = std::make_unique<ProductCreateState>();
    gone->setUploader([](QString path) -> QCoro::Task<ProductCreateState::Upload> {
        co_return ProductCreateState::Upload{true, {}, path};
    });
    gone->setPhoto(0, QStringLiteral("b.png"));
    auto waiting = gone->create(form(QStringLiteral("Cup")));
    gone.reset();
    EXPECT_TRUE(run(std::move(waiting)).ok);
    EXPECT_EQ(products().size(), 2);
}

// The stateless calls: deletion, the publish queue, the waiting publications and the location,
// each with its refusal.
TEST_F(StoreStates, CatalogueQueueAndLocationCalls)
{
    products() << QJsonObject{{QStringLiteral("id"), 5}, {QStringLiteral("uid"), 1001}, {QStringLiteral("title"), "Mug"}};
    FbSkuModel mug;
    mug.id = 5;
    server->setFault(QStringLiteral("GET /bus/fb_product/del"), refusedOnce(QStringLiteral("locked")));
    EXPECT_EQ(run(ProductListState::remove({mug})).msg, QStringLiteral("locked"));
    EXPECT_EQ(products().size(), 1);
    EXPECT_TRUE(run(ProductListState::remove({mug})).ok);
    EXPECT_TRUE(products().isEmpty());

    server->setFault(QStringLiteral("POST /task/deze/browser_add"), refusedOnce(QStringLiteral("queue full")));
    const ApiResult queued = run(PublishPlan::queue({301, 302}, {mug}, 600, [] { return qint64(1000); }));
    EXPECT_TRUE(queued.ok);
    EXPECT_EQ(queued.msg, S::succAddTask(1)) << "the refused one is not counted";
    EXPECT_EQ(requestsTo(QStringLiteral("/task/deze/browser_add")).size(), 2);

    EXPECT_TRUE(run(StorePagesState::readPublications(301, 0)));
    server->setFault(QStringLiteral("GET /bus/fb_account_product/published/list/<device>"),
                     refusedOnce(QStringLiteral("busy")));
    EXPECT_FALSE(run(StorePagesState::readPublications(301, 0)));

    server->setFault(QStringLiteral("POST /bus/browser/location"), refusedOnce(QStringLiteral("no such device")));
    EXPECT_EQ(run(StorePagesState::saveLocation(301, QStringLiteral("Dallas"))).msg, QStringLiteral("no such device"));
    EXPECT_EQ(requestsTo(QStringLiteral("/bus/browser/location")).size(), 1);
}

// Each account's first start is read when its turn comes: the clock runs on while the accounts
// before it queue their tasks one after another.
TEST_F(StoreStates, EachAccountStartsWhenItsTurnComes)
{
    FbSkuModel mug, cup;
    mug.id = 5;
    cup.id = 6;
    QList<qsizetype> queuedBeforeRead;
    const auto clock = [&] {
        const qsizetype sent = requestsTo(QStringLiteral("/task/deze/browser_add")).size();
        queuedBeforeRead << sent;
        return 1000 + 60 * qint64(sent);
    };
    EXPECT_EQ(run(PublishPlan::queue({301, 302}, {mug, cup}, 600, clock)).msg, S::succAddTask(4));
    EXPECT_EQ(queuedBeforeRead, (QList<qsizetype>{0, 2})) << "the second account's start after the first's calls";
    QList<QPair<qint64, qint64>> sent;
    for (const Standin::LoggedRequest &r : requestsTo(QStringLiteral("/task/deze/browser_add"))) {
        const QJsonObject body = QJsonDocument::fromJson(r.body).object();
        sent << qMakePair(body.value(QStringLiteral("browser_id")).toInteger(), body.value(QStringLiteral("next")).toInteger());
    }
    EXPECT_EQ(sent, (QList<QPair<qint64, qint64>>{{301, 1000}, {301, 1600}, {302, 1120}, {302, 1720}}));
}

// After its last task an account's waiting publications are read again, taking a reading up to
// 3 s old from the response cache: one that old stands, an older one is asked for anew.
TEST_F(StoreStates, WaitingListIsReadAgainWithItsCacheAge)
{
    FbSkuModel mug;
    mug.id = 5;
    mug.title = QStringLiteral("Mug");
    const Settings::Key<QVariantList> waiting(Topic::fbAccountProductsPublicsh(301), QVariantList());
    const QString listPath = QStringLiteral("/bus/fb_account_product/published/list/301");
    struct Case
    {
        const char *what;
        qint64 sinceReadMs;
        bool cached;
    };
    const Case cases[] = {{"read 3 s before", 3000, true}, {"read 4 s before", 4000, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ApiBox::instance().clearCache();
        ASSERT_TRUE(run(StorePagesState::readPublications(301, 0)));
        const qsizetype before = waiting.get().size();
        waiting.remove();
        nowMs += c.sinceReadMs;
        server->clearRequests();
        EXPECT_EQ(run(PublishPlan::queue({301}, {mug}, 600, [] { return qint64(1000); })).msg, S::succAddTask(1));
        ASSERT_TRUE(waitUntil([&] { return waiting.find().has_value(); })) << "the list read again";
        EXPECT_EQ(waiting.get().size(), c.cached ? before : before + 1);
        EXPECT_EQ(requestsTo(listPath).size(), c.cached ? 0 : 1);
    }
}
