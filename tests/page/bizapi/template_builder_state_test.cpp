// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "api_fixture.h"
#include "page/bizapi/template_builder_state.h"

#include <generated/l10n.h>

#include <QJsonArray>

using namespace ApiTest;

namespace {

class TemplateBuilderStateTest : public ApiFixture
{
protected:
    void SetUp() override
    {
        ApiFixture::SetUp();
        signIn();
    }

    QList<QJsonObject> &templates() { return server->state().tables[QStringLiteral("wa_templates")]; }
    qsizetype syncs(qint64 account) const
    {
        return server->requestsTo(apiPath(QStringLiteral("/bus/wa_api/template/sync/%1").arg(account))).size();
    }
    static void fill(WaTemplateBuilderState &state, const QString &name)
    {
        state.draft().name = name;
        state.draft().setBodyText(QStringLiteral("Hi {{1}}"));
        state.draft().setBodyExample(0, QStringLiteral("Dana"));
    }
};

// Nothing goes without a name and a body; a name against the shown rule goes as typed, for the
// provider to judge.
TEST_F(TemplateBuilderStateTest, TheDraftIsCheckedBeforeItGoes)
{
    const struct
    {
        const char *name;
        const char *body;
        QString refusal; // empty: it may go
    } cases[] = {
        {"", "Hi", S::pifm()},
        {"spring_sale", "", S::pifm()},
        {"Spring Sale", "Hi", {}},
        {"spring-sale", "Hi", {}},
        {"spring_sale_2", "Hi", {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        WaTemplateBuilderState state(1, QStringLiteral("MARKETING"));
        state.draft().name = QString::fromLatin1(c.name);
        state.draft().setBodyText(QString::fromLatin1(c.body));
        EXPECT_EQ(state.refusal().value_or(QString()), c.refusal);
    }
}

// Three quick replies at most, and two phone and web buttons together.
TEST_F(TemplateBuilderStateTest, ButtonRowsHaveRoomForSoMany)
{
    WaTemplateBuilderState state(1, QStringLiteral("UTILITY"));
    EXPECT_FALSE(state.marketing());
    EXPECT_TRUE(state.canAddQuickReply());
    state.draft().quickReplies << QString() << QString();
    EXPECT_FALSE(state.canAddQuickReply());
    EXPECT_FALSE(state.canAddAction()) << "a phone and a web row to begin with";
    state.draft().urls.clear();
    EXPECT_TRUE(state.canAddAction());
    state.draft().phones.append({QString(), QString()});
    EXPECT_FALSE(state.canAddAction());
}

// A submission goes for review with its language and components and is then synchronised; a
// refused one is not; one whose builder has gone meanwhile is still synchronised.
TEST_F(TemplateBuilderStateTest, ASubmissionIsSynchronisedOnceItIsTaken)
{
    WaTemplateBuilderState stray(99, QStringLiteral("MARKETING"));
    fill(stray, QStringLiteral("spring_sale_2"));
    const ApiResult refused = run(stray.submit());
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.msg, QStringLiteral("no such account"));
    EXPECT_EQ(syncs(99), 0);

    const qsizetype before = templates().size();
    WaTemplateBuilderState state(1, QStringLiteral("MARKETING"));
    fill(state, QStringLiteral("spring_sale_2"));
    ASSERT_TRUE(run(state.submit()).ok);
    ASSERT_EQ(templates().size(), before + 1);
    const QJsonObject added = templates().last();
    EXPECT_EQ(added.value("name").toString(), QStringLiteral("spring_sale_2"));
    EXPECT_EQ(added.value("lang").toString(), QStringLiteral("en"));
    EXPECT_EQ(added.value("category").toString(), QStringLiteral("MARKETING"));
    EXPECT_TRUE(added.value("components").toString().contains(QStringLiteral("Hi {{1}}")));
    EXPECT_EQ(syncs(1), 1);

    auto gone = std::make_unique<WaTemplateBuilderState>(1, QStringLiteral("UTILITY"));
    fill(*gone, QStringLiteral("receipt"));
    auto pending = gone->submit();
    gone.reset();
    EXPECT_TRUE(run(std::move(pending)).ok);
    EXPECT_EQ(templates().last().value("name").toString(), QStringLiteral("receipt"));
    EXPECT_EQ(syncs(1), 2);
}

} // namespace
