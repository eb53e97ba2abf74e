// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "api/bus_api_website.h"
#include "api_fixture.h"
#include "generated/l10n.h"
#include "page/webchat/webchat_state.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <memory>

using namespace std::chrono_literals;

namespace {

const QString SeatAddRoute = QStringLiteral("POST /common/website/user/add");

class WebchatStateTest : public ApiTest::ApiFixture
{
protected:
    void SetUp() override
    {
        ApiFixture::SetUp();
        S::load(S::localeForLang(QStringLiteral("en")));
        // The row is changed in place before the list is fetched below: the stored copy must
        // already name administrator 9 for site 22.
        for (QJsonObject &site : server->state().tables[QStringLiteral("websites")])
            if (site.value(QStringLiteral("id")).toInteger() == 22)
                site.insert(QStringLiteral("admin_id"), 9); // someone else's
        signIn();
        ASSERT_TRUE(run(BusApi::apiWebsiteList(0)).ok) << "the sites stored";
    }

    QList<Standin::LoggedRequest> posts(const QString &path) const
    {
        return server->requestsTo(apiPath(path));
    }

    static QJsonObject file(const QString &md5) { return {{"md5", md5}, {"name", md5 + ".png"}}; }
};

// The administrator rule reads the stored sites; the forms' values go out as the back-end takes
// them; a refused change and an incomplete reply ask nothing.
TEST_F(WebchatStateTest, SavesFollowTheFormsAndTheRule)
{
    // Site 21 is left as served, 22 got another administrator in SetUp, and 999 is not among the
    // stored sites, which must count as not administered.
    WebchatState mine(21);
    WebchatState theirs(22);
    WebchatState unknown(999);
    EXPECT_TRUE(mine.administers());
    EXPECT_FALSE(theirs.administers());
    EXPECT_FALSE(unknown.administers());

    const QJsonObject seatForm{{"phone", " 60123 "}, {"nick", "Ann"}, {"bio", "hi"}, {"avatar", file("abc")}};
    ASSERT_TRUE(run(mine.addSeat(seatForm)).ok);
    ASSERT_EQ(posts(QStringLiteral("/common/website/user/add")).size(), 1);
    const QJsonObject body =
        QJsonDocument::fromJson(posts(QStringLiteral("/common/website/user/add")).first().body).object();
    EXPECT_EQ(body.value("web_id").toInteger(), 21);
    // toInteger() gives 0 for a JSON string, so this also proves that " 60123 " went out trimmed
    // and as a number.
    EXPECT_EQ(body.value("phone").toInteger(), 60123);
    EXPECT_EQ(body.value("avatar").toString(), QStringLiteral("abc"));

    WebsiteModel other;
    other.id = 22;
    other.adminId = 9;
    const ApiResult refused = run(WebchatState::changeSite(other, {{"website", "w"}, {"title", "t"}}));
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.msg, S::websiteNoManager());
    EXPECT_TRUE(posts(QStringLiteral("/common/website/change")).isEmpty());

    // An img reply without content is refused locally; the next one, with content and no rtype,
    // goes out.
    const ApiResult incomplete = run(mine.addReply({{"keyword", "price"}, {"rtype", "img"}}));
    EXPECT_FALSE(incomplete.ok);
    EXPECT_EQ(incomplete.msg, S::pifm());
    EXPECT_TRUE(posts(QStringLiteral("/bus/website/replay/add")).isEmpty());
    ASSERT_TRUE(run(mine.addReply({{"keyword", "price"}, {"content", "ten"}})).ok);
    EXPECT_EQ(posts(QStringLiteral("/bus/website/replay/add")).size(), 1);

    EXPECT_FALSE(run(WebchatState::avatarOf(QStringLiteral("no-such-file"))).has_value());
}

// A failed save reports the back-end's message.
TEST_F(WebchatStateTest, AFailedSaveSaysWhy)
{
    WebchatState mine(21);
    server->setFault(SeatAddRoute, Standin::Fault::envelope(500, QStringLiteral("seat limit")));
    const ApiResult answer = run(mine.addSeat({{"phone", "1"}, {"nick", "n"}, {"bio", "b"}, {"avatar", file("a")}}));
    EXPECT_FALSE(answer.ok);
    EXPECT_EQ(answer.msg, QStringLiteral("seat limit"));
}

// A state deleted while its save waits: the save still ends with the back-end's answer.
TEST_F(WebchatStateTest, DeletedWhileASaveWaits)
{
    auto gone = std::make_unique<WebchatState>(21);
    server->setFault(SeatAddRoute, Standin::Fault::delayed(200ms));
    // The task outlives the state: it is run only after reset(), so from there on the save cannot
    // rely on the state's members.
    auto saving = gone->addSeat({{"phone", "5"}, {"nick", "n"}, {"bio", "b"}, {"avatar", file("a")}});
    gone.reset();
    EXPECT_TRUE(run(std::move(saving)).ok);
    EXPECT_EQ(posts(QStringLiteral("/common/website/user/add")).size(), 1);
}

} // namespace
