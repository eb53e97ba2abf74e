// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/list/sub_screen_stack.h"
#include "model/queue_task_model.h"
#include "timer_robot_state.h"

#include <QCoro/QCoroTask>

#include <memory>
#include <optional>

class QPushButton;
class RobotPanel;

// The account robot of one platform: a switch between the phone robot and the browser robot, and
// the device tasks of the robot's single batch job.
class TimerRobotPage : public SubScreenStack
{
    Q_OBJECT
public:
    explicit TimerRobotPage(QString command, QWidget *parent = nullptr);

    RobotPanel *panel() const { return m_panel; }
    const std::optional<TimerTaskModel> &job() const { return m_state->job(); }
    // 1 phones, 2 fingerprint browsers.
    void setDeviceKind(qint64 kind);
    qint64 deviceKind() const { return m_kind; }

    QCoro::Task<bool> loadJob(int cacheAge);
    // "Task[RPA]": the device tasks of the robot's job, or "Watting" while it is not loaded.
    void openTasks();
    // "Refresh": reads the job again and says whether that worked.
    QCoro::Task<> refresh();

private:
    QString m_command;
    TimerRobotState *m_state;
    qint64 m_kind = 1;
    QWidget *m_base = nullptr;
    RobotPanel *m_panel = nullptr;
    QPushButton *m_phone = nullptr;
    QPushButton *m_browser = nullptr;
};

// Creates an empty batch job of a command under a typed name; reports the new id.
class TimerTaskAddPage : public QWidget
{
    Q_OBJECT
public:
    explicit TimerTaskAddPage(QString command, QWidget *parent = nullptr);

    class QLineEdit *nameField() const { return m_name; }
    // "Create batch task", then " - " and the kind's name once the back-end gave one.
    QString title() const;
    QCoro::Task<> save();
    QCoro::Task<> loadKind();

Q_SIGNALS:
    void created(qint64 jobId);

private:
    TimerTaskAddState *m_state;
    class QLabel *m_title = nullptr;
    class QLineEdit *m_name = nullptr;
    QPushButton *m_save = nullptr;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};
