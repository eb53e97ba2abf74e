// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "generated/l10n.h"
#include "model/browser_message_data.h"
#include "model/device_send_data.h"
#include "model/quenta_task_model.h"
#include "model/queue_task_model.h"
#include "model/record_registry.h"
#include "model/record_types.h"
#include "model/task_ext.h"

#include <generated/l10n.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>

namespace {

CompanyQueueTaskModel sampleTask()
{
    CompanyQueueTaskModel t;
    t.uid = 7;
    t.config = QStringLiteral(R"({"meta":"a"})");
    t.createAt = 1700000000;
    t.extra = QStringLiteral("[]");
    t.desc = QStringLiteral("desc");
    t.failStopQueue = true;
    t.gid = 3;
    t.heartAt = 1700000100;
    t.id = 901;
    t.logs = 4;
    t.remark = QStringLiteral("remark");
    t.resultData = QString();
    t.startAt = 1700000200;
    t.status = 3;
    t.stopAt = 1700000300;
    t.taskCmd = QStringLiteral("DEZE_FB_POST");
    t.taskId = 55;
    t.nextStartAt = 1700000400;
    t.sort = 2;
    t.target = 2;
    t.deviceId = 301;
    t.sgid = 11;
    t.timeId = 801;
    t.restart = 1;
    t.selected = true;
    return t;
}

CompanyQueueGroupModel sampleGroup()
{
    CompanyQueueGroupModel g;
    g.uid = 7;
    g.createAt = 1;
    g.finishAt = 2;
    g.heartAt = 3;
    g.id = 4;
    g.logs = 5;
    g.loopNum = 6;
    g.msg = QStringLiteral("msg");
    g.name = QStringLiteral("group");
    g.startAt = 9;
    g.statue = 1;
    g.wattingNum = 11;
    g.target = 2;
    return g;
}

QuentaTaskModel sampleRule()
{
    QuentaTaskModel q;
    q.name = QStringLiteral("rule");
    q.propertyLabel = QStringLiteral("All");
    q.min = 60;
    q.run = false;
    q.mode = QStringLiteral("group");
    q.deviceGroups = {QStringLiteral("12|100"), QStringLiteral("15|200")};
    q.cmd = QStringLiteral("DEZE_FACEBOOK_GROUP_POST");
    q.position = QStringLiteral("top");
    q.max = 120;
    return q;
}

template<typename T>
T throughBox(const T &record)
{
    if (!Record::Registry::instance().byId(T::TypeId))
        throw std::runtime_error(std::string("not registered: ") + T::RecordName);
    const QCborValue stored = Record::Registry::instance().byId(T::TypeId)->encode(QVariant::fromValue(record));
    return Record::Registry::instance().byId(T::TypeId)->decode(stored).template value<T>();
}

template<typename T>
T throughJson(const T &record)
{
    const QByteArray text = QJsonDocument(Record::toJson(record)).toJson(QJsonDocument::Compact);
    return Record::fromJson<T>(QJsonDocument::fromJson(text).object());
}

// A stored record that lacks the given field numbers.
template<typename T>
QCborValue storedWithout(const T &record, std::initializer_list<qint64> dropped, bool withField21 = false)
{
    QCborMap fields = Record::toCborFields(record);
    for (qint64 n : dropped)
        fields.remove(n);
    if (withField21)
        fields.insert(21, QStringLiteral("ignored"));
    return QCborValue(Record::Tag, QCborArray{qint64(T::TypeId), fields});
}

class TaskRecords : public testing::Test
{
protected:
    static void SetUpTestSuite() { registerRecordTypes(); }
};

TEST_F(TaskRecords, QueueRecordsRoundTripThroughJsonAndBoxLosingOnlyTheTick)
{
    const CompanyQueueTaskModel task = sampleTask();
    const CompanyQueueGroupModel group = sampleGroup();
    const QuentaTaskModel rule = sampleRule();

    struct Case
    {
        const char *name;
        std::function<bool()> equal;
        std::function<bool()> unticked;
    };
    const Case cases[] = {
        {"queue task, box", [&] { return throughBox(task) == task; }, [&] { return !throughBox(task).selected; }},
        {"queue task, JSON", [&] { return throughJson(task) == task; }, [&] { return !throughJson(task).selected; }},
        {"queue group, box", [&] { return throughBox(group) == group; }, [&] { return !throughBox(group).selected; }},
        {"queue group, JSON", [&] { return throughJson(group) == group; }, [&] { return !throughJson(group).selected; }},
        {"auto-publish rule, box", [&] { return throughBox(rule) == rule; }, [&] { return !throughBox(rule).selected; }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(c.equal());
        EXPECT_TRUE(c.unticked());
    }
    // Equality ignores the tick, so check the member that the box keeps empty where JSON has "{}".
    EXPECT_EQ(throughBox(task).resultData, QString());
}

TEST_F(TaskRecords, LegacyAndPartialBoxRecordsReadTheirDefaults)
{
    const auto &registry = Record::Registry::instance();
    {
        SCOPED_TRACE("queue task of fields 0 to 20 only, with a stray field 21");
        const QCborValue stored = storedWithout(sampleTask(), {22, 23, 24}, true);
        const auto read = registry.byId(39)->decode(stored).value<CompanyQueueTaskModel>();
        EXPECT_EQ(read.timeId, 0);
        EXPECT_EQ(read.sgid, 0);
        EXPECT_EQ(read.restart, 0);
        EXPECT_EQ(read.deviceId, 301);
    }
    {
        SCOPED_TRACE("queue group without fields 10 and 12");
        const auto read = registry.byId(38)->decode(storedWithout(sampleGroup(), {10, 12})).value<CompanyQueueGroupModel>();
        EXPECT_EQ(read.statue, 0);
        EXPECT_EQ(read.target, 0);
        EXPECT_EQ(read.wattingNum, 11);
    }
    {
        SCOPED_TRACE("auto-publish rule from before the mode existed");
        const auto read = registry.byId(157)->decode(storedWithout(sampleRule(), {5})).value<QuentaTaskModel>();
        EXPECT_EQ(read.mode, QStringLiteral("user"));
    }
    struct Missing
    {
        int typeId;
        QCborValue stored;
    };
    const Missing missing[] = {
        {39, storedWithout(sampleTask(), {0})},
        {39, storedWithout(sampleTask(), {20})},
        {38, storedWithout(sampleGroup(), {11})},
        {157, storedWithout(sampleRule(), {4})},
    };
    for (const Missing &m : missing) {
        SCOPED_TRACE(m.typeId);
        EXPECT_THROW(registry.byId(m.typeId)->decode(m.stored), Record::RecordError);
    }
}

// Stored bytes that end early, inside a field's number, a text or a later field, fail with the
// box store's own text.
TEST_F(TaskRecords, BytesThatEndEarlyAreNotEnough)
{
    const struct
    {
        const char *name;
        QByteArray stored;
    } records[] = {
        {"queue task", Record::encodeAny(QVariant::fromValue(sampleTask())).toCbor()},
        {"queue group", Record::encodeAny(QVariant::fromValue(sampleGroup())).toCbor()},
    };
    for (const auto &r : records) {
        SCOPED_TRACE(r.name);
        EXPECT_NO_THROW(Record::decodeAny(QByteArrayView(r.stored)));
        for (const qsizetype kept : {qsizetype(3), r.stored.size() / 2, r.stored.size() - 1}) {
            SCOPED_TRACE(kept);
            try {
                Record::decodeAny(QByteArrayView(r.stored).first(kept));
                ADD_FAILURE() << "read from cut bytes";
            } catch (const Record::RecordError &e) {
                EXPECT_STREQ(e.what(), "Not enough bytes available.");
            }
        }
    }
}

TEST_F(TaskRecords, StoredFieldOrderAndJsonDefaults)
{
    QList<qint64> order;
    for (const auto &[key, value] : Record::toCborFields(sampleTask()))
        order << key.toInteger();
    QList<qint64> expected;
    for (qint64 n = 0; n <= 20; ++n)
        expected << n;
    expected << 23 << 22 << 24;
    EXPECT_EQ(order, expected);
    EXPECT_EQ(Record::toCborFields(sampleGroup()).size(), 13);

    const auto blank = Record::fromJson<CompanyQueueTaskModel>(QJsonObject{});
    EXPECT_EQ(blank, CompanyQueueTaskModel{});
    EXPECT_EQ(blank.resultData, QStringLiteral("{}"));
    EXPECT_THROW(Record::fromJson<TaskLogModel>(QJsonObject{{QStringLiteral("msg"), QStringLiteral("x")}}),
                 Record::RecordError);
    const auto line = Record::fromJson<TaskLogModel>(QJsonObject{{QStringLiteral("id"), QStringLiteral("a1")}});
    EXPECT_EQ(line.msg, QString());
}

TEST_F(TaskRecords, FormItemsDecodeWithTheirDefaultsOrNotAtAll)
{
    TaskModel kind;
    kind.extra = QStringLiteral(R"([{"name":"n","index":2.0,"ui_type":"input","def":10,"show":true,"post":true},
                                    {"name":"b","ui_type":"browser","select_single":false,"space":false,
                                     "input_line":3,"browser_type":5}])");
    const QList<TaskForm> items = TaskModelExt::getForm(kind);
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0].index, 2);
    EXPECT_EQ(items[0].def, QJsonValue(10));
    EXPECT_TRUE(items[0].space);
    EXPECT_TRUE(items[0].selectSingle);
    EXPECT_EQ(items[0].inputLine, 1);
    EXPECT_EQ(items[0].browserType, 0);
    EXPECT_FALSE(items[1].selectSingle);
    EXPECT_FALSE(items[1].space);
    EXPECT_EQ(items[1].inputLine, 3);
    EXPECT_EQ(items[1].browserType, 5);

    for (const char *extra : {"", "{}", "[1,2]", "not json", "[{\"name\":1}, 3]"}) {
        SCOPED_TRACE(extra);
        kind.extra = QString::fromUtf8(extra);
        QString error;
        EXPECT_TRUE(TaskModelExt::getForm(kind, &error).isEmpty());
        EXPECT_FALSE(error.isEmpty());
        CompanyQueueTaskModel task;
        task.extra = kind.extra;
        EXPECT_TRUE(CompanyQueueTaskExt::getForm(task).isEmpty());
    }
}

