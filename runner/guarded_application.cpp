// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "guarded_application.h"

#include <cstdio>
#include <exception>

GuardedApplication::GuardedApplication(int &argc, char **argv)
    : QApplication(argc, argv)
{
}

bool GuardedApplication::notify(QObject *receiver, QEvent *event)
{
    return deliver(*this, receiver, event);
}

bool GuardedApplication::deliver(QApplication &app, QObject *receiver, QEvent *event)
{
    const int type = event ? int(event->type()) : -1;
    try {
        return app.QApplication::notify(receiver, event);
    } catch (const std::exception &error) {
        std::fprintf(stderr, "morvane: an event handler failed (event %d): %s\n", type, error.what());
    } catch (...) {
        std::fprintf(stderr, "morvane: an event handler failed (event %d)\n", type);
    }
    std::fflush(stderr);
    return false;
}
