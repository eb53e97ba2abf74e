// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include <hall_fixture.h>

#include "frame/hall.h"
#include "frame/login/login_box_page.h"
#include "frame/login/login_form_page.h"
#include "frame/login/login_form_state.h"
#include "frame/login/reg_form_page.h"
#include "frame/manager_box_page.h"
#include "generated/l10n.h"
#include "util/store/settings.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using namespace ApiTest;
using namespace std::chrono_literals;

namespace {

// The sign-in frame and the hall on the real route tree, against the stand-in back-end.
class SignInFlow : public HallTest::HallFixture
{
protected:
    template<typename T>
    T *shown() const
    {
        return qobject_cast<T *>(view->currentNavigator()->top());
    }
};

TEST_F(SignInFlow, LoginChecksTheInputInOrder)
{
    auto *page = shown<LoginBoxPage>();
    ASSERT_TRUE(page);
    LoginFormState *state = page->form()->state();
    QStringList warnings;
    QObject::connect(state, &LoginFormState::warning, [&](const QString &w) { warnings << w; });

    struct Case
    {
        const char *name;
        bool updating;
        const char *phone;
        const char *password;
        QString expected;
    };
    const Case cases[] = {
        {"components updating", true, "5555550100", "abc123", S::coreIsUpdate()},
        {"empty phone", false, "", "abc123", S::phoneFormat()},
        {"phone with letters", false, "55a", "abc123", S::phoneFormat()},
        {"no password", false, "5555550100", "", S::pifm()},
        {"letters only", false, "5555550100", "abcdef", S::a63()},
        {"five characters", false, "5555550100", "ab12c", S::a63()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        warnings.clear();
        Settings::libUpdate.set(c.updating);
        page->form()->phoneField()->setText(QString::fromLatin1(c.phone));
        page->form()->passwordField()->setText(QString::fromLatin1(c.password));
        page->form()->signInButton()->click();
        ASSERT_EQ(warnings.size(), 1);
        EXPECT_EQ(warnings.first(), c.expected);
    }
    Settings::libUpdate.set(false);
}

TEST_F(SignInFlow, DialCodeBeforeABlankIsDropped)
{
    auto *page = shown<LoginBoxPage>();
    ASSERT_TRUE(page);
    page->form()->state()->country = DialCodes::find(QStringLiteral("US"));
    page->form()->phoneField()->setText(QStringLiteral("1 5555550100"));
    page->form()->passwordField()->setText(QStringLiteral("abc"));
    page->form()->signInButton()->click();
    EXPECT_EQ(page->form()->phoneField()->text(), QStringLiteral("5555550100"));
    EXPECT_EQ(page->form()->state()->phoneNumber(), 15555550100);
}

TEST_F(SignInFlow, RegisterThenSignInReachesTheHall)
{
    const qint64 national = 5555550177;
    router->go(QStringLiteral("/wbox/reg"));
    auto *screen = shown<RegBoxpage>();
    ASSERT_TRUE(screen);
    auto *form = screen->findChild<RegFormPage *>();
    ASSERT_TRUE(form);
    RegFormState *state = form->state();
    state->country = DialCodes::find(QStringLiteral("US"));
    state->backDelay = 10ms;
    QStringList warnings, successes, failures;
    QObject::connect(state, &RegFormState::warning, [&](const QString &t) { warnings << t; });
    QObject::connect(state, &RegFormState::success, [&](const QString &t) { successes << t; });
    QObject::connect(state, &RegFormState::failure, [&](const QString &t) { failures << t; });

    // Asking for a code without a phone only warns.
    form->sendButton()->click();
    ASSERT_TRUE(waitUntil([&] { return !warnings.isEmpty(); }));
    EXPECT_EQ(warnings.first(), S::pifm());

    form->phoneField()->setText(QString::number(national));
    form->sendButton()->click();
    ASSERT_TRUE(waitUntil([&] { return state->countdown() == 30; }));
    EXPECT_EQ(form->sendButton()->text(), QStringLiteral("30"));
    const int sent = requestCount();
    form->sendButton()->click();
    MvTest::spin(50ms);
    EXPECT_EQ(requestCount(), sent) << "no second code while the countdown runs";

    const QString code = server->state().smsCodes.value(1'0000000000 + national);
    ASSERT_EQ(code.size(), 4);
    QTest::keyClicks(form->codeField(), QStringLiteral("12a345"));
    EXPECT_EQ(form->codeField()->text(), QStringLiteral("1234")) << "four digits at most, nothing else";
    form->codeField()->setText(code);
    form->passwordField()->setText(QStringLiteral("newpass1"));
    form->submitButton()->click();
    ASSERT_TRUE(waitUntil([&] { return router->location() == QLatin1String("/wbox/login"); })) << failures.join(';').toStdString();
    EXPECT_EQ(Settings::phone.get(), 1'0000000000 + national);
    EXPECT_EQ(Settings::countryCode.get(), QStringLiteral("US"));

    // The login form opens with the registered number.
    auto *login = shown<LoginBoxPage>();
    ASSERT_TRUE(login);
    EXPECT_EQ(login->form()->phoneField()->text(), QString::number(national));

    QStringList loginFailures;
    QObject::connect(login->form()->state(), &LoginFormState::failure, [&](const QString &t) { loginFailures << t; });
    login->form()->passwordField()->setText(QStringLiteral("wrongpass1"));
    login->form()->signInButton()->click();
    ASSERT_TRUE(waitUntil([&] { return !loginFailures.isEmpty(); }));
    EXPECT_FALSE(Settings::user.find().has_value());

    login->form()->passwordField()->setText(QStringLiteral("newpass1"));
    login->form()->signInButton()->click();
    ASSERT_TRUE(waitUntil([&] { return router->location() == QLatin1String("/workspace"); }));
    EXPECT_TRUE(Settings::user.find().has_value());
    EXPECT_EQ(Settings::password.get().size(), 64);
    EXPECT_TRUE(qobject_cast<Hall *>(view->frame()));
    EXPECT_EQ(Settings::menu.get(), 0);

    // The left menu and the branch shown follow each other.
    Settings::menu.set(10);
    ASSERT_TRUE(waitUntil([&] { return router->currentBranch() == 10; }));
    router->go(QStringLiteral("/browser_info"));
    EXPECT_EQ(Settings::menu.get(), 3);
}

TEST_F(SignInFlow, ResetNeedsTheCode)
{
    router->go(QStringLiteral("/wbox/resetPwd"));
    auto *form = shown<ResetBoxpage>()->findChild<RegFormPage *>();
    ASSERT_TRUE(form);
    QStringList warnings;
    QObject::connect(form->state(), &RegFormState::warning, [&](const QString &t) { warnings << t; });
    form->phoneField()->setText(QStringLiteral("5555550100"));
    form->passwordField()->setText(QStringLiteral("abc123"));
    const int before = requestCount();
    form->submitButton()->click();
    ASSERT_TRUE(waitUntil([&] { return !warnings.isEmpty(); }));
    EXPECT_EQ(warnings.first(), S::pifm());
    EXPECT_EQ(requestCount(), before);
}

} // namespace

namespace {

TEST_F(SignInFlow, DeviceManagerListsThisComputer)
{
    // The manager list signs in with the stored phone and password digest, as the channel does.
    Settings::phone.set(ApiTest::DemoPhone);
    Settings::password.set(ApiTest::digest(ApiTest::DemoPassword));
    router->push(QStringLiteral("/wbox/manager"));
    auto *page = shown<ManagerBoxPage>();
    ASSERT_TRUE(page);
    ASSERT_TRUE(waitUntil([&] { return page->list()->count() == 1; }));
    EXPECT_TRUE(page->list()->item(0)->text().contains(S::localComputer()));
    EXPECT_TRUE(router->canPop()) << "the screen opened on top of the login screen";
}

} // namespace
