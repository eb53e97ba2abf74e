// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/list/list_page.h"
#include "model/queue_task_model.h"

// The log lines of one queue task as the back-end answers them, titled with the task's command;
// the pager counts the total 50 to a page.
class TaskLogPage : public ListPage<TaskLogModel>
{
    Q_OBJECT

public:
    explicit TaskLogPage(const CompanyQueueTaskModel &task, QWidget *parent = nullptr);

Q_SIGNALS:
    void closed();
};
