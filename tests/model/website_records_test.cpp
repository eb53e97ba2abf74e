// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "json_text.h"
#include "model/website_model.h"

#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

// Reads website records from JSON and checks which values the reader accepts for a field. One
// visitor answer is the base: it is read as it stands for the defaults, then with unusual but
// valid numbers, then with one wrong value at a time. Four other record types follow with a single
// wrong value each, and a sparse website record ends the test.
const char *const Visitor = R"({"id":31,"web_id":21,"fingerprint":"fp31","ip":"198.51.100.31","ua":"Firefox",)"
                            R"("url":"https://shop.example/","title":"Shop","at":1767225600})";

// What a reader takes: any JSON number for a whole one (cut to it), absent or null for the
// default; a value of another kind fails the whole record, whichever field it is in.
TEST(WebsiteRecords, JsonValuesOfTheirOwnKindOnly)
{
    // None of the fields checked here has a key in the base answer, so what they hold is the
    // default.
    const WebsiteVisitorModel bare = Record::fromJson<WebsiteVisitorModel>(MvTest::jsonObject(Visitor));
    EXPECT_FALSE(bare.online);
    EXPECT_EQ(bare.userId, 0);
    EXPECT_EQ(bare.statue, 0);
    EXPECT_EQ(bare.last, 0);
    EXPECT_EQ(bare.tag, QString());
    EXPECT_EQ(bare.city, QString());
    EXPECT_EQ(bare.latitude, 0.0);

    QJsonObject json = MvTest::jsonObject(Visitor);
    // 12.0 reads as 12, 3.9 is cut to 3 and not rounded to 4, and the whole number 1 serves a
    // fractional field as 1.0. Null counts as absent, so online stays false.
    json.insert(QStringLiteral("id"), 12.0);
    json.insert(QStringLiteral("user_id"), 3.9);
    json.insert(QStringLiteral("online"), QJsonValue::Null);
    json.insert(QStringLiteral("latitude"), 1);
    const WebsiteVisitorModel numbers = Record::fromJson<WebsiteVisitorModel>(json);
    EXPECT_EQ(numbers.id, 12);
    EXPECT_EQ(numbers.userId, 3);
    EXPECT_FALSE(numbers.online);
    EXPECT_EQ(numbers.latitude, 1.0);

    // Digits in quotes fail just as the word does, and 1 does not stand for true.
    const struct
    {
        const char *key;
        QJsonValue value;
    } wrong[] = {
        {"id", QStringLiteral("12")}, {"id", QStringLiteral("seven")}, {"online", 1},
        {"user_id", QStringLiteral("0")}, {"tag", 5},                   {"latitude", QStringLiteral("1.5")},
    };
    for (const auto &c : wrong) {
        SCOPED_TRACE(c.key);
        // A fresh copy each time: the base is known to read, so a throw can come only from the one
        // value replaced.
        QJsonObject bad = MvTest::jsonObject(Visitor);
        bad.insert(QLatin1String(c.key), c.value);
        EXPECT_THROW(Record::fromJson<WebsiteVisitorModel>(bad), Record::RecordError);
    }

    // The other records read by the same rule.
    EXPECT_THROW(Record::fromJson<WebsiteModel>(MvTest::jsonObject(R"({"id":"21","admin_id":1001})")),
                 Record::RecordError);
    EXPECT_THROW(Record::fromJson<WebsiteUserModel>(MvTest::jsonObject(R"({"id":1,"phone":"15555550100"})")),
                 Record::RecordError);
    EXPECT_THROW(Record::fromJson<WebsiteVisitorMessageModel>(MvTest::jsonObject(R"({"id":1,"inout":"true"})")),
                 Record::RecordError);
    EXPECT_THROW(Record::fromJson<WebsiteReplayModel>(MvTest::jsonObject(R"({"id":1,"match_all":1})")),
                 Record::RecordError);
    // Two keys are enough for a website record; the title falls back to empty.
    const WebsiteModel site = Record::fromJson<WebsiteModel>(MvTest::jsonObject(R"({"id":21,"code":700021})"));
    EXPECT_EQ(site.code, 700021);
    EXPECT_EQ(site.title, QString());
}

} // namespace
