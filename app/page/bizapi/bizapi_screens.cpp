// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "bizapi_screens.h"

#include "page/routes/screen_registry.h"
#include "wa_accounts.h"
#include "wa_home_page.h"
#include "waapi_columns.h"
#include "waapi_contacts.h"
#include "waapi_inbox.h"
#include "waapi_numbers.h"

void registerBizApiInboxScreens(ScreenRegistry &registry)
{
    const auto adapter = std::make_shared<WaapiInboxAdapter>();
    registry.add(QStringLiteral("WaapiChatBox"), [adapter](const RouteState &) {
        auto *shell = new InboxShell(adapter, WaapiInbox::shellSpec());
        shell->setObjectName(QStringLiteral("WaapiChatBox"));
        return shell;
    });
    registry.add(QStringLiteral("WaapiHostBox"),
                 [](const RouteState &, QWidget *parent) { return new WaapiHostBox(parent); });
    registry.add(QStringLiteral("WaapiHomeBoxPage"),
                 [](const RouteState &, QWidget *parent) { return new WaapiHomeBoxPage(parent); });
}

void registerBizApiScreens(ScreenRegistry &registry)
{
    registerBizApiInboxScreens(registry);
    registry.addFrame(QStringLiteral("WaBoxPage"), [](QWidget *content, const RouteState &, QWidget *parent) {
        return new WaBoxPage(content, parent);
    });
    registry.add(QStringLiteral("WaInfo"), [](const RouteState &, QWidget *parent) { return new WaInfo(parent); });
    registry.add(QStringLiteral("WaAccountAdd"), [](const RouteState &) { return new WaAccountForm; });
    registry.add(QStringLiteral("WaHomePage"), [](const RouteState &state) {
        return new WaHomePage(state.arguments.value(QStringLiteral("accountId")).toLongLong());
    });
    registry.add(QStringLiteral("WaNumberListPage"), [](const RouteState &s) {
        return new WaNumberListPage(s.arguments.value(QStringLiteral("accountId")).toLongLong());
    });
    registry.add(QStringLiteral("WaContactListPage"), [](const RouteState &s) {
        return new WaContactListPage(s.arguments.value(QStringLiteral("phoneId")).toLongLong(),
                                     s.arguments.value(QStringLiteral("accountId")).toLongLong());
    });
    registry.add(QStringLiteral("WaContactChangePage"), [](const RouteState &s) {
        auto *editor = new WaContactChangePage(s.arguments.value(QStringLiteral("waId")).toLongLong(),
                                               s.arguments.value(QStringLiteral("phoneId")).toLongLong(),
                                               s.arguments.value(QStringLiteral("contactId")).toLongLong());
        editor->leadBackToWorkspace();
        return editor;
    });
}
