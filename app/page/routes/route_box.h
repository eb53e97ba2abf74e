// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "route_node.h"

// The route tree of the application: "/", the sign-in frame and the hall with its eleven
// branches. The frames are given by the shell.
namespace RouteBox {

inline constexpr auto InitialLocation = "/browser_info";
inline constexpr int HallBranches = 11;

struct Frames
{
    // Each frame is built in the parent it is shown in.
    std::function<QWidget *(BranchContainer *, QWidget *parent)> createLaunch;
    std::function<void(const RouteState &, int)> launchBuilt;
    std::function<QWidget *(BranchContainer *, QWidget *parent)> createHall;
    std::function<void(const RouteState &, int)> hallBuilt;
};

// The initial location of each hall branch, by index.
QString branchLocation(int index);

RouteList build(const Frames &frames);

} // namespace RouteBox
