// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "api/api_keys.h"
#include "api/bus_api_company.h"
#include "api_fixture.h"
#include "page/center/account_info_state.h"
#include "service/session.h"

using namespace ApiTest;

namespace {

class AccountInfoStateTest : public ApiFixture
{
protected:
    void SetUp() override
    {
        ApiFixture::SetUp();
        signIn();
    }

    QJsonObject &company() { return server->state().companies[1001]; }
    void setCompany(const QString &email, bool notice)
    {
        company()[QStringLiteral("email")] = email;
        company()[QStringLiteral("notice")] = notice;
        ASSERT_TRUE(run(BusApi::apiCompanyInfo(0)).ok);
    }
    qsizetype asked(const QString &path) const { return server->requestsTo(apiPath(path)).size(); }
};

// A browser setting that is taken is read back into the stored record; a refused one says why and
// reads nothing.
TEST_F(AccountInfoStateTest, BrowserSettingsAreReadBack)
{
    ASSERT_TRUE(run(AccountInfoState::changeBrowserSetting(true, 7)).ok);
    ASSERT_TRUE(waitUntil([] { return AccountInfoState::company().realPort == 7; }));
    ASSERT_TRUE(run(AccountInfoState::changeBrowserSetting(false, 12)).ok);
    ASSERT_TRUE(waitUntil([] { return AccountInfoState::company().during == 12; }));

    server->setFault("POST /bus/company/browser/port", Standin::Fault::envelope(500, "not now"));
    const qsizetype reads = asked("/common/company_info");
    const ApiResult refused = run(AccountInfoState::changeBrowserSetting(true, 3));
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.msg, "not now");
    EXPECT_EQ(asked("/common/company_info"), reads);
    EXPECT_EQ(AccountInfoState::company().realPort, 7);
}

// The notification follows the e-mail rule: with an address it turns the other way; without one
// it is only switched on, and never off.
TEST_F(AccountInfoStateTest, TheNotificationFollowsTheEmailRule)
{
    const struct
    {
        const char *email;
        bool notice;
        bool needsEmail;
        bool after;
    } cases[] = {
        {"ops@example.com", true, false, false},
        {"ops@example.com", false, false, true},
        {"", false, true, true},
        {"", true, true, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.email) + (c.notice ? " on" : " off"));
        setCompany(QString::fromLatin1(c.email), c.notice);
        ASSERT_EQ(AccountInfoState::noticeNeedsEmail(), c.needsEmail);
        if (c.needsEmail)
            run(AccountInfoState::noticeOnBeforeEmail());
        else
            EXPECT_TRUE(run(AccountInfoState::toggleNotice()).ok);
        EXPECT_EQ(company().value(QStringLiteral("notice")).toBool(), c.after);
        EXPECT_EQ(AccountInfoState::company().notice, c.after) << "the record is read again";
    }
}

// A refused deletion keeps the session; the addresses' search finds the object gone when it was
// deleted meanwhile.
TEST_F(AccountInfoStateTest, ARefusedDeletionKeepsTheSession)
{
    server->setFault("POST /common/merchant/delete", Standin::Fault::envelope(500, "has children"));
    EXPECT_FALSE(run(AccountInfoState::deleteAccount()).ok);
    EXPECT_TRUE(Session::signedIn());

    auto info = std::make_unique<AccountInfoState>();
    auto pending = info->findAddresses();
    info.reset();
    run(std::move(pending));
}

} // namespace
