// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "queue_task_model.h"
#include "task_form.h"
#include "task_model.h"

#include <QList>

#include <optional>

// What the screens read out of a task kind and a queue task.
namespace TaskModelExt {

// The kind's form items; an `extra` that is not a JSON list of objects gives none and, when
// `error` is given, the reason for the caller's log.
QList<TaskForm> getForm(const TaskModel &task, QString *error = nullptr);

} // namespace TaskModelExt

namespace CompanyQueueTaskExt {

// The status in the current language: "Watting", "Running", "Stoped", "Success", "Jump", "Pause"
// or "unknown:<n>". Looked up on every call, so a language switch shows at once.
QString getStatue(const CompanyQueueTaskModel &task);

// The queue task's own form items; anything that does not decode gives none.
QList<TaskForm> getForm(const CompanyQueueTaskModel &task);

// The robot's progress read from `result_data`; nothing when the text is no readable task result.
std::optional<TaskResult> taskResult(const CompanyQueueTaskModel &task);
// How far the robot is, from 0 to 1: `process` / `total` of the task result, clamped; 0 when the
// total is 0 or the result does not read.
double robotProcess(const CompanyQueueTaskModel &task);

} // namespace CompanyQueueTaskExt

namespace TaskFormList {

// Reads a JSON list of form items; an unreadable text gives an empty list and sets `error` when
// given.
QList<TaskForm> decode(const QString &text, QString *error = nullptr);

} // namespace TaskFormList
