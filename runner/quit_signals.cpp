// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "quit_signals.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <sys/socket.h>
#include <unistd.h>

#include <csignal>

namespace {

// Brings a quit signal from its handler to the event loop: the handler writes to end 0, and the
// notifier watches end 1 and quits. The pair is global because a plain signal handler has no
// object to reach; -1 means it is not made yet.
int quitPipe[2] = {-1, -1};

void onQuitSignal(int)
{
    // write() is among the few calls allowed inside a signal handler.
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(quitPipe[0], &byte, 1);
}

} // namespace

QuitSignals::QuitSignals(QObject *parent)
    : QObject(parent)
{
    // The pair is made once and reused by a later object. If that fails, no handler is installed
    // and installed() stays false.
    if (quitPipe[0] < 0 && ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, quitPipe) != 0)
        return;
    m_notifier = new QSocketNotifier(quitPipe[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [] {
        char byte = 0;
        // Takes the byte out; left there, it would set the notifier off again.
        [[maybe_unused]] const ssize_t read = ::read(quitPipe[1], &byte, 1);
        QCoreApplication::quit();
    });
    struct sigaction action = {};
    action.sa_handler = onQuitSignal;
    sigemptyset(&action.sa_mask);
    // System calls that a signal interrupts are resumed where possible, instead of failing with
    // EINTR.
    action.sa_flags = SA_RESTART;
    for (const int number : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(number, &action, nullptr);
}

QuitSignals::~QuitSignals()
{
    struct sigaction action = {};
    // From here on the signals have their default action again and end the process directly.
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    for (const int number : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(number, &action, nullptr);
}
