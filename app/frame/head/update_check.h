// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QCoro/QCoroTask>
#include <QUrl>

class QWidget;

// The update check of the application: the feed and the interval are the auto-updater plug-in's
// (set at start-up), the check itself runs here, as the platform's updater has none on every
// platform. "Update" always answers: a dialog tells the operator what the feed says, or that it
// could not be had. The scheduled check speaks only of a newer release, each release once.
namespace UpdateCheck {

// Starts the scheduled check at the auto-updater's interval (none without the plug-in or an
// interval). Installed by the start-up.
void install();
// Stops the scheduled check (the shut-down); install() starts it again.
void uninstall();
bool installed();

// Checks now and tells the operator in a dialog over the window of anchor, open at once.
QCoro::Task<> checkNow(QWidget *anchor);
// Checks quietly and offers a newer release that has not been offered yet.
QCoro::Task<> checkScheduled();

// The feed checked: the auto-updater's, else the edition's.
QUrl feedUrl();

// Tests: forgets the releases offered.
void resetForTest();

} // namespace UpdateCheck
