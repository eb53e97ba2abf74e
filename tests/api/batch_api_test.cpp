// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "api/bus_api_batch.h"
#include "api/im_api.h"
#include "model/android_model.h"
#include "model/browser_model.h"

#include <QJsonArray>
#include <call_table.h>

using namespace ApiTest;
using Standin::Fault;

namespace {

// Checks the calls that submit queue tasks in chunks, switch devices on and off, read risk counts
// and list timed jobs, following them from the client through the test server and, for the run
// flags, into the local device store. tasks() builds the input, postedChunks() reads back what was
// sent and failFrom() makes a later chunk fail. The server's request log, faults and tables last
// from step to step within a test, so the loops over cases clear the log first. nowMs is the clock
// that decides when a cached answer is too old.
class BatchApiTest : public CallTableFixture
{
protected:
    void SetUp() override
    {
        CallTableFixture::SetUp();
        signIn();
    }

    // Tasks for one browser device, numbered in `remark` so the order of the chunks shows.
    static QList<CompanyQueueTaskModel> tasks(qsizetype count, qint64 target = 2, qint64 device = 301)
    {
        // Target 2 means a browser and 1 a phone in the tests below, so the defaults describe
        // browser 301. Remarks run from 0 to count - 1, and a count of 0 gives an empty list.
        QList<CompanyQueueTaskModel> out;
        for (qsizetype i = 0; i < count; ++i) {
            CompanyQueueTaskModel task;
            task.target = target;
            task.deviceId = device;
            task.timeId = 801;
            task.remark = QString::number(i);
            out << task;
        }
        return out;
    }

    // Gives one array per logged request, in sending order. Refused requests are logged as well,
    // so a failing chunk counts here though its tasks were not taken.
    QList<QJsonArray> postedChunks() const
    {
        QList<QJsonArray> chunks;
        for (const auto &request : server->requestsTo(apiPath(QStringLiteral("/common/betch_task"))))
            chunks << request.json().array();
        return chunks;
    }

