// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// The back-end client's hot paths: a GET answered from the response cache, and reading a page of
// 10,000 rows from an answer.
#include "api/api_box.h"
#include "api/api_read.h"
#include "model/balance_model.h"
#include "server.h"
#include "util/config/deployment.h"
#include "util/config/tools_paths.h"
#include "util/store/db_util.h"
#include "util/store/key_store_memory.h"

#include <QCoreApplication>
#include <QCoro/QCoroTask>
#include <QJsonArray>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

Api::Reply finish(QCoro::Task<Api::Reply> task)
{
    std::optional<Api::Reply> reply;
    QCoro::waitFor([&]() -> QCoro::Task<> { reply = co_await std::move(task); }());
    return *reply;
}

// One cached address, stored once from the stand-in; every iteration is then a cache hit.
void BM_CachedGetHit(benchmark::State &state)
{
    QTemporaryDir documents;
    Tools::setAppDocDir(documents.path());
    DBUtil::setKeyStore(std::make_shared<MemoryKeyStore>());
    QCoro::waitFor(DBUtil::getInstance());
    Standin::Server server;
    server.listen();
    Deployment deployment = Deployment::defaults();
    deployment.directHost = server.baseUrl();
    Deployment::setCurrent(deployment);
    ApiBox::resetForTest();

    const Api::Reply first = finish(ApiBox::instance().get(QStringLiteral("/country"), 3600));
    if (!first.ok()) {
        state.SkipWithError("the stand-in did not answer");
        return;
    }
    for (auto _ : state) {
        const Api::Reply hit = finish(ApiBox::instance().get(QStringLiteral("/country"), 3600));
        benchmark::DoNotOptimize(hit.answer().resp.data);
    }
    state.SetItemsProcessed(state.iterations());
    if (server.requests().size() != 1)
        state.SkipWithError("a hit went to the network");

    ApiBox::resetForTest();
    DBUtil::close();
    DBUtil::setKeyStore(nullptr);
}
BENCHMARK(BM_CachedGetHit)->Unit(benchmark::kMicrosecond);

QByteArray balancePage(int rows)
{
    QJsonArray list;
    for (int i = 0; i < rows; ++i)
        list.append(QJsonObject{
            {QStringLiteral("id"), 100000 + i},
            {QStringLiteral("uid"), 1001},
            {QStringLiteral("io"), i % 2},
            {QStringLiteral("cate"), i % 4},
            {QStringLiteral("attach"), QStringLiteral("15555550100 transfer to 155555501%1").arg(i % 100, 2, 10, QLatin1Char('0'))},
            {QStringLiteral("money"), 10.5 + i},
            {QStringLiteral("money_sure"), 10.5 + i},
            {QStringLiteral("pre_balance"), 1000.25},
            {QStringLiteral("balance"), 1010.75},
            {QStringLiteral("statue"), 2},
            {QStringLiteral("create_at"), 1767225600 + i},
            {QStringLiteral("source"), 0},
        });
    const QJsonObject envelope{{QStringLiteral("msg"), QStringLiteral("success")},
                               {QStringLiteral("data"), QJsonObject{{QStringLiteral("list"), list},
                                                                    {QStringLiteral("total"), rows},
                                                                    {QStringLiteral("sum"), 1.0}}}};
    return QJsonDocument(envelope).toJson(QJsonDocument::Compact);
}

// From the answer's bytes to the list of records, as a paged call reads it.
void BM_DecodePage10000(benchmark::State &state)
{
    constexpr int Rows = 10'000;
    const QByteArray body = balancePage(Rows);
    for (auto _ : state) {
        const QJsonValue data = QJsonDocument::fromJson(body).object().value(QStringLiteral("data"));
        const ApiPage<BalanceModel> page = Api::page<BalanceModel>(data);
        if (page.list.size() != Rows)
            state.SkipWithError("rows lost");
        benchmark::DoNotOptimize(page.list.data());
    }
    state.SetItemsProcessed(state.iterations() * Rows);
    state.SetBytesProcessed(state.iterations() * body.size());
}
BENCHMARK(BM_DecodePage10000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
