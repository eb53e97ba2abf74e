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
    registry.add(QStringLiteral("LoginBoxPage"),
                 [](const RouteState &, QWidget *parent) { return new LoginBoxPage(parent); });
    registry.add(QStringLiteral("RegBoxpage"),
                 [](const RouteState &, QWidget *parent) { return new RegBoxpage(parent); });
    registry.add(QStringLiteral("ResetBoxpage"),
                 [](const RouteState &, QWidget *parent) { return new ResetBoxpage(parent); });
    registry.add(QStringLiteral("ManagerBoxPage"),
                 [](const RouteState &, QWidget *parent) { return new ManagerBoxPage(parent); });
}

} // namespace ShellScreens
