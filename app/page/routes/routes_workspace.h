// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "route_node.h"

// The routes of the hall's branches 0 ("Message"), 1 ("Batch control") and 2 ("Maintain Account").
namespace RouteTables {

inline constexpr auto WorkspaceNavigator = "workspaceNavigatorKey";

RouteList workspace();
RouteList batchControl();
RouteList accountUpkeep();

// The platform of the batch-control rail that a task command belongs to; empty when none.
QString commandPlatform(const QString &command);

} // namespace RouteTables