    // Fails every request to the route from the n-th answered request to it on.
    void failFrom(const QString &route, const QString &pathPrefix, int n)
    {
        // The counter is shared because the lambda lives on in the connection after this function
        // returns. The signal follows an answer, so the fault is set once n - 1 matching requests
        // are done: for n = 2 the first answer arms it and the second request fails. n must be at
        // least 2, as the count is 1 at its first comparison and would never equal 0.
        auto seen = std::make_shared<int>(0);
        QObject::connect(server.get(), &Standin::Server::answered, server.get(),
                         [this, route, pathPrefix, n, seen](const Standin::LoggedRequest &request) {
                             // The path is tested first, so requests to other routes, such as the
                             // device switch, do not advance the counter.
                             if (request.path.startsWith(pathPrefix) && ++*seen == n - 1)
                                 server->setFault(route, Fault::envelope(500, QStringLiteral("chunk refused")));
                         });
    }
};

TEST_F(BatchApiTest, TasksGoInChunksOfThePageSizeInOrder)
{
    struct Case
    {
        qsizetype tasks;
        qint64 page;
        QList<qsizetype> chunks;
    };
    // No tasks still gives one request with an empty array. 200 by 200 gives one full chunk with
    // no empty one after it, and 401 by 200 gives 200, 200 and 1.
    const Case cases[] = {
        {0, 200, {0}},   {1, 200, {1}},           {200, 200, {200}},       {201, 200, {200, 1}},
        {400, 200, {200, 200}}, {401, 200, {200, 200, 1}}, {12, 5, {5, 5, 2}}, {5, 5, {5}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.tasks << " tasks by " << c.page);
        // Without this, chunks from earlier cases would still be in the log and be counted here.
        server->clearRequests();
        const BusApi::BatchSubmission result = run(BusApi::apiBusSendBetchTask(tasks(c.tasks), c.page));
        EXPECT_TRUE(result.ok) << result.msg.toStdString();
        EXPECT_EQ(result.msg, QStringLiteral("Success"));
        EXPECT_EQ(result.accepted, c.tasks);
        const QList<QJsonArray> chunks = postedChunks();
        // This has to be an ASSERT: the loop indexes c.chunks by the number of chunks posted, and
        // a surplus chunk would read past its end.
        ASSERT_EQ(chunks.size(), c.chunks.size());
        // Runs on across chunks, so order and completeness are checked together: with 201 tasks,
        // the only task in the second chunk must have remark 200.
        qsizetype next = 0;
        for (qsizetype i = 0; i < chunks.size(); ++i) {
            EXPECT_EQ(chunks[i].size(), c.chunks[i]);
            for (const QJsonValue &task : chunks[i])
                EXPECT_EQ(task.toObject().value(QStringLiteral("remark")).toString(), QString::number(next++));
        }
        // The switch goes first, and only when there is a device to switch.
        const auto switches = server->requestsTo(apiPath(QStringLiteral("/common/browser/run_muti")));
        // The tasks of a case all name device 301, so one switch request is due however many
        // chunks follow.
        EXPECT_EQ(switches.size(), c.tasks ? 1 : 0);
    }
}

TEST_F(BatchApiTest, SwitchesEachDeviceOnceBrowsersBeforePhones)
{
    // Seven tasks over five devices: 302 and 401 appear twice, and target 3 is neither browser nor
    // phone.
    QList<CompanyQueueTaskModel> mixed = tasks(2, 1, 401) + tasks(2, 2, 302) + tasks(1, 2, 301) + tasks(1, 1, 402)
        + tasks(1, 3, 999);
    const BusApi::BatchSubmission result = run(BusApi::apiBusSendBetchTask(mixed));
    ASSERT_TRUE(result.ok);
    const auto &log = server->requests();
    // One browser switch, one phone switch and one chunk. Device 999 gets no switch, but its task
    // is sent with the others.
    ASSERT_EQ(log.size(), 3);
    EXPECT_EQ(log[0].path, apiPath(QStringLiteral("/common/browser/run_muti/true")));
    // A repeated device is listed once, in order of first appearance and not sorted, so 302 comes
    // before 301.
    EXPECT_EQ(bodyOf(log[0]), QJsonObject({{QStringLiteral("ids"), QJsonArray{302, 301}}}));
    EXPECT_EQ(log[1].path, apiPath(QStringLiteral("/common/android/run_muti/true")));
    EXPECT_EQ(bodyOf(log[1]), QJsonObject({{QStringLiteral("ids"), QJsonArray{401, 402}}}));
    EXPECT_EQ(log[2].json().array().size(), 7);

    // A switch that fails does not keep the tasks back.
    server->clearRequests();
    server->setFault(QStringLiteral("POST /common/browser/run_muti/<on>"), Fault::envelope(500, QStringLiteral("busy")));
    EXPECT_TRUE(run(BusApi::apiBusSendBetchTask(tasks(3))).ok);
    EXPECT_EQ(postedChunks().size(), 1);
}

TEST_F(BatchApiTest, AFailedChunkStopsAndSaysHowManyTasksWereTaken)
{
    struct Case
    {
        qsizetype tasks;
        qint64 page;
        int failingChunk;
        qint64 accepted;
        int posted;
    };
    // failingChunk counts from 1, so accepted is (failingChunk - 1) * page: 12 tasks by 5 with
    // chunk 3 failing leave 10. posted includes the refused chunk.
    const Case cases[] = {
        {401, 200, 2, 200, 2}, // the first stays, the third is never sent
        {401, 200, 1, 0, 1},
        {12, 5, 3, 10, 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.tasks << " tasks, chunk " << c.failingChunk << " fails");
        server->clearRequests();
        server->clearFaults();
        // Removes the listener that failFrom() added for an earlier case, so its old counter does
        // not run beside the new one. The null receiver and slot are wildcards: any other
        // connection to this signal goes as well.
        QObject::disconnect(server.get(), &Standin::Server::answered, nullptr, nullptr);
        // failFrom() acts on the answer before the failing request, and the first chunk has none,
        // so here the fault is set up front.
        if (c.failingChunk == 1)
            server->setFault(QStringLiteral("POST /common/betch_task"), Fault::envelope(500, QStringLiteral("chunk refused")));
        else
            failFrom(QStringLiteral("POST /common/betch_task"), apiPath(QStringLiteral("/common/betch_task")), c.failingChunk);
        // The server keeps the tasks taken in earlier cases, so only the growth of the table can
        // be compared.
        const qsizetype before = server->state().tables.value(QStringLiteral("queue_tasks")).size();
        const BusApi::BatchSubmission result = run(BusApi::apiBusSendBetchTask(tasks(c.tasks), c.page));
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.msg, QStringLiteral("chunk refused"));
        EXPECT_EQ(result.accepted, c.accepted);
        EXPECT_EQ(postedChunks().size(), c.posted);
        // Chunks taken before the failure stay on the server. Nothing is rolled back, so sending
        // the whole list again would add those tasks a second time.
        EXPECT_EQ(server->state().tables.value(QStringLiteral("queue_tasks")).size(), before + c.accepted);
    }

