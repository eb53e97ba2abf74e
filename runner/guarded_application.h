// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QApplication>

// The application object of the runner. An exception that escapes an event handler (a slot, a
// timer, a reply) would otherwise unwind through Qt's event loop, which ends the process; here it
// is logged and the event counts as not handled, and the application goes on.
class GuardedApplication : public QApplication
{
public:
    GuardedApplication(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;

    // The delivery of one event by app, with any escaping exception logged and swallowed.
    static bool deliver(QApplication &app, QObject *receiver, QEvent *event);
};
