// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QCoro/QCoroTask>
#include <QString>

namespace Tools {

// Stops a running local robot through its stop request, waits for it to give up its port, and
// starts the installed robot in the shell "robot" serving the server folder. A missing robot
// (component not yet installed) starts nothing; failed requests are logged and the restart goes
// on. Returns once the robot has been started, without waiting for it to answer; the LAN address
// is checked again a little later.
QCoro::Task<> restartRobot();

// Asks the installed robot to raise the window with that id (the robot run with "active" and the
// id) and waits for it to end. True when the robot ended well; a failure (no robot installed, a
// refusal, no end within the time limit) is written to the log and answers false.
QCoro::Task<bool> bringToFront(const QString &windowId);

} // namespace Tools
