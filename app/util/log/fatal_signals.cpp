// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "fatal_signals.h"

#include "log_file_sink.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <mutex>

namespace {

constexpr int Fatal[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};
constexpr int FatalCount = int(std::size(Fatal));

// What each signal did before ours; the handler hands the signal on to it.
struct sigaction previousActions[FatalCount];

constexpr int StepSlots = 4;
std::atomic<void (*)()> lastSteps[StepSlots];

std::atomic_flag ending;

// A stack overflow is a SIGSEGV too, and its handler needs a stack of its own. The sanitizers give
// their threads one; otherwise this thread gets this one.
alignas(16) char handlerStack[64 * 1024];

void onFatalSignal(int number, siginfo_t *info, void *)
{
    const int savedErrno = errno;
    // Two threads that fail at once: the second does not write the same lines again.
    if (!ending.test_and_set()) {
        LogFileSink::writePendingOfAll();
        for (auto &slot : lastSteps)
            if (void (*step)() = slot.load())
                step();
    }
    int index = 0;
    while (index < FatalCount && Fatal[index] != number)
        ++index;
    struct sigaction previous = {};
    if (index < FatalCount)
        previous = previousActions[index];
    if (index == FatalCount || previous.sa_handler == SIG_IGN) {
        previous = {};
        previous.sa_handler = SIG_DFL;
        sigemptyset(&previous.sa_mask);
    }
    ::sigaction(number, &previous, nullptr);
    errno = savedErrno;
    // A signal that was sent (raise, abort, kill) is sent again, and arrives once this handler
    // returns. A fault comes back by itself: the failing instruction runs again, and the previous
    // handler sees the fault's own address and registers.
    if (!info || info->si_code <= 0)
        ::raise(number);
}

} // namespace

namespace FatalSignals {

void install()
{
    static std::once_flag once;
    std::call_once(once, [] {
        stack_t current = {};
        if (::sigaltstack(nullptr, &current) == 0 && (current.ss_flags & SS_DISABLE)) {
            stack_t own = {};
            own.ss_sp = handlerStack;
            own.ss_size = sizeof handlerStack;
            ::sigaltstack(&own, nullptr);
        }
        struct sigaction action = {};
        action.sa_sigaction = onFatalSignal;
        // The other fatal signals wait while the handler runs; one that the handler itself causes
        // then ends the process at once. SA_RESETHAND: should the handler not get as far as
        // putting the previous action back, the signal's default action ends the process.
        sigemptyset(&action.sa_mask);
        for (const int number : Fatal)
            sigaddset(&action.sa_mask, number);
        action.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_RESETHAND;
        for (int i = 0; i < FatalCount; ++i)
            ::sigaction(Fatal[i], &action, &previousActions[i]);
    });
}

void addLastStep(void (*step)())
{
    for (auto &slot : lastSteps) {
        void (*expected)() = nullptr;
        if (slot.compare_exchange_strong(expected, step) || expected == step)
            return;
    }
}

} // namespace FatalSignals
