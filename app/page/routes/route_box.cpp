// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "route_box.h"

namespace RouteBox {
namespace {

struct BranchEntry
{
    const char *location;
    const char *navigator;
    const char *screen;
};

// The branch screens stand here until the feature tables take their places.
const BranchEntry hall[HallBranches] = {
    {"/workspace", "workspaceNavigatorKey", "WorkspacePage"},
    {"/betch/facebook", "", "BetchPage"},
    {"/robot/facebook", "", "RobotPage"},
    {"/browser_info", "browserNavigatorKey", "BrowserBoxPage"},
    {"/android_info", "deviceNavigatorKey", "AndroidBoxPage"},
    {"/live/livestream", "", "LiveStreamPage"},
    {"/wa/info", "", "WaInfoPage"},
    {"/adv/pand", "", "AdvPandPage"},
    {"/chart/tiktok_account_info", "", "ChartPage"},
    {"/ai/deepseek", "", "AiPage"},
    {"/center/info", "", "CenterInfoPage"},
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
    for (const BranchEntry &entry : hall)
        hallFrame->branches.append(Branch{QString::fromLatin1(entry.location), QString::fromLatin1(entry.navigator),
                                          {Routes::route(QString::fromLatin1(entry.location),
                                                         QString::fromLatin1(entry.screen))}});

    return {Routes::redirect(QStringLiteral("/"), QStringLiteral("/workspace")), launch, hallFrame};
}

} // namespace RouteBox
