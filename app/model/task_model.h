// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "record.h"
#include "select_model.h"

#include <QString>

// A task kind of the back-end's catalogue, named by its command.
struct TaskModel : SelectModel
{
    qint64 id = 0;  // becomes a queue task's task_id
    QString cmd;    // the task command; becomes task_cmd
    QString name;   // title of the editors, first part of the batch remarks
    QString desc;
    QString extra;  // JSON text of the list of form items
    bool available = true; // a disabled kind is still listed and may be chosen

    MV_RECORD(TaskModel, 0,
              MV_FIELD(id, "id", -1),
              MV_FIELD(cmd, "cmd", -1),
              MV_FIELD(name, "name", -1),
              MV_FIELD(desc, "desc", -1),
              MV_FIELD(extra, "extra", -1),
              MV_FIELD(available, "available", -1))
};
