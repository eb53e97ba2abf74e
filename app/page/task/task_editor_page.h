// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "model/queue_task_model.h"
#include "model/task_form.h"
#include "model/task_model.h"

#include <QCoro/QCoroTask>
#include <QWidget>

#include <optional>

class QLineEdit;
class TaskCommonConfig;

// The editor of one queue task of one device: a remark, an earliest start and the task's settings
// form. `commonTask` queues a new task of a task kind; `changeCommonTask` changes a queued one.
// Nothing reaches the back-end before Submit; `finished(true)` follows a successful submit.
class TaskEditorPage : public QWidget
{
    Q_OBJECT

public:
    // target: 1 Android phone, 2 browser device; no configuration means "{}".
    static TaskEditorPage *commonTask(const TaskModel &kind, qint64 uid, qint64 deviceId, qint64 target,
                                      const std::optional<QString> &config = std::nullopt, QWidget *parent = nullptr);
    static TaskEditorPage *changeCommonTask(const CompanyQueueTaskModel &task, QWidget *parent = nullptr);

    const CompanyQueueTaskModel &workingCopy() const { return m_task; }
    QLineEdit *remarkField() const { return m_remark; }
    QLineEdit *startField() const { return m_start; }
    TaskCommonConfig *form() const { return m_form; }

    // Sends the working copy (the app bar's Submit).
    QCoro::Task<> submit();

Q_SIGNALS:
    void finished(bool submitted);

private:
    enum class Mode {
        Add,
        Change
    };
    TaskEditorPage(Mode mode, CompanyQueueTaskModel task, QString title, QString desc, QList<TaskForm> items,
                   QWidget *parent);
    void pickDate();

    Mode m_mode;
    CompanyQueueTaskModel m_task;
    QLineEdit *m_remark = nullptr;
    QLineEdit *m_start = nullptr;
    TaskCommonConfig *m_form = nullptr;
};
