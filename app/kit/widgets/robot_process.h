// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "model/queue_task_model.h"

class QProgressBar;
class QWidget;

// The robot's progress bar of a queue task, as the job screens show it under the task's status.
namespace CompanyQueueTaskExt {

// A small bar, 80 by 18 with an 8-high rounded bar, filled to `process` / `total` of the task's
// result; empty when the total is 0 or the result does not read.
QProgressBar *getRobotProcess(const CompanyQueueTaskModel &task, QWidget *parent = nullptr);

// Fills a bar made by getRobotProcess to the task's progress again.
void setRobotProcess(QProgressBar *bar, const CompanyQueueTaskModel &task);

} // namespace CompanyQueueTaskExt