TEST_F(TaskRecords, StatusTextsIncludingUnknown)
{
    const std::pair<qint64, QString> cases[] = {
        {0, S::watting()}, {1, S::processing()}, {2, S::stoped()}, {3, S::success()},
        {4, S::jump()},    {5, S::pause()},      {7, QStringLiteral("unknown:7")}, {-1, QStringLiteral("unknown:-1")},
    };
    for (const auto &[status, text] : cases) {
        CompanyQueueTaskModel task;
        task.status = status;
        EXPECT_EQ(CompanyQueueTaskExt::getStatue(task), text) << status;
    }
}

TEST_F(TaskRecords, RobotProgressReadsTheTaskResultOrShowsEmpty)
{
    const struct
    {
        const char *resultData;
        double fraction;
    } cases[] = {
        {R"({"succ":true,"msg":"ok","end":false,"total":40,"process":10})", 0.25},
        {R"({"total":3,"process":3})", 1.0},
        {R"({"total":4,"process":9})", 1.0},   // a robot that overcounts fills the bar, no more
        {R"({"total":0,"process":5})", 0.0},   // no total yet
        {R"({"process":5})", 0.0},
        {"{}", 0.0},
        {"", 0.0},
        {"not json", 0.0},
        {"[1,2]", 0.0},
        {R"({"total":"ten","process":1})", 0.0}, // a total of another kind reads as none
    };
    for (const auto &c : cases) {
        CompanyQueueTaskModel task;
        task.resultData = QString::fromUtf8(c.resultData);
        EXPECT_DOUBLE_EQ(CompanyQueueTaskExt::robotProcess(task), c.fraction) << c.resultData;
    }

    CompanyQueueTaskModel task;
    task.resultData = QStringLiteral(R"({"succ":true,"msg":"half","end":true,"total":8,"process":4})");
    const std::optional<TaskResult> result = CompanyQueueTaskExt::taskResult(task);
    ASSERT_TRUE(result.has_value());
    EXPECT_TRUE(result->succ);
    EXPECT_TRUE(result->end);
    EXPECT_EQ(result->msg, QStringLiteral("half"));
    task.resultData = QStringLiteral("{oops");
    EXPECT_FALSE(CompanyQueueTaskExt::taskResult(task).has_value());
}

