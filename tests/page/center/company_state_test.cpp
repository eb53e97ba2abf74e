// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "api/bus_api_company.h"
#include "api_fixture.h"
#include "page/center/company/company_form_state.h"
#include "page/center/company/sub_companies.h"
#include "util/store/settings_records.h"

#include <generated/l10n.h>

#include <QJsonDocument>

using namespace ApiTest;

namespace {

class CompanyStateTest : public ApiFixture
{
protected:
    void SetUp() override
    {
        ApiFixture::SetUp();
        signIn();
        server->state().companies[1001][QStringLiteral("gpt")] = QStringLiteral("gpt-4o");
        ASSERT_TRUE(run(BusApi::apiCompanyInfo(0)).ok);
    }
    QList<QJsonObject> posts(const QString &path) const
    {
        QList<QJsonObject> out;
        for (const Standin::LoggedRequest &r : server->requests())
            if (r.method == QLatin1String("POST") && r.path == apiPath(path))
                out << r.json().object();
        return out;
    }
};

using Kind = CompanyForms::Kind;

// Each form checks its own fields and sends its own call with what was typed.
TEST_F(CompanyStateTest, EachFormChecksItsFieldsAndSendsItsCall)
{
    const struct
    {
        Kind kind;
        QJsonObject typed;
        QString problem;
        const char *path; // the call, when the values may go
    } cases[] = {
        {Kind::Email, {{"email", ""}}, S::pifm(), nullptr},
        {Kind::Email, {{"email", "ops@x.example"}}, {}, "/bus/company/email"},
        {Kind::Tran, {{"tkey", "id"}, {"tsec", ""}}, S::pifm(), nullptr},
        {Kind::Tran, {{"tkey", "id"}, {"tsec", "sec"}}, {}, "/bus/company/tran"},
        {Kind::Password, {{"password", "letters"}}, S::a63(), nullptr},
        {Kind::Password, {{"password", "newpass9"}}, {}, "/common/merchant/self/pwd"},
        {Kind::Ai, {{"tid", ""}, {"tkey", ""}, {"tsec", ""}}, {}, "/bus/company/ai"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QJsonDocument(c.typed).toJson(QJsonDocument::Compact).toStdString());
        CompanyFormState state(c.kind);
        EXPECT_EQ(state.problem(c.typed), c.problem);
        if (!c.path)
            continue;
        ASSERT_EQ(run(state.prepare()), std::nullopt);
        const qsizetype before = posts(QString::fromLatin1(c.path)).size();
        ASSERT_TRUE(run(state.call(c.typed)()).ok);
        ASSERT_EQ(posts(QString::fromLatin1(c.path)).size(), before + 1);
        const QJsonObject sent = posts(QString::fromLatin1(c.path)).last();
        EXPECT_FALSE(QJsonDocument(sent).toJson().contains("newpass9")) << "only the digest leaves";
        if (c.kind == Kind::Ai)
            EXPECT_EQ(sent.value("gpt").toString(), QStringLiteral("gpt-4o")) << "the company's model is sent as it stands";
    }
    EXPECT_EQ(CompanyFormState(Kind::Password).start(), (QJsonObject{{"password", ""}})) << "never the password";
}

// The face recognition form waits for the company's secrets when this run has none; without an
// answer it says why and nothing goes. A state deleted while it waits still ends.
TEST_F(CompanyStateTest, TheAiFormWaitsForTheSecrets)
{
    CompanySecrets::forget();
    CompanyFormState state(Kind::Ai);
    EXPECT_TRUE(state.stored().gpt.isEmpty());
    ASSERT_EQ(run(state.prepare()), std::nullopt);
    EXPECT_EQ(state.stored().gpt, QStringLiteral("gpt-4o"));

    CompanySecrets::forget();
    server->setFault(QStringLiteral("GET /common/company_info"), Standin::Fault::envelope(500, QStringLiteral("info refused")));
    CompanyFormState refused(Kind::Ai);
    EXPECT_EQ(run(refused.prepare()), std::optional<QString>(QStringLiteral("info refused")));
    EXPECT_EQ(run(CompanyFormState(Kind::Email).prepare()), std::nullopt) << "only the AI form asks";

    server->clearFaults();
    auto gone = std::make_unique<CompanyFormState>(Kind::Ai);
    auto pending = gone->prepare();
    gone.reset();
    EXPECT_EQ(run(std::move(pending)), std::nullopt);
}

// A transfer's amount: no number says nothing, a non-finite or non-positive one is refused; the
// note names both phones. Registration sends the digest.
TEST_F(CompanyStateTest, SubCompanyTransfersAndRegistrations)
{
    const struct
    {
        const char *typed;
        int kind; // 0 nothing, 1 refused, 2 an amount
    } cases[] = {{"abc", 0}, {"", 0}, {"0", 1}, {"-3", 1}, {"nan", 1}, {"inf", 1}, {"7.5", 2}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        const auto amount = SubCompanies::amountOf(QString::fromLatin1(c.typed));
        EXPECT_EQ(int(amount.index()), c.kind);
        if (c.kind == 1)
            EXPECT_EQ(std::get<QString>(amount), S::amountPositive());
    }
    const PageAnswer<CompanyModel> page = run(SubCompanies::fetch(50, 1, 0));
    ASSERT_TRUE(page.ok) << page.message.toStdString();
    ASSERT_FALSE(page.rows.isEmpty());
    const CompanyModel sub = page.rows.first();
    ASSERT_TRUE(run(SubCompanies::transfer(sub, 7.5)).ok);
    const QJsonObject sent = posts(QStringLiteral("/common/sub/charge")).last();
    EXPECT_EQ(sent.value("attach").toString(), SubCompanies::transferNote(Settings::user.find()->phone, sub.phone));
    EXPECT_EQ(sent.value("company_id").toInteger(), sub.id);

    ASSERT_TRUE(run(SubCompanies::registerCompany({{"company", "Harbour"}, {"email", "o@h.example"}, {"phone", "4420790000"},
                                                   {"account", "harbour_ops"}, {"password", "harbour9"}}))
                    .ok);
    const QJsonObject reg = posts(QStringLiteral("/common/sub/reg")).last();
    EXPECT_EQ(reg.value("ad_name").toString(), QStringLiteral("harbour_ops"));
    EXPECT_EQ(reg.value("ad_password").toString().size(), 64);
    EXPECT_FALSE(QJsonDocument(reg).toJson().contains("harbour9"));
}

} // namespace
