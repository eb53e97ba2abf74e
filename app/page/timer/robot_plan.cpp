// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "robot_plan.h"

#include <QJsonDocument>

namespace RobotPlan {

std::optional<int> parseDays(const QString &text)
{
    bool ok = false;
    const qint64 days = text.trimmed().toLongLong(&ok);
    if (!ok)
        return 1;
    if (days < 1 || days > MaxDays)
        return std::nullopt;
    return int(days);
}

QString configFor(const std::optional<QString> &formNow, const std::optional<QString> &reported,
                  const std::optional<QString> &stored)
{
    if (formNow)
        return *formNow;
    if (reported)
        return *reported;
    if (stored && QJsonDocument::fromJson(stored->toUtf8()).isObject())
        return *stored;
    return QStringLiteral("{}");
}

QList<CompanyQueueTaskModel> tasks(const Input &input)
{
    QList<CompanyQueueTaskModel> out;
    out.reserve(qsizetype(input.days) * input.devices.size() * input.kinds.size());
    qint64 at = input.start;
    for (int day = 0; day < input.days; ++day) {
        for (qint64 device : input.devices) {
            for (const TaskModel &kind : input.kinds) {
                CompanyQueueTaskModel task;
                task.taskCmd = kind.cmd;
                task.taskId = kind.id;
                task.remark = kind.name;
                task.config = input.configs.value(kind.id, QStringLiteral("{}"));
                task.target = input.target;
                task.deviceId = device;
                task.nextStartAt = at;
                task.timeId = input.jobId;
                task.status = 0;
                task.resultData = QStringLiteral("{}");
                out << task;
            }
        }
        at += 86400;
    }
    return out;
}

} // namespace RobotPlan
