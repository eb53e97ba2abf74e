// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "betch_env_fixture.h"
#include "model/record_json_text.h"
#include "util/tbetch/config_json.h"
#include "util/tbetch/json_scan.h"
#include "util/tbetch/json_wide.h"
#include "util/tbetch/task_json.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>

#include <array>
#include <limits>
#include <tuple>
#include <type_traits>

namespace {

// The tasks written one by one by the record's own writer, keys in the task format's order.
QByteArray documentOf(const QList<CompanyQueueTaskModel> &tasks, qsizetype from, qsizetype to)
{
    QByteArray array = "[";
    for (qsizetype i = from; i < to; ++i)
        array += (i == from ? "" : ",") + Record::toJsonText(tasks.at(i));
    return array + "]";
}

// Tasks [from, to) encoded with AVX2 where the processor has it and without: both must write the
// same bytes.
QByteArray arrayOf(const QList<CompanyQueueTaskModel> &tasks, qsizetype from, qsizetype to)
{
    const QByteArray wide = TaskJson::array(tasks, from, to);
    EXPECT_EQ(TaskJson::array(tasks, from, to, false), wide);
    return wide;
}

QByteArray arrayOf(const QList<CompanyQueueTaskModel> &tasks)
{
    return arrayOf(tasks, 0, tasks.size());
}

CompanyQueueTaskModel taskWith(const QString &text)
{
    CompanyQueueTaskModel task;
    task.config = text;
    task.remark = text + QStringLiteral(":dev");
    task.extra = text.left(3);
    task.taskCmd = QStringLiteral("DEZE_FACEBOOK_MESSENGER");
    task.taskId = 12;
    task.nextStartAt = 1'800'000'123;
    task.target = 2;
    task.deviceId = 301;
    task.timeId = 77;
    return task;
}

// A Messenger job of those targets expanded at a fixed moment, each device on its own timeline:
// every device taking every target, or the targets split over the devices.
TBetchExpand::Expansion expandedMessageJob(bool everyDevice, const QList<Betch::MessageTarget> &targetList,
                                           int deviceCount)
{
    using namespace BetchTest;
    const Pacing pacing{600, 1800, 30, 32400, 82800, 0};
    const BetchEnv clock = env(at(2026, 3, 28, 10));
    return everyDevice ? TBetchExpand::importEveryMessageFromData(kind(), 5, targetList, devices(deviceCount), pacing,
                                                                  QStringLiteral("one"), clock)
                       : TBetchExpand::importCommonMessageFromData(kind(), 5, targetList, devices(deviceCount), pacing,
                                                                   QStringLiteral("one"), clock);
}

TEST(TaskJsonTest, WritesTheBytesOfTheJsonDocument)
{
    const char16_t unpairedHigh[] = {u'a', 0xD83D, u'b'};
    const char16_t unpairedLow[] = {0xDE00, u'x'};
    const char16_t highAtEnd[] = {u'x', 0xD83D};
    const char16_t twoHighs[] = {0xD83D, 0xD83D, 0xDE00};
    QString controls;
    for (char16_t c = 0; c < 0x20; ++c)
        controls += QChar(c);
    controls += QChar(0x7F);

    const QList<QString> texts = {
        QString(),
        QStringLiteral(R"({"host":"https://x.test/u1","text":"hi","url":""})"),
        QStringLiteral(R"(say "hi" \ back\slash / slash)"),
        controls,
        QStringLiteral("caf\u00e9 \u20ac 1\u00a0000 \u4f60\u597d \U0001F600 \uFFFF \uFEFF"),
        QString::fromUtf16(unpairedHigh, 3),
        QString::fromUtf16(unpairedLow, 2),
        QString::fromUtf16(highAtEnd, 2),
        QString::fromUtf16(twoHighs, 3),
        QStringLiteral("Hello there, variant 7. ").repeated(40),
    };
    QList<CompanyQueueTaskModel> tasks;
    for (const QString &text : texts)
        tasks << taskWith(text);
    tasks[1].failStopQueue = true;
    tasks[2].id = std::numeric_limits<qint64>::max();
    tasks[2].uid = std::numeric_limits<qint64>::min();
    tasks[3].sgid = -1;
    tasks[4].resultData = QString();

    for (qsizetype i = 0; i < tasks.size(); ++i)
        EXPECT_EQ(arrayOf(tasks, i, i + 1), documentOf(tasks, i, i + 1)) << "task " << i;
    EXPECT_EQ(arrayOf(tasks), documentOf(tasks, 0, tasks.size()));
    EXPECT_EQ(arrayOf(tasks, 3, 7), documentOf(tasks, 3, 7));
    EXPECT_EQ(TaskJson::array({}), QByteArrayLiteral("[]"));
}

// `text` as the JSON document writes a string.
QByteArray documentString(const QString &text)
{
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}

// `text` encoded; read 32 characters at a time where the processor can and 16 at a time, and as
// a task's configuration, all must write the same bytes.
QByteArray encoded(const QString &text)
{
    QByteArray wide;
    TaskJson::appendString(wide, text);
    QByteArray narrow;
    TaskJson::appendString(narrow, text, false);
    EXPECT_EQ(wide, narrow) << text.toUtf8().toHex().constData();
    CompanyQueueTaskModel task;
    task.config = text;
    const QByteArray inTask = TaskJson::array({task});
    EXPECT_TRUE(inTask.startsWith("[{\"uid\":0,\"config\":" + wide + ",\"create_at\":")) << inTask.constData();
    return wide;
}

// Strings are encoded sixteen or thirty-two characters at a time, with a tail shorter than that:
// every kind of character that is not written as it is, at every place of a block and of its
// tail, in strings shorter than a block, of whole blocks and with tails.
TEST(TaskJsonTest, EscapesAndNonAsciiAtEveryPlaceOfABlock)
{
    const QList<QString> specials = {
        QStringLiteral("\""),     QStringLiteral("\\"),          QStringLiteral("\n"),
        QString(QChar(0x01)),     QString(QChar(0x1F)),         QStringLiteral("\u00e9"),
        QStringLiteral("\u20ac"), QStringLiteral("\U0001F600"), QString(QChar(0xD83D)),
        QString(QChar(0xDE00)),   QString(QChar(0x7F)),         QString(QChar(0x100)),
        QString(QChar(0x80)),     QString(QChar(0xFF)),         QString(QChar(0x7FFF)),
        QString(QChar(0x8000)),   QString(QChar(0xFFFF)),
    };
    for (qsizetype size = 0; size <= 70; ++size) {
        const QString plain =
            QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ!#$%&'()*").left(size);
        ASSERT_EQ(encoded(plain), documentString(plain)) << size;
        for (qsizetype at = 0; at < size; ++at) {
            for (const QString &special : specials) {
                const QString text = plain.left(at) + special + plain.mid(at + 1);
                ASSERT_EQ(encoded(text), documentString(text)) << "size " << size << " at " << at << " "
                                                                 << special.toUtf8().toHex().constData();
            }
        }
    }
}

// Several escapes in one block and runs of them over block edges: every pair of places in a
// string of three blocks, and strings of nothing but quotes and backslashes.
TEST(TaskJsonTest, SeveralEscapesInABlockAndLongRunsOfThem)
{
    const QString plain = QStringLiteral("0123456789abcdef").repeated(5).left(77);
    for (qsizetype a = 0; a < plain.size(); ++a) {
        for (qsizetype b = a; b < plain.size(); ++b) {
            QString text = plain;
            text[a] = QLatin1Char('"');
            text[b] = b % 2 ? QLatin1Char('\\') : QLatin1Char('"');
            ASSERT_EQ(encoded(text), documentString(text)) << a << " " << b;
        }
    }
    for (qsizetype size = 1; size <= 70; ++size) {
        const QString quotes(size, QLatin1Char('"'));
        const QString mixed = QStringLiteral("\"\\").repeated(size).left(size);
        EXPECT_EQ(encoded(quotes), documentString(quotes)) << size;
        EXPECT_EQ(encoded(mixed), documentString(mixed)) << size;
        const QString afterText = QStringLiteral("x").repeated(size) + quotes;
        EXPECT_EQ(encoded(afterText), documentString(afterText)) << size;
    }
    const QString config = QStringLiteral(R"({"host":"https://x.test/u1","text":"say \"hi\"","url":""})").repeated(9);
    EXPECT_EQ(encoded(config), documentString(config));
}

// A task is written as the one before it where their members are the same (one string shared,
// or equal numbers): tasks that change any few members from one to the next, shared strings and
// equal strings of their own, encoded whole and from any task on.
TEST(TaskJsonTest, TasksLikeTheOneBeforeEncodeAsTheJsonDocument)
{
    QRandomGenerator random(19);
    // Two strings over the same characters, one longer.
    static const char16_t raw[] = u"shared characters, \"quoted\"";
    const QList<QString> texts = {QString(),
                                  QStringLiteral("{}"),
                                  QStringLiteral(R"({"host":"a \"b\""})"),
                                  QStringLiteral("Messenger:device 7"),
                                  QStringLiteral("caf\u00e9 ").repeated(5),
                                  QString::fromRawData(reinterpret_cast<const QChar *>(raw), 18),
                                  QString::fromRawData(reinterpret_cast<const QChar *>(raw), 28)};
    QList<CompanyQueueTaskModel> tasks{taskWith(texts[2])};
    for (int i = 1; i < 300; ++i) {
        CompanyQueueTaskModel task = tasks.last();
        const quint32 changes = random.bounded(1u << 9);
        const QString text = texts[random.bounded(int(texts.size()))];
        // An equal string of its own, not the shared one.
        const QString own = QString(text.constData(), text.size());
        if (changes & 1)
            task.config = own;
        if (changes & 2)
            task.remark = text;
        if (changes & 4)
            task.nextStartAt += random.bounded(100000);
        if (changes & 8)
            task.id = random.bounded(3) - 1;
        if (changes & 16)
            task.failStopQueue = !task.failStopQueue;
        if (changes & 32)
            task.resultData = own;
        if (changes & 64)
            task.uid = std::numeric_limits<qint64>::min() + random.bounded(2);
        if (changes & 128)
            task.taskCmd = i % 2 ? text : own;
        if (changes & 256)
            task.restart = random.bounded(2);
        tasks << task;
    }
    EXPECT_EQ(arrayOf(tasks), documentOf(tasks, 0, tasks.size()));
    for (qsizetype from : {1, 2, 57, 298, 299})
        EXPECT_EQ(arrayOf(tasks, from, tasks.size()), documentOf(tasks, from, tasks.size())) << from;
}

// The members that change from one task to the next come and go: the runs copied from the task
// before then begin and end at other members than that task's own runs did. The first and the last
// member among them, each member on its own period.
TEST(TaskJsonTest, MembersThatChangeNowAndThenEncodeAsTheJsonDocument)
{
    QList<CompanyQueueTaskModel> tasks{taskWith(QStringLiteral("first"))};
    for (int i = 1; i < 211; ++i) {
        CompanyQueueTaskModel task = tasks.last();
        task.nextStartAt += 60;
        if (i % 2 == 0)
            task.config = QStringLiteral("config %1").arg(i);
        if (i % 3 == 0)
            task.uid += 1;
        if (i % 5 == 0)
            task.restart = 1 - task.restart;
        if (i % 7 == 0)
            task.remark = QStringLiteral("remark %1").arg(i);
        if (i % 11 < 2)
            task.status = i % 6;
        if (i % 13 == 0)
            task.sort += 1000;
        tasks << task;
    }
    EXPECT_EQ(arrayOf(tasks), documentOf(tasks, 0, tasks.size()));
    for (qsizetype from : {1, 5, 100})
        EXPECT_EQ(arrayOf(tasks, from, tasks.size()), documentOf(tasks, from, tasks.size())) << from;
}

// Tasks are compared eight bytes at a time to find the members that changed: each member changed
// alone, in the middle of three tasks, and back again.
TEST(TaskJsonTest, EachMemberChangedAloneEncodesAsTheJsonDocument)
{
    const CompanyQueueTaskModel base = taskWith(QStringLiteral(R"({"host":"a \"b\""})"));
    int members = 0;
    std::apply(
        [&](const auto &...f) {
            (
                [&] {
                    if (!f.json)
                        return;
                    ++members;
                    CompanyQueueTaskModel changed = base;
                    auto &value = changed.*(f.member);
                    using Value = std::remove_cvref_t<decltype(value)>;
                    if constexpr (std::is_same_v<Value, QString>)
                        value = QStringLiteral("changed \"%1\"").arg(QLatin1String(f.json));
                    else if constexpr (std::is_same_v<Value, bool>)
                        value = !value;
                    else
                        value = value * 7 + 1234567;
                    const QList<CompanyQueueTaskModel> tasks{base, changed, base, base};
                    EXPECT_EQ(arrayOf(tasks), documentOf(tasks, 0, tasks.size())) << f.json;
                }(),
                ...);
        },
        CompanyQueueTaskModel::fields());
    EXPECT_EQ(members, 24);
}

TEST(TaskJsonTest, NumbersOfEveryLength)
{
    QList<qint64> numbers{0, std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::min(),
                          std::numeric_limits<qint64>::min() + 1};
    for (qint64 power = 1; power <= std::numeric_limits<qint64>::max() / 10; power *= 10)
        numbers << power - 1 << power << power + 1 << power * 10 - 1 << -power << -(power * 10 - 1);
    for (const qint64 n : numbers) {
        char digits[24] = {};
        const char *end = JsonScan::putNumber(digits, n);
        EXPECT_EQ(QByteArray(digits, end - digits), QByteArray::number(n)) << n;
    }
    QList<CompanyQueueTaskModel> tasks;
    for (const qint64 n : numbers) {
        CompanyQueueTaskModel task = taskWith(QStringLiteral("x"));
        task.nextStartAt = n;
        task.id = -(n / 3);
        tasks << task;
    }
    EXPECT_EQ(arrayOf(tasks), documentOf(tasks, 0, tasks.size()));
}

// The eight-byte words two blocks of memory differ in: any set of them, at any length, found the
// same with AVX2 (where the processor has it) and without.
TEST(TaskJsonTest, DifferingWordsAreFoundAtEveryPlace)
{
    QRandomGenerator random(5);
    std::array<quint64, 40> a{};
    std::array<quint64, 40> b{};
    for (int round = 0; round < 2000; ++round) {
        quint64 expected = 0;
        for (int i = 0; i < 40; ++i) {
            a[size_t(i)] = random.generate64();
            b[size_t(i)] = a[size_t(i)];
            if (random.bounded(4) == 0) {
                // A single bit, in either half of the word.
                b[size_t(i)] ^= quint64(1) << random.bounded(64);
                expected |= quint64(1) << i;
            }
        }
        ASSERT_EQ(JsonScan::differingWords(a.data(), b.data(), 40), expected) << round;
        ASSERT_EQ(JsonScan::differingWords(a.data(), b.data(), 37), expected & ((quint64(1) << 37) - 1)) << round;
        ASSERT_EQ(JsonScan::differingWords(a.data(), b.data(), 5), expected & 0x1F) << round;
        if (JsonScan::wideSupported()) {
            ASSERT_EQ(JsonScan::differingWordsWide<40>(a.data(), b.data()), expected) << round;
            ASSERT_EQ(JsonScan::differingWordsWide<37>(a.data(), b.data()), expected & ((quint64(1) << 37) - 1))
                << round;
            ASSERT_EQ(JsonScan::differingWordsWide<5>(a.data(), b.data()), expected & 0x1F) << round;
            ASSERT_EQ(JsonScan::differingWordsWide<4>(a.data(), b.data()), expected & 0xF) << round;
        }
    }
}

TEST(TaskJsonTest, AnExpandedJobEncodesAsBefore)
{
    using namespace BetchTest;
    const QString text = QStringLiteral("Hallo \"Freund\"==sep==\u00a1Hola!\n==sep==\U0001F44B");
    const auto e = expandedMessageJob(false, targets(450, text, QStringLiteral("a1,b2\uff0cc3")), 4);
    ASSERT_EQ(e.tasks.size(), 450);
    for (qsizetype from = 0; from < e.tasks.size(); from += 200) {
        const qsizetype to = std::min<qsizetype>(from + 200, e.tasks.size());
        EXPECT_EQ(arrayOf(e.tasks, from, to), documentOf(e.tasks, from, to));
    }
}

// A configuration's strings are escaped as the JSON document escapes them, also where a writer
// runs inside another and where a text outgrows the writer's first buffer.
TEST(TaskJsonTest, ConfigurationTextsEscapeAsTheJsonDocument)
{
    QString controls;
    for (char16_t c = 0; c < 0x20; ++c)
        controls += QChar(c);
    const QList<QString> texts = {
        QString(),
        QStringLiteral(R"(say "hi" \ back\slash / slash)"),
        controls + QStringLiteral("tail after the controls"),
        QStringLiteral("caf\u00e9 \u20ac \U0001F600 \uFFFF"),
        QStringLiteral("eight ch\"long run of plain text before a quote\\").repeated(300),
    };
    for (const QString &text : texts) {
        const QByteArray expected = QJsonDocument(QJsonObject{{QStringLiteral("a"), text}, {QStringLiteral("n"), -42}})
                                        .toJson(QJsonDocument::Compact);
        ConfigJson outer;
        outer.text("a", text);
        const QString inner = ConfigJson().text("a", text).number("n", -42).done();
        EXPECT_EQ(inner.toUtf8(), expected);
        EXPECT_EQ(outer.number("n", -42).raw("in", inner).done(),
                  inner.chopped(1) + QStringLiteral(",\"in\":") + inner + QLatin1Char('}'));
    }
}

// Written while a batch lives, the configurations share large blocks; each still reads, lives
// and changes as a string of its own, after the batch as well.
TEST(TaskJsonTest, ConfigurationsOfABatchAreStringsOfTheirOwn)
{
    const QString text = QStringLiteral("caf\u00e9 \"quoted\" \U0001F600 ").repeated(12);
    auto write = [&text](int i) {
        return ConfigJson().text("host", QStringLiteral("https://x.test/u%1").arg(i)).text("text", text).done();
    };
    constexpr int Count = 30000; // more than one block
    QList<QString> shared;
    shared.reserve(Count);
    {
        ConfigJson::Batch batch;
        for (int i = 0; i < Count; ++i)
            shared << write(i);
    }
    for (int i : {0, 1, Count / 2, Count - 1}) {
        EXPECT_EQ(shared[i], write(i)) << i;
        EXPECT_EQ(shared[i].utf16()[shared[i].size()], 0) << i;
    }
    QString kept = shared[1];
    QString grown = shared[0];
    shared.clear();
    grown += QStringLiteral("tail that outgrows its slice");
    EXPECT_EQ(grown, write(0) + QStringLiteral("tail that outgrows its slice"));
    EXPECT_EQ(kept, write(1));
    kept.append(QLatin1Char('!'));
    EXPECT_EQ(kept, write(1) + QLatin1Char('!'));
}

// A batch writes its configurations in place into its blocks: each reads as a lone writer writes
// it, where a writer runs inside another, where one outgrows what is left of a block or a whole
// block, and where long texts come again (the same string, or an equal one of its own).
TEST(TaskJsonTest, ConfigurationsOfABatchReadAsALoneWriterWritesThem)
{
    const QString quoted = QStringLiteral("a \"long\" text\twith escapes \u00e9 \U0001F600 ").repeated(3);
    const QString plain = QStringLiteral("x").repeated(64);
    const QString equalPlain = QStringLiteral("xxxxxxxx").repeated(8);
    QRandomGenerator random(11);
    // Nested writers, repeated texts, and sizes up to a quarter of a block and past a whole one.
    auto write = [&](int i, qsizetype fill) {
        ConfigJson outer;
        outer.number("i", i).text("quoted", quoted);
        if (i % 3 == 0)
            outer.raw("inner", ConfigJson().text("plain", i % 2 ? plain : equalPlain).text("q", quoted).done());
        return outer.text("fill", QString(fill, QLatin1Char('f'))).text("plain", plain).done();
    };
    QList<qsizetype> fills;
    for (int i = 0; i < 400; ++i)
        fills << (i % 50 == 49 ? qsizetype(5'000'000) : qsizetype(random.bounded(60'000)));
    QList<QString> batched;
    {
        ConfigJson::Batch batch;
        for (int i = 0; i < fills.size(); ++i)
            batched << write(i, fills[i]);
    }
    ASSERT_EQ(batched.size(), fills.size());
    for (int i = 0; i < fills.size(); ++i) {
        ASSERT_EQ(batched[i], write(i, fills[i])) << i;
        ASSERT_EQ(batched[i].utf16()[batched[i].size()], 0) << i;
    }
    // A writer dropped unfinished leaves no trace in the next configuration.
    QString after;
    {
        ConfigJson::Batch batch;
        {
            ConfigJson dropped;
            dropped.text("gone", plain);
        }
        after = ConfigJson().text("kept", quoted).done();
    }
    EXPECT_EQ(after, ConfigJson().text("kept", quoted).done());
}

// A large job writes every task's configuration. Split over the devices, each target is one task
// with the variants in turn; with every device taking every target, the configurations repeat from
// device to device where the rotation comes round to the same variant, and stay as they are written
// where it does not.
TEST(TaskJsonTest, ALargeJobWritesEveryConfiguration)
{
    using namespace BetchTest;
    const struct
    {
        const char *name;
        bool every;
        int targets;
        const char *text;
        const char *variants;
        qsizetype tasks;
    } cases[] = {
        {"split over the devices", false, 12001, "a==sep==b", "ab", 12001},
        {"every device", true, 5000, "a==sep==b==sep==c", "abc", 15000},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const auto e = expandedMessageJob(c.every, targets(c.targets, QString::fromLatin1(c.text)), 3);
        ASSERT_EQ(e.tasks.size(), c.tasks);
        const qsizetype variants = qstrlen(c.variants);
        for (qsizetype i = 0; i < e.tasks.size(); ++i) {
            const QString expected = QStringLiteral(R"({"host":"https://x.test/u%1","text":"%2","url":""})")
                                         .arg(i % c.targets + 1)
                                         .arg(QLatin1Char(c.variants[i % variants]));
            ASSERT_EQ(e.tasks[i].config, expected) << i;
        }
    }
}

// The expansion writes each configuration's JSON as it makes the task, and posting copies it: the
// bytes are those the record's own writer gives, for a job split over the devices and for one that
// hands every device every target (its repeats sharing the bytes of what they repeat), small and
// large, with quotes, backslashes, controls, non-ASCII and a lone surrogate in the texts.
TEST(TaskJsonTest, ConfigurationsWrittenByTheExpansionEncodeAsTheJsonDocument)
{
    using namespace BetchTest;
    const QString text = QStringLiteral("Say \"hi\" \\ to\t==sep==\u00e9t\u00e9 \u4f60\u597d\n==sep==")
                         + QChar(0xD800) + QStringLiteral(" and \U0001F44B ") + QString(40, QLatin1Char('x'));
    struct Case
    {
        const char *name;
        bool every;
        int targets;
        int devices;
    };
    const Case cases[] = {
        {"split, small", false, 450, 4},
        {"split, large", false, 12001, 3},
        {"every device, small", true, 150, 3},
        {"every device, large", true, 5000, 3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto t = targets(c.targets, text, QStringLiteral("a1,b2\uff0cc3"));
        const auto e = expandedMessageJob(c.every, t, c.devices);
        for (const CompanyQueueTaskModel &task : e.tasks)
            ASSERT_TRUE(task.configJson.standsFor(task.config)) << "every task keeps its configuration written";
        for (qsizetype from = 0; from < e.tasks.size(); from += 200) {
            const qsizetype to = std::min<qsizetype>(from + 200, e.tasks.size());
            ASSERT_EQ(arrayOf(e.tasks, from, to), documentOf(e.tasks, from, to)) << from;
        }
    }
}

// A configuration changed after the expansion is written as it is now, not as it was kept: also
// when the new text has the old one's length, and when a copy of the list is changed.
TEST(TaskJsonTest, AChangedConfigurationIsWrittenAsItIsNow)
{
    using namespace BetchTest;
    auto e = expandedMessageJob(false, targets(3, QStringLiteral("hello")), 1);
    ASSERT_EQ(e.tasks.size(), 3);
    QList<CompanyQueueTaskModel> copy = e.tasks;
    const QString sameLength = QString(e.tasks[0].config).replace(QStringLiteral("hello"), QStringLiteral("he\"lo"));
    ASSERT_EQ(sameLength.size(), e.tasks[0].config.size());
    e.tasks[0].config = sameLength;
    e.tasks[1].config.replace(QStringLiteral("hello"), QStringLiteral("bye"));
    copy[2].config[2] = QLatin1Char('H');
    EXPECT_EQ(arrayOf(e.tasks), documentOf(e.tasks, 0, e.tasks.size()));
    EXPECT_EQ(arrayOf(copy), documentOf(copy, 0, copy.size()));
    EXPECT_TRUE(arrayOf(e.tasks).contains(R"(\"text\":\"he\"lo\")"));
    CompanyQueueTaskModel plain = e.tasks[2];
    plain.configJson = {};
    EXPECT_EQ(plain, e.tasks[2]) << "the kept bytes are not part of the task's value";
}

} // namespace
