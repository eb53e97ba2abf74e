// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api/api_result.h"
#include "api/collect_api.h"
#include "kit/collect/collect_kind.h"
#include "model/queue_task_model.h"
#include "model/task_model.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

// What a collection kind's job page knows and does, without a window: the queue, its task, the task
// it was made from and the log as the latest load brought them; starting and stopping the queue;
// the settings edits waiting to be saved; the count that precedes a batch hand-off. A call that
// waits finds the object gone when it was deleted meanwhile and changes nothing.
class CollectJobState : public QObject
{
    Q_OBJECT
public:
    CollectJobState(const Collect::CollectKind &kind, qint64 deviceId, bool forPhone, QObject *parent = nullptr);
    ~CollectJobState() override;

    const std::optional<CompanyQueueGroupModel> &queue() const { return m_queue; }
    const std::optional<CompanyQueueTaskModel> &task() const { return m_task; }
    const std::optional<TaskModel> &origin() const { return m_origin; }
    // The log of the latest load, newest first.
    const QList<TaskLogModel> &logs() const { return m_logs; }

    bool loaded() const { return m_queue && m_task; }
    // Running, or stopped with tasks still waiting to run.
    bool running() const;

    struct Load
    {
        enum Kind {
            Applied, // the answer is the state now
            Stale,   // an answer older than the one applied: dropped
            Failed,
        } kind = Applied;
        QString msg;
        // The first failure after a success (or since the start): the one worth a toast.
        bool firstFailure = false;
    };
    // The one load: the preset call with the cache age. An answer older than the one applied is
    // dropped, so a slow poll never undoes a newer state.
    QCoro::Task<Load> load(qint64 cacheAge);

    // Starts (`run`) or stops the queue; false with no queue loaded.
    QCoro::Task<ApiResult> setRunning(bool run);

    // Notes an edit of the settings form; the number tells whether a later one came since.
    qint64 noteEdit(const QString &config);
    bool isLatestEdit(qint64 edit) const { return edit == m_edits; }
    // The task to save for the edit still waiting, its settings taken; none when nothing waits
    // or the settings did not change. The local task keeps the edit even when its save fails, so
    // the next edit saves again.
    std::optional<CompanyQueueTaskModel> takeEdit();
    // Saves a queue task; it holds no state, so it runs on after a closed page too.
    static QCoro::Task<ApiResult> save(CompanyQueueTaskModel task);

    // Deletes rows of the kind, or every row the job of the device collected.
    static QCoro::Task<ApiResult> removeRows(QString code, QList<qint64> ids);
    static QCoro::Task<ApiResult> clearRows(QString code, qint64 deviceId);

private:
    const Collect::CollectKind &m_kind;
    qint64 m_id = 0;
    bool m_forPhone = false;
    std::optional<CompanyQueueGroupModel> m_queue;
    std::optional<CompanyQueueTaskModel> m_task;
    std::optional<TaskModel> m_origin;
    QList<TaskLogModel> m_logs;
    qint64 m_sequence = 0; // of the last load asked
    qint64 m_applied = 0;  // of the last load applied
    bool m_failing = false;
    std::optional<QString> m_pendingConfig; // an edit not saved yet
    qint64 m_edits = 0;                      // edits so far; a save waits for the last one
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};
