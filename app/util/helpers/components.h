// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QCoro/QCoroTask>

#include <functional>

// The check cycle of the downloadable components (Config::coreLib): what is missing is downloaded,
// checked against its digest, unpacked and made executable, with its progress in the settings keys
// lib_update, lib_process, lib_target and lib_update_err that the login screen shows.
namespace Tools {

// True when some component must be installed (or when checking failed). Makes the components that
// are present executable on the way.
QCoro::Task<bool> checkNeedUpdateLib();

// The check cycle; run once per start, not awaited by the start-up job.
QCoro::Task<> checkLib();

// What the cycle does beyond its own files: sending the signed-out operator to the login screen,
// and restarting the robot and the media server once components were installed. The shell installs
// them at start-up; until then the cycle skips them.
struct ComponentHooks
{
    std::function<void()> showLogin;
    std::function<void()> afterInstall;
};
void setComponentHooks(ComponentHooks hooks);
bool componentHooksInstalled();

} // namespace Tools
