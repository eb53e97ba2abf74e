// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QWidget>

class ControlPandState;
class QPushButton;

// The quick control panel: company-wide switches over every device, jobs on every browser device
// of a platform and two bulk actions, one click each.
class ControlPand : public QWidget
{
    Q_OBJECT
public:
    explicit ControlPand(QWidget *parent = nullptr);

    // The panel in a dialog over the window of context.
    static void open(QWidget *context);

    ControlPandState *state() const { return m_state; }
    // The panel's buttons by name: "msgOn", "msgOff", "taskOn", "taskOff", "during<seconds>",
    // "closeLeave", "cleanWatting" and the job names ("syncAllFbGroup", "syncContact9", ...).
    QPushButton *button(const QString &name) const;

Q_SIGNALS:
    void closeRequested();

private:
    QWidget *switchRows();
    QWidget *jobRows();
    QWidget *bulkButtons();

    ControlPandState *m_state;
};
