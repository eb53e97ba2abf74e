// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "routes.h"
#include "table_rows.h"

namespace Standin {
namespace {

using namespace Rows;

const QString TimerTasks = QStringLiteral("timer_tasks");
const QString TaskKindTable = QStringLiteral("task_kinds");
// Kinds the device pickers do not offer: the robots' and those only batch jobs run.
const QString BatchKinds = QStringLiteral("batch_kinds");

// A task kind of the catalogue or of the robots, by one of its members.
const QJsonObject *kindBy(RouteContext &c, const QString &key, const QJsonValue &value)
{
    for (const QString &name : {TaskKindTable, BatchKinds})
        for (const QJsonObject &kind : table(c.state, name))
            if (kind.value(key) == value)
                return &kind;
    return nullptr;
}

} // namespace

void addTimerJobRoutes(Router &r)
{
    // A new batch job of the body's task kind, with no tasks yet; answers its id.
    r.api(Post, QStringLiteral("/task/time_task/add"), Access::Token, [](RouteContext &c) {
        QJsonObject job = c.body();
        const QJsonObject *kind = kindBy(c, QStringLiteral("id"), c.intMember(job, QStringLiteral("task_id")));
        if (!kind)
            return Reply::fail(404, QStringLiteral("no such task"));
        // The name must be a text, but may be empty (a phone's posts need none).
        c.textMember(job, QStringLiteral("name"));
        job.insert(QStringLiteral("cmd"), kind->value(QStringLiteral("cmd")));
        for (const char *counter : {"min_start", "end_start", "total", "succ", "fail", "jump", "last_stop"})
            job.insert(QLatin1String(counter), 0);
        return Reply::ok(insert(c, TimerTasks, job));
    });

    // Deletes a batch job and its tasks that have not run yet.
    r.api(Post, QStringLiteral("/task/time_task/del/<job>"), Access::Token, [](RouteContext &c) {
        const qint64 id = c.intArg(0);
        if (!find(c, TimerTasks, id))
            return Reply::fail(404, QStringLiteral("no such batch job"));
        remove(c, TimerTasks, {id});
        QList<qint64> pending;
        for (const QJsonObject &task : owned(c, QStringLiteral("queue_tasks"), QStringLiteral("time_id"), id))
            if (task.value(QStringLiteral("status")).toInteger() == 0)
                pending << task.value(QStringLiteral("id")).toInteger();
        remove(c, QStringLiteral("queue_tasks"), pending);
        return Reply::ok();
    });

    // The one batch job behind a robot command, made on first use.
    r.api(Get, QStringLiteral("/task/time_task/single/<command>"), Access::Token, [](RouteContext &c) {
        const QString command = c.args.value(0);
        for (const QJsonObject &job : owned(c, TimerTasks))
            if (job.value(QStringLiteral("cmd")).toString() == command)
                return Reply::ok(job);
        const QJsonObject *kind = kindBy(c, QStringLiteral("cmd"), command);
        if (!kind)
            return Reply::ok();
        QJsonObject job{{QStringLiteral("name"), kind->value(QStringLiteral("name"))},
                        {QStringLiteral("cmd"), command},
                        {QStringLiteral("task_id"), kind->value(QStringLiteral("id"))},
                        {QStringLiteral("create_at"), 0}};
        for (const char *counter : {"min_start", "end_start", "total", "succ", "fail", "jump", "last_stop"})
            job.insert(QLatin1String(counter), 0);
        return Reply::ok(*find(c, TimerTasks, insert(c, TimerTasks, job)));
    });

    // The robot task kinds of a platform target code.
    r.api(Get, QStringLiteral("/task/list_robot/<target>"), Access::Token, [](RouteContext &c) {
        QList<QJsonObject> kinds;
        for (const QJsonObject &kind : table(c.state, BatchKinds))
            if (kind.value(QStringLiteral("robot")).toBool() && kind.value(QStringLiteral("target")).toInteger() == c.intArg(0))
                kinds << kind;
        return Reply::ok(QJsonObject{{QStringLiteral("list"), array(kinds)}, {QStringLiteral("total"), kinds.size()}});
    });
}

} // namespace Standin
