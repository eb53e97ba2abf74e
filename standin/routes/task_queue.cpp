// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "routes.h"

#include "table_rows.h"

namespace Standin {
namespace {

using namespace Rows;

const QString QueueTasks = QStringLiteral("queue_tasks");
// The stand-in's queue-task status of a task that has not started.
constexpr qint64 Waiting = 0;
constexpr qint64 BrowserDevice = 2;

} // namespace

void addTaskQueueRoutes(Router &r)
{
    r.api(QStringLiteral("POST"), QStringLiteral("/task/delall/watting"), Access::Token, [](RouteContext &c) {
        QList<qint64> waiting;
        for (const QJsonObject &row : owned(c, QueueTasks))
            if (row.value(QStringLiteral("status")).toInteger() == Waiting)
                waiting << row.value(QStringLiteral("id")).toInteger();
        remove(c, QueueTasks, waiting);
        return Reply::ok();
    });

    // One waiting task per browser device of the target, with the body's command and settings.
    r.api(QStringLiteral("POST"), QStringLiteral("/task/deze/browser_add_all"), Access::Token, [](RouteContext &c) {
        const QJsonObject body = c.request.json().object();
        const QString command = body.value(QStringLiteral("task_name")).toString();
        if (command.isEmpty() || !body.value(QStringLiteral("target")).isDouble())
            return Reply::fail(400, QStringLiteral("target and task_name are required"));
        const qint64 target = body.value(QStringLiteral("target")).toInteger();
        for (const QJsonObject &device : owned(c, QStringLiteral("browsers"), QStringLiteral("target"), target)) {
            insert(c, QueueTasks,
                   QJsonObject{{QStringLiteral("status"), Waiting},
                               {QStringLiteral("task_cmd"), command},
                               {QStringLiteral("config"), body.value(QStringLiteral("config")).toString()},
                               {QStringLiteral("remark"), body.value(QStringLiteral("title")).toString()},
                               {QStringLiteral("target"), BrowserDevice},
                               {QStringLiteral("device_id"), device.value(QStringLiteral("id")).toInteger()}});
        }
        return Reply::ok();
    });

    // Recounts a batch job's queue tasks and answers the job.
    r.api(QStringLiteral("POST"), QStringLiteral("/task/time_task/fresh/<job>"), Access::Token, [](RouteContext &c) {
        for (QJsonObject &job : table(c.state, QStringLiteral("timer_tasks"))) {
            if (job.value(QStringLiteral("uid")).toInteger() != c.companyId
                || job.value(QStringLiteral("id")).toInteger() != c.intArg(0))
                continue;
            job.insert(QStringLiteral("total"),
                       qint64(owned(c, QueueTasks, QStringLiteral("time_id"), c.intArg(0)).size()));
            return Reply::ok(job);
        }
        return Reply::fail(404, QStringLiteral("no such batch job"));
    });
}

} // namespace Standin
