// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "api/api_keys.h"
#include "api_fixture.h"
#include "page/bizapi/template_list_state.h"

using namespace ApiTest;

namespace {

class TemplateListStateTest : public ApiFixture
{
protected:
    void SetUp() override
    {
        ApiFixture::SetUp();
        signIn();
        QList<QJsonObject> &rows = templates();
        rows.clear();
        const struct
        {
            int id;
            int account;
            const char *status;
        } seeds[] = {{1, 1, "APPROVED"}, {2, 1, "PENDING"}, {3, 1, "REJECTED"}, {4, 2, "PENDING"}};
        for (const auto &s : seeds)
            rows << QJsonObject{{"id", s.id},         {"uid", 1001},        {"wa_id", s.account},
                                {"name", "t"},        {"lang", "en"},       {"status", s.status},
                                {"category", "MARKETING"}, {"components", "[]"}, {"at", 1767225600},
                                {"tid", QStringLiteral("tpl-%1").arg(s.id)}};
    }

    QList<QJsonObject> &templates() { return server->state().tables[QStringLiteral("wa_templates")]; }
    QStringList statuses()
    {
        const PageAnswer<WaTemplateRow> page = run(state.fetch());
        EXPECT_TRUE(page.ok) << page.message.toStdString();
        EXPECT_EQ(page.total, page.rows.size());
        QStringList out;
        for (const WaTemplateRow &row : page.rows)
            out << row.templ.status;
        return out;
    }
    qsizetype syncs() const { return server->requestsTo(apiPath(QStringLiteral("/bus/wa_api/template/sync/1"))).size(); }

    WaTemplateListState state{1};
};

// Every template of the account is listed whatever its review state; a sync brings the pending
// ones up to date.
TEST_F(TemplateListStateTest, ListsEveryStateAndSyncs)
{
    EXPECT_EQ(statuses(), (QStringList{"APPROVED", "PENDING", "REJECTED"}));
    ASSERT_TRUE(run(state.sync()).ok);
    EXPECT_EQ(statuses(), (QStringList{"APPROVED", "APPROVED", "REJECTED"}));
    EXPECT_EQ(templates().at(3).value("status").toString(), QStringLiteral("PENDING")) << "another account's";
}

// A deletion is followed by a sync; a refused one syncs nothing and says why.
TEST_F(TemplateListStateTest, DeletionThenSyncAndARefusedOne)
{
    const ApiResult refused = run(state.remove(99));
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.msg, QStringLiteral("no such template"));
    EXPECT_EQ(syncs(), 0);

    ASSERT_TRUE(run(state.remove(2)).ok);
    EXPECT_EQ(syncs(), 1);
    EXPECT_EQ(statuses(), (QStringList{"APPROVED", "REJECTED"}));
}

// The list going while a deletion waits still syncs the account once the deletion is taken.
TEST_F(TemplateListStateTest, DeletionWhileTheCallWaits)
{
    auto gone = std::make_unique<WaTemplateListState>(1);
    auto pending = gone->remove(3);
    gone.reset();
    EXPECT_TRUE(run(std::move(pending)).ok);
    EXPECT_EQ(syncs(), 1);
    EXPECT_EQ(templates().size(), 3);
}

} // namespace
