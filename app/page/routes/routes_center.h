// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "route_node.h"

// The routes of the hall's branches 5 to 10: live rooms, WhatsApp Business API, advertising, the
// data centre, the AI services with the tool box, and the user centre.
namespace RouteTables {

RouteList liveRooms();
RouteList businessApi();
RouteList advertising();
RouteList dataCenter();
RouteList aiTools();
RouteList userCenter();

} // namespace RouteTables
