// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "json_text.h"
#include "model/record_registry.h"

#include <QJsonDocument>
#include <gtest/gtest.h>

namespace {

struct Tag
{
    qint64 id = 0;
    QString name;
    MV_RECORD(Tag, 0, MV_FIELD(id, "id", 0, Record::Required), MV_FIELD(name, "name", 1))
};

struct Sample
{
    qint64 id = -1;
    qint64 phone = 0;
    QString token;
    double rate = 0.5;
    bool active = false;
    QList<qint64> open{1, 2, 3};
    std::optional<bool> isSelect;
    QJsonValue extra;
    Tag main;
    QList<Tag> tags;
    std::optional<Tag> spare;
    QString localOnly;
    MV_RECORD(Sample, 9001,
              MV_FIELD(id, "id", 0),
              MV_FIELD(phone, "phone", 1, Record::Required),
              MV_FIELD(token, "token", 2, Record::BoxRequired),
              MV_FIELD(rate, "rate", 3),
              MV_FIELD(active, "active", 4),
              MV_FIELD(open, "open", 5),
              MV_FIELD(isSelect, "isSelect", -1),
              MV_FIELD(extra, "extra", 6),
              MV_FIELD(main, "main", 7),
              MV_FIELD(tags, "tags", 8),
              MV_FIELD(spare, "spare", 9),
              MV_FIELD(localOnly, nullptr, 10))
};

TEST(Record, JsonReadsAbsentNullAndMistypedKeysAsDefaults)
{
    struct Case
    {
        const char *name;
        const char *json;
        qint64 id;
        qint64 phone;
        QString token;
        double rate;
        bool active;
        QList<qint64> open;
    };
    const Case cases[] = {
        {"only the required key", R"({"phone": 86138})", -1, 86138, "", 0.5, false, {1, 2, 3}},
        {"nulls", R"({"phone": 1, "id": null, "token": null, "open": null})", -1, 1, "", 0.5, false, {1, 2, 3}},
        {"reals cut to integers", R"({"phone": 8613800000000.9, "id": 7.99, "open": [1.5, 2]})", 7, 8613800000000,
         "", 0.5, false, {1, 2}},
        {"numbers as text", R"({"phone": "42", "id": "-3", "rate": "2.25", "active": "true"})", -3, 42, "", 2.25,
         true, {1, 2, 3}},
        {"text from a number", R"({"phone": 1, "token": 12345})", -1, 1, "12345", 0.5, false, {1, 2, 3}},
        {"mistyped kinds keep defaults", R"({"phone": 1, "id": "abc", "rate": [], "active": {}, "open": "x"})", -1, 1,
         "", 0.5, false, {1, 2, 3}},
        {"wrong list items skipped", R"({"phone": 1, "open": [4, "x", null, 5]})", -1, 1, "", 0.5, false, {4, 5}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Sample s = Record::fromJson<Sample>(MvTest::jsonObject(c.json));
        EXPECT_EQ(s.id, c.id);
        EXPECT_EQ(s.phone, c.phone);
        EXPECT_EQ(s.token, c.token);
        EXPECT_DOUBLE_EQ(s.rate, c.rate);
        EXPECT_EQ(s.active, c.active);
        EXPECT_EQ(s.open, c.open);
    }
}

TEST(Record, RequiredKeysFailNamingTheRecordAndKey)
{
    for (const char *json : {R"({})", R"({"phone": null})", R"({"phone": "not a number"})"}) {
        SCOPED_TRACE(json);
        try {
            Record::fromJson<Sample>(MvTest::jsonObject(json));
            FAIL() << "must fail";
        } catch (const Record::RecordError &e) {
            EXPECT_NE(std::string(e.what()).find("Sample"), std::string::npos);
            EXPECT_NE(std::string(e.what()).find("phone"), std::string::npos);
        }
    }
    // A nested record's own required key.
    EXPECT_THROW(Record::fromJson<Sample>(MvTest::jsonObject(R"({"phone": 1, "main": {"name": "x"}})")), Record::RecordError);
}

struct Exact
{
    qint64 id = 0;
    QString name;
    bool on = false;
    QList<QString> words;
    std::optional<Tag> tag;
    QList<Tag> tags;
    qint64 device = 0;
    MV_RECORD(Exact, 9003,
              MV_FIELD(id, "id", 0, Record::Strict),
              MV_FIELD(name, "name", 1, Record::Strict),
              MV_FIELD(on, "on", 2, Record::Strict),
              MV_FIELD(words, "words", 3, Record::Strict),
              MV_FIELD(tag, "tag", 4, Record::Strict),
              MV_FIELD(tags, "tags", 5, Record::Strict),
              MV_FIELD(device, "device", 6, Record::JsonRequired))
};

// A strict key takes only a value of its own kind (a list only items of theirs), optional or not;
// a key required in JSON alone may be missing from the box form.
TEST(Record, StrictKindsAndKeysRequiredInJsonOnly)
{
    struct Case
    {
        const char *json;
        const char *failing; // the key named by the error; nullptr: reads
    };
    const Case cases[] = {
        {R"({"device": 7, "id": 1.5, "name": "a", "on": true, "words": ["x"], "tag": {"id": 1}, "tags": [{"id": 2}]})",
         nullptr},
        {R"({"device": 7, "id": null, "name": null, "words": []})", nullptr},
        {R"({"device": 7, "id": "5"})", "id"},
        {R"({"device": 7, "name": 5})", "name"},
        {R"({"device": 7, "on": 1})", "on"},
        {R"({"device": 7, "on": "true"})", "on"},
        {R"({"device": 7, "words": ["x", 1]})", "words"},
        {R"({"device": 7, "words": ["x", null]})", "words"},
        {R"({"device": 7, "words": "x"})", "words"},
        {R"({"device": 7, "tag": "x"})", "tag"},
        {R"({"device": 7, "tags": [{"id": 2}, 3]})", "tags"},
        {R"({"id": 1})", "device"},
        {R"({"device": null})", "device"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.json);
        if (!c.failing) {
            EXPECT_NO_THROW(Record::fromJson<Exact>(MvTest::jsonObject(c.json)));
            continue;
        }
        try {
            Record::fromJson<Exact>(MvTest::jsonObject(c.json));
            ADD_FAILURE() << "read without error";
        } catch (const Record::RecordError &e) {
            EXPECT_NE(QString::fromUtf8(e.what()).indexOf(QStringLiteral("\"%1\"").arg(QLatin1String(c.failing))), -1)
                << e.what();
        }
    }
    const Exact read = Record::fromJson<Exact>(MvTest::jsonObject(R"({"device": 7, "id": 1.5, "words": ["x", "y"]})"));
    EXPECT_EQ(read.id, 1);
    EXPECT_EQ(read.words, (QList<QString>{QStringLiteral("x"), QStringLiteral("y")}));

    Record::Registry::instance().ensure<Exact>();
    QCborMap fields = Record::toCbor(read).taggedValue().toArray().at(1).toMap();
    fields.remove(qint64(6));
    EXPECT_EQ(Record::fromCborFields<Exact>(fields).device, 0);
    const QCborValue stored(Record::Tag, QCborArray{qint64(Exact::TypeId), fields});
    EXPECT_EQ(Record::decodeAny(QByteArrayView(stored.toCbor())).value<Exact>().device, 0);
}

TEST(Record, JsonWritesEveryKeyInDeclarationOrderAndRoundTrips)
{
    Sample s;
    s.phone = 8613800000000;
    s.token = QStringLiteral("tok");
    s.isSelect = true;
    s.extra = QJsonArray{1, QStringLiteral("two")};
    s.main = {5, QStringLiteral("five")};
    s.tags = {{1, QStringLiteral("a")}, {2, QStringLiteral("b")}};
    s.localOnly = QStringLiteral("box only");
    const QJsonObject json = Record::toJson(s);
    EXPECT_EQ(json.keys().size(), 11);
    EXPECT_FALSE(json.contains(QStringLiteral("localOnly")));
    EXPECT_TRUE(json.value(QStringLiteral("spare")).isNull());

    Sample back = Record::fromJson<Sample>(json);
    EXPECT_EQ(back.localOnly, QString());
    back.localOnly = s.localOnly;
    EXPECT_EQ(back, s);
}

TEST(Record, BoxFormRoundTripsNestedRecordsAndLeavesOutJsonOnlyFields)
{
    Sample s;
    s.phone = 1;
    s.token = QStringLiteral("tok");
    s.isSelect = false;
    s.main = {5, QStringLiteral("five")};
    s.tags = {{1, QStringLiteral("a")}};
    s.spare = Tag{9, QStringLiteral("nine")};
    s.localOnly = QStringLiteral("kept");
    const QCborValue box = Record::toCbor(s);
    const QByteArray bytes = box.toCbor();

    Sample back = Record::fromCbor<Sample>(QCborValue::fromCbor(bytes));
    EXPECT_FALSE(back.isSelect.has_value());
    back.isSelect = s.isSelect;
    EXPECT_EQ(back, s);

    // The box form's required fields.
    QCborMap fields = box.taggedValue().toArray().at(1).toMap();
    fields.remove(qint64(2));
    EXPECT_THROW(Record::fromCborFields<Sample>(fields), Record::RecordError);
    // A stored value of another type.
    EXPECT_THROW(Record::fromCbor<Sample>(QCborValue(QStringLiteral("text"))), Record::RecordError);
}

TEST(Record, RegistryAndAnyValues)
{
    auto &registry = Record::Registry::instance();
    registry.ensure<Sample>();
    registry.ensure<Sample>();
    EXPECT_THROW(registry.add<Sample>(), Record::RecordError);

    Sample s;
    s.phone = 3;
    s.token = QStringLiteral("t");
    const QVariantMap value{
        {QStringLiteral("text"), QStringLiteral("x")},
        {QStringLiteral("int"), qint64(1) << 40},
        {QStringLiteral("real"), 0.25},
        {QStringLiteral("flag"), true},
        {QStringLiteral("list"), QVariantList{1, QStringLiteral("a"), QVariantList{}}},
        {QStringLiteral("record"), QVariant::fromValue(s)},
        {QStringLiteral("records"), QVariantList{QVariant::fromValue(s)}},
    };
    const QVariant back = Record::decodeAny(QCborValue::fromCbor(Record::encodeAny(value).toCbor()));
    const QVariantMap map = back.toMap();
    EXPECT_EQ(map.value(QStringLiteral("text")).toString(), QStringLiteral("x"));
    EXPECT_EQ(map.value(QStringLiteral("int")).toLongLong(), qint64(1) << 40);
    EXPECT_EQ(map.value(QStringLiteral("real")).toDouble(), 0.25);
    EXPECT_EQ(map.value(QStringLiteral("flag")).toBool(), true);
    EXPECT_EQ(map.value(QStringLiteral("list")).toList().size(), 3);
    EXPECT_EQ(map.value(QStringLiteral("record")).value<Sample>(), s);
    EXPECT_EQ(map.value(QStringLiteral("records")).toList().at(0).value<Sample>(), s);

    struct Unregistered
    {
        int x = 0;
    };
    EXPECT_THROW(Record::encodeAny(QVariant::fromValue(Unregistered{})), Record::RecordError);
    const QCborValue unknown(Record::Tag, QCborArray{qint64(77777), QCborMap{}});
    EXPECT_THROW(Record::decodeAny(unknown), Record::RecordError);
}

struct Counts
{
    int small = 0;
    qint64 big = 0;
    MV_RECORD(Counts, 9002, MV_FIELD(small, "small", 0), MV_FIELD(big, "big", 1))
};

// Numbers the member cannot hold are read errors naming the field, in JSON and in the box form,
// never a wrapped or undefined value; the edges of each range still read.
TEST(Record, NumbersOutOfRangeAreErrorsNamingTheField)
{
    struct Case
    {
        const char *json;
        const char *failing; // the key named by the error; nullptr: reads
        int small;
        qint64 big;
    };
    const Case cases[] = {
        {R"({"small": 2147483647, "big": -9223372036854775807})", nullptr, 2147483647, -9223372036854775807LL},
        {R"({"small": "-2147483648", "big": "9223372036854775807"})", nullptr, -2147483647 - 1, 9223372036854775807LL},
        {R"({"small": 12.9, "big": "7.5"})", nullptr, 12, 7},
        {R"({"small": 3e9})", "small", 0, 0},
        {R"({"small": -3000000000})", "small", 0, 0},
        {R"({"big": 1e300})", "big", 0, 0},
        {R"({"big": "1.8e19"})", "big", 0, 0},
        {R"({"big": "18446744073709551615"})", "big", 0, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.json);
        if (!c.failing) {
            const Counts read = Record::fromJson<Counts>(MvTest::jsonObject(c.json));
            EXPECT_EQ(read.small, c.small);
            EXPECT_EQ(read.big, c.big);
            continue;
        }
        try {
            Record::fromJson<Counts>(MvTest::jsonObject(c.json));
            ADD_FAILURE() << "read without error";
        } catch (const Record::RecordError &e) {
            EXPECT_NE(QString::fromUtf8(e.what()).indexOf(QStringLiteral("\"%1\"").arg(QLatin1String(c.failing))), -1)
                << e.what();
        }
    }

    Record::Registry::instance().ensure<Counts>();
    const auto boxed = [](const QCborValue &small, const QCborValue &big) {
        return QCborValue(Record::Tag, QCborArray{qint64(Counts::TypeId), QCborMap{{0, small}, {1, big}}});
    };
    const struct
    {
        QCborValue value;
        bool reads;
    } boxCases[] = {
        {boxed(qint64(7), qint64(-9223372036854775807LL - 1)), true},
        {boxed(qint64(3000000000LL), qint64(1)), false},
        {boxed(qint64(1), 1e300), false},
        {boxed(qint64(1), QCborValue(std::numeric_limits<double>::quiet_NaN())), true}, // wrong kind: default
    };
    for (const auto &c : boxCases) {
        SCOPED_TRACE(c.value.toDiagnosticNotation().toStdString());
        const QByteArray bytes = c.value.toCbor();
        if (c.reads) {
            EXPECT_NO_THROW(Record::fromCbor<Counts>(c.value));
            EXPECT_NO_THROW(Record::decodeAny(QByteArrayView(bytes)));
        } else {
            EXPECT_THROW(Record::fromCbor<Counts>(c.value), Record::RecordError);
            EXPECT_THROW(Record::decodeAny(QByteArrayView(bytes)), Record::RecordError);
        }
    }
    // An unsigned 64-bit integer in the stream beyond any signed member.
    QByteArray huge = QCborValue(Record::Tag, QCborArray{qint64(Counts::TypeId), QCborMap{{1, qint64(0)}}}).toCbor();
    const QByteArray zero = QCborValue(qint64(0)).toCbor();
    huge.replace(huge.size() - zero.size(), zero.size(), QByteArray::fromHex("1bffffffffffffffff"));
    EXPECT_THROW(Record::decodeAny(QByteArrayView(huge)), Record::RecordError);
}

// Texts are read from the stream at their exact length, whether short enough for the reader's own
// buffer, longer, or given in chunks that cross from one to the other; damaged ones are refused.
TEST(RecordStream, TextsReadAsStoredWithNoSlackAndDamagedOnesRefused)
{
    const auto text = [](const QByteArray &utf8) { return QCborValue(QString::fromUtf8(utf8)).toCbor(); };
    const auto chunked = [](const QList<QByteArray> &chunks) {
        QByteArray out("\x7f");
        for (const QByteArray &chunk : chunks)
            out += QCborValue(QString::fromUtf8(chunk)).toCbor();
        return out + "\xff";
    };
    const QByteArray wide = QByteArray("\xe4\xbd\xa0\xe5\xa5\xbd\xf0\x9f\x98\x80 caf\xc3\xa9");
    const QByteArray longWide = wide.repeated(200); // 3,800 bytes, beyond the buffer
    const QByteArray longAscii = QByteArray(1000, 'a');
    const struct
    {
        const char *name;
        QByteArray stored;
        QByteArray expected; // UTF-8; empty with reads false
        bool reads = true;
    } cases[] = {
        {"empty", text(""), ""},
        {"ascii", text("hello world"), "hello world"},
        {"wide and a surrogate pair", text(wide), wide},
        {"long", text(longWide), longWide},
        {"chunks", chunked({"\xc3\xa9", "abc"}), "\xc3\xa9" "abc"},
        {"chunks past the buffer", chunked({longAscii, wide.repeated(10)}), longAscii + wide.repeated(10)},
        {"invalid byte", QByteArray::fromHex("62c328"), {}, false},
        {"stray byte after ASCII, last", QByteArray::fromHex("6461626380"), {}, false},
        {"overlong form", QByteArray::fromHex("62c080"), {}, false},
        {"surrogate", QByteArray::fromHex("63eda080"), {}, false},
        {"cut sequence", QByteArray::fromHex("61c3"), {}, false},
        {"sequence split over chunks", QByteArray::fromHex("7f6261c362a961ff"), {}, false},
        {"length beyond the bytes", QByteArray::fromHex("6a") + "hello", {}, false},
        {"huge length", QByteArray::fromHex("7b000000ffffffffff") + "hello", {}, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.reads) {
            EXPECT_THROW(Record::decodeAny(QByteArrayView(c.stored)), Record::RecordError);
            continue;
        }
        const QString read = Record::decodeAny(QByteArrayView(c.stored)).toString();
        EXPECT_EQ(read, QString::fromUtf8(c.expected));
        EXPECT_EQ(read.capacity(), read.size());
    }

    // The same inside a record, read in place into the value the box keeps.
    Record::Registry::instance().ensure<Sample>();
    Sample sample;
    sample.phone = 5;
    sample.token = QString::fromUtf8(longWide);
    sample.localOnly = QString::fromUtf8(wide);
    const QVariant back = Record::decodeAny(QByteArrayView(Record::toCbor(sample).toCbor()));
    ASSERT_EQ(back.metaType(), QMetaType::fromType<Sample>());
    EXPECT_EQ(back.value<Sample>(), sample);
}

// A stored value cut short anywhere, or with any one byte broken, is refused or read: never a
// read past the bytes, never a loop that does not end.
TEST(RecordStream, CutOrBrokenValuesAreRefused)
{
    Record::Registry::instance().ensure<Sample>();
    Sample sample;
    sample.phone = 5;
    sample.token = QStringLiteral("t\u00e9");
    sample.main = {5, QStringLiteral("five")};
    sample.tags = {{1, QStringLiteral("a")}, {2, QStringLiteral("b")}};
    sample.spare = Tag{9, QStringLiteral("nine")};
    const QVariantMap value{{QStringLiteral("record"), QVariant::fromValue(sample)},
                            {QStringLiteral("list"), QVariantList{1, QStringLiteral("a"), QVariantList{2.5}}}};
    const QByteArray stored = Record::encodeAny(value).toCbor();
    ASSERT_EQ(Record::decodeAny(QByteArrayView(stored)).toMap().value(QStringLiteral("record")).value<Sample>(),
              sample);
    for (qsizetype size = 0; size < stored.size(); ++size) {
        SCOPED_TRACE(size);
        EXPECT_THROW(Record::decodeAny(QByteArrayView(stored).first(size)), Record::RecordError);
    }
    for (qsizetype at = 0; at < stored.size(); ++at) {
        for (const char broken : {'\xff', '\x1f', '\x00'}) {
            QByteArray changed = stored;
            changed[at] = broken;
            try {
                Record::decodeAny(QByteArrayView(changed));
            } catch (const Record::RecordError &) {
            }
        }
    }
}

} // namespace
