// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/list/card_list.h"
#include "launch_log_state.h"

#include <QList>
#include <QWidget>

class ChipButton;
class ListBar;
class QToolButton;

// The launch log of the containers: one painted card per launch or stop line, newest first,
// filtered by machine position, under the list tool bar ("Log", "clear", "Refresh"). It redraws
// on a filter change, "Refresh" and "clear", not on every write.
class AndroidLaunchLog : public QWidget
{
    Q_OBJECT
public:
    explicit AndroidLaunchLog(QWidget *parent = nullptr);

    LaunchLogState &state() { return m_state; }
    CardList<SimLaunchModel> *list() const { return m_list; }
    ListBar *bar() const { return m_bar; }
    QList<ChipButton *> filterButtons() const { return m_filters; }
    QToolButton *clearButton() const;
    QToolButton *refreshButton() const;
    void redraw();

private:
    LaunchLogState m_state;
    ListBar *m_bar;
    QList<ChipButton *> m_filters;
    CardList<SimLaunchModel> *m_list;
};
