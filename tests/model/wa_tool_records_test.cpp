// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "json_text.h"
#include "model/record_json_text.h"
#include "model/wa_link_model.h"
#include "model/whatsapp_card_model.h"
#include "model/whatsapp_model.h"
#include "record_keys.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>

namespace {

// One key of an answer changed: `value` undefined removes the key, and `reads` says whether the
// record is still read.
struct KeyCase
{
    // Matched as Latin-1 text, letter for letter, so it must be spelled as the answer spells it.
    const char *key;
    QJsonValue value;
    bool reads;
};

// Parses the answer afresh for each case, so that a change made for one case cannot reach the
// next. A null `value` stays in the record as a JSON null, which is a different case from a key
// that is gone.
QJsonObject changed(const char *answer, const KeyCase &c)
{
    QJsonObject json = MvTest::jsonObject(answer);
    if (c.value.isUndefined())
        json.remove(QLatin1String(c.key));
    else
        json.insert(QLatin1String(c.key), c.value);
    return json;
}

QString describe(const KeyCase &c)
{
    // A JSON document holds an array or an object at its top, so the value is wrapped in an array
    // of one. The brackets and quotes show its kind in the trace: uid ["1001"] for a text, title
    // [5] for a number.
    const QString shown = c.value.isUndefined()
                              ? QStringLiteral("removed")
                              : QString::fromUtf8(QJsonDocument(QJsonArray{c.value}).toJson(QJsonDocument::Compact));
    return QStringLiteral("%1 %2").arg(QLatin1String(c.key), shown);
}

using MvTest::writtenKeys;

} // namespace

TEST(WsMessageTemplateRecord, OwnerTitleAndContentRequiredInTheirOwnKind)
{
    const char *const answer = R"({"id":7,"uid":1001,"title":"Hello","content":"{\"mtype\":0}","create_at":1767225600})";
    // uid, title and content have to be there in their own kind, while id and create_at may be
    // missing. The last row is read because a fraction is cut: 1001.8 becomes 1001, which is what
    // the uid check below expects.
    const KeyCase cases[] = {
        {"uid", QJsonValue::Undefined, false},
        {"uid", QJsonValue::Null, false},
        {"uid", QStringLiteral("1001"), false},
        {"title", QJsonValue::Undefined, false},
        {"title", 5, false},
        {"content", QJsonValue::Null, false},
        {"content", QJsonObject{}, false},
        {"id", QJsonValue::Undefined, true},
        {"id", QJsonValue::Null, true},
        {"create_at", QJsonValue::Undefined, true},
        {"uid", 1001.8, true},
    };
    for (const KeyCase &c : cases) {
        SCOPED_TRACE(describe(c).toStdString());
        const QJsonObject json = changed(answer, c);
        if (!c.reads) {
            EXPECT_THROW(Record::fromJson<WsMessageTemplateModel>(json), Record::RecordError);
            continue;
        }
        const WsMessageTemplateModel read = Record::fromJson<WsMessageTemplateModel>(json);
        EXPECT_EQ(read.uid, 1001);
        EXPECT_EQ(read.title, QStringLiteral("Hello"));
        // Two rows take the id away, by removal and by null, and both must give the default 0; the
        // other rows that are read leave the 7 of the answer.
        EXPECT_EQ(read.id, QLatin1String(c.key) == QLatin1String("id") ? 0 : 7);
    }
    WsMessageTemplateModel made;
    made.uid = 1001;
    made.title = QStringLiteral("New");
    // id, content and create_at were never set, yet they are written too. Lists compare in order,
    // so a key that moves fails here as well as one that is missing.
    EXPECT_EQ(writtenKeys(made), (QStringList{"id", "uid", "title", "content", "create_at"}));
}

