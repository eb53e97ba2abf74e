// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "routes.h"
#include "table_rows.h"

#include <QSet>

#include <algorithm>

namespace Standin {
namespace {

using namespace Rows;

const QString QueueTasks = QStringLiteral("queue_tasks");
// The stand-in's queue-task status of a task that has not started.
constexpr qint64 Waiting = 0;
constexpr qint64 Stopped = 2;
constexpr qint64 PhoneDevice = 1;
constexpr qint64 BrowserDevice = 2;
const QString TaskKinds = QStringLiteral("task_kinds");
const QString TaskLogs = QStringLiteral("task_logs");

QJsonArray intArray(RouteContext &c)
{
    const QJsonArray body = bodyArray(c);
    for (const QJsonValue &id : body)
        if (!id.isDouble() || id.toDouble() != double(id.toInteger()))
            throw BadRequest(QStringLiteral("the body must be a list of integers"));
    return body;
}

// Sets the status of the company's listed queue tasks.
void setStatus(RouteContext &c, const QJsonArray &ids, qint64 status)
{
    for (const QJsonValue &id : ids)
        if (QJsonObject *task = find(c, QueueTasks, id.toInteger()))
            task->insert(QStringLiteral("status"), status);
}

// One page of a device's queue, newest first.
Reply devicePage(RouteContext &c, qint64 target)
{
    QList<QJsonObject> rows;
    for (const QJsonObject &row : owned(c, QueueTasks, QStringLiteral("device_id"), c.intArg(0)))
        if (row.value(QStringLiteral("target")).toInteger() == target)
            rows.prepend(row);
    return Reply::ok(page(rows, c.intArg(1), c.intArg(2)));
}

QJsonObject newTask(RouteContext &c, QJsonObject task)
{
    task.remove(QStringLiteral("id"));
    task.insert(QStringLiteral("status"), Waiting);
    task.insert(QStringLiteral("create_at"), State::now());
    task.insert(QStringLiteral("logs"), 0);
    Q_UNUSED(c);
    return task;
}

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

    // The task catalogue is the same for every company.
    r.api(QStringLiteral("GET"), QStringLiteral("/task/detail/<command>"), Access::Token, [](RouteContext &c) {
        for (const QString &name : {TaskKinds, QStringLiteral("batch_kinds")})
            for (const QJsonObject &kind : table(c.state, name))
                if (kind.value(QStringLiteral("cmd")).toString() == c.args.at(0))
                    return Reply::ok(kind);
        return Reply::fail(404, QStringLiteral("no such task"));
    });

    r.api(QStringLiteral("GET"), QStringLiteral("/task/list/<target>/1/<page>/<size>"), Access::Token,
          [](RouteContext &c) {
              QList<QJsonObject> kinds;
              for (const QJsonObject &kind : table(c.state, TaskKinds))
                  if (c.intArg(0) == 0 || kind.value(QStringLiteral("target")).toInteger() == c.intArg(0))
                      kinds << kind;
              return Reply::ok(page(kinds, c.intArg(1), c.intArg(2)));
          });

    r.api(QStringLiteral("GET"), QStringLiteral("/task/browser_dmt/list/<device>/<page>/<size>"), Access::Token,
          [](RouteContext &c) { return devicePage(c, BrowserDevice); });
    r.api(QStringLiteral("GET"), QStringLiteral("/task/dmt/list/<phone>/<page>/<size>"), Access::Token,
          [](RouteContext &c) { return devicePage(c, PhoneDevice); });

    // The whole log of one of the company's queue tasks, with its total: the call names no page.
    r.api(QStringLiteral("GET"), QStringLiteral("/task/cqtl/list/<task>"), Access::Token, [](RouteContext &c) {
        if (!find(c, QueueTasks, c.intArg(0)))
            return Reply::fail(404, QStringLiteral("no such queue task"));
        QList<QJsonObject> lines;
        for (const QJsonObject &line : table(c.state, TaskLogs))
            if (line.value(QStringLiteral("qid")).toInteger() == c.intArg(0))
                lines << line;
        return Reply::ok(page(lines, 1, std::max<qint64>(lines.size(), 1)));
    });

    r.api(QStringLiteral("POST"), QStringLiteral("/task/cqt/add"), Access::Token, [](RouteContext &c) {
        const QJsonObject body = c.body();
        c.intMember(body, QStringLiteral("device_id"));
        if (c.textMember(body, QStringLiteral("task_cmd")).isEmpty())
            return Reply::fail(400, QStringLiteral("task_cmd is required"));
        return Reply::ok(insert(c, QueueTasks, newTask(c, body)));
    });

    // Only what an operator may change of a queued task: remark, start time and settings.
    r.api(QStringLiteral("POST"), QStringLiteral("/task/cqt/mod"), Access::Token, [](RouteContext &c) {
        const QJsonObject body = c.body();
        QJsonObject *task = find(c, QueueTasks, c.intMember(body, QStringLiteral("id")));
        if (!task)
            return Reply::fail(404, QStringLiteral("no such queue task"));
        for (const char *key : {"remark", "next_start_at", "config", "fail_stop_queue"})
            if (body.contains(QLatin1String(key)))
                task->insert(QLatin1String(key), body.value(QLatin1String(key)));
        return Reply::ok();
    });

    r.api(QStringLiteral("POST"), QStringLiteral("/task/cqt/delete"), Access::Token, [](RouteContext &c) {
        remove(c, QueueTasks, ids(c));
        return Reply::ok();
    });

