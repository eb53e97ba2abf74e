// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "api/api_keys.h"
#include "frame/customer_dialog.h"
#include "generated/l10n.h"
#include "util/store/settings.h"
#include "util/store/settings_records.h"
#include "util/tables/support_contacts.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <hall_fixture.h>

using namespace HallTest;

namespace {

class CustomerDialog : public HallFixture
{
protected:
    // The button of that name in the open dialog; null when no open dialog has one.
    QPushButton *button(const QString &name) const
    {
        for (PopupDialog *dialog : view->window()->findChildren<PopupDialog *>())
            if (dialog->isOpen())
                if (auto *found = dialog->findChild<QPushButton *>(name))
                    return found;
        return nullptr;
    }

    QString heading() const
    {
        for (PopupDialog *dialog : view->window()->findChildren<PopupDialog *>())
            if (dialog->isOpen())
                if (auto *found = dialog->findChild<QLabel *>(QStringLiteral("heading")))
                    return found->text();
        return {};
    }

    bool anyOpen() const
    {
        const auto dialogs = view->window()->findChildren<PopupDialog *>();
        return std::any_of(dialogs.cbegin(), dialogs.cend(), [](PopupDialog *d) { return d->isOpen(); });
    }

    static void storeParent()
    {
        CompanyModel parent;
        parent.id = 5;
        parent.phone = 447700900123;
        ApiKeys::parent.set(parent);
    }
};

// The parent company's number is offered only while someone is signed in; a signed-out
// sub-company whose parent record is still stored gets the maker's support.
TEST_F(CustomerDialog, ParentNumberOnlyWhileSignedIn)
{
    struct Case
    {
        const char *name;
        bool signedIn;
        bool parent;
        bool parentDialog;
    };
    const Case cases[] = {
        {"signed out, no parent", false, false, false},
        {"signed out, parent kept", false, true, false},
        {"signed in, no parent", true, false, false},
        {"signed in, parent", true, true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.signedIn && !Session::signedIn())
            openHall();
        settleScreenWork();
        c.parent ? storeParent() : ApiKeys::parent.remove();
        Tools::showCustomer(view.get());
        ASSERT_TRUE(anyOpen());
        EXPECT_EQ(heading(), S::c96());
        EXPECT_EQ(button(QStringLiteral("copy")) != nullptr, c.parentDialog);
        EXPECT_EQ(button(QStringLiteral("openMail")) != nullptr, !c.parentDialog);
        for (PopupDialog *dialog : view->window()->findChildren<PopupDialog *>())
            if (dialog->isOpen())
                dialog->closeDialog();
        settle();
    }
}

// The copy button copies the digits without the "+" the row shows, says so and leaves the dialog
// open.
TEST_F(CustomerDialog, CopyTakesTheNumberWithoutThePlus)
{
    openHall();
    settleScreenWork();
    storeParent();
    Tools::showCustomer(view.get());
    QPushButton *copy = button(QStringLiteral("copy"));
    ASSERT_TRUE(copy);
    bool shownWithPlus = false;
    for (QLabel *label : copy->parentWidget()->findChildren<QLabel *>())
        shownWithPlus |= label->text() == QLatin1String("+447700900123");
    EXPECT_TRUE(shownWithPlus);
    copy->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("447700900123"));
    EXPECT_EQ(toastText(), S::copySuccess());
    EXPECT_TRUE(anyOpen());
}

// Both open buttons close the dialog first; only a mail that cannot be opened is told.
TEST_F(CustomerDialog, OpenButtonsCloseAndOnlyMailFailureIsTold)
{
    links->answer = false;
    struct Case
    {
        const char *button;
        QString opened;
        QString toast;
    };
    const Case cases[] = {
        {"openChat", SupportContacts::chatLink(), QString()},
        {"openMail", QStringLiteral("mailto:"), S::c64()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.button);
        ToastSlot::instance().resetForTest();
        links->opened.clear();
        Tools::showCustomer(view.get());
        QPushButton *open = button(QString::fromLatin1(c.button));
        ASSERT_TRUE(open);
        open->click();
        settle();
        EXPECT_FALSE(anyOpen());
        ASSERT_EQ(links->opened.size(), 1);
        EXPECT_TRUE(links->opened.first().startsWith(c.opened)) << links->opened.first().toStdString();
        EXPECT_EQ(toastText(), c.toast);
    }
}

// The open dialog follows a switch of the interface language.
TEST_F(CustomerDialog, FollowsALanguageSwitchWhileOpen)
{
    Tools::showCustomer(view.get());
    ASSERT_EQ(heading(), S::c96());
    const QString english = S::c96();
    S::load(S::localeForLang(QStringLiteral("zh")));
    settle();
    EXPECT_NE(heading(), english);
    EXPECT_EQ(heading(), S::c96());
    QPushButton *mail = button(QStringLiteral("openMail"));
    ASSERT_TRUE(mail);
    bool rowTranslated = false;
    for (QLabel *label : mail->parentWidget()->findChildren<QLabel *>())
        rowTranslated |= label->text() == S::d1();
    EXPECT_TRUE(rowTranslated);
    S::load(S::localeForLang(QStringLiteral("en")));
}

} // namespace
