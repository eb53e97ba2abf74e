// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "center_fixture.h"
#include "kit/dialogs/confirm_dialog.h"
#include "kit/form/form_builder.h"
#include "page/center/company/sub_company_pages.h"
#include "util/store/settings_records.h"

#include <generated/l10n.h>

#include <QApplication>
#include <QCryptographicHash>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

TEST(SubCompanyRules, AdminAccountNames)
{
    const std::pair<const char *, bool> cases[] = {{"abc", false}, {"ab_c-1234567890Z", true}, {"ab_c-1234567890Zx", false},
                                                   {"ab.cd", false}, {"ab cd", false}, {"team", true},
                                                   {"team\n", false}};
    for (const auto &[name, ok] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(SubCompanies::accountNameAcceptable(QString::fromLatin1(name)), ok);
    }
    EXPECT_EQ(SubCompanies::transferNote(15555550100, 15555550200), QStringLiteral("15555550100 transfer to 15555550200"));
}

class SubCompanyPages : public CenterScreenTest<SubListPage>
{
protected:
    void openList()
    {
        page = std::make_unique<SubListPage>();
        page->resize(1000, 600);
        page->show();
        ASSERT_TRUE(page->list());
        ASSERT_TRUE(waitUntil([&] { return !page->list()->state().items.isEmpty(); }));
    }

    void tickAll()
    {
        for (CompanyModel &c : page->list()->state().items)
            c.selected = true;
    }

    static void type(QWidget *form, const char *field, const QString &text)
    {
        auto *edit = form->findChild<QLineEdit *>(QString::fromLatin1(field));
        ASSERT_TRUE(edit) << field;
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    }

};

TEST_F(SubCompanyPages, EveryFieldOfBothFormsHasItsMarkAndOnlyThePasswordIsHidden)
{
    openList();
    page->openRegistration();
    auto *registration = page->findChild<SubAddPage *>();
    ASSERT_TRUE(registration);
    for (const char *id : {"company", "email", "phone", "account", "password"}) {
        SCOPED_TRACE(id);
        auto *edit = registration->findChild<QLineEdit *>(QString::fromLatin1(id));
        ASSERT_TRUE(edit);
        EXPECT_EQ(edit->actions().size(), 1) << "the mark at the field's start";
        EXPECT_EQ(edit->echoMode(), qstrcmp(id, "password") == 0 ? QLineEdit::Password : QLineEdit::Normal);
        EXPECT_FALSE(registration->findChild<QLabel *>(QString::fromLatin1(id) + QStringLiteral("_caption")))
            << "the field's name is its suffix, not a caption before it";
    }
    const QList<std::pair<const char *, const char *>> suffixes = {
        {"company", "Company"}, {"email", "Email"}, {"phone", "Phone"}, {"account", "Admin Account"},
        {"password", "Password"}};
    registration->window()->resize(1400, 900);
    registration->window()->show();
    QApplication::sendPostedEvents();
    for (const auto &[id, text] : suffixes) {
        SCOPED_TRACE(id);
        auto *suffix = registration->findChild<QLabel *>(QString::fromLatin1(id) + QStringLiteral("_suffix"));
        ASSERT_TRUE(suffix);
        EXPECT_EQ(suffix->text(), QString::fromLatin1(text));
        const auto *edit = registration->findChild<QLineEdit *>(QString::fromLatin1(id));
        const QRect after(suffix->mapTo(edit, QPoint(0, 0)), suffix->size());
        EXPECT_TRUE(edit->rect().contains(after)) << "it stands inside the field";
        EXPECT_GT(after.left(), edit->width() / 2) << "at its end";
        EXPECT_GE(edit->textMargins().right(), after.width()) << "typing never reaches it";
        EXPECT_GE(suffix->width(), suffix->sizeHint().width()) << "read whole";
    }
    page->list()->state().items.first().selected = true;
    page->openTransfer();
    auto *transfer = page->findChild<SubBalanceChargePage *>();
    ASSERT_TRUE(transfer);
    auto *money = transfer->findChild<QLineEdit *>(QStringLiteral("money"));
    ASSERT_TRUE(money);
    EXPECT_EQ(money->actions().size(), 1);
    EXPECT_EQ(money->text(), QStringLiteral("100.00"));
}

TEST_F(SubCompanyPages, RegistrationChecksSendsTheDigestAndEmptiesTheForm)
{
    openList();
    page->openRegistration();
    auto *form = qobject_cast<SubAddPage *>(page->findChild<SubAddPage *>());
    ASSERT_TRUE(form);
    type(form, "company", QStringLiteral("Harbour Ltd"));
    type(form, "phone", QStringLiteral("4420790000"));
    type(form, "account", QStringLiteral("harbour_ops"));
    type(form, "password", QStringLiteral("harbour9"));
    form->findChild<QToolButton *>(QStringLiteral("submit"))->click();
    ASSERT_TRUE(waitUntil([&] { return toasts.texts.contains(S::pifm()); })) << "the e-mail is required";
    EXPECT_TRUE(posts(QStringLiteral("/common/sub/reg")).isEmpty());

    type(form, "email", QStringLiteral("ops@harbour.example"));
    form->findChild<QToolButton *>(QStringLiteral("submit"))->click();
    ASSERT_TRUE(waitUntil([&] { return posts(QStringLiteral("/common/sub/reg")).size() == 1; }));
    const QJsonObject sent = QJsonDocument::fromJson(posts(QStringLiteral("/common/sub/reg")).first()).object();
    EXPECT_EQ(sent.value(QLatin1String("ad_password")).toString(),
              QString::fromLatin1(QCryptographicHash::hash("harbour9", QCryptographicHash::Sha256).toHex()));
    EXPECT_EQ(sent.value(QLatin1String("ad_name")).toString(), QStringLiteral("harbour_ops"));
    EXPECT_FALSE(sent.value(QLatin1String("cp_is_proxy")).toBool());
    ASSERT_TRUE(waitUntil([&] { return form->findChild<QLineEdit *>(QStringLiteral("company"))->text().isEmpty(); }));
    for (const char *id : {"email", "phone", "account", "password"}) {
        EXPECT_TRUE(form->findChild<QLineEdit *>(QString::fromLatin1(id))->text().isEmpty()) << id;
    }
    EXPECT_TRUE(page->findChild<SubAddPage *>()) << "the form stays for the next one";
}

