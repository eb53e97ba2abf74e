// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api/api_result.h"
#include "model/queue_task_model.h"
#include "model/task_model.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

// What the batch job list of one task command knows and does, without a window: the jobs as the
// latest read gave them, the task kind that names the command, and the job controls' calls. A
// read that waits finds the object gone when it was deleted meanwhile and changes nothing.
class TimerTaskListState : public QObject
{
    Q_OBJECT
public:
    explicit TimerTaskListState(QString command, QObject *parent = nullptr);
    ~TimerTaskListState() override;

    const QString &command() const { return m_command; }
    const std::optional<TaskModel> &kind() const { return m_kind; }
    // The kind's name as the title shows it; empty while it is not loaded or the back-end names none.
    QString kindName() const;

    // Reads the command's jobs. Answers them only for the latest read, when it worked and the
    // state is still there: an earlier read's answer never replaces a later one's.
    QCoro::Task<std::optional<QList<TimerTaskModel>>> load(int cacheAge);
    // Reads the task kind of the command; answers whether it was read (and kept).
    QCoro::Task<bool> loadKind();

    // The job controls; each answers the back-end's answer, whatever became of the state.
    QCoro::Task<ApiResult> setRunning(qint64 jobId, bool start) const;
    // Asks the back-end to count the job's device tasks again.
    QCoro::Task<ApiResult> recount(qint64 jobId) const;
    QCoro::Task<ApiResult> remove(qint64 jobId) const;
    // The group links a share job posted to.
    QCoro::Task<ApiValue<QStringList>> shareLinks(qint64 jobId) const;

private:
    QString m_command;
    std::optional<TaskModel> m_kind;
    int m_loads = 0;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};
