// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "helper_lifetime.h"

#include "util/log/fatal_signals.h"

#include <QProcess>
#include <unistd.h>

#include <atomic>
#include <csignal>
#ifdef Q_OS_LINUX
#include <sys/prctl.h>
#endif

namespace HelperLifetime {
namespace {

// The groups of the helpers that run, where a signal handler can read them. A browser profile
// has a helper each; more helpers than slots still die with the application, only what they start
// may then outlive it.
constexpr int GroupSlots = 1024;
std::atomic<pid_t> groups[GroupSlots];
static_assert(std::atomic<pid_t>::is_always_lock_free);

} // namespace

void tieToApplication(QProcess &process, std::function<void()> alsoInChild)
{
#ifdef Q_OS_LINUX
    const pid_t parent = ::getpid();
    // The death signal comes when the thread that forked ends, not the process; QProcess forks on
    // the thread that starts it. Only the main thread lasts as long as the process, so a child
    // started elsewhere is left to the registry's clean-up.
    const bool onMainThread = ::gettid() == parent;
    process.setChildProcessModifier([parent, onMainThread, alsoInChild = std::move(alsoInChild)] {
        if (onMainThread) {
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            // An application that died before the line above sends nothing any more.
            if (::getppid() != parent)
                ::_exit(127);
        }
        if (alsoInChild)
            alsoInChild();
    });
#else
    if (alsoInChild)
        process.setChildProcessModifier(std::move(alsoInChild));
#endif
}

void noteGroup(qint64 group)
{
    if (group <= 0)
        return;
    static const bool stepAdded = [] {
        FatalSignals::addLastStep(&killNotedGroups);
        return true;
    }();
    Q_UNUSED(stepAdded)
    for (auto &slot : groups) {
        pid_t none = 0;
        if (slot.compare_exchange_strong(none, pid_t(group)))
            return;
    }
}

void forgetGroup(qint64 group)
{
    if (group <= 0)
        return;
    for (auto &slot : groups) {
        pid_t expected = pid_t(group);
        if (slot.compare_exchange_strong(expected, 0))
            return;
    }
}

void killNotedGroups()
{
    for (auto &slot : groups)
        if (const pid_t group = slot.load(); group > 0)
            ::kill(-group, SIGKILL);
}

} // namespace HelperLifetime
