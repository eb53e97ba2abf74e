// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "route_node.h"

// The routes of the hall's branches 3 ("Fingerprint Browser") and 4 ("Phone").
namespace RouteTables {

RouteList browserDevices();
RouteList phones();

} // namespace RouteTables
