// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "app_fixture.h"
#include "kit/form/name_list_page.h"
#include "page/contact/contact_category_page.h"
#include "page/contact/contact_list_page.h"
#include "page/routes/screen_registry.h"
#include "util/store/settings.h"

#include <generated/l10n.h>

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include <memory>

namespace {

class ContactWiring : public AppTest::AppFixture
{
};

// The start-up registers the contact screens: their routes, and the selector family's shortcuts
// that open them by name, show them and not the placeholder.
TEST_F(ContactWiring, TheStartUpShowsTheContactScreensOnTheirRoutes)
{
    for (const char *name : {"ContactCategoryPage", "ContactCategoryPostPage", "LabelChangePage", "AdvLabelChangePage",
                             "TagChangePage", "TagListPage", "ContactListPage", "ContactBrowserListPage",
                             "ContactImportPage", "ContactBrowserImportPage", "ContactChangePage", "ResourceListPage",
                             "ResourceUploadPage"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(ScreenRegistry::instance().contains(QString::fromLatin1(name)));
    }
    signIn();
    Navigation::go(QStringLiteral("/android/401/contacts"));
    ContactListPage *contacts = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (contacts = view->findChild<ContactListPage *>()) != nullptr; }))
        << "at " << Navigation::router()->location().toStdString();
    EXPECT_EQ(contacts->phoneId(), 401);
    // The import goes to the phone whose shell was opened last; the list's route made it this one.
    EXPECT_EQ(Settings::managerDeviceSaveSel.get(), 401);
    Settings::managerDeviceSaveSel.set(402);
    contacts->list()->actionButtons().at(0)->click();
    EXPECT_TRUE(waitUntil([] { return Navigation::router()->location() == QStringLiteral("/android/402/contact/import"); }))
        << "at " << Navigation::router()->location().toStdString();
    Navigation::go(QStringLiteral("/betch/whatsapp/category"));
    ContactCategoryPage *categories = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (categories = view->findChild<ContactCategoryPage *>()) != nullptr; }))
        << "at " << Navigation::router()->location().toStdString();
    EXPECT_TRUE(waitUntil([&] { return categories->categories().size() == 3; }));
}

// The pickers' editors are the name lists' one form under their own names: a new record of the
// owner given, or a copy of the item given with its own id and owner.
TEST_F(ContactWiring, ThePickersEditorsAreTheNameForm)
{
    LabelModel item;
    item.id = 7;
    item.name = QStringLiteral("Old");
    item.createAt = 1767225600;
    item.uid = 1002;
    const struct
    {
        const char *screen;
        MessageText suffix;
    } cases[] = {{"LabelChangePage", &S::label}, {"AdvLabelChangePage", &S::label}, {"TagChangePage", &S::cate}};
    for (const auto &c : cases)
        for (const bool add : {true, false}) {
            SCOPED_TRACE(std::string(c.screen) + (add ? " add" : " change"));
            RouteState state;
            state.arguments = {{QStringLiteral("add"), add},
                               {QStringLiteral("uid"), 1001},
                               {QStringLiteral("item"), QVariant::fromValue(item)}};
            const std::unique_ptr<QWidget> built(ScreenRegistry::instance().build(QLatin1String(c.screen), state));
            auto *form = qobject_cast<NameFormPage *>(built.get());
            ASSERT_TRUE(form);
            EXPECT_EQ(form->objectName(), QLatin1String(c.screen));
            EXPECT_EQ(form->state().adding(), add);
            EXPECT_EQ(form->state().working().id, add ? 0 : 7);
            EXPECT_EQ(form->state().working().uid, add ? 1001 : 1002);
            EXPECT_EQ(form->field()->text(), add ? QString() : QStringLiteral("Old"));
            EXPECT_EQ(form->findChild<QLabel *>(QStringLiteral("NameKind"))->text(), c.suffix());
        }
}

} // namespace
