// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QString>
#include <QVariant>
#include <QWidget>

#include <QCoro/QCoroTask>

#include <functional>

namespace Tools {

// The task kind of a task command as the back-end answered it.
struct TaskKindAnswer
{
    bool ok = false;
    QString message; // shown when the lookup failed
    QVariant kind;
};

// What the task subsystem installs at start-up for goBrowserAddTask: the task-kind lookup (with a
// cache age in seconds) and the opening of the task-creation screen for a browser device.
struct BrowserTaskRoute
{
    std::function<QCoro::Task<TaskKindAnswer>(QString command, int cacheAge)> lookup;
    std::function<void(QWidget *element, const QVariant &kind, int deviceId, const QString &settings)> open;
};

void setBrowserTaskRoute(BrowserTaskRoute route);

// Opens the task-creation screen for one browser device from a row of collected users: looks the
// command's task kind up (cache age 10 s) under the loading overlay, then opens the screen with the
// settings text as the task's initial settings, or shows the failure. Nothing happens when the
// element's screen was closed meanwhile.
QCoro::Task<> goBrowserAddTask(QWidget *element, QString command, int deviceId, QString settings);

} // namespace Tools