    server->clearRequests();
    // A page size of 0 is refused before anything is sent, even the device switch.
    const BusApi::BatchSubmission refused = run(BusApi::apiBusSendBetchTask(tasks(3), 0));
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.accepted, 0);
    EXPECT_EQ(requestCount(), 0);
}

TEST_F(BatchApiTest, TaskRunSwitchesChangeOnlyHeldDevicesAfterSuccess)
{
    // Browser 301 and phone 401 are stored with the flag off, so a later true can only come from
    // the calls below.
    BrowserModel browser;
    browser.id = 301;
    browser.taskRun = false;
    MvTest::store().browser->putRecord(QStringLiteral("301"), browser);
    AndroidModel phone;
    phone.id = 401;
    phone.taskRun = false;
    MvTest::store().android->putRecord(QStringLiteral("401"), phone);
    // These are lambdas so that each check reads the store at that moment. The device must be
    // held, as the result is dereferenced.
    const auto browserRun = [] { return MvTest::store().browser->record<BrowserModel>(QStringLiteral("301"))->taskRun; };
    const auto phoneRun = [] { return MvTest::store().android->record<AndroidModel>(QStringLiteral("401"))->taskRun; };

    // This fault lasts for one request: the same call succeeds next without any clearing. The
    // failed call must leave the local flag at false.
    server->setFault(QStringLiteral("POST /common/browser/run/<id>/<on>"), Fault{Fault::Kind::EnvelopeStatus, 500, QStringLiteral("down"), {}, 1});
    EXPECT_FALSE(run(ImApi::apiBrowserTaskRunToggle(301, true)).ok);
    EXPECT_FALSE(browserRun());

    EXPECT_TRUE(run(ImApi::apiBrowserTaskRunToggle(301, true)).ok);
    EXPECT_EQ(lastRequest().path, apiPath(QStringLiteral("/common/browser/run/301/true")));
    EXPECT_TRUE(browserRun());
    // The server's own row is checked too, so a flag changed only in the local store would not
    // pass.
    EXPECT_TRUE(server->state().tables[QStringLiteral("browsers")][0].value(QStringLiteral("task_run")).toBool());

    // 302 is the company's but not held here: the call succeeds and stores nothing.
    EXPECT_TRUE(run(ImApi::apiBrowserTaskRunToggle(302, false)).ok);
    EXPECT_FALSE(MvTest::store().browser->contains(QStringLiteral("302")));

    EXPECT_TRUE(run(ImApi::apiAndroidTaskRunToggle(401, true)).ok);
    EXPECT_EQ(lastRequest().path, apiPath(QStringLiteral("/common/android/run/401/true")));
    EXPECT_TRUE(phoneRun());
    EXPECT_TRUE(run(ImApi::apiAndroidTaskRunToggle(401, false)).ok);
    EXPECT_FALSE(phoneRun());

    // No flag is given and phoneRun() turns true, so leaving it out means on. 402 is part of the
    // call but must not be created in the store.
    EXPECT_TRUE(run(ImApi::apiAndroidTaskRunMutiToggle({402, 401})).ok);
    EXPECT_TRUE(phoneRun());
    EXPECT_FALSE(MvTest::store().android->contains(QStringLiteral("402")));

    // Another company's device is refused by the back-end.
    EXPECT_FALSE(run(ImApi::apiBrowserTaskRunToggle(303, true)).ok);
}