    r.api(QStringLiteral("POST"), QStringLiteral("/task/stop/<task>"), Access::Token, [](RouteContext &c) {
        if (!find(c, QueueTasks, c.intArg(0)))
            return Reply::fail(404, QStringLiteral("no such queue task"));
        setStatus(c, QJsonArray{c.intArg(0)}, Stopped);
        return Reply::ok();
    });
    r.api(QStringLiteral("POST"), QStringLiteral("/task/stop_all"), Access::Token, [](RouteContext &c) {
        setStatus(c, intArray(c), Stopped);
        return Reply::ok();
    });
    r.api(QStringLiteral("POST"), QStringLiteral("/task/restart_all"), Access::Token, [](RouteContext &c) {
        setStatus(c, intArray(c), Waiting);
        return Reply::ok();
    });

    r.api(QStringLiteral("POST"), QStringLiteral("/task/deze/browser_add"), Access::Token, [](RouteContext &c) {
        const QJsonObject body = c.body();
        const qint64 device = c.intMember(body, QStringLiteral("browser_id"));
        const QString command = c.textMember(body, QStringLiteral("task_name"));
        if (!browser(c, device))
            return Reply::fail(404, QStringLiteral("no such browser device"));
        return Reply::ok(
            insert(c, QueueTasks,
                   newTask(c, QJsonObject{{QStringLiteral("task_cmd"), command},
                                          {QStringLiteral("config"), c.textMember(body, QStringLiteral("config"))},
                                          {QStringLiteral("remark"), c.textMember(body, QStringLiteral("title"))},
                                          {QStringLiteral("next_start_at"), body.value(QStringLiteral("next"))},
                                          {QStringLiteral("target"), BrowserDevice},
                                          {QStringLiteral("device_id"), device},
                                          {QStringLiteral("result_data"), QStringLiteral("{}")}})));
    });

    r.api(QStringLiteral("GET"), QStringLiteral("/task/noover/<device>/<command>"), Access::Token, [](RouteContext &c) {
        for (const QJsonObject &task : owned(c, QueueTasks, QStringLiteral("device_id"), c.intArg(0))) {
            const qint64 status = task.value(QStringLiteral("status")).toInteger();
            if (task.value(QStringLiteral("task_cmd")).toString() == c.args.at(1) && (status == Waiting || status == 1))
                return Reply::ok(task.value(QStringLiteral("id")).toInteger());
        }
        return Reply::ok(0);
    });

    for (const char *action : {"start", "pause"}) {
        const bool run = QLatin1String(action) == QLatin1String("start");
        r.api(QStringLiteral("POST"), QStringLiteral("/task/time_task/%1/<job>").arg(QLatin1String(action)),
              Access::Token, [run](RouteContext &c) {
                  QJsonObject *job = find(c, QStringLiteral("timer_tasks"), c.intArg(0));
                  if (!job)
                      return Reply::fail(404, QStringLiteral("no such batch job"));
                  job->insert(QStringLiteral("run"), run);
                  return Reply::ok();
              });
    }

    // The messages the company's WhatsApp batch jobs sent, newest first.
    r.api(QStringLiteral("GET"), QStringLiteral("/task/message/out/<page>/<size>"), Access::Token, [](RouteContext &c) {
        QList<QJsonObject> rows = owned(c, QStringLiteral("message_out"));
        std::stable_sort(rows.begin(), rows.end(), [](const QJsonObject &a, const QJsonObject &b) {
            return a.value(QStringLiteral("create_at")).toInteger() > b.value(QStringLiteral("create_at")).toInteger();
        });
        return Reply::ok(page(rows, c.intArg(0), c.intArg(1)));
    });

    // Collected rows of a kind and device created within [start, end], for export.
    r.api(QStringLiteral("GET"), QStringLiteral("/task/export/query/<kind>/<device>/<start>/<end>/<page>/<size>"),
          Access::Token, [](RouteContext &c) {
              QList<QJsonObject> rows;
              for (const QJsonObject &row :
                   owned(c, QStringLiteral("collected_rows"), QStringLiteral("device_id"), c.intArg(1))) {
                  const qint64 at = row.value(QStringLiteral("create_at")).toInteger();
                  if (row.value(QStringLiteral("kind")).toString() == c.args.at(0) && at >= c.intArg(2)
                      && at <= c.intArg(3))
                      rows << row;
              }
              return Reply::ok(page(rows, c.intArg(4), c.intArg(5)));
          });

    // Deletes the listed collected rows of a kind; an empty list (a trailing "/") deletes none.
    // Collected rows carry their id as text or as a number.
    r.api(QStringLiteral("POST"), QStringLiteral("/task/export/del/<kind>/<ids>"), Access::Token, [](RouteContext &c) {
        QSet<QString> listed;
        for (const QString &id : c.args.at(1).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            bool ok = false;
            listed.insert(QString::number(id.toLongLong(&ok)));
            if (!ok)
                throw BadRequest(QStringLiteral("the row ids must be integers joined by \",\""));
        }
        table(c.state, QStringLiteral("collected_rows")).removeIf([&](const QJsonObject &row) {
            const QJsonValue id = row.value(QStringLiteral("id"));
            return row.value(QStringLiteral("uid")).toInteger() == c.companyId
                && row.value(QStringLiteral("kind")).toString() == c.args.at(0)
                && listed.contains(id.isString() ? id.toString() : QString::number(id.toInteger()));
        });
        return Reply::ok();
    });
    // Deletes every collected row of a kind and device.
    r.api(QStringLiteral("POST"), QStringLiteral("/task/export/delall/<kind>/<device>"), Access::Token,
          [](RouteContext &c) {
              table(c.state, QStringLiteral("collected_rows")).removeIf([&](const QJsonObject &row) {
                  return row.value(QStringLiteral("uid")).toInteger() == c.companyId
                      && row.value(QStringLiteral("kind")).toString() == c.args.at(0)
                      && row.value(QStringLiteral("device_id")).toInteger() == c.intArg(1);
              });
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
