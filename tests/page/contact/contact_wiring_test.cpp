// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "app_fixture.h"
#include "page/contact/contact_category_page.h"
#include "page/contact/contact_list_page.h"
#include "page/routes/screen_registry.h"
#include "util/store/settings.h"

#include <QToolButton>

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

} // namespace
