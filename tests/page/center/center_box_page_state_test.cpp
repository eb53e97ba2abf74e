// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "api_fixture.h"
#include "page/center/center_box_page_state.h"

#include <QTimer>

namespace {

class CenterBoxStateTest : public ApiTest::ApiFixture
{
protected:
    int companyReads() const
    {
        return int(server->requestsTo(apiPath(QStringLiteral("/common/company_info"))).size());
    }
    static QStringList selects(const CenterBoxPageState::Column &column)
    {
        QStringList out;
        for (const CenterMenu::Entry &entry : column.entries)
            out << entry.select;
        return out;
    }
};

// Signed out there is no column; signed in, the card's number and the entries the user's right
// allows, and the one entry `center_tab_sel` names is highlighted (none for "info" or the default).
TEST_F(CenterBoxStateTest, TheColumnFollowsTheStoredUser)
{
    EXPECT_FALSE(CenterBoxPageState::column());
    signIn();
    std::optional<CenterBoxPageState::Column> column = CenterBoxPageState::column();
    ASSERT_TRUE(column);
    EXPECT_EQ(column->phone, QString::number(ApiTest::DemoPhone));
    ASSERT_FALSE(column->entries.isEmpty());
    EXPECT_EQ(column->entries.first().select, QStringLiteral("proxy"));

    LoginModel user = *Settings::user.find();
    user.isProxy = false;
    Settings::user.set(user);
    column = CenterBoxPageState::column();
    ASSERT_TRUE(column);
    EXPECT_FALSE(selects(*column).contains(QStringLiteral("proxy")));
    EXPECT_EQ(column->entries.first().select, QStringLiteral("charge"));

    const auto highlightedOnes = [&] {
        QStringList out;
        for (const CenterMenu::Entry &entry : column->entries)
            if (CenterBoxPageState::highlighted(entry))
                out << entry.select;
        return out;
    };
    EXPECT_EQ(highlightedOnes(), QStringList()) << "the default \"company\" names no entry";
    for (const char *stored : {"balance", "wa_link"}) {
        Settings::centerTabSel.set(QString::fromLatin1(stored));
        EXPECT_EQ(highlightedOnes(), QStringList{QString::fromLatin1(stored)});
    }
    Settings::centerTabSel.set(QStringLiteral("info"));
    EXPECT_EQ(highlightedOnes(), QStringList());
}

// The company is read at once and on every tick of the timer (answers up to 5 s old may serve);
// what comes back is the stored record, and a failure keeps the one stored.
TEST_F(CenterBoxStateTest, TheCompanyIsReadAtOnceAndOnTheTimer)
{
    signIn();
    ASSERT_TRUE(settleRequests());
    CenterBoxPageState state;
    EXPECT_FALSE(state.refreshTimer()->isActive()) << "not before it starts";
    EXPECT_EQ(state.refreshTimer()->interval(), 120 * 1000);
    const int before = companyReads();
    server->state().company(1001)->insert(QStringLiteral("balance"), 12.5);
    nowMs += 6000; // past the answer cache of the sign-in's read
    state.start();
    EXPECT_TRUE(state.refreshTimer()->isActive());
    ASSERT_TRUE(waitUntil([&] { return ApiKeys::company.find() && ApiKeys::company.find()->balance == 12.5; }));
    EXPECT_EQ(companyReads(), before + 1);

    server->setFault(QStringLiteral("GET /common/company_info"), Standin::Fault::envelope(500, QStringLiteral("busy")));
    nowMs += 6000;
    state.refreshTimer()->setInterval(1); // the next tick now, rather than in two minutes
    ASSERT_TRUE(waitUntil([&] { return companyReads() > before + 1; }));
    state.refreshTimer()->stop();
    ASSERT_TRUE(settleRequests());
    ASSERT_TRUE(ApiKeys::company.find());
    EXPECT_EQ(ApiKeys::company.find()->balance, 12.5) << "the stored record stays";
}

// The stored user goes whatever the back-end answers; the state says whether it is still there
// for the frame to go to the login screen.
TEST_F(CenterBoxStateTest, SignOutEndsTheSessionWhateverTheBackEndAnswers)
{
    for (const bool reachable : {true, false}) {
        SCOPED_TRACE(reachable ? "back-end reachable" : "back-end unreachable");
        signIn();
        if (!reachable)
            server->setFault(QStringLiteral("POST /common/loginout"), Standin::Fault::drop());
        CenterBoxPageState state;
        EXPECT_TRUE(run(state.signOut()));
        EXPECT_FALSE(Settings::user.find());
        server->clearFaults();
    }

    signIn();
    auto gone = std::make_unique<CenterBoxPageState>();
    auto signingOut = gone->signOut();
    gone.reset();
    EXPECT_FALSE(run(std::move(signingOut))) << "the frame went meanwhile: nowhere to go";
    EXPECT_FALSE(Settings::user.find());
}

} // namespace