// The run flag of many devices is one write: the listeners hear once, with every device's key.
TEST_F(BatchApiTest, TheRunFlagOfManyDevicesIsOneWrite)
{
    QList<qint64> ids;
    for (qint64 id = 501; id <= 520; ++id) {
        BrowserModel browser;
        browser.id = id;
        MvTest::store().browser->putRecord(QString::number(id), browser);
        ids << id;
    }
    QList<QStringList> writes;
    // Connected after the 20 records are stored, so those writes are not counted.
    QObject::connect(MvTest::store().browser, &Box::changed, [&](const QStringList &keys) { writes << keys; });
    // Sends 21 ids, the last of them not held. A write per device would call the listener 20
    // times; instead it hears once, with 20 keys.
    EXPECT_TRUE(run(ImApi::apiBrowserTaskRunMutiToggle(ids + QList<qint64>{599})).ok);
    ASSERT_EQ(writes.size(), 1);
    EXPECT_EQ(writes.at(0).size(), 20) << "the device not held is not written";
    for (qint64 id : ids)
        EXPECT_TRUE(MvTest::store().browser->record<BrowserModel>(QString::number(id))->taskRun);
}

TEST_F(BatchApiTest, SwitchAndRiskCallsSendTheirRequest)
{
    BrowserRiskConfigModel limits;
    limits.send = 20;
    limits.sendDuring = 3600;
    // A row holds a label, the call, the path without its prefix and the body. The list is kept in
    // a variable because the success check and the failure check both use it.
    const QList<CallCase> cases = posts({
        {"close all", [] { return BusApi::apiTaskAllCloseAndLeave(); }, QStringLiteral("/bus/task_all_close_leave"), {}},
        {"read interval of all", [] { return BusApi::apiMsgDuringAll(120); }, QStringLiteral("/bus/msg_during_all/120"), {}},
        {"task switch of all", [] { return BusApi::apiTaskAll(true); }, QStringLiteral("/bus/task_all/true"), {}},
        {"reading of all", [] { return BusApi::apiMsgAll(false); }, QStringLiteral("/bus/msg_all/false"), {}},
        {"read interval", [] { return ImApi::apiBrowserMsgDuringMod(301, 60); }, QStringLiteral("/common/browser/msg_during/301/60"), {}},
        {"reading", [] { return ImApi::apiBrowserMsgToggle(301, false); }, QStringLiteral("/common/browser/msg/301/false"), {}},
        {"risk delete", [] { return BusApi::apiBrowserRiskDel({2}); }, QStringLiteral("/bus/browser_risk/del"),
         QJsonObject{{QStringLiteral("ids"), QJsonArray{2}}}},
        {"risk limits", [limits] { return ImApi::apiBrowserRiskBlockConfigUpdate(301, limits); },
         QStringLiteral("/common/browser/risk_config"),
         QJsonObject{{QStringLiteral("bid"), 301}, {QStringLiteral("config"), Record::toJson(limits)}}},
        {"restart a job", [] { return BusApi::apiTimeMessageRestart(801); }, QStringLiteral("/common/time/restart/801"), {}},
    });
    expectRequests(cases);
    // Only two limits were set, yet the JSON has 26 entries, so unset fields are written as well.
    EXPECT_EQ(Record::toJson(limits).size(), 26);
    // Shows that the calls changed the server's data. The call for browser 301 comes after the one
    // for all devices, so its 60 must stand and not the earlier 120.
    const QJsonObject device = server->state().tables[QStringLiteral("browsers")][0];
    EXPECT_EQ(device.value(QStringLiteral("msg_read")), QJsonValue(false));
    EXPECT_EQ(device.value(QStringLiteral("msg_read_during")), QJsonValue(60));

    expectFailures(cases);
}

TEST_F(BatchApiTest, RiskLogAndCountAreRead)
{
    const ApiValue<qint64> count = run(ImApi::apiBrowserRiskBlockNum(301));
    EXPECT_TRUE(count.ok);
    EXPECT_EQ(count.value, 2);
    EXPECT_EQ(lastRequest().path, apiPath(QStringLiteral("/common/browser/risk_block/301")));
    nowMs += 2000;
    EXPECT_EQ(run(ImApi::apiBrowserRiskBlockNum(301)).value, 2);
    EXPECT_EQ(requestCount(), 1); // within 3 s: from the cache

    // The path holds device, page and size 50; the final 0 is not part of it.
    const ApiPage<BrowserRiskBlockModel> log = run(BusApi::apiBrowserRiskList(301, 1, 0));
    EXPECT_EQ(lastRequest().path, apiPath(QStringLiteral("/bus/browser_risk/list/301/1/50")));
    EXPECT_EQ(log.total, 2);
    EXPECT_EQ(log.list.value(0).reson, QStringLiteral("more than 20 sends in 3600 s"));

    server->setFault(QStringLiteral("*"), Fault::envelope(500, QStringLiteral("down")));
    // With the 2 s above, 7 s have passed since the count was read, so the cached 2 is too old and
    // the call meets the fault. A failed count is 0 and not the last known number, so 0 means no
    // blocks only when ok is true.
    nowMs += 5000;
    const ApiValue<qint64> failed = run(ImApi::apiBrowserRiskBlockNum(301));
    EXPECT_FALSE(failed.ok);
    EXPECT_EQ(failed.value, 0);
    const ApiPage<BrowserRiskBlockModel> noLog = run(BusApi::apiBrowserRiskList(301, 1, 0));
    EXPECT_FALSE(noLog.ok);
    EXPECT_EQ(noLog.total, 0);
}

