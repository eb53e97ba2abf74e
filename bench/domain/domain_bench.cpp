// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
// The domain search's heavy paths: 10,000 pages of the robot stand-in's generated sites through
// the whole job (fetch, content test, extraction in the pool, insert) against a bare loop of the
// same fetches and the same extraction; the extraction alone; and the export of 100,000 rows.
#include "sites/demo_sites.h"
#include "util/config/tools_paths.h"
#include "util/domain/contact_extract.h"
#include "util/domain/domain_job.h"
#include "util/domain/domain_keys.h"
#include "util/domain/domain_results.h"
#include "util/net/local_ip.h"
#include "util/store/database.h"
#include "util/store/db_util.h"
#include "util/store/key_store_memory.h"
#include "util/text/time_format.h"

#include <QCoreApplication>
#include <QCoro/QCoroNetworkReply>
#include <QCoro/QCoroTask>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <memory>

using namespace std::chrono_literals;

namespace {

constexpr int DomainBenchPages = 10'000;
constexpr int DomainBenchWorkers = 50;

QStringList domainBenchSites()
{
    QStringList sites;
    sites.reserve(DomainBenchPages);
    for (int i = 0; i < DomainBenchPages; ++i)
        sites << QStringLiteral("http://shop%1.com").arg(i);
    return sites;
}

// Resident memory in kB, for the export's flat-memory claim.
qint64 domainBenchRss()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return 0;
}

// A store and a database in a folder of their own, and the robot stand-in on a free port.
struct DomainBenchWorld
{
    QTemporaryDir documents;
    Standin::RobotSites robot;

    DomainBenchWorld()
    {
        Tools::setAppDocDir(documents.path());
        DBUtil::setKeyStore(std::make_shared<MemoryKeyStore>());
        QCoro::waitFor(DBUtil::getInstance());
        Tools::database().openDomainDatabase(documents.filePath(QStringLiteral("domain.so")));
        Tools::LanOptions lan = Tools::lanOptions();
        lan.robotPort = robot.listen();
        Tools::setLanOptions(lan);
    }
    ~DomainBenchWorld()
    {
        Tools::database().close();
        DBUtil::close();
        DBUtil::setKeyStore(nullptr);
    }
};

// The whole job over an own list of 10,000 sites, its pauses at (nearly) zero so the fetches and
// the parsing set the pace.
void BM_DomainJob10000Pages(benchmark::State &state)
{
    DomainBenchWorld world;
    Tools::DomainJobTimings none;
    none.feederWait = 1ms;
    none.drainWait = 1ms;
    none.idleWait = 1ms;
    none.takePause = 0ms;
    none.progressEvery = 1000ms;
    none.ownQueue = DomainBenchWorkers * 2;
    Tools::setDomainJobTimings(none);
    DomainKeys::searchSelf.set(domainBenchSites().join(QLatin1Char('\n')));
    DomainKeys::pallerMaxNum.set(DomainBenchWorkers);
    for (auto _ : state) {
        DomainResults::clear(Tools::database());
        Tools::domainJob().status = QStringLiteral("run");
        QCoro::waitFor(Tools::startExecDomainTask());
        QEventLoop loop;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
            if (!Tools::domainJobRunning() && Tools::domainJob().requestCount >= DomainBenchPages)
                loop.quit();
        });
        poll.start(5);
        loop.exec();
        // The last workers finish their inserts.
        QEventLoop settle;
        QTimer::singleShot(50, &settle, &QEventLoop::quit);
        settle.exec();
    }
    state.SetItemsProcessed(state.iterations() * DomainBenchPages);
    state.counters["rows"] = double(DomainResults::count(Tools::database()));
    Tools::setDomainJobTimings({});
}
BENCHMARK(BM_DomainJob10000Pages)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// The same 10,000 fetches, 50 at a time, each page through the same extraction and insert on
// the event loop, without the job's queue, pool and status.
void BM_DomainBareLoop10000Pages(benchmark::State &state)
{
    DomainBenchWorld world;
    const QStringList sites = domainBenchSites();
    QNetworkAccessManager network;
    network.setProxy(QNetworkProxy::NoProxy);
    QUrl url(QStringLiteral("http://127.0.0.1/wap/6"));
    url.setPort(Tools::lanOptions().robotPort);
    for (auto _ : state) {
        DomainResults::clear(Tools::database());
        int next = 0;
        int done = 0;
        QEventLoop loop;
        std::function<void()> launch = [&] {
            if (next >= sites.size())
                return;
            QNetworkRequest request(url);
            request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
            const QString address = sites.at(next++);
            QNetworkReply *reply = network.post(request, address.toUtf8());
            QObject::connect(reply, &QNetworkReply::finished, &loop, [&, reply, address] {
                const QJsonObject answer = QJsonDocument::fromJson(reply->readAll()).object();
                reply->deleteLater();
                const Tools::ContactInfo info = Tools::extraContactInfo(answer.value(QStringLiteral("body")).toString());
                DomainSearchModel row;
                row.domain = address;
                row.email = info.email;
                row.phone = info.phone;
                DomainResults::insert(Tools::database(), row);
                if (++done == sites.size())
                    loop.quit();
                else
                    launch();
            });
        };
        for (int i = 0; i < DomainBenchWorkers; ++i)
            launch();
        loop.exec();
    }
    state.SetItemsProcessed(state.iterations() * DomainBenchPages);
}
BENCHMARK(BM_DomainBareLoop10000Pages)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

