// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "api/api_result.h"
#include "kit/list/list_page.h"
#include "kit/list/sub_screen_stack.h"
#include "model/queue_task_model.h"

#include <functional>
#include <memory>

// What tells the queue-task tables apart: a browser device's and an Android phone's queue, the
// device tasks of a batch job, and the Marketplace publish tasks of an account.
struct DeviceQueueKind
{
    // One page of the owner's tasks (a device, or a batch job), with a status filter (-1: all).
    std::function<QCoro::Task<ApiPage<CompanyQueueTaskModel>>(qint64 owner, qint64 page, int cacheAge,
                                                              qint64 status)>
        list;
    qint64 target = 0; // the target kind of new tasks: 1 phone, 2 browser device; 0: no Add
    // The platform target code the task-kind picker lists for the device (0: all).
    std::function<qint64(qint64 device)> kindTarget;
    // The task-kind picker's width (0: the picker's own limits, as for the phones).
    int pickerWidth = 0;
    int pageSize = 300;
    bool batchJob = false;  // a Device column, the status filter and "Restart All failed tasks"
    bool commandColumn = true;
    int openingAge = 50; // cache age of the first load
    int actionAge = 0;   // cache age of the load after a stop, a restart or a change
    int refreshAge = 0;  // cache age of the load of Refresh
    int pageAge = CacheAge::PageChange; // cache age of the load of a page chosen in the pager

    static DeviceQueueKind browser();
    static DeviceQueueKind android();
    // The device tasks of a batch job, 50 to a page.
    static DeviceQueueKind job();
    // The Marketplace publish tasks of a browser account, all on one answer.
    static DeviceQueueKind publishWaiting();

    // The most room the task-kind picker takes beside a content area of that size: 0.8 of it (the
    // picker's own default while no content area is shown), at the kind's width when it has one.
    QSize kindPickerSize(const QSize &contentArea) const;
};

class TaskEditorPage;

// A table of queue tasks, paged: add, change, stop, restart, log, refresh and delete (behind a
// confirmation). Editors and the log open over the list and go when they close.
class DeviceQueuePage : public SubScreenStack
{
    Q_OBJECT

public:
    DeviceQueuePage(DeviceQueueKind kind, qint64 deviceId, QWidget *parent = nullptr);

    ListPage<CompanyQueueTaskModel> *list() const { return m_list; }
    qint64 deviceId() const { return m_device; }

    QCoro::Task<> load();
    // The load after a stop, a restart or a submitted change, at the kind's cache age.
    QCoro::Task<> loadAfterAction();
    QCoro::Task<> add();
    void change();
    QCoro::Task<> stopOrRestart(bool stop);
    void log();
    QCoro::Task<> remove();
    // Batch jobs: every failed task of the job waits again.
    QCoro::Task<> restartFailed();
    // The status filter (-1: all, also when its list is closed without a choice); a change reads
    // the page shown.
    void setStatus(qint64 status);
    qint64 status() const { return m_status; }

    // Shows the editor over the list until it has finished; a submit reloads the list.
    void openEditor(TaskEditorPage *editor);

private:
    DeviceQueueKind m_kind;
    qint64 m_device = 0;
    qint64 m_status = -1;
    class QComboBox *m_filter = nullptr;
    ListPage<CompanyQueueTaskModel> *m_list = nullptr;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};