TEST_F(BatchApiTest, BatchJobListsReadTheirRows)
{
    // The configuration is always JSON text, whatever form it came in.
    const ApiPage<CompanyQueueTaskModel> all = run(BusApi::apiTimeTaskListFilter(801, 1, 0, -1));
    ASSERT_TRUE(all.ok) << all.msg.toStdString();
    EXPECT_EQ(lastRequest().path, apiPath(QStringLiteral("/common/time/task/801/-1/1/50")));
    // An ASSERT, because the next lines index three entries.
    ASSERT_EQ(all.list.size(), 3);
    EXPECT_EQ(all.list[0].config, QStringLiteral("{\"text\":\"hello\"}"));
    EXPECT_EQ(all.list[1].config, QStringLiteral("{\"text\":\"hi\"}"));
    EXPECT_EQ(all.list[2].config, QStringLiteral("null"));
    // The status is the last argument but stands before the page in the path. With -1 all three
    // tasks came back; two of them have status 2.
    const ApiPage<CompanyQueueTaskModel> stopped = run(BusApi::apiTimeTaskListFilter(801, 1, 0, 2));
    EXPECT_EQ(lastRequest().path, apiPath(QStringLiteral("/common/time/task/801/2/1/50")));
    EXPECT_EQ(stopped.total, 2);

    // Restarting puts the stopped tasks back to waiting.
    run(BusApi::apiTimeMessageRestart(801));
    // Status 0 is waiting. The two found are those that were stopped; a task already waiting would
    // have made it three.
    EXPECT_EQ(run(BusApi::apiTimeTaskListFilter(801, 1, 0, 0)).total, 2);

    const ApiValue<QList<TimerTaskModel>> jobs = run(BusApi::apiTimeMessageGroups(QStringLiteral("DEZE_FACEBOOK_SEND"), 0));
    EXPECT_EQ(lastRequest().path, apiPath(QStringLiteral("/common/time/message/groups/DEZE_FACEBOOK_SEND")));
    ASSERT_EQ(jobs.value.size(), 1);
    EXPECT_EQ(jobs.value[0].name, QStringLiteral("Spring greetings"));
    // A command is an outside value: it stays one segment.
    run(BusApi::apiTimeMessageGroups(QStringLiteral("A/B C"), 0));
    // The slash becomes %2F and the space %20. A raw slash would split the command into two
    // segments and change the route.
    EXPECT_EQ(lastRequest().path, apiPath(QStringLiteral("/common/time/message/groups/A%2FB%20C")));

    const ApiValue<QStringList> links = run(BusApi::apiTimeTaskFbShareGroupList(802));
    EXPECT_EQ(lastRequest().path, apiPath(QStringLiteral("/common/time/fb_share_group/802")));
    EXPECT_EQ(links.value, QStringList({QStringLiteral("https://www.facebook.com/groups/100200300"),
                                        QStringLiteral("https://www.facebook.com/groups/100200301")}));

    server->setFault(QStringLiteral("*"), Fault::envelope(500, QStringLiteral("down")));
    // The same arguments succeeded above, so this also shows that earlier rows are not returned
    // alongside an error.
    const ApiPage<CompanyQueueTaskModel> failed = run(BusApi::apiTimeTaskListFilter(801, 1, 0, -1));
    EXPECT_FALSE(failed.ok);
    EXPECT_TRUE(failed.list.isEmpty());
    EXPECT_TRUE(run(BusApi::apiTimeTaskFbShareGroupList(802)).value.isEmpty());
}

} // namespace