// The extraction of one generated page on one thread.
void BM_DomainExtractPage(benchmark::State &state)
{
    QStringList pages;
    qint64 bytes = 0;
    for (int i = 0; i < 100; ++i) {
        pages << Standin::demoSite(QStringLiteral("http://shop%1.com").arg(i)).body;
        bytes += pages.last().size();
    }
    for (auto _ : state)
        for (const QString &page : pages)
            benchmark::DoNotOptimize(Tools::extraContactInfo(page));
    state.SetItemsProcessed(state.iterations() * pages.size());
    state.SetBytesProcessed(state.iterations() * bytes * 2);
}
BENCHMARK(BM_DomainExtractPage)->Unit(benchmark::kMillisecond);

// A megabyte of distinct mobile numbers (and as many e-mail addresses): each find is kept once,
// so the cost must grow with the text, not with the square of the finds.
void BM_DomainExtractDistinctFinds(benchmark::State &state)
{
    QString text;
    for (int i = 0; text.size() < 1'000'000; ++i)
        text += QStringLiteral("+4479%1 a%1@mail.example.com\n").arg(i % 100'000'000, 8, 10, QLatin1Char('0'));
    for (auto _ : state)
        benchmark::DoNotOptimize(Tools::extraContactInfo(text));
    state.SetBytesProcessed(state.iterations() * text.size() * 2);
}
BENCHMARK(BM_DomainExtractDistinctFinds)->Unit(benchmark::kMillisecond)->Iterations(1);

// 100,000 rows streamed into a workbook; rss_growth_kB is the resident memory it added.
void BM_DomainExport100000(benchmark::State &state)
{
    constexpr int Rows = 100'000;
    QTemporaryDir folder;
    Database db;
    db.openDomainDatabase(folder.filePath(QStringLiteral("domain.so")));
    db.exec(QStringLiteral("BEGIN"));
    for (int i = 0; i < Rows; ++i) {
        DomainSearchModel row;
        row.domain = QStringLiteral("http://shop%1.com").arg(i);
        row.email = QStringLiteral("info@shop%1.com\r\nsales@shop%1.com").arg(i);
        row.phone = QStringLiteral("+4479111%1").arg(i % 100000, 5, 10, QLatin1Char('0'));
        row.facebook = QStringLiteral("https://www.facebook.com/shop%1").arg(i);
        row.word = QStringLiteral("contact");
        row.tech = QStringLiteral("Shopify");
        row.at = 1767229200 + i;
        DomainResults::insert(db, row);
    }
    db.exec(QStringLiteral("COMMIT"));
    const qint64 before = domainBenchRss();
    qint64 peak = before;
    for (auto _ : state) {
        const DomainResults::ExportResult result =
            DomainResults::exportWorkbook(db, folder.filePath(QStringLiteral("website.xlsx")), QStringLiteral("Time"),
                                          [&](qint64 at) {
                                              if ((at & 0x3fff) == 0)
                                                  peak = std::max(peak, domainBenchRss());
                                              return Tools::timestampToStr(at);
                                          });
        if (!result.ok || result.rows != Rows)
            state.SkipWithError("the export failed");
    }
    state.SetItemsProcessed(state.iterations() * Rows);
    state.counters["rss_growth_kB"] = double(peak - before);
}
BENCHMARK(BM_DomainExport100000)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
