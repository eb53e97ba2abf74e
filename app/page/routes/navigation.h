// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QString>
#include <QVariant>

class Router;

// Navigation by location from anywhere in the application, through the router the shell installs.
// Before it is installed these do nothing.
namespace Navigation {

void install(Router *router);
Router *router();

void go(const QString &location, const QVariant &extra = {});
void push(const QString &location, const QVariant &extra = {});
void pop();

} // namespace Navigation
