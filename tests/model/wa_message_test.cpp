// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "generated/l10n.h"
#include "model/record_registry.h"
#include "model/record_types.h"
#include "model/wa_message_ext.h"
#include "model/whatsapp_model.h"

#include <QCborMap>
#include <QCryptographicHash>
#include <QJsonDocument>
#include <gtest/gtest.h>

namespace {

QJsonObject object(const QString &text)
{
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

// One message of every kind, as the back-end writes it; each reads and writes back unchanged.
const char *const everyKind[] = {
    R"({"id":"A1","hid":"15550001@s.whatsapp.net","cid":"15550002@s.whatsapp.net","inout":true,"mtype":0,"status":2,"time":1767225600,"conversation":{"text":"Hello"}})",
    R"({"id":"A2","hid":"h","cid":"c","inout":false,"mtype":1,"time":5,"image":{"image":{"url":"d41d8","md5_file_name":"f|1"},"caption":"look"}})",
    R"({"id":"A3","hid":"h","cid":"c","inout":true,"mtype":2,"contact":{"contacts":{"displayName":"Ana","contacts":[{"vcard":"BEGIN:VCARD","displayName":"Ana"}]}}})",
    R"({"id":"A4","hid":"h","cid":"c","inout":true,"mtype":3,"location":{"location":{"degreesLatitude":48.5,"degreesLongitude":2.25}}})",
    R"({"id":"A5","hid":"h","cid":"c","inout":true,"mtype":4,"sticker":{"sticker":{"url":"s1","md5_file_name":null}}})",
    R"({"id":"A6","hid":"h","cid":"c","inout":true,"mtype":5,"document":{"document":{"url":"d1","md5_file_name":null},"mimetype":"application/pdf","fileName":"a.pdf","caption":null}})",
    R"({"id":"A7","hid":"h","cid":"c","inout":true,"mtype":6,"audio":{"audio":{"url":"v1","md5_file_name":null},"mimetype":"audio/ogg"}})",
    R"({"id":"A8","hid":"h","cid":"c","inout":true,"mtype":7,"video":{"video":{"url":"m1","md5_file_name":null},"mimetype":null,"caption":"clip","gifPlayback":false}})",
    R"({"id":"A9","hid":"h","cid":"g@g.us","particle":{"name":"Tom","number":1555},"inout":true,"mtype":0,"conversation":{"text":"hi"},"typing":false,"quoteChatId":"c","quoteMessageId":"A1","quoteMessage":{"id":"A1","hid":"h","cid":"c","inout":true,"mtype":0,"conversation":{"text":"Hello"}}})",
    R"({"id":"B1","hid":"h","cid":"c","inout":false,"mtype":42})",
    R"({"id":"B2","hid":"h","cid":"c","inout":true,"mtype":2,"contact":{"contacts":{"displayName":"Nobody","contacts":[]}}})",
    R"({"id":"B3","hid":"h","cid":"c","inout":false,"mtype":7,"video":{"video":{"url":"m2","md5_file_name":"v|2"},"mimetype":"video/mp4","caption":null,"gifPlayback":null},"quoteMessage":{"id":"A2","hid":"h","cid":"c","inout":true,"mtype":1,"status":1,"time":5,"image":{"image":{"url":"d41d8","md5_file_name":null},"caption":"look"}}})",
};

TEST(WsMessageJson, EveryKindReadsAndWritesBackUnchanged)
{
    for (const char *text : everyKind) {
        SCOPED_TRACE(text);
        const WsMessage m = WsMessageExt::fromJson(object(QString::fromUtf8(text)));
        EXPECT_EQ(WsMessageExt::toJsonText(m), QString::fromUtf8(text));
    }
}

TEST(WsMessageBox, EveryKindRoundTripsThroughTheStore)
{
    registerRecordTypes();
    for (const char *text : everyKind) {
        SCOPED_TRACE(text);
        const WsMessage m = WsMessageExt::fromJson(object(QString::fromUtf8(text)));
        const QVariant back = Record::decodeAny(QByteArrayView(Record::encodeAny(QVariant::fromValue(m)).toCbor()));
        ASSERT_TRUE(back.canConvert<WsMessage>());
        WsMessage expected = m;
        // The box gives defaults where JSON gave none.
        expected.time = m.time.value_or(0);
        expected.typing = m.typing.value_or(false);
        expected.quoteChatId = m.quoteChatId.value_or(QString());
        expected.quoteMessageId = m.quoteMessageId.value_or(QString());
        if (expected.quoteMessage)
            expected.quoteMessage->time = expected.quoteMessage->time.value_or(0);
        EXPECT_EQ(back.value<WsMessage>(), expected);
    }
}

TEST(WsMessageBox, FieldNumbersAndOlderForms)
{
    registerRecordTypes();
    WsMessage m = WsMessageExt::make(0, QStringLiteral("x"), QStringLiteral("h"), QStringLiteral("c"));
    m.conversation = WsMessageConversation{QStringLiteral("t")};
    const QCborMap fields = Record::toCbor(m).taggedValue().toArray().at(1).toMap();
    QList<qint64> numbers;
    for (auto it = fields.begin(); it != fields.end(); ++it)
        numbers << it.key().toInteger();
    EXPECT_EQ(numbers, (QList<qint64>{0, 1, 2, 15, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 17, 18, 20}));
    EXPECT_TRUE(fields.value(6).isNull()); // a time of none is the store's null

    struct Case
    {
        const char *what;
        QList<qint64> drop;
        bool reads;
    };
    const Case cases[] = {
        {"written before the quote fields existed", {16, 17, 18, 20}, true},
        {"without its time", {6}, true},
        {"without its kind", {4}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QCborMap older = fields;
        for (qint64 n : c.drop)
            older.remove(n);
        if (!c.reads) {
            EXPECT_THROW(Record::fromCborFields<WsMessage>(older), Record::RecordError);
            continue;
        }
        const WsMessage back = Record::fromCborFields<WsMessage>(older);
        EXPECT_EQ(back.typing, std::optional<bool>(false));
        EXPECT_EQ(back.quoteChatId, std::optional<QString>(QString()));
        EXPECT_EQ(back.quoteMessageId, std::optional<QString>(QString()));
        EXPECT_FALSE(back.quoteMessage.has_value());
        EXPECT_EQ(back.time, std::optional<qint64>(0));
        EXPECT_EQ(back.conversation->text, QStringLiteral("t"));
    }
}

TEST(WsMessageJson, ReaderRules)
{
    const WsMessage a = WsMessageExt::fromJson(object(R"({"mtype":1.0,"time":12.9,"inout":null,"id":null})"));
    EXPECT_EQ(a.mtype, 1);
    EXPECT_EQ(a.time, std::optional<qint64>(12));
    EXPECT_FALSE(a.inout);
    EXPECT_EQ(a.id, QString());
    const WsMessage b = WsMessageExt::fromJson(object(R"({"hid":"h"})"));
    EXPECT_EQ(b.mtype, 0);
    EXPECT_FALSE(b.time.has_value());
    EXPECT_FALSE(b.quoteChatId.has_value());
    EXPECT_FALSE(WsMessageExt::toJson(b).contains(QStringLiteral("quoteChatId")));
    // A new message writes its typing flag and empty quote ids.
    const QJsonObject fresh = WsMessageExt::toJson(WsMessageExt::make(0));
    EXPECT_EQ(fresh.value(QStringLiteral("quoteChatId")).toString(QStringLiteral("?")), QString());
    EXPECT_FALSE(fresh.contains(QStringLiteral("time")));

    const char *const failing[] = {
        R"({"id":5})",
        R"({"inout":"yes"})",
        R"({"conversation":{}})",
        R"({"document":{"document":{"url":"u"}}})",
        R"({"contact":{"contacts":{"displayName":"A","contacts":[1]}}})",
        R"({"image":{"image":{"md5_file_name":"x"}}})",
        // A wrong kind inside a part, a particle or a quote fails the message too.
        R"({"mtype":"1"})",
        R"({"conversation":"hi"})",
        R"({"conversation":{"text":5}})",
        R"({"image":{"image":{"url":5}}})",
        R"({"image":{"image":{"url":"u"},"caption":false}})",
        R"({"video":{"video":{"url":"u"},"gifPlayback":"true"}})",
        R"({"location":{"location":{"degreesLatitude":"1.5","degreesLongitude":2}}})",
        R"({"contact":{"contacts":{"displayName":"A","contacts":{}}}})",
        R"({"particle":{"name":"Tom","number":"1555"}})",
        R"({"particle":{"name":7}})",
        R"({"quoteMessage":{"id":5}})",
        R"({"quoteMessage":{"contact":{"contacts":{"displayName":"A","contacts":[1]}}}})",
        R"({"typing":"false"})",
        R"({"quoteChatId":1})",
    };
    for (const char *text : failing) {
        SCOPED_TRACE(text);
        EXPECT_THROW(WsMessageExt::fromJson(object(QString::fromUtf8(text))), Record::RecordError);
        EXPECT_FALSE(WsMessageExt::parse(QString::fromUtf8(text)).has_value());
    }
    // A particle without its keys names nobody; the keys a quote does not have are not read in it.
    const WsMessage c = WsMessageExt::fromJson(
        object(R"({"particle":{},"quoteMessage":{"id":"q","typing":"x","quoteMessage":5,"time":null}})"));
    EXPECT_EQ(c.particle, (WsMessageParticle{QString(), 0}));
    EXPECT_EQ(c.quoteMessage->id, QStringLiteral("q"));
    EXPECT_FALSE(c.quoteMessage->time.has_value());
    // A quote of a message that itself quoted keeps no quote.
    const WsMessageQuote q = WsMessageExt::quoteFromJson(object(everyKind[8]));
    EXPECT_EQ(q.id, QStringLiteral("A9"));
    EXPECT_FALSE(WsMessageExt::toJson(q).contains(QStringLiteral("quoteMessage")));
    // The same read from a text: a quote, and nothing for a text that is no object or no quote.
    EXPECT_EQ(WsMessageExt::parseQuote(QString::fromUtf8(everyKind[8])), q);
    for (const char *text : {"", "[1]", "{\"id\":", R"({"image":{"image":{"url":5}}})"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(WsMessageExt::parseQuote(QString::fromUtf8(text)).has_value());
    }
}

TEST(WsMessageKeys, StoreKey)
{
    WsMessage m = WsMessageExt::make(0, QStringLiteral("id1"), QStringLiteral("h"), QStringLiteral("c"), true);
    EXPECT_EQ(WsMessageExt::getStoreKey(m), QStringLiteral("%1:0").arg(QString::fromLatin1(
                                                     QCryptographicHash::hash("h:c:true:0:id1", QCryptographicHash::Md5)
                                                         .toHex())));
    m.time = 1767225600;
    EXPECT_TRUE(WsMessageExt::getStoreKey(m).endsWith(QStringLiteral(":1767225600")));
    EXPECT_EQ(WsMessageExt::storeKeyTime(WsMessageExt::getStoreKey(m)), 1767225600);
    WsMessage sent = m;
    sent.inout = false;
    EXPECT_NE(WsMessageExt::getStoreKey(sent), WsMessageExt::getStoreKey(m));
}

TEST(WsMessageKeys, ChatKeyAndJid)
{
    const QList<WsMessageExt::DeviceAccount> devices = {
        {7, QStringLiteral("15550001"), 2},  // same account, not WhatsApp
        {8, QStringLiteral("15550001"), 14}, // first WhatsApp one
        {9, QStringLiteral("15550001"), 1},
        {10, QStringLiteral("abc"), 1},
    };
    struct Case
    {
        const char *hid;
        const char *cid;
        const char *key; // nullptr: no device
        qint64 host;
        bool group;
    };
    const Case cases[] = {
        {"15550001@s.whatsapp.net", "15550002@s.whatsapp.net", "8:15550002", 15550001, false},
        {"15550001@s.whatsapp.net", "120363@g.us", "8:g_120363", 15550001, true},
        {"15550001@s.whatsapp.net", "plain", "8:plain", 15550001, false},
        {"abc@s.whatsapp.net", "1@s.whatsapp.net", "10:1", 0, false},
        {"999@s.whatsapp.net", "1@s.whatsapp.net", nullptr, 0, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.cid);
        const auto key = WsMessageExt::getContactKey(
            WsMessageExt::make(0, {}, QString::fromLatin1(c.hid), QString::fromLatin1(c.cid)), devices);
        if (!c.key) {
            EXPECT_FALSE(key.has_value());
            continue;
        }
        ASSERT_TRUE(key.has_value());
        EXPECT_EQ(key->chatKey, QString::fromLatin1(c.key));
        EXPECT_EQ(key->hostNumber, c.host);
        EXPECT_EQ(key->isGroup, c.group);
    }
    EXPECT_EQ(WsMessageExt::chatJid(QStringLiteral("8:g_120363")), QStringLiteral("120363@g.us"));
    EXPECT_EQ(WsMessageExt::chatJid(QStringLiteral("8:15550002")), QStringLiteral("15550002@s.whatsapp.net"));
    EXPECT_EQ(WsMessageExt::deviceIdOf(QStringLiteral("x:1")), 0);
}

TEST(WsMessageKeys, ContentIdTypeAndSummary)
{
    auto md5 = [](const char *text) {
        return QString::fromLatin1(QCryptographicHash::hash(text, QCryptographicHash::Md5).toHex());
    };
    WsMessage image = WsMessageExt::make(1);
    image.image = WsMessageImage{WsMessageMedia{QStringLiteral("K"), {}}, std::nullopt};
    EXPECT_EQ(WsMessageExt::genId(image), md5("Knull"));
    image.image->caption = QStringLiteral("null");
    EXPECT_EQ(WsMessageExt::genId(image), md5("Knull"));
    WsMessage place = WsMessageExt::make(3);
    place.location = WsMessageLocation{};
    EXPECT_EQ(WsMessageExt::genId(place), QString());
    WsMessage card = WsMessageExt::make(2);
    card.contact = WsMessageContact{WsMessageContactItem{QStringLiteral("Card"), {}}};
    EXPECT_EQ(WsMessageExt::genId(card), md5("Card"));

    EXPECT_EQ(WsMessageExt::getType(WsMessageExt::make(7)), QStringLiteral("CONBINE"));
    EXPECT_EQ(WsMessageExt::getType(WsMessageExt::make(5)), S::d18());

    image.particle = WsMessageParticle{QStringLiteral("Tom"), 1};
    image.image->caption = QStringLiteral("x");
    EXPECT_EQ(WsMessageExt::meta(image), QStringLiteral("Tom : [IMAGE]x"));
    WsMessage sticker = WsMessageExt::make(4);
    sticker.particle = image.particle;
    EXPECT_EQ(WsMessageExt::meta(WsMessageExt::quoteOf(sticker)), QStringLiteral("Tom : [Message]"));
}

} // namespace
