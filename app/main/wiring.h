// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QStringList>

class Router;

// The composition root: every hook and interface the core and the screens need from above is
// installed here, in one list, once at start-up. A subsystem that lands with a hook adds its
// installation here and its check to missing().
namespace Wiring {

// Installs the screens of the back-end client, the component cycle's hooks, the network route
// reader, the router as the application's navigation with its settings writer, and the router
// following the session.
void install(Router *router);

// The hooks not installed (empty once install has run); each named by its installer.
QStringList missing();

} // namespace Wiring
