// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QWidget>

#include <functional>

class QToolButton;

// A screen that stands on another one (a device's task list or collection job on the device's
// page), reached by navigation: a bar with a back arrow above it leads to the screen below.
class RouteBack : public QWidget
{
    Q_OBJECT
public:
    RouteBack(QWidget *screen, std::function<void()> back, QWidget *parent = nullptr);

    QWidget *screen() const { return m_screen; }
    QToolButton *backButton() const { return m_back; }

private:
    QWidget *m_screen;
    QToolButton *m_back;
};
