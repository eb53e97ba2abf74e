// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "quit_signals.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTimer>
#include <gtest/gtest.h>

#include <csignal>

namespace {

// A request to end the process (Ctrl+C in a terminal, a service manager's stop) quits the event
// loop the ordinary way, so that what the application does on quitting still happens.
TEST(QuitSignals, EndRequestsQuitTheEventLoopTheOrdinaryWay)
{
    for (const int number : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(number);
        QuitSignals handlers;
        ASSERT_TRUE(handlers.installed());
        QSignalSpy quitting(qApp, &QCoreApplication::aboutToQuit);
        QTimer limit;
        limit.setSingleShot(true);
        QObject::connect(&limit, &QTimer::timeout, [] { QCoreApplication::exit(1); });
        limit.start(5000);
        QTimer::singleShot(0, [number] { ::raise(number); });
        EXPECT_EQ(QCoreApplication::exec(), 0) << "ended by the time limit, not by the signal";
        EXPECT_EQ(quitting.count(), 1);
    }
}

} // namespace
