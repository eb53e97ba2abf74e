// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "task_ext.h"

#include "generated/l10n.h"
#include "record_json_text.h"

#include <generated/l10n.h>

#include <QJsonArray>
#include <QJsonDocument>

namespace TaskFormList {

QList<TaskForm> decode(const QString &text, QString *error)
{
    auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return QList<TaskForm>();
    };
    QJsonParseError parse;
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &parse);
    if (parse.error != QJsonParseError::NoError)
        return fail(QStringLiteral("form items are not JSON: %1").arg(parse.errorString()));
    if (!doc.isArray())
        return fail(QStringLiteral("form items are not a JSON list"));
    QList<TaskForm> items;
    for (const QJsonValue &item : doc.array()) {
        if (!item.isObject())
            return fail(QStringLiteral("a form item is not an object"));
        try {
            items << Record::fromJson<TaskForm>(item.toObject());
        } catch (const Record::RecordError &e) {
            return fail(QString::fromUtf8(e.what()));
        }
    }
    return items;
}

} // namespace TaskFormList

namespace TaskModelExt {

QList<TaskForm> getForm(const TaskModel &task, QString *error)
{
    return TaskFormList::decode(task.extra, error);
}

} // namespace TaskModelExt

namespace CompanyQueueTaskExt {

QString getStatue(const CompanyQueueTaskModel &task)
{
    switch (task.status) {
    case 0:
        return S::watting();
    case 1:
        return S::processing();
    case 2:
        return S::stoped();
    case 3:
        return S::success();
    case 4:
        return S::jump();
    case 5:
        return S::pause();
    default:
        return QStringLiteral("unknown:") + QString::number(task.status);
    }
}

QList<TaskForm> getForm(const CompanyQueueTaskModel &task)
{
    return TaskFormList::decode(task.extra);
}

std::optional<TaskResult> taskResult(const CompanyQueueTaskModel &task)
{
    return Record::fromJsonText<TaskResult>(task.resultData);
}

double robotProcess(const CompanyQueueTaskModel &task)
{
    const std::optional<TaskResult> result = taskResult(task);
    if (!result || result->total <= 0)
        return 0.0;
    return qBound(0.0, double(result->process) / double(result->total), 1.0);
}

} // namespace CompanyQueueTaskExt
