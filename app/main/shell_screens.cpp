// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "shell_screens.h"

#include "frame/login/login_box_page.h"
#include "frame/login/reg_form_page.h"
#include "frame/manager_box_page.h"
#include "page/routes/screen_registry.h"

namespace ShellScreens {

void registerAll(ScreenRegistry &registry)
{
    registry.add(QStringLiteral("LoginBoxPage"), [](const RouteState &) { return new LoginBoxPage; });
    registry.add(QStringLiteral("RegBoxpage"), [](const RouteState &) { return new RegBoxpage; });
    registry.add(QStringLiteral("ResetBoxpage"), [](const RouteState &) { return new ResetBoxpage; });
    registry.add(QStringLiteral("ManagerBoxPage"), [](const RouteState &) { return new ManagerBoxPage; });
}

} // namespace ShellScreens
