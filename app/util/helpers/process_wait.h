// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QCoro/QCoroTask>
#include <QIODevice>

#include <chrono>

class QProcess;

namespace Tools {

// Awaiting a QProcess without QCoro's own process waits: those are compiled into the distribution's
// QCoro library by another compiler than ours, and a program that mixes their code with its own
// instances of QCoro's templates crashes when the process ends (a null awaiter in the library's
// slot for QProcess::finished). These are built from our own code only.

// Starts the process (its program, arguments and modes set before) and waits until it runs or
// fails to start, at most `limit` (no limit when negative). True when it runs.
QCoro::Task<bool> startProcess(QProcess &process, std::chrono::milliseconds limit,
                               QIODevice::OpenMode mode = QIODevice::ReadWrite);

// Waits until a started process ends, at most `limit` (no limit when negative). True when it is no
// longer running (also when it had ended already); false when it still runs, failed to start, or
// was deleted meanwhile.
QCoro::Task<bool> processFinished(QProcess &process, std::chrono::milliseconds limit);

} // namespace Tools
