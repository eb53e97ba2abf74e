// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "api/api_keys.h"
#include "api/bus_api_company.h"
#include "app_fixture.h"
#include "page/center/company/company_forms.h"
#include "signed_in_fixture.h"

#include <generated/l10n.h>

#include <QApplication>
#include <QCryptographicHash>
#include <QJsonDocument>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

namespace {

TEST(CompanyFormsRule, NewPasswords)
{
    S::load(S::localeForLang(QStringLiteral("en")));
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("abc123"), QString()},
        {QStringLiteral("a1") + QString(30, u'x'), QString()}, // 32
        {QStringLiteral("a1") + QString(31, u'x'), S::a63()},  // 33
        {QStringLiteral("abcdef"), S::a63()},
        {QStringLiteral("123456"), S::a63()},
        {QStringLiteral("abc 123"), S::a63()},
        // A blank of any script is a blank: the ideographic space of a Chinese keyboard, the
        // no-break space of a pasted text, a tab.
        {QStringLiteral("abc\u3000123"), S::a63()},
        {QStringLiteral("abc\u00a0123"), S::a63()},
        {QStringLiteral("abc\t123"), S::a63()},
        {QStringLiteral("ab12c"), S::a63()},
        {QStringLiteral("pässw0rd"), QString()}, // other characters are allowed
        {QString(), S::pifm()},
    };
    for (const auto &[password, problem] : cases) {
        SCOPED_TRACE(password.toStdString());
        EXPECT_EQ(CompanyForms::passwordProblem(password), problem);
    }
}

class CompanyFormPages : public SignedIn<AppTest::AppFixture>
{
protected:

    CompanyModPage *open(const QString &location, const QString &screen)
    {
        Navigation::go(location);
        CompanyModPage *page = nullptr;
        EXPECT_TRUE(waitUntil([&] {
            page = view->findChild<CompanyModPage *>(screen);
            return page && page->isVisible();
        })) << screen.toStdString();
        return page;
    }

    static void type(CompanyModPage *page, const char *field, const QString &text)
    {
        auto *edit = page->findChild<QLineEdit *>(QString::fromLatin1(field));
        ASSERT_TRUE(edit) << field;
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    }

    // The posts to the path so far, oldest first.
    QList<QByteArray> posts(const QString &path) const
    {
        QList<QByteArray> out;
        for (const Standin::LoggedRequest &r : server.requests())
            if (r.method == QLatin1String("POST") && r.path == QStringLiteral("/b") + path)
                out << r.body;
        return out;
    }
};

