// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QStringList>

class Router;
class ScreenRegistry;
struct CollectTaskHooks;

// The composition root: every hook and interface the core and the screens need from above, and
// the screens of the shell and of every branch, are installed here, once at start-up. A subsystem
// that lands with a hook adds its installation here and its check to missing(); a branch that
// lands adds its registration to registerScreens() and a check of one of its screens to missing().
//
// The start-up (start_up.cpp) opens the store before the first window and closes it when the
// application object goes. The two box hooks are installed by the start-up too, before the boxes
// open, since opening them may already ask the operator: the choice for a damaged box
// (BoxSetAside::setAsk) and for a missing box key (MissingKey::setAsk). missing() checks them.
namespace Wiring {

// Registers the screens and section frames of the shell and of every branch of page/, before
// the router is made.
void registerScreens(ScreenRegistry &registry);

// Installs the screens of the back-end client, the component cycle's hooks, the network route
// reader, the router as the application's navigation with its settings writer, and the router
// following the session.
void install(Router *router);

// Undoes registerScreens and install, before the router goes (the shut-down): every screen is
// forgotten, every hook that reaches the screens, the router or the launcher is taken out again,
// the selector table with them, and the scheduled update check stops.
void uninstall();

// The collection pages' way to the device tasks: the task settings form and the task editor (the
// collection fixtures of the tests install the same).
CollectTaskHooks collectTaskHooks();

// The hooks not installed (empty once install has run); each named by its installer.
QStringList missing();

} // namespace Wiring
