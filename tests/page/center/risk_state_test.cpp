// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "api_fixture.h"
#include "page/center/risk/risk_state.h"
#include "service/launcher/browser_device_sync.h"

using namespace ApiTest;

namespace {

class RiskStateTest : public ApiFixture
{
protected:
    void SetUp() override
    {
        ApiFixture::SetUp();
        signIn();
    }
    QJsonObject *device(qint64 id)
    {
        for (QJsonObject &row : server->state().tables[QStringLiteral("browsers")])
            if (row.value(QStringLiteral("id")).toInteger() == id)
                return &row;
        return nullptr;
    }
    void storeRules(qint64 id, const char *rules)
    {
        device(id)->insert(QStringLiteral("risk_block_config"), QString::fromLatin1(rules));
        run(Sync::browserChange(id, 0));
    }
};

// The shown kinds' values come from the stored rules over the defaults; typed values change only
// their own keys, and every kind goes in the record; a device not stored shows nothing and keeps
// the defaults.
TEST_F(RiskStateTest, TypedValuesGoOverTheStoredRules)
{
    storeRules(301, R"({"publish": 2, "home_query": 400})");
    BrowserRiskState facebook(301);
    ASSERT_TRUE(facebook.present());
    EXPECT_EQ(facebook.shownKinds(), RiskRules::cardsOf(2));
    const QJsonObject values = facebook.values();
    EXPECT_EQ(values.size(), 2 * RiskRules::cardsOf(2).size());
    EXPECT_EQ(values.value("publish").toInteger(), 2);
    EXPECT_EQ(values.value("publish_during").toInteger(), RiskRules::defaults().publishDuring);

    const BrowserRiskConfigModel typed = facebook.with({{"publish", 3.0}, {"home_query_during", 30.0}, {"unknown", 9.0}});
    BrowserRiskConfigModel expected = facebook.config();
    expected.publish = 3;
    expected.homeQueryDuring = 30;
    EXPECT_EQ(typed, expected);
    EXPECT_EQ(typed.homeQuery, 400);

    BrowserRiskState gone(999);
    EXPECT_FALSE(gone.present());
    EXPECT_TRUE(gone.shownKinds().isEmpty());
    EXPECT_TRUE(gone.values().isEmpty());
    EXPECT_EQ(gone.config(), RiskRules::defaults());
}

// A refresh reads the device again: new rules replace the typed ones kept, none stored keeps them;
// a state deleted while the refresh waits changes nothing. The save sends every kind.
TEST_F(RiskStateTest, RefreshReadsTheDeviceAgainAndTheSaveSendsEveryKind)
{
    storeRules(301, R"({"publish": 2})");
    BrowserRiskState state(301);
    state.keep({{"publish", 7.0}});
    device(301)->insert(QStringLiteral("risk_block_config"), QString());
    ASSERT_TRUE(run(state.refresh()));
    EXPECT_EQ(state.config().publish, 7) << "nothing stored: the rules kept stay";
    device(301)->insert(QStringLiteral("risk_block_config"), QStringLiteral(R"({"publish": 5})"));
    ASSERT_TRUE(run(state.refresh()));
    EXPECT_EQ(state.config().publish, 5);

    auto deleted = std::make_unique<BrowserRiskState>(301);
    auto pending = deleted->refresh();
    deleted.reset();
    EXPECT_FALSE(run(std::move(pending)));

    ASSERT_TRUE(run(BrowserRiskState::save(301, state.config())).ok);
    const QJsonObject sent = lastRequest().json().object();
    EXPECT_EQ(sent.value("bid").toInteger(), 301);
    EXPECT_EQ(sent.value("config").toObject().size(), 26);
    EXPECT_EQ(sent.value("config").toObject().value("publish").toInteger(), 5);
}

// The log pages and the deletion of entries.
TEST_F(RiskStateTest, TheLogListsAndDeletes)
{
    const PageAnswer<BrowserRiskBlockModel> page = run(BrowserRiskState::fetch(301, 1, 0));
    ASSERT_TRUE(page.ok) << page.message.toStdString();
    ASSERT_EQ(page.rows.size(), 2);
    EXPECT_EQ(page.total, 2);
    ASSERT_TRUE(run(BrowserRiskState::remove({page.rows.first().id})).ok);
    EXPECT_EQ(run(BrowserRiskState::fetch(301, 1, 0)).rows.size(), 1);
    EXPECT_TRUE(run(BrowserRiskState::fetch(302, 1, 0)).rows.isEmpty()) << "another device's log";
}

} // namespace