TEST(WaLinkRecord, MissingKeysReadAsDefaultsAndOtherKindsAreNotRead)
{
    // The number 7700900123 is beyond 32 bits (4294967295 at most), so a narrower field would not
    // give it back.
    const char *const answer =
        R"({"id":3,"uid":1001,"count":12.9,"number":7700900123,"country_code":44,"greet":"Hi","at":1767225600})";
    const WaLinkModel full = Record::fromJson<WaLinkModel>(MvTest::jsonObject(answer));
    EXPECT_EQ(full.count, 12); // the fraction dropped
    EXPECT_EQ(full.number, 7700900123);
    // Missing or null falls back to the default, but a value of another kind is not converted:
    // digits in quotes are no number, true is no count and 5 is no greeting.
    const KeyCase cases[] = {
        {"greet", QJsonValue::Undefined, true},
        {"greet", QJsonValue::Null, true},
        {"count", QJsonValue::Undefined, true},
        {"at", QJsonValue::Null, true},
        {"number", QStringLiteral("7700900123"), false},
        {"country_code", QStringLiteral("44"), false},
        {"count", true, false},
        {"greet", 5, false},
    };
    for (const KeyCase &c : cases) {
        SCOPED_TRACE(describe(c).toStdString());
        const QJsonObject json = changed(answer, c);
        if (!c.reads) {
            EXPECT_THROW(Record::fromJson<WaLinkModel>(json), Record::RecordError);
            continue;
        }
        const WaLinkModel read = Record::fromJson<WaLinkModel>(json);
        // Each row touches one key. The three checks together show that a default in one field
        // leaves its neighbours as the answer had them.
        EXPECT_EQ(read.greet, QLatin1String(c.key) == QLatin1String("greet") ? QString() : QStringLiteral("Hi"));
        EXPECT_EQ(read.count, QLatin1String(c.key) == QLatin1String("count") ? 0 : 12);
        EXPECT_EQ(read.at, QLatin1String(c.key) == QLatin1String("at") ? 0 : 1767225600);
    }
    WaLinkModel made;
    made.number = 7700900123;
    made.countryCode = 44;
    made.greet = QStringLiteral("Hi");
    const QJsonObject written = Record::toJson(made);
    EXPECT_EQ(writtenKeys(made), (QStringList{"id", "uid", "count", "number", "country_code", "greet", "at"}));
    // A key that is left out reads as undefined, which is not equal to 0, so this also proves that
    // the unset id is written, and written as a number.
    EXPECT_EQ(written.value(QLatin1String("id")), QJsonValue(0));
    EXPECT_EQ(written.value(QLatin1String("count")), QJsonValue(0));
}

TEST(WhatsappCardRecord, OnlyTheNumberIsRequiredAndKindsAreKept)
{
    const char *const answer =
        R"({"id":9,"uid":1001,"org":"Shop","nickname":"Ana","create_at":1767225600,"number":8613800138000.7})";
    // The fraction .7 is dropped, not rounded up to 8613800138001.
    EXPECT_EQ(Record::fromJson<WhatsappCardModel>(MvTest::jsonObject(answer)).number, 8613800138000);
    // Only `number` fails when it is gone or null. The optional keys are lenient about absence
    // alone: a text for uid or a number for org still fails the whole record.
    const KeyCase cases[] = {
        {"org", QJsonValue::Undefined, true},
        {"nickname", QJsonValue::Null, true},
        {"id", QJsonValue::Undefined, true},
        {"create_at", QJsonValue::Null, true},
        {"number", QJsonValue::Undefined, false},
        {"number", QJsonValue::Null, false},
        {"number", QStringLiteral("8613800138000"), false},
        {"uid", QStringLiteral("1001"), false},
        {"org", 5, false},
    };
    for (const KeyCase &c : cases) {
        SCOPED_TRACE(describe(c).toStdString());
        const QJsonObject json = changed(answer, c);
        if (!c.reads) {
            EXPECT_THROW(Record::fromJson<WhatsappCardModel>(json), Record::RecordError);
            continue;
        }
        // The create_at row has no check of its own field; it shows that a null there neither
        // stops the read nor disturbs the other values.
        const WhatsappCardModel read = Record::fromJson<WhatsappCardModel>(json);
        EXPECT_EQ(read.org, QLatin1String(c.key) == QLatin1String("org") ? QString() : QStringLiteral("Shop"));
        EXPECT_EQ(read.nickname, QLatin1String(c.key) == QLatin1String("nickname") ? QString() : QStringLiteral("Ana"));
        EXPECT_EQ(read.id, QLatin1String(c.key) == QLatin1String("id") ? 0 : 9);
        EXPECT_EQ(read.number, 8613800138000);
    }
    WhatsappCardModel made;
    made.number = 8613800138000;
    // Just the required number is set, so the other five keys show what a default looks like when
    // written.
    const QJsonObject written = Record::toJson(made);
    EXPECT_EQ(writtenKeys(made), (QStringList{"id", "uid", "org", "nickname", "create_at", "number"}));
    EXPECT_EQ(written.value(QLatin1String("org")), QJsonValue(QString())); // sent, not left out
}
