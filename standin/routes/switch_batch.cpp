// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "routes.h"
#include "table_rows.h"

#include <QJsonDocument>

namespace Standin {
namespace {

using namespace Rows;

const QString Browsers = QStringLiteral("browsers");
const QString Androids = QStringLiteral("androids");
const QString TaskRun = QStringLiteral("task_run");

// Sets one member on every device of the company, browsers and phones alike.
void setOnAll(RouteContext &c, const QString &key, const QJsonValue &value)
{
    for (const QString &name : {Browsers, Androids})
        for (QJsonObject &row : table(c.state, name))
            if (row.value(QStringLiteral("uid")).toInteger() == c.companyId)
                row.insert(key, value);
}

} // namespace

void addSwitchBatchRoutes(Router &r)
{
    r.api(Post, QStringLiteral("/common/browser/run/<id>/<on>"), Access::Token, [](RouteContext &c) {
        QJsonObject *device = browser(c, c.intArg(0));
        if (!device)
            return noSuchDevice();
        device->insert(TaskRun, c.boolArg(1));
        return Reply::ok();
    });
    r.api(Post, QStringLiteral("/common/android/run/<id>/<on>"), Access::Token, [](RouteContext &c) {
        QJsonObject *device = phone(c, c.intArg(0));
        if (!device)
            return noSuchDevice();
        device->insert(TaskRun, c.boolArg(1));
        return Reply::ok();
    });
    for (const QString &kind : {QStringLiteral("browser"), QStringLiteral("android")}) {
        r.api(Post, QStringLiteral("/common/%1/run_muti/<on>").arg(kind), Access::Token, [kind](RouteContext &c) {
            const bool on = c.boolArg(0);
            for (qint64 id : ids(c))
                if (QJsonObject *device = kind == QLatin1String("browser") ? browser(c, id) : phone(c, id))
                    device->insert(TaskRun, on);
            return Reply::ok();
        });
    }
    r.api(Get, QStringLiteral("/common/browser/risk_block/<id>"), Access::Token, [](RouteContext &c) {
        if (!browser(c, c.intArg(0)))
            return noSuchDevice();
        return Reply::ok(owned(c, QStringLiteral("risk_blocks"), QStringLiteral("bid"), c.intArg(0)).size());
    });
    r.api(Post, QStringLiteral("/common/browser/risk_config"), Access::Token, [](RouteContext &c) {
        const QJsonObject body = c.body();
        QJsonObject *device = browser(c, c.intMember(body, QStringLiteral("bid")));
        if (!device)
            return noSuchDevice();
        if (!body.value(QStringLiteral("config")).isObject())
            throw BadRequest(QStringLiteral("\"config\" must be an object"));
        device->insert(
            QStringLiteral("risk_block_config"),
            QString::fromUtf8(
                QJsonDocument(body.value(QStringLiteral("config")).toObject()).toJson(QJsonDocument::Compact)));
        return Reply::ok();
    });
    r.api(Post, QStringLiteral("/common/browser/msg_during/<id>/<seconds>"), Access::Token, [](RouteContext &c) {
        QJsonObject *device = browser(c, c.intArg(0));
        if (!device)
            return noSuchDevice();
        device->insert(QStringLiteral("msg_read_during"), c.intArg(1));
        return Reply::ok();
    });
    r.api(Post, QStringLiteral("/common/browser/msg/<id>/<on>"), Access::Token, [](RouteContext &c) {
        QJsonObject *device = browser(c, c.intArg(0));
        if (!device)
            return noSuchDevice();
        device->insert(QStringLiteral("msg_read"), c.boolArg(1));
        return Reply::ok();
    });

    r.api(Post, QStringLiteral("/bus/task_all_close_leave"), Access::Token, [](RouteContext &c) {
        setOnAll(c, TaskRun, false);
        return Reply::ok();
    });
    r.api(Post, QStringLiteral("/bus/msg_during_all/<seconds>"), Access::Token, [](RouteContext &c) {
        setOnAll(c, QStringLiteral("msg_read_during"), c.intArg(0));
        return Reply::ok();
    });
    r.api(Post, QStringLiteral("/bus/task_all/<on>"), Access::Token, [](RouteContext &c) {
        setOnAll(c, TaskRun, c.boolArg(0));
        return Reply::ok();
    });
    r.api(Post, QStringLiteral("/bus/msg_all/<on>"), Access::Token, [](RouteContext &c) {
        setOnAll(c, QStringLiteral("msg_read"), c.boolArg(0));
        return Reply::ok();
    });
    r.api(Get, QStringLiteral("/bus/browser_risk/list/<id>/<page>/<size>"), Access::Token, [](RouteContext &c) {
        return Reply::ok(page(owned(c, QStringLiteral("risk_blocks"), QStringLiteral("bid"), c.intArg(0)), c.intArg(1),
                              c.intArg(2)));
    });
    r.api(Post, QStringLiteral("/bus/browser_risk/del"), Access::Token, [](RouteContext &c) {
        remove(c, QStringLiteral("risk_blocks"), ids(c));
        return Reply::ok();
    });

    // Every chunk is kept as it came, so a run can be checked afterwards.
    r.api(Post, QStringLiteral("/common/betch_task"), Access::Token, [](RouteContext &c) {
        const QJsonArray tasks = bodyArray(c);
        for (const QJsonValue &task : tasks)
            if (!task.isObject() || !task.toObject().value(QStringLiteral("device_id")).isDouble())
                throw BadRequest(QStringLiteral("every task must be an object with a device_id"));
        for (const QJsonValue &task : tasks)
            insert(c, QStringLiteral("queue_tasks"), task.toObject());
        return Reply::ok();
    });
    r.api(Get, QStringLiteral("/common/time/task/<job>/<status>/<page>/<size>"), Access::Token, [](RouteContext &c) {
        QList<QJsonObject> rows = owned(c, QStringLiteral("queue_tasks"), QStringLiteral("time_id"), c.intArg(0));
        const qint64 status = c.intArg(1);
        if (status != -1)
            rows.removeIf(
                [status](const QJsonObject &row) { return row.value(QStringLiteral("status")).toInteger() != status; });
        return Reply::ok(page(rows, c.intArg(2), c.intArg(3)));
    });
    r.api(Get, QStringLiteral("/common/time/message/groups/<command>"), Access::Token, [](RouteContext &c) {
        QList<QJsonObject> jobs = owned(c, QStringLiteral("timer_tasks"));
        jobs.removeIf(
            [&c](const QJsonObject &job) { return job.value(QStringLiteral("cmd")).toString() != c.args.value(0); });
        return Reply::ok(array(jobs));
    });
    // Stopped tasks wait again.
    r.api(Post, QStringLiteral("/common/time/restart/<job>"), Access::Token, [](RouteContext &c) {
        for (QJsonObject &task : table(c.state, QStringLiteral("queue_tasks")))
            if (task.value(QStringLiteral("uid")).toInteger() == c.companyId
                && task.value(QStringLiteral("time_id")).toInteger() == c.intArg(0)
                && task.value(QStringLiteral("status")).toInteger() == 2)
                task.insert(QStringLiteral("status"), 0);
        return Reply::ok();
    });
    r.api(Get, QStringLiteral("/common/time/fb_share_group/<job>"), Access::Token, [](RouteContext &c) {
        return Reply::ok(array(owned(c, QStringLiteral("share_groups"), QStringLiteral("time_id"), c.intArg(0))));
    });
}

} // namespace Standin
