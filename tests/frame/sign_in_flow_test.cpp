// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "frame/hall.h"
#include "frame/left_side.h"
#include "frame/login/login_box_page.h"
#include "frame/login/login_form_page.h"
#include "frame/login/login_form_state.h"
#include "frame/login/reg_form_page.h"
#include "frame/manager_box_page.h"
#include "frame/menu_item.h"
#include "generated/l10n.h"
#include "kit/form/labelled_field.h"
#include "kit/theme/theme.h"
#include "service/session.h"
#include "util/config/device_identity.h"
#include "util/store/boxes.h"
#include "util/store/settings.h"
#include "util/store/settings_records.h"
#include "websocket/manager_socket.h"
#include "websocket/socket.h"
#include "websocket/sync.h"

#include <QFont>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QToolButton>
#include <hall_fixture.h>

#include <functional>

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

    // The registration or reset form shown now, once it shows (null when none does in time).
    RegFormPage *shownRegForm()
    {
        RegFormPage *form = nullptr;
        waitUntil([&] {
            for (RegFormPage *f : view->findChildren<RegFormPage *>())
                if (f->isVisible())
                    form = f;
            return form != nullptr;
        });
        return form;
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
        bool china = false; // the China check asks for the user agreement
        bool agreed = false;
    };
    const Case cases[] = {
        {"components updating", true, "5555550100", "abc123", S::coreIsUpdate()},
        {"empty phone", false, "", "abc123", S::phoneFormat()},
        {"phone with letters", false, "55a", "abc123", S::phoneFormat()},
        {"no password", false, "5555550100", "", S::pifm()},
        {"letters only", false, "5555550100", "abcdef", S::a63()},
        {"five characters", false, "5555550100", "ab12c", S::a63()},
        {"agreement unticked in China", false, "", "abc123", LoginFormState::agreementWarning(), true},
        {"the update before the agreement", true, "", "abc123", S::coreIsUpdate(), true},
        {"agreement ticked in China", false, "", "abc123", S::phoneFormat(), true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        warnings.clear();
        Settings::libUpdate.set(c.updating);
        state->china = c.china;
        page->form()->agreeBox()->setChecked(c.agreed);
        EXPECT_EQ(Settings::agree.get(), c.agreed) << "the tick is stored";
        page->form()->phoneField()->setText(QString::fromLatin1(c.phone));
        page->form()->passwordField()->setText(QString::fromLatin1(c.password));
        page->form()->signInButton()->click();
        ASSERT_EQ(warnings.size(), 1);
        EXPECT_EQ(warnings.first(), c.expected);
    }
    Settings::libUpdate.set(false);
    state->china = false;
    page->form()->agreeBox()->setChecked(false);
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

// Enter in the phone field goes on to the next field of each form: the password on the login form,
// the SMS code on the registration and reset forms.
TEST_F(SignInFlow, EnterInThePhoneFieldGoesOnToTheNextField)
{
    for (const char *location : {"/wbox/login", "/wbox/reg", "/wbox/resetPwd"}) {
        SCOPED_TRACE(location);
        router->go(QString::fromLatin1(location));
        ASSERT_TRUE(waitUntil([&] { return router->location() == QLatin1String(location); }));
        QLineEdit *phone = nullptr;
        QLineEdit *next = nullptr;
        if (auto *login = shown<LoginBoxPage>()) {
            phone = login->form()->phoneField();
            next = login->form()->passwordField();
        } else {
            RegFormPage *form = shownRegForm();
            ASSERT_NE(form, nullptr);
            phone = form->phoneField();
            next = form->codeField();
        }
        ASSERT_TRUE(phone && next);
        view->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(view.get()));
        phone->setFocus();
        ASSERT_TRUE(waitUntil([&] { return phone->hasFocus(); }));
        QTest::keyClick(phone, Qt::Key_Return);
        EXPECT_TRUE(waitUntil([&] { return next->hasFocus(); }));
    }
}

// The password field is labelled "Password" until it has the focus; then it asks for the password.
TEST_F(SignInFlow, ThePasswordFieldIsLabelledUntilItHasTheFocus)
{
    auto *page = shown<LoginBoxPage>();
    ASSERT_TRUE(page);
    QLineEdit *phone = page->form()->phoneField();
    QLineEdit *password = page->form()->passwordField();
    view->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(view.get()));
    phone->setFocus();
    ASSERT_TRUE(waitUntil([&] { return phone->hasFocus(); }));
    EXPECT_EQ(password->placeholderText(), S::password());

    password->setFocus();
    ASSERT_TRUE(waitUntil([&] { return password->hasFocus(); }));
    EXPECT_EQ(password->placeholderText(), S::ipassword());

    phone->setFocus();
    ASSERT_TRUE(waitUntil([&] { return phone->hasFocus(); }));
    EXPECT_EQ(password->placeholderText(), S::password());
}

