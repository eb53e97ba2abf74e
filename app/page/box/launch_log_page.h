// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "launch_log_state.h"

#include <QList>
#include <QWidget>

class ChipButton;
class QLabel;
class QListWidget;
class QToolButton;

// The launch log of the containers: one card per launch or stop line, newest first, filtered by
// machine position. It redraws on a filter change, "Refresh" and "clear", not on every write.
class AndroidLaunchLog : public QWidget
{
    Q_OBJECT
public:
    explicit AndroidLaunchLog(QWidget *parent = nullptr);

    LaunchLogState &state() { return m_state; }
    QListWidget *list() const { return m_list; }
    QList<ChipButton *> filterButtons() const { return m_filters; }
    QToolButton *clearButton() const { return m_clear; }
    QToolButton *refreshButton() const { return m_refresh; }
    void redraw();

private:
    LaunchLogState m_state;
    QLabel *m_title;
    QToolButton *m_clear;
    QToolButton *m_refresh;
    QList<ChipButton *> m_filters;
    QListWidget *m_list;
};
