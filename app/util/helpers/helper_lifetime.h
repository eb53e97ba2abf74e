// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QtGlobal>

#include <functional>

class QProcess;

// The helper processes live no longer than the application, even when it crashes or is killed:
// quitting ends them through the process registry, and this covers the rest.
namespace HelperLifetime {

// Sets the child process modifier of process (it replaces one set before): in the child, between
// fork and exec, the child is told to die (SIGKILL) with the application, then alsoInChild runs.
// alsoInChild runs in the forked child too, so it may only make calls that are safe there.
void tieToApplication(QProcess &process, std::function<void()> alsoInChild = {});

// A helper that leads its own process group: what it starts in turn does not die with the
// application by itself, so a fatal signal of the application kills that group. noteGroup when the
// helper has started, forgetGroup once it has ended or been ended.
void noteGroup(qint64 group);
void forgetGroup(qint64 group);

// Async-signal-safe: kills (SIGKILL) every noted group. The fatal-signal handler's last step.
void killNotedGroups();

} // namespace HelperLifetime