// Every form's phone and password fields name themselves: inside while empty, above once filled,
// in the language chosen while the form is open, which keeps what was typed.
TEST_F(SignInFlow, AFilledFieldKeepsItsLabelAbove)
{
    struct Case
    {
        const char *location;
        std::function<QString()> passwordLabel;
    };
    const Case cases[] = {
        {"/wbox/login", [] { return S::password(); }},
        {"/wbox/reg", [] { return S::password(); }},
        {"/wbox/resetPwd", [] { return S::newPwd(); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.location);
        router->go(QString::fromLatin1(c.location));
        ASSERT_TRUE(waitUntil([&] { return router->location() == QLatin1String(c.location); }));
        LabelledField *phone = nullptr;
        LabelledField *password = nullptr;
        if (auto *login = shown<LoginBoxPage>()) {
            phone = login->form()->labelledPhone();
            password = login->form()->labelledPassword();
        } else {
            RegFormPage *form = shownRegForm();
            ASSERT_NE(form, nullptr);
            phone = form->labelledPhone();
            password = form->labelledPassword();
        }
        ASSERT_TRUE(phone && password);
        phone->edit()->clear();
        password->edit()->clear();
        EXPECT_FALSE(phone->isRaised());
        EXPECT_EQ(phone->edit()->placeholderText(), S::phone());

        phone->edit()->setText(QStringLiteral("5555550100"));
        password->edit()->setText(QStringLiteral("abc123"));
        EXPECT_TRUE(phone->isRaised());
        EXPECT_TRUE(password->isRaised());
        EXPECT_EQ(phone->label(), S::phone());
        EXPECT_EQ(password->label(), c.passwordLabel());

        S::load(S::localeForLang(QStringLiteral("zh")));
        EXPECT_EQ(phone->labelView()->text(), S::phone());
        EXPECT_EQ(password->labelView()->text(), c.passwordLabel());
        EXPECT_NE(phone->label(), QStringLiteral("Phone")) << "the Chinese label";
        EXPECT_EQ(phone->edit()->text(), QStringLiteral("5555550100"));
        EXPECT_TRUE(phone->isRaised());
        S::load(S::localeForLang(QStringLiteral("en")));
        EXPECT_EQ(phone->label(), S::phone());
    }
}

// The code's send button, 70 wide, holds its word whole in every language under the
// application's sheet, whose primary padding would cut the longer ones ("Hantar").
TEST_F(SignInFlow, TheSendButtonHoldsItsWordInEveryLanguage)
{
    const QString before = qApp->styleSheet();
    qApp->setStyleSheet(Theme::styleSheet());
    const auto restore = qScopeGuard([before] {
        qApp->setStyleSheet(before);
        S::load(S::localeForLang(QStringLiteral("en")));
    });
    router->go(QStringLiteral("/wbox/reg"));
    RegFormPage *form = shownRegForm();
    ASSERT_NE(form, nullptr);
    for (const char *lang : {"en", "zh", "ms", "ko", "vi"}) {
        SCOPED_TRACE(lang);
        S::load(S::localeForLang(QString::fromLatin1(lang)));
        QPushButton *send = form->sendButton();
        ASSERT_EQ(send->text(), S::sendSmsCode());
        EXPECT_EQ(send->width(), 70);
        EXPECT_LE(send->sizeHint().width(), send->width()) << send->text().toStdString();
    }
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

    // A click in the left menu switches the branch; the router keeps the branch shown under `menu`
    // and the entries follow it.
    MenuItem *entry = nullptr;
    for (MenuItem *item : hall()->leftSide()->items())
        if (item->index() == 10)
            entry = item;
    ASSERT_TRUE(entry);
    QTest::mouseClick(entry, Qt::LeftButton);
    EXPECT_EQ(router->currentBranch(), 10);
    EXPECT_EQ(Settings::menu.get(), 10);
    EXPECT_TRUE(entry->isSelected());
    router->go(QStringLiteral("/browser_info"));
    EXPECT_EQ(Settings::menu.get(), 3);
    EXPECT_FALSE(entry->isSelected());

    // The Message logo of an unselected branch is dimmed, not flattened: its mark (the left stem of
    // the "M") stays lighter than the tile under it.
    MenuItem *messages = hall()->leftSide()->items().value(0);
    ASSERT_TRUE(messages && messages->index() == 0 && !messages->isSelected());
    const QImage logo = messages->grab().toImage();
    const QPointF corner((messages->width() - 25) / 2.0, (messages->height() - 25) / 2.0);
    const auto at = [&](double x, double y) {
        return logo.pixelColor((corner + QPointF(x * 25 / 64, y * 25 / 64)).toPoint()).lightness();
    };
    EXPECT_GT(at(14, 30), at(32, 55) + 60);
}

TEST_F(SignInFlow, SignInWritesTheSessionOnceAndSignOutClearsIt)
{
    auto *page = shown<LoginBoxPage>();
    ASSERT_TRUE(page);
    const QStringList sessionKeys{QStringLiteral("country_code"), QStringLiteral("password"), QStringLiteral("phone"),
                                  QStringLiteral("uid"), QStringLiteral("user")};
    QList<QStringList> writes;
    QObject::connect(&Settings::box(), &Box::changed, view.get(), [&](const QStringList &keys) {
        for (const QString &key : keys)
            if (sessionKeys.contains(key)) {
                writes << keys;
                return;
            }
    });

    page->form()->state()->country = DialCodes::find(QStringLiteral("US"));
    page->form()->phoneField()->setText(QStringLiteral("5555550100"));
    page->form()->passwordField()->setText(DemoPassword);
    page->form()->signInButton()->click();
    ASSERT_TRUE(waitUntil([&] { return router->location() == QLatin1String("/workspace"); }));
    ASSERT_EQ(writes.size(), 1) << "one transaction";
    QStringList written = writes.first();
    written.sort();
    EXPECT_EQ(written, sessionKeys);
    EXPECT_EQ(Settings::user.find()->id, 1001);
    EXPECT_EQ(Settings::uid.get(), 1001);
    EXPECT_EQ(Settings::phone.get(), DemoPhone);
    EXPECT_EQ(Settings::password.get(), digest(DemoPassword));
    EXPECT_EQ(Settings::countryCode.get(), QStringLiteral("US"));
    EXPECT_EQ(Socket::instance().state(), Socket::State::Open);
    EXPECT_TRUE(waitUntil([&] { return ManagerSocket::instance().isOpen(); })) << "the manager channel";
    EXPECT_TRUE(Settings::deviceUUIDRandom.get()) << "the forced device synchronisation ran once connected";
    ASSERT_TRUE(waitUntil([] { return Sync::afterSignInRunning() == 0; })) << "the sign-in's synchronisations ended";

    writes.clear();
    const ApiResult out = run(Session::instance().signOut());
    ASSERT_TRUE(out.ok) << out.msg.toStdString();
    EXPECT_FALSE(Settings::user.find().has_value());
    EXPECT_EQ(Settings::phone.get(), DemoPhone) << "kept for the next sign-in's form";
    EXPECT_EQ(Socket::instance().state(), Socket::State::Closed);
    EXPECT_EQ(router->location(), QStringLiteral("/wbox/login")) << "the router follows the session";
    ASSERT_EQ(writes.size(), 1);
    EXPECT_EQ(writes.first(), QStringList{QStringLiteral("user")});
}

// The demo account signs in with what the screen starts on: Mainland China and the demo's +86
// number; its +1 number keeps working.
TEST_F(SignInFlow, TheDemoSignsInWithTheScreensDefaults)
{
    auto *page = shown<LoginBoxPage>();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->form()->state()->country.dialCode, QStringLiteral("+86"));
    page->form()->phoneField()->setText(QStringLiteral("13912345678"));
    page->form()->passwordField()->setText(DemoPassword);
    page->form()->signInButton()->click();
    ASSERT_TRUE(waitUntil([&] { return router->location() == QLatin1String("/workspace"); }));
    EXPECT_EQ(Settings::user.find()->id, 1001);
    EXPECT_EQ(Settings::phone.get(), 8613912345678);
}