TEST_F(CompanyFormPages, EachFormChecksThenSendsItsCall)
{
    server.state().companies[1001][QStringLiteral("gpt")] = QStringLiteral("gpt-4o");
    ASSERT_TRUE(MvTest::waitTask(BusApi::apiCompanyInfo(0)).ok);
    const QString digest =
        QString::fromLatin1(QCryptographicHash::hash(QByteArrayLiteral("newpass9"), QCryptographicHash::Sha256).toHex());
    const struct
    {
        const char *location;
        const char *screen;
        QList<std::pair<const char *, QString>> typed;
        QString warning; // empty: sent
        const char *path;
        QJsonObject body;
    } cases[] = {
        {"/center/info/email", "CompanyModEmailPage", {{"email", QString()}}, S::pifm(), "/bus/company/email", {}},
        {"/center/info/email", "CompanyModEmailPage", {{"email", QStringLiteral("no-at-sign")}}, {}, "/bus/company/email",
         {{"email", "no-at-sign"}}},
        {"/center/info/tran", "CompanyModTranPage", {{"tkey", QStringLiteral("id")}, {"tsec", QString()}}, S::pifm(),
         "/bus/company/tran", {}},
        {"/center/info/tran", "CompanyModTranPage", {{"tkey", QStringLiteral("id")}, {"tsec", QStringLiteral("sec")}}, {},
         "/bus/company/tran", {{"tkey", "id"}, {"tsec", "sec"}}},
        {"/center/info/ai", "CompanyModAiPage", {{"tid", QString()}, {"tkey", QString()}, {"tsec", QString()}}, {},
         "/bus/company/ai", {{"tid", ""}, {"tkey", ""}, {"tsec", ""}, {"gpt", "gpt-4o"}}},
        {"/center/password", "CompanyModPwdPage", {{"password", QString()}}, S::pifm(), "/common/merchant/self/pwd", {}},
        {"/center/password", "CompanyModPwdPage", {{"password", QStringLiteral("letters")}}, S::a63(),
         "/common/merchant/self/pwd", {}},
        {"/center/password", "CompanyModPwdPage", {{"password", QStringLiteral("newpass9")}}, {}, "/common/merchant/self/pwd",
         {{"password", digest}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.screen) + " " + c.warning.toStdString());
        CompanyModPage *page = open(QString::fromLatin1(c.location), QString::fromLatin1(c.screen));
        ASSERT_TRUE(page);
        for (const auto &[field, text] : c.typed)
            type(page, field, text);
        toasts.texts.clear();
        const QString path = QString::fromLatin1(c.path);
        const qsizetype before = posts(path).size();
        page->findChild<QToolButton *>(QStringLiteral("submit"))->click();
        if (!c.warning.isEmpty()) {
            ASSERT_TRUE(waitUntil([&] { return toasts.texts.contains(c.warning); }));
            EXPECT_EQ(posts(path).size(), before) << "nothing sent";
            continue;
        }
        ASSERT_TRUE(waitUntil([&] { return posts(path).size() == before + 1 && !toasts.texts.isEmpty(); }));
        const QByteArray sent = posts(path).last();
        EXPECT_EQ(QJsonDocument::fromJson(sent).object(), c.body);
        EXPECT_FALSE(sent.contains("newpass9")) << "only the digest leaves";
    }
    // The new password signs in.
    EXPECT_TRUE(std::any_of(server.state().accounts.cbegin(), server.state().accounts.cend(),
                            [&](const auto &a) { return a.passwordDigest == digest; }));
}

// After a restart the stored record has no secrets until the company's first answer: the AI form
// asks for them before it sends, so the company's model is sent as it stands, never wiped.
TEST_F(CompanyFormPages, TheAiFormWaitsForTheCompanysSecretsBeforeItSends)
{
    server.state().companies[1001][QStringLiteral("gpt")] = QStringLiteral("gpt-4o");
    ASSERT_TRUE(MvTest::waitTask(BusApi::apiCompanyInfo(0)).ok);
    CompanySecrets::forget(); // as in a new run, before the centre's first answer
    CompanyModPage *page = open(QStringLiteral("/center/info/ai"), QStringLiteral("CompanyModAiPage"));
    ASSERT_TRUE(page);
    type(page, "tid", QStringLiteral("app-7"));
    type(page, "tkey", QStringLiteral("key-7"));
    type(page, "tsec", QStringLiteral("sec-7"));
    const QString path = QStringLiteral("/bus/company/ai");
    page->findChild<QToolButton *>(QStringLiteral("submit"))->click();
    ASSERT_TRUE(waitUntil([&] { return posts(path).size() == 1; }));
    EXPECT_EQ(QJsonDocument::fromJson(posts(path).last()).object(),
              (QJsonObject{{"tid", "app-7"}, {"tkey", "key-7"}, {"tsec", "sec-7"}, {"gpt", "gpt-4o"}}))
        << posts(path).last().toStdString();

    // Without an answer nothing is sent.
    CompanySecrets::forget();
    server.setFault(QStringLiteral("GET /common/company_info"), Standin::Fault::envelope(500, QStringLiteral("info refused")));
    toasts.texts.clear();
    page->findChild<QToolButton *>(QStringLiteral("submit"))->click();
    ASSERT_TRUE(waitUntil([&] { return toasts.texts.contains(QStringLiteral("info refused")); }));
    EXPECT_EQ(posts(path).size(), 1);
}

} // namespace
