// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "contact_screens.h"

#include "contact_browser_page.h"
#include "contact_category_page.h"
#include "contact_import_page.h"
#include "contact_list_page.h"
#include "file_tags.h"
#include "kit/form/name_kinds.h"
#include "kit/form/name_list_page.h"
#include "model/label_model.h"
#include "page/routes/screen_registry.h"

namespace {

// The forms of the named items open from the pickers' create buttons with {add, uid} and, to
// change one, the item; each is the name form of its kind under the picker's screen name.
QWidget *namedEditor(const NameListKind &kind, const QString &screen, const RouteState &s)
{
    const bool add = s.arguments.value(QStringLiteral("add"), true).toBool();
    const QVariant given = s.arguments.value(QStringLiteral("item"));
    const LabelModel item = given.canConvert<LabelModel>() ? given.value<LabelModel>() : LabelModel{};
    const std::optional<NameRecord> record = add || item.id == 0 ? std::nullopt : std::optional(NameRows::of(item));
    auto *form = new NameFormPage(kind, record, s.arguments.value(QStringLiteral("uid")).toLongLong());
    form->setObjectName(screen);
    return form;
}

} // namespace

void registerContactScreens(ScreenRegistry &registry)
{
    registry.add(QStringLiteral("ContactCategoryPage"),
                 [](const RouteState &, QWidget *parent) { return new ContactCategoryPage(parent); });
    registry.add(QStringLiteral("ContactCategoryPostPage"),
                 [](const RouteState &, QWidget *parent) { return new ContactCategoryPostPage(parent); });
    registry.add(QStringLiteral("ContactListPage"), [](const RouteState &s) {
        return new ContactListPage(s.arguments.value(QStringLiteral("deviceId")).toLongLong());
    });
    // The workspace hands the contact along with the navigation.
    registry.add(QStringLiteral("ContactChangePage"), [](const RouteState &s) {
        const QVariant given = s.arguments.value(QStringLiteral("contact"));
        std::optional<ContactModel> contact;
        if (given.canConvert<ContactModel>())
            contact = given.value<ContactModel>();
        return new ContactChangePage(s.arguments.value(QStringLiteral("deviceId")).toLongLong(), contact);
    });
    registry.add(QStringLiteral("ContactBrowserListPage"), [](const RouteState &s) {
        return new ContactBrowserListPage(s.arguments.value(QStringLiteral("deviceId")).toLongLong());
    });
    registry.add(QStringLiteral("ContactImportPage"), [](const RouteState &s) {
        return new ContactImportPage(ContactImport::Kind::Phone, s.arguments.value(QStringLiteral("devices")).toList());
    });
    registry.add(QStringLiteral("ContactBrowserImportPage"), [](const RouteState &s) {
        return new ContactImportPage(ContactImport::Kind::Browser, s.arguments.value(QStringLiteral("devices")).toList());
    });
    registry.add(QStringLiteral("TagListPage"), [](const RouteState &) { return new NameListPage(FileTags::kind()); });
    // The pickers' editors are the name lists' own form.
    registry.add(QStringLiteral("TagChangePage"),
                 [](const RouteState &s) { return namedEditor(FileTags::kind(), QStringLiteral("TagChangePage"), s); });
    registry.add(QStringLiteral("LabelChangePage"), [](const RouteState &s) {
        return namedEditor(NameKinds::labels(), QStringLiteral("LabelChangePage"), s);
    });
    registry.add(QStringLiteral("AdvLabelChangePage"), [](const RouteState &s) {
        return namedEditor(NameKinds::adLabels(), QStringLiteral("AdvLabelChangePage"), s);
    });
}
