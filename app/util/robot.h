// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QCoro/QCoroTask>

#include <functional>

namespace Tools {

// Stops a running local robot through its stop request, waits for it to give up its port, and
// starts the installed robot in the shell "robot" serving the server folder. A missing robot
// (component not yet installed) starts nothing; failed requests are logged and the restart goes
// on. Returns once the robot has been started, without waiting for it to answer.
QCoro::Task<> restartRobot();

// Run a while after each robot start to re-check the LAN address (installed by the address code).
void setAfterRobotStart(std::function<void()> recheck);

} // namespace Tools
