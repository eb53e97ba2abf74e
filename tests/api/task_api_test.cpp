// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "api/browser_ext_jobs.h"
#include "api/task_api.h"
#include "api_fixture.h"
#include "generated/l10n.h"
#include "util/log/logger.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <temp_folder.h>

using namespace ApiTest;
using Standin::Fault;

namespace {

class TaskApiTest : public ApiFixture
{
protected:
    void SetUp() override
    {
        ApiFixture::SetUp();
        signIn();
    }

    QList<QJsonObject> &queue() { return server->state().tables[QStringLiteral("queue_tasks")]; }

    QJsonObject *queued(qint64 id)
    {
        for (QJsonObject &row : queue())
            if (row.value(QStringLiteral("id")).toInteger() == id)
                return &row;
        return nullptr;
    }

    // Queues `count` tasks on the device of the target, numbered in `remark`.
    void seed(qint64 device, qint64 target, int count)
    {
        for (int i = 0; i < count; ++i) {
            queue() << QJsonObject{{QStringLiteral("id"), 1000 + queue().size()},
                                   {QStringLiteral("uid"), 1001},
                                   {QStringLiteral("device_id"), device},
                                   {QStringLiteral("target"), target},
                                   {QStringLiteral("task_cmd"), QStringLiteral("DEZE_FACEBOOK_LIKE")},
                                   {QStringLiteral("config"), QJsonObject{{QStringLiteral("n"), i}}},
                                   {QStringLiteral("remark"), QString::number(i)}};
        }
    }
};

TEST_F(TaskApiTest, EachCallSendsItsRequest)
{
    struct Case
    {
        const char *name;
        std::function<bool()> call;
        QByteArray method;
        QString path;
        QByteArray body; // compact JSON; empty: no body
    };
    CompanyQueueTaskModel added;
    added.deviceId = 301;
    added.target = 2;
    added.taskCmd = QStringLiteral("DEZE_FACEBOOK_LIKE");
    added.config = QStringLiteral(R"({"link":"x"})");
    const QByteArray addedJson = QJsonDocument(Record::toJson(added)).toJson(QJsonDocument::Compact);

    const Case cases[] = {
        {"stop one", [this] { return run(TaskApi::apiDezeTaskStop(1)).ok; }, "POST", "/task/stop/1", ""},
        {"stop two", [this] { return run(TaskApi::apiDezeTaskStopAll({7, 9})).ok; }, "POST", "/task/stop_all", "[7,9]"},
        {"stop none", [this] { return run(TaskApi::apiDezeTaskStopAll({})).ok; }, "POST", "/task/stop_all", "[]"},
        {"restart", [this] { return run(TaskApi::apiDezeTaskRestartAll({2, 1})).ok; }, "POST", "/task/restart_all", "[2,1]"},
        {"delete", [this] { return run(TaskApi::apiQueueTaskDel({5})).ok; }, "POST", "/task/cqt/delete", R"({"ids":[5]})"},
        {"add", [this, added] { return run(TaskApi::apiQueueTaskAdd(added)).ok; }, "POST", "/task/cqt/add", addedJson},
        {"job start", [this] { return run(TaskApi::apiTimerTaskStart(801)).ok; }, "POST", "/task/time_task/start/801", ""},
        {"job pause", [this] { return run(TaskApi::apiTimerTaskPause(801)).ok; }, "POST", "/task/time_task/pause/801", ""},
        {"detail", [this] { return run(TaskApi::apiTaskDetail(QStringLiteral("DEZE_FACEBOOK_LIKE"))).ok; }, "GET",
         "/task/detail/DEZE_FACEBOOK_LIKE", ""},
        {"kinds", [this] { return run(TaskApi::apiTaskListByTarget(2, 1)).ok; }, "GET", "/task/list/2/1/1/50", ""},
        {"browser queue", [this] { return run(TaskApi::apiBrowserDezeTaskList(301, 2)).ok; }, "GET",
         "/task/browser_dmt/list/301/2/300", ""},
        {"phone queue", [this] { return run(TaskApi::apiDezeTaskList(401, 1)).ok; }, "GET", "/task/dmt/list/401/1/300", ""},
        {"export rows", [this] { return run(TaskApi::apiExportDel(QStringLiteral("linkedin_last"), {3, 5, 8})).ok; },
         "POST", "/task/export/del/linkedin_last/3,5,8", ""},
        {"export one row", [this] { return run(TaskApi::apiExportDel(QStringLiteral("linkedin_last"), {42})).ok; },
         "POST", "/task/export/del/linkedin_last/42", ""},
        {"export no rows", [this] { return run(TaskApi::apiExportDel(QStringLiteral("linkedin_last"), {})).ok; },
         "POST", "/task/export/del/linkedin_last/", ""},
        {"export all", [this] { return run(TaskApi::apiExportDelAll(QStringLiteral("vk_follows"), 301)).ok; },
         "POST", "/task/export/delall/vk_follows/301", ""},
        {"export page", [this] {
             return run(TaskApi::apiExportQuery<TaskLogModel>(QStringLiteral("google"), 301, 10, 20, 1)).ok; },
         "GET", "/task/export/query/google/301/10/20/1/5000", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        server->clearRequests();
        EXPECT_TRUE(c.call());
        ASSERT_EQ(requestCount(), 1);
        EXPECT_EQ(lastRequest().method.toUtf8(), c.method);
        EXPECT_EQ(lastRequest().path, apiPath(c.path));
        if (c.body.isEmpty())
            EXPECT_TRUE(lastRequest().body.isEmpty());
        else
            EXPECT_EQ(QJsonDocument::fromJson(lastRequest().body).toJson(QJsonDocument::Compact), c.body);
    }
}

// The queue group's start and stop is one of the task calls.
TEST_F(TaskApiTest, QueueGroupStateChange)
{
    server->clearRequests();
    run(TaskApi::apiQueueStaueChange(424242, 0, 0, false));
    ASSERT_EQ(requestCount(), 1) << "device 0: no task-running switch first";
    EXPECT_EQ(lastRequest().method, QStringLiteral("POST"));
    EXPECT_EQ(lastRequest().path, apiPath(QStringLiteral("/task/cq/change_statue")));
    EXPECT_EQ(QJsonDocument::fromJson(lastRequest().body).object(),
              (QJsonObject{{QStringLiteral("statue"), 0}, {QStringLiteral("id"), 424242}}));
}

// The bodies that queue a task or change a queue group go out with their keys in the client's order.
TEST_F(TaskApiTest, QueueingBodiesKeepTheirKeyOrder)
{
    const struct
    {
        const char *name;
        std::function<void()> call;
        QString path;
        QByteArray body;
    } cases[] = {
        {"one device", [this] { run(TaskApi::apiDezeTaskQuickAddBrowser(301, R"({"a":1})", "WS_SYNC_CONTACT", "t", 7)); },
         "/task/deze/browser_add",
         R"({"browser_id":301,"task_name":"WS_SYNC_CONTACT","config":"{\"a\":1}","title":"t","allow_same":false,"sgid":0,"next":7})"},
        {"every device", [this] { run(TaskApi::apiDezeTaskQuickAddAllBrowser(3, "DEZE_FACEBOOK_FRIEND_SYNC", "t")); },
         "/task/deze/browser_add_all",
         R"({"target":3,"task_name":"DEZE_FACEBOOK_FRIEND_SYNC","config":"{}","title":"t","allow_same":false,"sgid":0,"next":0})"},
        {"queue group", [this] { run(TaskApi::apiQueueStaueChange(42, 1, 0, false)); }, "/task/cq/change_statue",
         R"({"statue":1,"id":42})"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        server->clearRequests();
        c.call();
        ASSERT_EQ(requestCount(), 1);
        EXPECT_EQ(lastRequest().path, apiPath(c.path));
        EXPECT_EQ(lastRequest().body, c.body);
    }
}

TEST_F(TaskApiTest, QueueCallsChangeWhatTheListsReturn)
{
    seed(301, 2, 301);
    const auto first = run(TaskApi::apiBrowserDezeTaskList(301, 1));
    ASSERT_TRUE(first.ok) << first.msg.toStdString();
    EXPECT_EQ(first.list.size(), 300);
    EXPECT_GE(first.total, 301);
    for (const CompanyQueueTaskModel &task : first.list)
        ASSERT_TRUE(task.config.startsWith(QLatin1Char('{'))) << "an object config arrives as its JSON text";
    const auto second = run(TaskApi::apiBrowserDezeTaskList(301, 2));
    EXPECT_EQ(second.list.size(), first.total - 300);

    const qint64 a = first.list.at(0).id;
    const qint64 b = first.list.at(1).id;
    ASSERT_TRUE(run(TaskApi::apiDezeTaskStopAll({a, b})).ok);
    EXPECT_EQ(queued(a)->value(QStringLiteral("status")).toInteger(), 2);
    ASSERT_TRUE(run(TaskApi::apiDezeTaskRestartAll({a})).ok);
    EXPECT_EQ(queued(a)->value(QStringLiteral("status")).toInteger(), 0);
    EXPECT_EQ(queued(b)->value(QStringLiteral("status")).toInteger(), 2);

    CompanyQueueTaskModel changed = first.list.at(0);
    changed.remark = QStringLiteral("changed");
    changed.nextStartAt = 1800000000;
    ASSERT_TRUE(run(TaskApi::apiQueueTaskMod(changed)).ok);
    EXPECT_EQ(queued(a)->value(QStringLiteral("remark")).toString(), QStringLiteral("changed"));

    ASSERT_TRUE(run(TaskApi::apiQueueTaskDel({a, b})).ok);
    EXPECT_EQ(queued(a), nullptr);
    EXPECT_EQ(run(TaskApi::apiBrowserDezeTaskList(301, 1)).total, first.total - 2);

    CompanyQueueTaskModel fresh;
    fresh.deviceId = 401;
    fresh.target = 1;
    fresh.taskCmd = QStringLiteral("DEZE_ANDROID_SYNC");
    ASSERT_TRUE(run(TaskApi::apiQueueTaskAdd(fresh)).ok);
    const auto phone = run(TaskApi::apiDezeTaskList(401, 1));
    ASSERT_FALSE(phone.list.isEmpty());
    EXPECT_EQ(phone.list.first().taskCmd, QStringLiteral("DEZE_ANDROID_SYNC"));
    EXPECT_EQ(run(TaskApi::apiDezeTaskWattingOver(401, QStringLiteral("DEZE_ANDROID_SYNC"))), phone.list.first().id);
    EXPECT_EQ(run(TaskApi::apiDezeTaskWattingOver(401, QStringLiteral("OTHER"))), 0);

    const auto quick = run(TaskApi::apiDezeTaskQuickAddBrowser(301, QStringLiteral("{}"),
                                                               QStringLiteral("WS_SYNC_CONTACT"), QStringLiteral("sync")));
    ASSERT_TRUE(quick.ok) << quick.msg.toStdString();
    EXPECT_NE(queued(quick.value), nullptr);
}

TEST_F(TaskApiTest, ChangeLogNamesTheTaskButNeverItsSettings)
{
    CompanyQueueTaskModel task;
    task.id = 2;
    task.taskCmd = QStringLiteral("DEZE_FACEBOOK_LOGIN");
    task.config = QStringLiteral(R"({"meta":"user|secret-password|TOTPSEED"})");
    // A log of this test's own: one opened by an earlier test of the same run may point into a
    // folder that is gone by now.
    MvTest::TempFolder folder;
    logger().open(folder.file(QStringLiteral("log.txt")));
    run(TaskApi::apiQueueTaskMod(task));
    logger().flush();
    QFile file(logger().path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_TRUE(text.contains("DEZE_FACEBOOK_LOGIN"));
    EXPECT_FALSE(text.contains("secret-password"));
    EXPECT_FALSE(text.contains("TOTPSEED"));
}

TEST_F(TaskApiTest, LogPagesAndFailures)
{
    QList<QJsonObject> &logs = server->state().tables[QStringLiteral("task_logs")];
    for (int i = 0; i < 120; ++i)
        logs << QJsonObject{{QStringLiteral("id"), QStringLiteral("x%1").arg(i)},
                            {QStringLiteral("qid"), 2},
                            {QStringLiteral("create_at"), 1767225600 + i}};
    // The log call names no page and asks the back-end, never the cache: its whole answer counts.
    server->clearRequests();
    const auto log = run(TaskApi::apiQueueTaskLogList(2));
    ASSERT_TRUE(log.ok) << log.msg.toStdString();
    EXPECT_EQ(log.total, 120);
    ASSERT_EQ(log.list.size(), 120);
    EXPECT_EQ(log.list.first().id, QStringLiteral("x0"));
    EXPECT_EQ(log.list.last().id, QStringLiteral("x119"));
    ASSERT_EQ(server->requests().size(), 1);
    EXPECT_EQ(server->requests().first().path, apiPath(QStringLiteral("/task/cqtl/list/2")));
    EXPECT_TRUE(server->requests().first().query.isEmpty()) << server->requests().first().query.toString().toStdString();
    ASSERT_TRUE(run(TaskApi::apiQueueTaskLogList(2)).ok);
    EXPECT_EQ(server->requestsTo(apiPath(QStringLiteral("/task/cqtl/list/2"))).size(), 2) << "no answer cache";

    server->setFault(QStringLiteral("*"), Fault::envelope(500, QStringLiteral("queue down")));
    const auto failed = run(TaskApi::apiBrowserDezeTaskList(301, 1));
    EXPECT_FALSE(failed.ok);
    EXPECT_EQ(failed.msg, QStringLiteral("queue down"));
    EXPECT_EQ(failed.total, 0);
    EXPECT_FALSE(run(TaskApi::apiDezeTaskStopAll({1})).ok);
    EXPECT_EQ(run(TaskApi::apiDezeTaskWattingOver(301, QStringLiteral("X"))), 0);
    server->clearFaults();

    server->setFault(QStringLiteral("*"), Fault::nonEnvelope(QStringLiteral(R"({"msg":"ok","data":{"list":3}})")));
    EXPECT_FALSE(run(TaskApi::apiDezeTaskList(401, 1)).ok) << "an answer of the wrong shape is a failure";
}

TEST_F(TaskApiTest, ExportJoinsPagesAndStopsOnAFailedOne)
{
    QList<QJsonObject> &rows = server->state().tables[QStringLiteral("collected_rows")];
    for (int i = 0; i < 12000; ++i)
        rows << QJsonObject{{QStringLiteral("id"), QString::number(i)},
                            {QStringLiteral("uid"), 1001},
                            {QStringLiteral("kind"), QStringLiteral("google")},
                            {QStringLiteral("device_id"), 301},
                            {QStringLiteral("create_at"), 100 + i % 3}};
    // Log lines stand in for the collection kind's row record: both read `id` as text.
    const auto all = run(TaskApi::exportAll<TaskLogModel>(QStringLiteral("google"), 301, 0, 1000));
    ASSERT_TRUE(all.ok) << all.msg.toStdString();
    EXPECT_EQ(all.list.size(), 12000);
    EXPECT_EQ(all.list.last().id, QStringLiteral("11999"));
    EXPECT_EQ(server->requestsTo(apiPath(QStringLiteral("/task/export/query/google/301/0/1000/4/5000"))).size(), 1)
        << "two full pages, one of 2,000 rows and one empty page";

    server->clearRequests();
    const auto cached = run(TaskApi::exportAll<TaskLogModel>(QStringLiteral("google"), 301, 0, 1000));
    EXPECT_EQ(cached.list.size(), 12000);
    EXPECT_EQ(requestCount(), 0) << "repeated at once, the export comes from the answer cache";

    int answered = 0;
    QObject::connect(server.get(), &Standin::Server::answered, server.get(), [&](const Standin::LoggedRequest &) {
        if (++answered == 1)
            server->setFault(QStringLiteral("*"), Standin::Fault::envelope(500, QStringLiteral("page refused")));
    });
    const auto failed = run(TaskApi::exportAll<TaskLogModel>(QStringLiteral("google"), 301, 0, 100));
    EXPECT_FALSE(failed.ok);
    EXPECT_EQ(failed.msg, QStringLiteral("page refused"));
    EXPECT_TRUE(failed.list.isEmpty());
}

// Deleting collected rows takes only the listed rows of that kind, and "all" only that device's.
TEST_F(TaskApiTest, ExportDeleteTakesOnlyWhatItNames)
{
    QList<QJsonObject> &rows = server->state().tables[QStringLiteral("collected_rows")];
    const auto row = [](const char *id, const char *kind, qint64 device) {
        return QJsonObject{{QStringLiteral("id"), QString::fromLatin1(id)},
                           {QStringLiteral("uid"), 1001},
                           {QStringLiteral("kind"), QString::fromLatin1(kind)},
                           {QStringLiteral("device_id"), device},
                           {QStringLiteral("create_at"), 100}};
    };
    rows = {row("3", "linkedin_last", 301), row("5", "google", 301), row("8", "linkedin_last", 302),
            row("9", "linkedin_last", 301)};
    const auto ids = [&rows] {
        QStringList out;
        for (const QJsonObject &r : rows)
            out << r.value(QStringLiteral("id")).toString();
        return out;
    };
    ASSERT_TRUE(run(TaskApi::apiExportDel(QStringLiteral("linkedin_last"), {3, 5, 8})).ok);
    EXPECT_EQ(ids(), QStringList({"5", "9"})) << "row 5 is of another kind";
    ASSERT_TRUE(run(TaskApi::apiExportDel(QStringLiteral("linkedin_last"), {})).ok);
    EXPECT_EQ(ids(), QStringList({"5", "9"}));
    rows << row("10", "vk_follows", 301) << row("11", "vk_follows", 302);
    ASSERT_TRUE(run(TaskApi::apiExportDelAll(QStringLiteral("vk_follows"), 301)).ok);
    EXPECT_EQ(ids(), QStringList({"5", "9", "11"}));
}

// A task's `config` of any JSON kind is kept as its JSON text, never as a number made of it.
TEST_F(TaskApiTest, ConfigOfAnyKindArrivesAsItsJsonText)
{
    const QList<QPair<QJsonValue, QString>> cases = {
        {true, QStringLiteral("true")},
        {false, QStringLiteral("false")},
        {5, QStringLiteral("5")},
        {1.5, QStringLiteral("1.5")},
        {QJsonArray{1, QStringLiteral("a")}, QStringLiteral(R"([1,"a"])")},
        {QJsonObject{{QStringLiteral("n"), 1}}, QStringLiteral(R"({"n":1})")},
        {QStringLiteral("{}"), QStringLiteral("{}")},
        {QJsonValue(QJsonValue::Null), QStringLiteral("null")},
    };
    for (qsizetype i = 0; i < cases.size(); ++i)
        queue() << QJsonObject{{QStringLiteral("id"), 5000 + i},         {QStringLiteral("uid"), 1001},
                               {QStringLiteral("device_id"), 777},       {QStringLiteral("target"), 2},
                               {QStringLiteral("config"), cases[i].first}};
    const auto page = run(TaskApi::apiBrowserDezeTaskList(777, 1));
    ASSERT_TRUE(page.ok) << page.msg.toStdString();
    ASSERT_EQ(page.list.size(), cases.size());
    for (qsizetype i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].second.toStdString());
        const auto task = std::find_if(page.list.cbegin(), page.list.cend(),
                                       [&](const CompanyQueueTaskModel &t) { return t.id == 5000 + i; });
        ASSERT_NE(task, page.list.cend());
        EXPECT_EQ(task->config, cases[i].second);
    }
}

} // namespace

TEST_F(TaskApiTest, SentMessagePagesReadEveryKeyOrFail)
{
    QList<QJsonObject> &sent = server->state().tables[QStringLiteral("message_out")];
    auto message = [](qint64 id, qint64 uid, qint64 at) {
        return QJsonObject{{QStringLiteral("id"), id},          {QStringLiteral("uid"), uid},
                           {QStringLiteral("host_number"), 447700900123LL},
                           {QStringLiteral("target"), 447700900201LL},
                           {QStringLiteral("is_group"), false},  {QStringLiteral("content"), QStringLiteral("hi %1").arg(id)},
                           {QStringLiteral("at"), at},           {QStringLiteral("md5"), QStringLiteral("m%1").arg(id)},
                           {QStringLiteral("inout"), true},      {QStringLiteral("mtype"), 0},
                           {QStringLiteral("create_at"), at}};
    };
    for (int i = 0; i < 60; ++i)
        sent << message(i + 1, 1001, 1767225600 + i);
    sent << message(999, 2002, 1767300000); // another company's

    const auto first = run(TaskApi::apiMessageOutList(1, 0));
    ASSERT_TRUE(first.ok) << first.msg.toStdString();
    EXPECT_EQ(first.total, 60);
    ASSERT_EQ(first.list.size(), 50);
    EXPECT_EQ(first.list.first().id, 60) << "newest first";
    EXPECT_EQ(first.list.first().hostNumber, 447700900123LL);
    EXPECT_EQ(first.list.first().content, QStringLiteral("hi 60"));
    EXPECT_TRUE(first.list.first().inout);
    EXPECT_FALSE(first.list.first().selected);
    EXPECT_EQ(run(TaskApi::apiMessageOutList(2, 0)).list.size(), 10);
    EXPECT_TRUE(answered(QStringLiteral("/task/message/out/2/50")));

    // One row that lacks a key or holds one of another kind is left out; the rest of the page shows.
    const struct
    {
        const char *name;
        const char *key;
        QJsonValue value; // undefined: the key is removed
    } broken[] = {
        {"missing md5", "md5", QJsonValue(QJsonValue::Undefined)},
        {"null content", "content", QJsonValue(QJsonValue::Null)},
        {"is_group as a number", "is_group", 1},
        {"target as text", "target", QStringLiteral("447700900201")},
    };
    for (const auto &c : broken) {
        QJsonObject row = message(70, 1001, 1767400000);
        if (c.value.isUndefined())
            row.remove(QLatin1String(c.key));
        else
            row.insert(QLatin1String(c.key), c.value);
        sent << row;
        const auto page = run(TaskApi::apiMessageOutList(1, 0));
        EXPECT_TRUE(page.ok) << c.name;
        EXPECT_EQ(page.total, 61) << c.name;
        EXPECT_EQ(page.list.size(), 49) << c.name;
        EXPECT_TRUE(std::none_of(page.list.cbegin(), page.list.cend(), [](const auto &m) { return m.id == 70; })) << c.name;
        sent.removeLast();
    }

    server->setFault(QStringLiteral("*"), Fault::envelope(500, QStringLiteral("history down")));
    const auto failed = run(TaskApi::apiMessageOutList(1, 0));
    EXPECT_FALSE(failed.ok);
    EXPECT_EQ(failed.msg, QStringLiteral("history down"));
}

TEST_F(TaskApiTest, FriendListSyncQueuesOnEveryFacebookDeviceUnderItsTitle)
{
    const ApiResult result = run(BrowserExt::syncAllFBFriend());
    EXPECT_TRUE(result.ok) << result.msg.toStdString();
    const QJsonObject body = bodyOf(server->requests().last()).toObject();
    EXPECT_TRUE(answered(QStringLiteral("/task/deze/browser_add_all")));
    EXPECT_EQ(body.value(QStringLiteral("target")).toInteger(), 2);
    EXPECT_EQ(body.value(QStringLiteral("task_name")).toString(), QStringLiteral("DEZE_FACEBOOK_SYNC_FRIEND"));
    EXPECT_EQ(body.value(QStringLiteral("title")).toString(), QStringLiteral("同步FB好友信息"));
}

// Every company-wide job names its task with one fixed title, whatever the interface language.
TEST_F(TaskApiTest, CompanyWideJobsQueueUnderTheirFixedTitlesInEveryLanguage)
{
    const struct
    {
        const char *command;
        std::function<QCoro::Task<ApiResult>()> job;
        const char *title;
    } cases[] = {
        {"DEZE_FACEBOOK_SYNC_GROUP", &BrowserExt::syncAllFBGroup, "同步FB小组信息"},
        {"DEZE_FACEBOOK_SYNC_PAGE", &BrowserExt::syncAllFBPage, "同步FB公共主页"},
        {"DEZE_FACEBOOK_SYNC_GROUP_CHAT", &BrowserExt::syncAllFBGroupChat, "同步FB小组群聊信息"},
        {"DEZE_FACEBOOK_POST_SYNC", &BrowserExt::syncAllFBPost, "同步FB近期帖子"},
        {"DEZE_FACEBOOK_SYNC_FRIEND", &BrowserExt::syncAllFriends, "同步FB好友信息"},
        {"DEZE_VK_SYNC_TALK_USER", [] { return BrowserExt::syncAllContacts(BrowserExt::Vk); }, "同步联系人"},
        {"DEZE_TIKTOK_AGREE_FRIEND", [] { return BrowserExt::agreeAllContacts(BrowserExt::TikTok); }, "同意好友申请"},
    };
    for (const char *lang : {"en", "zh"}) {
        S::load(S::localeForLang(QString::fromLatin1(lang)));
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(lang) + " " + c.command);
            const ApiResult result = run(c.job());
            EXPECT_TRUE(result.ok) << result.msg.toStdString();
            const QJsonObject body = bodiesTo(QStringLiteral("/task/deze/browser_add_all")).value(0);
            server->clearRequests();
            EXPECT_EQ(body.value(QStringLiteral("task_name")).toString(), QString::fromLatin1(c.command));
            EXPECT_EQ(body.value(QStringLiteral("title")).toString(), QString::fromUtf8(c.title));
        }
    }
    S::load(S::localeForLang(QStringLiteral("en")));
}
