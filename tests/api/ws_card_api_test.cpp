// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include <call_table.h>

#include "api/ws_card_api.h"
#include "model/record_json_text.h"

#include <QJsonArray>
#include <QJsonDocument>

using namespace ApiTest;

namespace {

class WsCardApiTest : public CallTableFixture
{
protected:
    void SetUp() override
    {
        CallTableFixture::SetUp();
        signIn();
    }
};

TEST_F(WsCardApiTest, EveryCallSendsItsRequest)
{
    WhatsappCardModel card;
    card.nickname = QStringLiteral("Front desk");
    card.number = 15555550125; // no organisation: sent as an empty text all the same
    WhatsappCardModel changed = card;
    changed.id = 7041;
    changed.org = QStringLiteral("Morvane Bikes");
    WaLinkModel link(33, QStringLiteral("Hello!"), 612345678);
    WaLinkModel edited = link;
    edited.id = 1;
    edited.count = 4;
    const QList<CallCase> cases = {
        {"cards", outcome([] { return WsCardApi::apiWsCardList(50, 1); }), Get, QStringLiteral("/bus/ws_card/list/1/50"),
         {}, 2},
        {"card add", outcome([card] { return WsCardApi::apiWsCardAdd(card); }), Post,
         QStringLiteral("/bus/ws_card/add"), Record::toJson(card), 0},
        {"card change", outcome([changed] { return WsCardApi::apiWsCardMod(changed); }), Post,
         QStringLiteral("/bus/ws_card/mod"), Record::toJson(changed), 0},
        {"card delete", outcome([] { return WsCardApi::apiWsCardDel({7042}); }), Post,
         QStringLiteral("/bus/ws_card/delete"), QJsonObject{{QStringLiteral("ids"), QJsonArray{7042}}}, 0},
        {"no cards", outcome([] { return WsCardApi::apiWsCardDel({}); }), Post, QStringLiteral("/bus/ws_card/delete"),
         QJsonObject{{QStringLiteral("ids"), QJsonArray{}}}, 0},
        {"link add", outcome([link] { return WaLinkApi::apiWaLinkAdd(link); }), Post, QStringLiteral("/wa_link/add"),
         Record::toJson(link), 0},
        {"links", outcome([] { return WaLinkApi::apiWaLinkList(1, 0); }), Get, QStringLiteral("/wa_link/list/1/50"), {},
         1},
        {"link change", outcome([edited] { return WaLinkApi::apiWaLinkMod(edited); }), Post,
         QStringLiteral("/wa_link/mod"), Record::toJson(edited), 0},
        {"counters reset", outcome([] { return WaLinkApi::apiWaLinkResetCount(); }), Post,
         QStringLiteral("/wa_link/reset_count"), {}, 0},
        {"link delete", outcome([] { return WaLinkApi::apiWaLinkDel({1}); }), Post, QStringLiteral("/wa_link/delete"),
         QJsonObject{{QStringLiteral("ids"), QJsonArray{1}}}, 0},
    };
    expectRequests(cases);
    expectFailures(cases);
}

TEST(WsCardRecords, KeysInTheirOrderAndTheRequiredNumber)
{
    WhatsappCardModel card;
    card.number = 15555550125;
    EXPECT_EQ(Record::toJsonText(card),
              QByteArray(R"({"id":0,"uid":0,"org":"","nickname":"","create_at":0,"number":15555550125})"));
    EXPECT_EQ(Record::toJsonText(WaLinkModel(33, QStringLiteral("Hi"), 612345678)),
              QByteArray(R"({"id":0,"uid":0,"count":0,"number":612345678,"country_code":33,"greet":"Hi","at":0})"));
    // Absent keys read as their defaults; a card without its number does not read.
    const WaLinkModel read = Record::fromJson<WaLinkModel>(QJsonObject{{QStringLiteral("greet"), QStringLiteral("x")}});
    EXPECT_EQ(read.countryCode, 0);
    EXPECT_EQ(read.greet, QStringLiteral("x"));
    EXPECT_THROW(Record::fromJson<WhatsappCardModel>(QJsonObject{{QStringLiteral("org"), QStringLiteral("x")}}),
                 Record::RecordError);
}

} // namespace
