// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "route_box.h"

#include "routes_center.h"
#include "routes_device.h"
#include "routes_workspace.h"
#include "util/store/settings.h"

namespace RouteBox {
namespace {

struct BranchEntry
{
    const char *location;
    const char *navigator;
    RouteList (*routes)();
};

const BranchEntry hall[HallBranches] = {
    {"/workspace", RouteTables::WorkspaceNavigator, RouteTables::workspace},
    {"/betch/facebook", "", RouteTables::batchControl},
    {"/robot/facebook", "", RouteTables::accountUpkeep},
    {"/browser_info", "browserNavigatorKey", RouteTables::browserDevices},
    {"/android_info", "deviceNavigatorKey", RouteTables::phones},
    {"/live/livestream", "", RouteTables::liveRooms},
    {"/wa/info", "", RouteTables::businessApi},
    {"/adv/pand", "", RouteTables::advertising},
    {"/chart/tiktok_account_info", "", RouteTables::dataCenter},
    {"/ai/deepseek", "", RouteTables::aiTools},
    {"/center/info", "", RouteTables::userCenter},
};

} // namespace

QString branchLocation(int index)
{
    return index >= 0 && index < HallBranches ? QString::fromLatin1(hall[index].location) : QString();
}

RouteList build(const Frames &frames)
{
    auto launch = std::make_shared<RouteNode>();
    launch->kind = RouteNode::Kind::BranchFrame;
    launch->createFrame = frames.createLaunch;
    launch->onFrameBuilt = frames.launchBuilt;
    launch->branches.append(Branch{QStringLiteral("/wbox/login"), QString(),
                                   {Routes::route(QStringLiteral("/wbox/login"), QStringLiteral("LoginBoxPage")),
                                    Routes::route(QStringLiteral("/wbox/reg"), QStringLiteral("RegBoxpage")),
                                    Routes::route(QStringLiteral("/wbox/resetPwd"), QStringLiteral("ResetBoxpage")),
                                    Routes::route(QStringLiteral("/wbox/manager"), QStringLiteral("ManagerBoxPage"))}});

    auto hallFrame = std::make_shared<RouteNode>();
    hallFrame->kind = RouteNode::Kind::BranchFrame;
    hallFrame->createFrame = frames.createHall;
    hallFrame->onFrameBuilt = frames.hallBuilt;
    hallFrame->branchKey = Settings::menu.name();
    for (const BranchEntry &entry : hall)
        hallFrame->branches.append(Branch{QString::fromLatin1(entry.location), QString::fromLatin1(entry.navigator),
                                          entry.routes()});

    return {Routes::redirect(QStringLiteral("/"), QStringLiteral("/workspace")), launch, hallFrame};
}

} // namespace RouteBox
