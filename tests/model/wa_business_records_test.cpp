// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "json_text.h"
#include "model/record_json_text.h"
#include "model/record_registry.h"
#include "model/record_types.h"
#include "model/wa_api_model.h"
#include "model/wa_message_send.h"
#include "model/wa_template_model.h"

#include <QCborMap>
#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>

namespace {

QList<qint64> storedFieldNumbers(const QCborValue &stored)
{
    QList<qint64> numbers;
    const QCborMap fields = stored.taggedValue().toArray().at(1).toMap();
    for (auto it = fields.begin(); it != fields.end(); ++it)
        numbers << it.key().toInteger();
    return numbers;
}

const char *const Contact = R"({"id":61,"uid":1001,"wa_id":1,"wa_phone_id":11,"group_id":7031,"name":"Dana",)"
                            R"("number":15555550180,"avatar":false,"update_at":1767225660,"create_at":1767225600})";

const char *const Message =
    R"({"id":2,"uid":1001,"wa_id":1,"phone_id":11,"contact_id":61,"message_id":"wamid.2","message_type":"text",)"
    R"("inout":false,"message_status":"sent","country_code":"1","error_message":"",)"
    R"("content":"{\"type\":\"text\",\"text\":{\"body\":\"Hello\"}}","statue_content":"","loss_content":"",)"
    R"("update_at":1767225660,"send_at":1767225660,"create_at":1767225660})";

template<typename T>
void expectRoundTrip(const char *text, const QList<qint64> &fields)
{
    const T read = Record::fromJson<T>(MvTest::jsonObject(text));
    EXPECT_EQ(Record::toJson(read), MvTest::jsonObject(text));
    const QCborValue stored = Record::toCbor(read);
    EXPECT_EQ(stored.taggedValue().toArray().at(0).toInteger(), T::TypeId);
    EXPECT_EQ(storedFieldNumbers(stored), fields);
    EXPECT_EQ(Record::fromCbor<T>(stored), read);
    const QVariant any = Record::decodeAny(QByteArrayView(Record::encodeAny(QVariant::fromValue(read)).toCbor()));
    EXPECT_EQ(any.value<T>(), read);
}

} // namespace