TEST_F(SubCompanyPages, TransferSendsItsNoteThenReloadsTheList)
{
    openList();
    page->openTransfer();
    ASSERT_TRUE(waitUntil([&] { return toasts.texts.contains(S::selectOneItem()); }));
    const CompanyModel sub = page->list()->state().items.first();
    page->list()->state().items.first().selected = true;
    page->openTransfer();
    auto *form = page->findChild<SubBalanceChargePage *>();
    ASSERT_TRUE(form);
    for (const char *refused : {"abc", "0", "nan", "inf", "-inf"}) {
        SCOPED_TRACE(refused);
        toasts.texts.clear();
        type(form, "money", QString::fromLatin1(refused));
        form->findChild<QToolButton *>(QStringLiteral("submit"))->click();
        if (qstrcmp(refused, "abc") != 0) {
            ASSERT_TRUE(waitUntil([&] { return toasts.texts.contains(S::amountPositive()); }));
        }
    }
    ASSERT_TRUE(settleRequests());
    EXPECT_TRUE(posts(QStringLiteral("/common/sub/charge")).isEmpty()) << "no transfer of {\"money\":null}";

    type(form, "money", QStringLiteral("7.5"));
    const int loadsBefore = requestCount();
    form->findChild<QToolButton *>(QStringLiteral("submit"))->click();
    ASSERT_TRUE(waitUntil([&] { return page->findChild<SubBalanceChargePage *>() == nullptr; })) << "closed after the success";
    const QJsonObject sent = QJsonDocument::fromJson(posts(QStringLiteral("/common/sub/charge")).first()).object();
    const qint64 own = Settings::user.find()->phone;
    EXPECT_EQ(sent.value(QLatin1String("attach")).toString(), SubCompanies::transferNote(own, sub.phone));
    EXPECT_EQ(sent.value(QLatin1String("company_id")).toInteger(), sub.id);
    EXPECT_DOUBLE_EQ(sent.value(QLatin1String("money")).toDouble(), 7.5);
    // The list is read again, not taken from the answer cached before the transfer.
    ASSERT_TRUE(waitUntil([&] {
        for (const CompanyModel &c : page->list()->state().items)
            if (c.id == sub.id)
                return qFuzzyCompare(c.balance, sub.balance + 7.5);
        return false;
    }));
    EXPECT_GT(requestCount(), loadsBefore);
}

TEST_F(SubCompanyPages, DeleteTakesExactlyOneAfterAYes)
{
    openList();
    const int total = page->list()->state().total;
    const qint64 id = page->list()->state().items.first().id;
    page->list()->state().items.append(page->list()->state().items.first()); // two rows ticked
    tickAll();
    // Several ticked: "please select one", as for none, for Delete and Charge alike.
    run(page->deleteItem());
    page->openTransfer();
    ASSERT_TRUE(waitUntil([&] { return toasts.texts.count(S::selectOneItem()) == 2; }));
    EXPECT_FALSE(toasts.texts.contains(S::c53()));
    EXPECT_TRUE(posts(QStringLiteral("/common/sub/delete/%1").arg(id)).isEmpty());
    EXPECT_EQ(page->findChild<SubBalanceChargePage *>(), nullptr);
    page->list()->state().items.removeLast();
    ConfirmDialog *confirm = nullptr;
    page->deleteItem();
    ASSERT_TRUE(waitUntil([&] { return (confirm = ConfirmDialog::current(page.get())) != nullptr; }));
    confirm->yesButton()->click();
    ASSERT_TRUE(waitUntil([&] { return page->list()->state().items.isEmpty(); }));
    EXPECT_EQ(page->list()->state().total, total) << "the pager keeps its count until the next load";
    EXPECT_EQ(posts(QStringLiteral("/common/sub/delete/%1").arg(id)).size(), 1);
}

TEST_F(SubCompanyPages, ACompanyThatMayNotManageSubCompaniesSeesNone)
{
    LoginModel user = *Settings::user.find();
    user.isProxy = false;
    Settings::user.set(user);
    page = std::make_unique<SubListPage>();
    EXPECT_FALSE(page->list());
    EXPECT_TRUE(page->findChild<QWidget *>(QStringLiteral("refused")));
    EXPECT_FALSE(answered(QStringLiteral("/common/sub/list/1/50")));
}

} // namespace
