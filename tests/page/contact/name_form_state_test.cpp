// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "api_fixture.h"
#include "generated/l10n.h"
#include "kit/form/name_form_state.h"
#include "kit/form/name_kinds.h"

namespace {

class NameFormStateTest : public ApiTest::ApiFixture
{
protected:
    void SetUp() override
    {
        ApiFixture::SetUp();
        signIn();
    }
    QList<Standin::LoggedRequest> sentTo(const QString &path) const
    {
        return server->requestsTo(apiPath(path));
    }
    // A label the back-end already holds, of another owner than the one signed in.
    static NameRecord stored()
    {
        NameRecord item;
        item.id = 7;
        item.name = QStringLiteral("Old");
        item.createAt = 1767225600;
        item.uid = 1002;
        return item;
    }
};

// Each kind adds through its own call for the owner given, or changes a copy of the item with its
// own id, time and owner; the name goes as typed, an empty one too, and the caller's record stays.
TEST_F(NameFormStateTest, EachKindSavesThroughItsOwnCalls)
{
    const NameRecord item = stored();
    const struct
    {
        NameListKind (*kind)();
        bool add;
        const char *name;
        const char *path;
        const char *body;
    } cases[] = {
        {&NameKinds::labels, true, "VIP", "/label/add", R"({"id":0,"name":"VIP","create_at":0,"uid":1001})"},
        {&NameKinds::labels, true, "", "/label/add", R"({"id":0,"name":"","create_at":0,"uid":1001})"},
        {&NameKinds::labels, false, " Renamed ", "/label/mod",
         R"({"id":7,"name":" Renamed ","create_at":1767225600,"uid":1002})"},
        {&NameKinds::adLabels, true, "Tyres", "/adv_label/add", R"({"id":0,"name":"Tyres","create_at":0,"uid":1001})"},
        {&NameKinds::adLabels, false, "Wheels", "/adv_label/mod",
         R"({"id":7,"name":"Wheels","create_at":1767225600,"uid":1002})"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.body);
        NameFormState state(c.kind(), c.add ? std::nullopt : std::optional(item), 1001);
        const qsizetype before = sentTo(QLatin1String(c.path)).size();
        run(state.save(QString::fromUtf8(c.name)));
        const QList<Standin::LoggedRequest> sent = sentTo(QLatin1String(c.path));
        ASSERT_EQ(sent.size(), before + 1);
        EXPECT_EQ(sent.last().body, QByteArray(c.body));
        EXPECT_EQ(item.name, QStringLiteral("Old"));
    }
}

// An ad-material label needs a name: an empty or blank one, added or changed, is refused with the
// message to show and sends nothing; a device label's empty name still goes (covered above).
TEST_F(NameFormStateTest, AnAdLabelWithoutANameIsRefused)
{
    const NameRecord item = stored();
    for (const bool add : {true, false})
        for (const char *name : {"", "   ", "\t"}) {
            SCOPED_TRACE(std::string(add ? "add \"" : "change \"") + name + "\"");
            NameFormState state(NameKinds::adLabels(), add ? std::nullopt : std::optional(item), 1001);
            EXPECT_EQ(state.refusal(QString::fromLatin1(name)), S::b54());
            const ApiResult answer = run(state.save(QString::fromLatin1(name)));
            EXPECT_FALSE(answer.ok);
            EXPECT_EQ(answer.msg, S::b54());
            EXPECT_FALSE(state.sending());
        }
    EXPECT_TRUE(sentTo(QStringLiteral("/adv_label/add")).isEmpty());
    EXPECT_TRUE(sentTo(QStringLiteral("/adv_label/mod")).isEmpty());
    EXPECT_EQ(NameFormState(NameKinds::adLabels(), std::nullopt, 1001).refusal(QStringLiteral(" x ")), std::nullopt);
    EXPECT_EQ(NameFormState(NameKinds::labels(), std::nullopt, 1001).refusal(QString()), std::nullopt);
}

// A save holds `sending` while it waits; in add mode a second save adds again with id 0; a failure
// brings the back-end's message; a state deleted while its save waits changes nothing.
TEST_F(NameFormStateTest, OneSaveAtATimeAndAddingAgain)
{
    NameFormState state(NameKinds::labels(), std::nullopt, 1001);
    auto pending = state.save(QStringLiteral("First"));
    EXPECT_TRUE(state.sending());
    EXPECT_TRUE(run(std::move(pending)).ok);
    EXPECT_FALSE(state.sending());
    EXPECT_TRUE(run(state.save(QStringLiteral("Second"))).ok);
    const QList<Standin::LoggedRequest> adds = sentTo(QStringLiteral("/label/add"));
    ASSERT_EQ(adds.size(), 2);
    EXPECT_EQ(bodyOf(adds.last()).toObject().value(QStringLiteral("id")).toInteger(), 0);
    EXPECT_EQ(bodyOf(adds.last()).toObject().value(QStringLiteral("name")).toString(), QStringLiteral("Second"));

    NameRecord missing;
    missing.id = 999999;
    NameFormState change(NameKinds::labels(), missing, 1001);
    const ApiResult refused = run(change.save(QStringLiteral("Nobody")));
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.msg, QStringLiteral("no such entry"));
    EXPECT_FALSE(change.sending());

    auto gone = std::make_unique<NameFormState>(NameKinds::adLabels(), std::nullopt, 1001);
    auto waiting = gone->save(QStringLiteral("Late"));
    gone.reset();
    EXPECT_TRUE(run(std::move(waiting)).ok) << "the call itself still ends";
}

} // namespace