// A sign-in with the number signed in last keeps the chat histories; one with another number (the
// demo account's +86 number) deletes them.
TEST_F(SignInFlow, AnotherNumberDeletesTheChatHistories)
{
    const Settings::Key<QStringList> history{QStringLiteral("chat_history"), QStringList()};
    const Settings::Key<QStringList> groupHistory{QStringLiteral("chat_group_history"), QStringList()};
    struct Case
    {
        const char *name;
        const char *country;
        const char *phone;
        bool kept;
    };
    const Case cases[] = {
        {"the number of the last sign-in", "US", "5555550100", true},
        {"another number", "CN", "13912345678", false},
    };
    Settings::phone.set(DemoPhone);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        history.set({QStringLiteral("5:1")});
        groupHistory.set({QStringLiteral("5:g_1")});
        QStringList removed;
        QObject watch;
        QObject::connect(&Settings::box(), &Box::changed, &watch, [&](const QStringList &keys) {
            for (const QString &key : keys)
                if (!Settings::box().contains(key))
                    removed << key;
        });
        auto *page = shown<LoginBoxPage>();
        ASSERT_TRUE(page);
        page->form()->state()->country = DialCodes::find(QString::fromLatin1(c.country));
        page->form()->phoneField()->setText(QString::fromLatin1(c.phone));
        page->form()->passwordField()->setText(DemoPassword);
        page->form()->signInButton()->click();
        ASSERT_TRUE(waitUntil([&] { return router->location() == QLatin1String("/workspace"); }));
        EXPECT_EQ(removed.contains(QStringLiteral("chat_history")), !c.kept);
        EXPECT_EQ(removed.contains(QStringLiteral("chat_group_history")), !c.kept);

        ASSERT_TRUE(run(Session::instance().signOut()).ok);
        ASSERT_TRUE(waitUntil([&] { return shown<LoginBoxPage>() != nullptr; }));
    }
}

