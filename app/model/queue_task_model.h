// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "record.h"
#include "select_model.h"

#include <QByteArray>
#include <QString>

// A task's configuration as the task's JSON writes it (quoted, escaped, UTF-8), made by the batch
// expansion so that posting the task copies it. It stands for the configuration only while that
// still shares the text it was made from (`of`): a task whose configuration changes afterwards
// writes the new one. Not part of the task's value: tasks that differ only here are equal.
struct KeptConfigJson
{
    QString of;
    QByteArray json;

    bool operator==(const KeptConfigJson &) const { return true; }
    // The bytes for `config`, or null when they do not stand for it.
    const QByteArray *standsFor(const QString &config) const
    {
        return !json.isEmpty() && of.constData() == config.constData() && of.size() == config.size() ? &json : nullptr;
    }
};

// One queued task for one device. In the box, fields 0 to 20 must be present; 22 to 24 came
// later and read as 0 from older records; 21 is never used.
struct CompanyQueueTaskModel : SelectModel
{
    qint64 uid = 0;
    QString config; // JSON text of the task's parameters
    qint64 createAt = 0;
    QString extra; // JSON text of the task's form items
    QString desc;
    bool failStopQueue = false;
    qint64 gid = 0;
    qint64 heartAt = 0;
    qint64 id = 0;
    qint64 logs = 0;
    QString remark;
    QString resultData = QStringLiteral("{}");
    qint64 startAt = 0;
    qint64 status = 0; // 0 waiting, 1 processing, 2 stopped, 3 success, 4 skipped, 5 paused
    qint64 stopAt = 0;
    QString taskCmd;
    qint64 taskId = 0;
    qint64 nextStartAt = 0; // Unix seconds; 0: as soon as possible
    qint64 sort = 0;
    qint64 target = 0; // 1 Android phone, 2 browser device
    qint64 deviceId = 0;
    qint64 sgid = 0;
    qint64 timeId = 0; // the batch job
    qint64 restart = 0;
    KeptConfigJson configJson; // not a field

    MV_RECORD(CompanyQueueTaskModel, 39,
              MV_FIELD(uid, "uid", 0, Record::BoxRequired),
              MV_FIELD(config, "config", 1, Record::BoxRequired),
              MV_FIELD(createAt, "create_at", 2, Record::BoxRequired),
              MV_FIELD(extra, "extra", 3, Record::BoxRequired),
              MV_FIELD(desc, "desc", 4, Record::BoxRequired),
              MV_FIELD(failStopQueue, "fail_stop_queue", 5, Record::BoxRequired),
              MV_FIELD(gid, "gid", 6, Record::BoxRequired),
              MV_FIELD(heartAt, "heart_at", 7, Record::BoxRequired),
              MV_FIELD(id, "id", 8, Record::BoxRequired),
              MV_FIELD(logs, "logs", 9, Record::BoxRequired),
              MV_FIELD(remark, "remark", 10, Record::BoxRequired),
              MV_FIELD(resultData, "result_data", 11, Record::BoxRequired),
              MV_FIELD(startAt, "start_at", 12, Record::BoxRequired),
              MV_FIELD(status, "status", 13, Record::BoxRequired),
              MV_FIELD(stopAt, "stop_at", 14, Record::BoxRequired),
              MV_FIELD(taskCmd, "task_cmd", 15, Record::BoxRequired),
              MV_FIELD(taskId, "task_id", 16, Record::BoxRequired),
              MV_FIELD(nextStartAt, "next_start_at", 17, Record::BoxRequired),
              MV_FIELD(sort, "sort", 18, Record::BoxRequired),
              MV_FIELD(target, "target", 19, Record::BoxRequired),
              MV_FIELD(deviceId, "device_id", 20, Record::BoxRequired),
              MV_FIELD(sgid, "sgid", 23),
              MV_FIELD(timeId, "time_id", 22),
              MV_FIELD(restart, "restart", 24))
};

// The progress a running robot reports in its queue task's `result_data`. Missing keys read as
// their defaults.
struct TaskResult
{
    bool succ = false;
    QString msg;
    bool end = false;
    qint64 total = 0;
    qint64 process = 0;

    MV_RECORD(TaskResult, 0,
              MV_FIELD(succ, "succ", -1),
              MV_FIELD(msg, "msg", -1),
              MV_FIELD(end, "end", -1),
              MV_FIELD(total, "total", -1),
              MV_FIELD(process, "process", -1))
};

// One batch job: the queue tasks that one schedule spread over the devices.
struct TimerTaskModel
{
    qint64 id = 0;
    qint64 uid = 0;
    QString name;
    qint64 createAt = 0;
    qint64 taskId = 0;
    qint64 minStart = 0;
    qint64 endStart = 0;
    qint64 total = 0;
    qint64 succ = 0;
    qint64 fail = 0;
    qint64 jump = 0;
    qint64 lastStop = 0;

    MV_RECORD(TimerTaskModel, 0,
              MV_FIELD(id, "id", -1),
              MV_FIELD(uid, "uid", -1),
              MV_FIELD(name, "name", -1),
              MV_FIELD(createAt, "create_at", -1),
              MV_FIELD(taskId, "task_id", -1),
              MV_FIELD(minStart, "min_start", -1),
              MV_FIELD(endStart, "end_start", -1),
              MV_FIELD(total, "total", -1),
              MV_FIELD(succ, "succ", -1),
              MV_FIELD(fail, "fail", -1),
              MV_FIELD(jump, "jump", -1),
              MV_FIELD(lastStop, "last_stop", -1))
};

// One collection queue group.
struct CompanyQueueGroupModel : SelectModel
{
    qint64 uid = 0;
    qint64 createAt = 0;
    qint64 finishAt = 0;
    qint64 heartAt = 0;
    qint64 id = 0;
    qint64 logs = 0;
    qint64 loopNum = 0;
    QString msg;
    QString name;
    qint64 startAt = 0;
    qint64 statue = 0;
    qint64 wattingNum = 0;
    qint64 target = 0;

    MV_RECORD(CompanyQueueGroupModel, 38,
              MV_FIELD(uid, "uid", 0, Record::BoxRequired),
              MV_FIELD(createAt, "create_at", 1, Record::BoxRequired),
              MV_FIELD(finishAt, "finish_at", 2, Record::BoxRequired),
              MV_FIELD(heartAt, "heart_at", 3, Record::BoxRequired),
              MV_FIELD(id, "id", 4, Record::BoxRequired),
              MV_FIELD(logs, "logs", 5, Record::BoxRequired),
              MV_FIELD(loopNum, "loop_num", 6, Record::BoxRequired),
              MV_FIELD(msg, "msg", 7, Record::BoxRequired),
              MV_FIELD(name, "name", 8, Record::BoxRequired),
              MV_FIELD(startAt, "start_at", 9, Record::BoxRequired),
              MV_FIELD(statue, "statue", 10),
              MV_FIELD(wattingNum, "watting_num", 11, Record::BoxRequired),
              MV_FIELD(target, "target", 12))
};

// One log line of a queue task.
struct TaskLogModel : SelectModel
{
    QString id;
    QString msg;
    qint64 createAt = 0; // Unix seconds

    MV_RECORD(TaskLogModel, 0,
              MV_FIELD(id, "id", -1, Record::Required),
              MV_FIELD(msg, "msg", -1),
              MV_FIELD(createAt, "create_at", -1))
};
