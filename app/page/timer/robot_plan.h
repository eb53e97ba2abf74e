// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "model/queue_task_model.h"
#include "model/task_model.h"

#include <QHash>
#include <QList>
#include <QString>

#include <optional>

// How an account robot's start turns days, devices and task kinds into queue tasks.
namespace RobotPlan {

inline constexpr int MaxDays = 365;

// The days field: text that is not a whole number counts as one day; a whole number outside
// 1..MaxDays is refused (none), since it would submit nothing or an unbounded list.
std::optional<int> parseDays(const QString &text);

// The settings a kind's tasks carry: what its form holds now; else what it last reported; else
// the text stored for the kind when it is a JSON object; else "{}". A kind switched on just before
// Start has not reported yet, and its settings are not lost for that.
QString configFor(const std::optional<QString> &formNow, const std::optional<QString> &reported,
                  const std::optional<QString> &stored);

struct Input
{
    QList<TaskModel> kinds;    // the switched-on kinds, in list order
    QList<qint64> devices;     // the selected devices, in list order
    QHash<qint64, QString> configs; // by kind id
    int days = 1;
    qint64 start = 0;          // Unix seconds of the first day's tasks
    qint64 jobId = 0;          // the robot's batch job
    qint64 target = 2;         // 1 phone, 2 browser device
};

// Day by day, device by device, kind by kind; every task of day i starts at start + i days.
QList<CompanyQueueTaskModel> tasks(const Input &input);

} // namespace RobotPlan
