// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

// The last moments of a process that dies of a fatal signal (SIGSEGV, SIGABRT, SIGBUS, SIGFPE,
// SIGILL): the log's pending lines are written, the last steps run, and then the process dies of
// the same signal as it would have without us (same exit status, same core dump). A handler that
// was there before (AddressSanitizer's report) is given the signal afterwards, not replaced.
namespace FatalSignals {

// Installs the handler, once per process; the log file's opening calls it.
void install();

// A step that runs after the log is written. It runs inside a signal handler: it may only make
// async-signal-safe calls (kill, write, ...), touch no lock and allocate nothing. A handful at most;
// adding one twice keeps one.
void addLastStep(void (*step)());

} // namespace FatalSignals