TEST_F(TaskRecords, SendPayloadsKeepTheirKeysAndTypes)
{
    BrowserFbMessageData fb{QString(), QStringLiteral("hello"), 7, QStringLiteral("1000123"),
                            BrowserMessageHost::facebook(QStringLiteral("1000123"))};
    const QJsonObject fbJson = Record::toJson(fb);
    EXPECT_EQ(fbJson.size(), 5);
    EXPECT_EQ(fbJson.value(QStringLiteral("url")), QJsonValue(QString()));
    EXPECT_TRUE(fbJson.value(QStringLiteral("device_id")).isDouble());
    EXPECT_EQ(fbJson.value(QStringLiteral("user_id")), QJsonValue(QStringLiteral("1000123")));
    EXPECT_TRUE(fbJson.value(QStringLiteral("host")).toString().endsWith(QStringLiteral("/profile.php?id=1000123")));

    BrowserInsMessageData ins{QStringLiteral("md5"), QString(), 7, QStringLiteral("u"),
                              BrowserMessageHost::instagram(QStringLiteral("u")), QStringLiteral("Una")};
    const QJsonObject insJson = Record::toJson(ins);
    EXPECT_EQ(insJson.size(), 6);
    EXPECT_EQ(insJson.value(QStringLiteral("name")), QJsonValue(QStringLiteral("Una")));
    EXPECT_EQ(insJson.value(QStringLiteral("text")), QJsonValue(QString()));

    const QJsonObject send = Record::toJson(BrowserSendData{301, 12, QStringLiteral("p"), QString(), QStringLiteral("d")});
    EXPECT_EQ(send.keys().size(), 5);
    EXPECT_EQ(Record::toJson(RobotSendData{5, 134, QString(), QStringLiteral("f")}).size(), 4);
}

} // namespace