// A code request the back-end refuses leaves the countdown at 0, so the user may ask again at once.
// A reset answered with success empties the password field and says "Success" but stores neither
// the phone nor the country; leaving the form before it returns to the login screen stays on the
// screen that was opened.
TEST_F(SignInFlow, ResetStoresNothingAndLeavingItEarlyStays)
{
    Settings::phone.set(4420000000);
    Settings::countryCode.set(QStringLiteral("GB"));
    router->go(QStringLiteral("/wbox/resetPwd"));
    RegFormPage *form = shownRegForm();
    ASSERT_TRUE(form);
    QPointer<RegFormState> state = form->state();
    state->country = DialCodes::find(QStringLiteral("US"));
    // No wait before going back: the form's deletion is still pending when its step back comes.
    state->backDelay = 0ms;
    QStringList successes, failures;
    QObject::connect(state, &RegFormState::success, [&](const QString &t) { successes << t; });
    QObject::connect(state, &RegFormState::failure, [&](const QString &t) { failures << t; });

    form->phoneField()->setText(QStringLiteral("5550000001"));
    form->sendButton()->click();
    ASSERT_TRUE(waitUntil([&] { return !failures.isEmpty(); }));
    EXPECT_EQ(state->countdown(), 0);
    EXPECT_EQ(form->sendButton()->text(), S::sendSmsCode());

    form->phoneField()->setText(QStringLiteral("5555550100"));
    form->sendButton()->click();
    ASSERT_TRUE(waitUntil([&] { return state->countdown() == 30; })) << failures.join(';').toStdString();
    const QString code = server->state().smsCodes.value(DemoPhone);
    ASSERT_EQ(code.size(), 4);
    form->codeField()->setText(code);
    form->passwordField()->setText(QStringLiteral("another2"));
    // The user leaves for the registration as soon as the success shows.
    bool passwordEmptied = false;
    QObject::connect(state, &RegFormState::success, [&] { passwordEmptied = form->passwordField()->text().isEmpty(); });
    QObject::connect(
        state, &RegFormState::success, view.get(), [&] { router->go(QStringLiteral("/wbox/reg")); },
        Qt::QueuedConnection);
    form->submitButton()->click();
    ASSERT_TRUE(waitUntil([&] { return successes.contains(S::success()); })) << failures.join(';').toStdString();
    EXPECT_TRUE(passwordEmptied);
    EXPECT_EQ(Settings::phone.get(), 4420000000);
    EXPECT_EQ(Settings::countryCode.get(), QStringLiteral("GB"));

    ASSERT_TRUE(waitUntil([&] { return state.isNull(); })) << "the reset form is gone";
    MvTest::spin(300ms); // well past the form's wait
    EXPECT_EQ(router->location(), QStringLiteral("/wbox/reg"));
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

// The left panel shows the running component update, else this computer's device manager of the
// account last signed in, else the carousel; names and errors from outside are plain text.
TEST_F(SignInFlow, LeftPanelShowsUpdateThenDeviceManagerThenCarousel)
{
    auto *page = shown<LoginBoxPage>();
    ASSERT_TRUE(page);
    // The opening's manager list and device id are read.
    MvTest::spin(500ms);
    settleScreenWork();
    page->updateDeviceId();
    const QString here = Tools::getDeviceId();
    ASSERT_FALSE(here.isEmpty());
    Settings::uid.set(7);
    const QString host = QStringLiteral("<b>Office</b> PC");

    const auto manager = [&](qint64 uid, const QString &uuid, bool online) {
        return ManagerModel{.id = 1, .uid = uid, .uuid = uuid, .isOnline = online, .host = host};
    };
    using Panel = LoginBoxPage::Panel;
    struct Case
    {
        const char *name;
        std::optional<QString> update; // the running update's error text; none: no update runs
        ManagerModel manager;
        Panel expected;
    };
    const Case cases[] = {
        {"update with an error", QStringLiteral("<i>disk full</i>"), manager(7, here, true), Panel::Update},
        {"update without error", QString(), manager(7, here, true), Panel::Update},
        {"manager of this computer", std::nullopt, manager(7, here, true), Panel::Manager},
        {"manager offline", std::nullopt, manager(7, here, false), Panel::Carousel},
        {"another account's manager", std::nullopt, manager(8, here, true), Panel::Carousel},
        {"another computer's manager", std::nullopt, manager(7, QStringLiteral("elsewhere"), true), Panel::Carousel},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Boxes::managers().put(1, c.manager);
        const QString error = c.update.value_or(QString());
        Settings::libUpdateErr.set(error);
        Settings::libUpdate.set(c.update.has_value());
        settle();
        EXPECT_EQ(page->panel(), c.expected);
        QStringList plain;
        bool errorShown = false;
        for (QLabel *label : page->findChildren<QLabel *>()) {
            if (label->text() == host || (!error.isEmpty() && label->text() == error))
                plain << QString::number(label->textFormat() == Qt::PlainText);
            errorShown |= !error.isEmpty() && label->text() == error && label->isVisibleTo(page);
        }
        EXPECT_FALSE(plain.contains(QStringLiteral("0"))) << "outside text shown as rich text";
        EXPECT_EQ(errorShown, !error.isEmpty());
    }
    Settings::libUpdate.set(false);
}

TEST_F(SignInFlow, DeviceManagerListsThisComputer)
{
    // The manager list signs in with the stored phone and password digest, as the channel does.
    Settings::phone.set(ApiTest::DemoPhone);
    Settings::password.set(ApiTest::digest(ApiTest::DemoPassword));
    router->push(QStringLiteral("/wbox/manager"));
    auto *page = shown<ManagerBoxPage>();
    ASSERT_TRUE(page);
    ListPage<ManagerRow> *list = page->list();
    SysTableModel *table = list->table()->model();
    ASSERT_TRUE(waitUntil([&] { return table->rowCount() == 1; }));
    EXPECT_FALSE(list->table()->isShowingEmptyState());
    const auto cell = [&](int column, int role = Qt::DisplayRole) { return table->index(0, column).data(role); };
    EXPECT_TRUE(cell(1).toString().contains(S::localComputer()));
    EXPECT_TRUE(cell(1, Qt::FontRole).value<QFont>().bold()) << "this computer stands out";
    EXPECT_EQ(cell(3).toString(), S::no()) << "offline: its manager channel is not connected";
    EXPECT_EQ(cell(0, SysTableModel::RawRole), false);
    EXPECT_EQ(table->headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(), S::uuid());
    EXPECT_TRUE(router->canPop()) << "the screen opened on top of the login screen";

    // Refresh synchronises with the back-end again.
    const int before = requestCount();
    ASSERT_EQ(list->actionButtons().size(), 3);
    EXPECT_EQ(list->actionButtons().at(0)->text(), S::settingFresh());
    list->actionButtons().at(0)->click();
    ASSERT_TRUE(waitUntil([&] { return requestCount() > before; }));
    ASSERT_TRUE(waitUntil([&] { return table->rowCount() == 1; }));

    // The force restore runs the device synchronisation again, though the start-up's one-time run
    // is marked done, and reads the list again.
    Settings::deviceUUIDRandom.set(true);
    EXPECT_EQ(list->actionButtons().at(1)->text(), S::forceRestoreBrowser());
    EXPECT_EQ(list->actionButtons().at(2)->text(), S::log());
    server->clearRequests();
    const auto managerReads = [&] {
        int n = 0;
        for (const Standin::LoggedRequest &r : server->requests())
            n += r.path.startsWith(QStringLiteral("/b/manager/")) && r.status != 0;
        return n;
    };
    list->actionButtons().at(1)->click();
    ASSERT_TRUE(waitUntil([&] { return managerReads() >= 2; })) << "the restore's manager list, then the screen's";
    ASSERT_TRUE(waitUntil([&] { return table->rowCount() == 1; }));
}
} // namespace
