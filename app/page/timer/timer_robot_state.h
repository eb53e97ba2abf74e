// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api/api_result.h"
#include "model/queue_task_model.h"
#include "model/task_model.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

// What the account robot of one command knows without a window: its single batch job, once the
// back-end gave it. A read that waits finds the object gone when it was deleted meanwhile and
// changes nothing.
class TimerRobotState : public QObject
{
    Q_OBJECT
public:
    explicit TimerRobotState(QString command, QObject *parent = nullptr);
    ~TimerRobotState() override;

    const QString &command() const { return m_command; }
    const std::optional<TimerTaskModel> &job() const { return m_job; }

    // Reads the robot's job; a read that names one keeps it. Answers whether the read worked and
    // the state is still there.
    QCoro::Task<bool> loadJob(int cacheAge);
    // The same read, uncached, answering the back-end's answer whatever became of the state.
    QCoro::Task<ApiValue<std::optional<TimerTaskModel>>> reread();

private:
    QString m_command;
    std::optional<TimerTaskModel> m_job;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

// What the screen that makes an empty batch job of a command knows: the name of the command's task
// kind once read, and the making itself.
class TimerTaskAddState : public QObject
{
    Q_OBJECT
public:
    explicit TimerTaskAddState(QString command, QObject *parent = nullptr);
    ~TimerTaskAddState() override;

    const QString &kindName() const { return m_kindName; }
    // "Create batch task", then " - " and the kind's name once the back-end gave one.
    QString title() const;
    // Answers whether the kind's name was read and kept.
    QCoro::Task<bool> loadKind();
    // Makes a job of the given name under the command's task kind, read first: answers the new
    // job's id, or the message of the read or of the making that failed.
    QCoro::Task<ApiValue<qint64>> save(QString name) const;

private:
    QString m_command;
    QString m_kindName;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};