TEST(WaBusinessRecords, StoredRecordsRoundTrip)
{
    registerRecordTypes();
    expectRoundTrip<WaContact>(Contact, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    expectRoundTrip<WaMessage>(Message, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16});
    expectRoundTrip<WaAccount>(
        R"({"id":1,"uid":1001,"origin_id":"org-1","name":"Shop","apikey":"k","apipwd":"p","at":1767225600})",
        {0, 1, 2, 3, 4, 5, 7});
    expectRoundTrip<WaNumber>(R"({"id":11,"uid":1001,"wa_id":1,"number":15555550170,"at":1767225600})",
                              {0, 1, 2, 3, 4});
    expectRoundTrip<WaTemplate>(R"({"id":1,"uid":1001,"wa_id":1,"name":"spring_sale","lang":"en","status":"APPROVED",)"
                                R"("category":"MARKETING","components":"[]","at":1767225600,"tid":"tpl-1"})",
                                {0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    // A number sent as a real keeps its integer part.
    EXPECT_EQ(Record::fromJson<WaNumber>(MvTest::jsonObject(R"({"id":1,"uid":1,"wa_id":1,"number":15555550170.7,"at":0})"))
                  .from,
              15555550170);
}

TEST(WaBusinessRecords, RequiredKeysOfContactsAndMessages)
{
    struct Case
    {
        const char *record;
        const char *key;
        bool reads;
    };
    // The ids and times may be missing (0); every other key is required.
    const Case cases[] = {
        {"contact", "id", true},          {"contact", "update_at", true}, {"contact", "create_at", true},
        {"contact", "uid", false},        {"contact", "name", false},     {"contact", "number", false},
        {"contact", "wa_phone_id", false}, {"contact", "avatar", false},
        {"message", "id", true},          {"message", "update_at", true}, {"message", "send_at", true},
        {"message", "content", false},    {"message", "inout", false},    {"message", "message_status", false},
        {"message", "loss_content", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.record) + " without " + c.key);
        const bool contact = QLatin1String(c.record) == QLatin1String("contact");
        QJsonObject json = MvTest::jsonObject(contact ? Contact : Message);
        json.remove(QLatin1String(c.key));
        if (contact) {
            if (c.reads)
                EXPECT_EQ(Record::fromJson<WaContact>(json).name, QStringLiteral("Dana"));
            else
                EXPECT_THROW(Record::fromJson<WaContact>(json), Record::RecordError);
        } else {
            if (c.reads)
                EXPECT_EQ(Record::fromJson<WaMessage>(json).contactId, 61);
            else
                EXPECT_THROW(Record::fromJson<WaMessage>(json), Record::RecordError);
        }
    }
    // A required key of another kind fails as a missing one does; any JSON number is a whole one.
    const struct
    {
        const char *record;
        const char *key;
        QJsonValue value;
    } wrongKinds[] = {
        {"contact", "uid", QStringLiteral("1001")},    {"contact", "number", QStringLiteral("15555550180")},
        {"contact", "avatar", 0},                      {"contact", "name", 7},
        {"message", "contact_id", QStringLiteral("61")}, {"message", "inout", 1},
        {"message", "content", QJsonObject{}},
    };
    for (const auto &c : wrongKinds) {
        SCOPED_TRACE(std::string(c.record) + " with " + c.key + " of another kind");
        const bool contact = QLatin1String(c.record) == QLatin1String("contact");
        QJsonObject json = MvTest::jsonObject(contact ? Contact : Message);
        json.insert(QLatin1String(c.key), c.value);
        if (contact)
            EXPECT_THROW(Record::fromJson<WaContact>(json), Record::RecordError);
        else
            EXPECT_THROW(Record::fromJson<WaMessage>(json), Record::RecordError);
    }
    QJsonObject real = MvTest::jsonObject(Contact);
    real.insert(QStringLiteral("uid"), 1001.7);
    EXPECT_EQ(Record::fromJson<WaContact>(real).uid, 1001);

    // The box form needs every field.
    QCborMap fields = Record::toCbor(Record::fromJson<WaContact>(MvTest::jsonObject(Contact))).taggedValue().toArray().at(1).toMap();
    fields.remove(8);
    EXPECT_THROW(Record::fromCborFields<WaContact>(fields), Record::RecordError);
}

TEST(WaBusinessRecords, MessageBodyWritesEveryPart)
{
    const std::optional<WaMessageSend> text =
        WaMessageSend::readContent(QStringLiteral(R"({"type":"text","text":{"body":"Hi"}})"));
    ASSERT_TRUE(text);
    EXPECT_FALSE(text->templ || text->image || text->video || text->document || text->audio || text->sticker);
    EXPECT_EQ(Record::toJsonText(*text),
              QByteArray(R"({"type":"text","template":null,"text":{"body":"Hi"},"image":null,"video":null,)"
                         R"("document":null,"audio":null,"sticker":null})"));

    // The composer's media bodies.
    EXPECT_EQ(Record::toJson(WaMessageSend::ofMedia(QStringLiteral("image"), QStringLiteral("http://f/a.png"), QStringLiteral("look"))),
              MvTest::jsonObject(R"({"type":"image","template":null,"text":null,"image":{"id":null,"link":"http://f/a.png",)"
                                 R"("caption":"look","filename":null},"video":null,"document":null,"audio":null,"sticker":null})"));
    const WaMessageSend video = WaMessageSend::ofMedia(QStringLiteral("video"), QStringLiteral("http://f/v.mp4"));
    EXPECT_EQ(video.video->caption, QString());
    EXPECT_FALSE(video.image);
    const WaMessageSend audio = WaMessageSend::ofMedia(QStringLiteral("audio"), QStringLiteral("http://f/a.mp3"));
    EXPECT_EQ(Record::toJson(*audio.audio),
              MvTest::jsonObject(R"({"id":null,"link":"http://f/a.mp3","caption":null,"filename":null})"));

    // A template body, and the send request around it.
    const char *const Template = R"({"type":"template","template":{"name":"spring_sale","language":"en","components":[)"
                                 R"({"type":"body","parameters":[{"type":"text","text":"Ana","image":null,"video":null,"document":null}]}]},)"
                                 R"("text":null,"image":null,"video":null,"document":null,"audio":null,"sticker":null})";
    const std::optional<WaMessageSend> templ = WaMessageSend::readContent(QString::fromUtf8(Template));
    ASSERT_TRUE(templ && templ->templ);
    EXPECT_EQ(templ->templ->components.at(0).parameters.at(0).text, QStringLiteral("Ana"));
    EXPECT_EQ(Record::toJson(*templ), MvTest::jsonObject(Template));
    EXPECT_EQ(Record::toJson(waSendRequest(QStringLiteral("15555550170"), {QStringLiteral("15555550180")}, *templ)),
              QJsonObject({{QStringLiteral("from"), QStringLiteral("15555550170")},
                           {QStringLiteral("to"), QJsonArray{QStringLiteral("15555550180")}},
                           {QStringLiteral("body"), MvTest::jsonObject(Template)}}));

    // Bodies that cannot be read.
    for (const char *bad : {"not json", R"({"text":{"body":"no type"}})", R"({"type":"text","text":{"body":5}})",
                            R"({"type":"image","image":"http://f/a.png"})"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(WaMessageSend::readContent(QString::fromUtf8(bad)));
    }
}

TEST(WaTemplateComponents, ReadWriteAndPreview)
{
    // A header read from its type and format alone writes back with its other keys as null.
    const WaMarktingHead head =
        Record::fromJson<WaMarktingHead>(MvTest::jsonObject(R"({"type":"HEADER","format":"text"})"));
    EXPECT_FALSE(head.text || head.example);
    EXPECT_EQ(Record::toJsonText(head), QByteArray(R"({"type":"HEADER","format":"text","text":null,"example":null})"));

    // Elements go by their exact type; a later one replaces an earlier one; others are skipped.
    const WaTemplateComponents read = WaTemplateComponents::read(QStringLiteral(
        R"([{"type":"BODY","text":"first"},{"type":"body","text":"lower"},{"type":"BODY","text":"Hi {{1}}, {{2}}",)"
        R"("example":{"body_text":[["Ana","10%"]]}},{"type":"FOOTER","text":"bye"},)"
        R"({"type":"BUTTONS","buttons":[{"type":"QUICK_REPLY","text":"a"},{"type":"URL","text":"b","url":"https://x/{{1}}"},)"
        R"({"type":"PHONE_NUMBER","text":"c","phone_number":"+1"},{"type":"QUICK_REPLY","text":"d"},{"type":"QUICK_REPLY","text":"e"}]}])"));
    EXPECT_FALSE(read.header);
    EXPECT_EQ(WaMarktingBodyExt::getExampleContent(read.body), QStringLiteral("Hi Ana, 10%"));
    EXPECT_EQ(read.footer->text, QStringLiteral("bye"));
    EXPECT_EQ(WaMarktingButtonsExt::shownButtons(*read.buttons).size(), 3);
    EXPECT_EQ(read.buttons->buttons.at(1).url, QStringLiteral("https://x/{{1}}"));

    struct Preview
    {
        const char *body;
        const char *expected;
    };
    const Preview bodies[] = {
        {R"({"type":"BODY","text":"{{1}} and {{2}}","example":{"body_text":[["a"]]}})", "a and {{2}}"},
        {R"({"type":"BODY","text":"{{1}} and {{2}}"})", "{{1}} and {{2}}"},
        {R"({"type":"BODY","text":"{{1}}","example":{"body_text":[]}})", "{{1}}"},
        {R"({"type":"BODY","text":"{{1}}","example":{"body_text":[[]]}})", "{{1}}"},
        {R"({"type":"BODY","text":"{{1}}{{2}}","example":{"body_text":[["{{2}}","b"]]}})", "bb"},
    };
    for (const Preview &p : bodies)
        EXPECT_EQ(WaMarktingBodyExt::getExampleContent(Record::fromJson<WaMarktingBody>(MvTest::jsonObject(p.body))),
                  QString::fromUtf8(p.expected))
            << p.body;
    const Preview heads[] = {
        {R"({"type":"HEADER","format":"text","text":"Hi {{1}} {{2}}"})", "Hi  {{2}}"},
        {R"({"type":"HEADER","format":"text","text":"Hi {{1}}","example":{"header_text":["Ana"]}})", "Hi Ana"},
        {R"({"type":"HEADER","format":"text","text":"Hi {{1}}","example":{"header_text":[]}})", "Hi "},
    };
    for (const Preview &p : heads)
        EXPECT_EQ(WaMarktingHeadExt::getFontExampleContent(Record::fromJson<WaMarktingHead>(MvTest::jsonObject(p.body))),
                  QString::fromUtf8(p.expected))
            << p.body;

    // What cannot be read.
    for (const char *bad : {"{}", "not json", R"([{"type":"BUTTONS","buttons":[{"type":"URL"}]}])",
                            R"([{"type":"BUTTONS","buttons":[{"type":"URL","text":"a","example":"x"}]}])",
                            R"([{"type":"BODY"}])", R"([{"type":"HEADER","format":5}])"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(WaTemplateComponents::read(QString::fromUtf8(bad)), Record::RecordError);
    }
}
