// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

// The loops every builder shares: targets split over the devices or handed to every device, one
// timeline per device or one shared by all. Used by the builders only.

#include "betch_expand.h"
#include "betch_pacing.h"
#include "betch_records.h"
#include "config_json.h"
#include "large_pages.h"
#include "model/task_model.h"
#include "task_json.h"

#include <optional>

namespace TBetchExpand::Engine {

inline constexpr qint64 PhoneTarget = 1;
inline constexpr qint64 BrowserTarget = 2;

enum class Spread {
    Split,
    Every
};

inline void fillTask(CompanyQueueTaskModel &task, const TaskModel &kind, qint64 jobId, qint64 target,
                     qint64 deviceId, QString remark, QString config, qint64 startAt)
{
    task.config = std::move(config);
    task.remark = std::move(remark);
    task.taskCmd = kind.cmd;
    task.taskId = kind.id;
    task.nextStartAt = startAt;
    task.target = target;
    task.deviceId = deviceId;
    task.timeId = jobId;
}

inline CompanyQueueTaskModel makeTask(const TaskModel &kind, qint64 jobId, qint64 target, qint64 deviceId,
                                      const QString &remark, QString config, qint64 startAt)
{
    CompanyQueueTaskModel task;
    fillTask(task, kind, jobId, target, deviceId, remark, std::move(config), startAt);
    return task;
}

// Jobs from this many tasks on write their configurations in a ConfigJson::Batch: into shared
// blocks, or (every device taking every item) as strings of their own answered once for repeats.
inline constexpr qsizetype LargeJob = 10000;

// Room for `count` more tasks. A large job's list is tens of megabytes of fresh memory: it is
// sized to whole large pages and asked for in them.
inline void reserveTasks(QList<CompanyQueueTaskModel> &tasks, qsizetype count)
{
    const qsizetype need = tasks.size() + count;
    if (count < LargeJob || tasks.capacity() >= need) {
        tasks.reserve(need);
        return;
    }
    constexpr qsizetype Each = qsizetype(sizeof(CompanyQueueTaskModel));
    tasks.reserve(largePageRoom(need * Each) / Each);
    adviseLargePages(tasks.constData(), tasks.capacity() * Each);
}

inline QString deviceRemark(const TaskModel &kind, const QString &deviceName)
{
    return kind.name + QLatin1Char(':') + deviceName;
}

// `shared`: one timeline runs on from device to device (frequency mode other than "one"); the day
// count still starts again with each device.
// `make(item, device, t, config, remark)` writes the task's configuration (and may change the remark);
// false skips the item: no task and no pacing step. Answers the number of skipped items.
template<typename T, typename Make>
qint64 overDevices(QList<CompanyQueueTaskModel> &tasks, const TaskModel &kind, qint64 jobId, qint64 target,
                   const QList<T> &items, const QList<Betch::Device> &devices, const Pacing &pacing, Spread spread,
                   bool shared, const BetchEnv &env, Make &&make)
{
    const QList<QPair<qint64, qint64>> slices = spread == Spread::Split ? countDeviceTasks(items.size(), devices.size())
                                                                        : QList<QPair<qint64, qint64>>{};
    const qsizetype count = spread == Spread::Split ? items.size() : items.size() * devices.size();
    reserveTasks(tasks, count);
    // Every device taking every item mostly repeats its configurations, kept once below: those
    // stay strings of their own, as a block would keep the repeats' room.
    std::optional<ConfigJson::Batch> batch;
    std::optional<TaskJson::KeptBlocks> kept;
    if (count >= LargeJob) {
        batch.emplace(spread == Spread::Split);
        kept.emplace();
    }
    Pacer pacer(pacing, env);
    const qint64 t0 = pacer.firstStart();
    Timeline line;
    qint64 skipped = 0;
    // Every device takes every item, and the rotations mostly hand an item the same variants again:
    // such a configuration is kept once, shared by all its tasks (200 devices by 10,000 targets
    // would otherwise hold two million copies).
    QList<QString> lastConfig(spread == Spread::Every ? items.size() : 0);
    QList<QByteArray> lastJson(lastConfig.size());
    for (qsizetype d = 0; d < devices.size(); ++d) {
        const QPair<qint64, qint64> range = spread == Spread::Split ? slices.value(d)
                                                                    : qMakePair(qint64(0), qint64(items.size()));
        if (spread == Spread::Split && range.first == range.second)
            break;
        pacer.start(line, shared && d > 0 ? line.t : t0);
        const Betch::Device &device = devices[d];
        const QString remark = deviceRemark(kind, device.name);
        for (qint64 k = range.first; k < range.second; ++k) {
            QString config;
            QString taskRemark = remark;
            if (spread == Spread::Every && batch)
                batch->expect(&lastConfig[k]); // a repeat is then answered as the kept one
            if (!make(items[k], device, line.t, config, taskRemark)) {
                ++skipped;
                continue;
            }
            // The configuration as the task's JSON will write it, so that posting copies it; a
            // repeated one shares the bytes of the one it repeats.
            QByteArray json;
            if (spread == Spread::Every) {
                QString &last = lastConfig[k];
                const bool kept = config.constData() == last.constData() && config.size() == last.size();
                if (!kept && config == last) {
                    config = last;
                } else if (!kept) {
                    last = config;
                    lastJson[k] = TaskJson::quoted(config);
                }
                json = lastJson[k];
            } else {
                json = TaskJson::quoted(config);
            }
            // Made in place: a task is some 300 bytes.
            CompanyQueueTaskModel &task = tasks.emplace_back();
            fillTask(task, kind, jobId, target, device.id, std::move(taskRemark), std::move(config), line.t);
            task.configJson = {task.config, std::move(json)};
            pacer.step(line);
        }
    }
    return skipped;
}

inline bool sharedTimeline(const QString &ed)
{
    return ed != QLatin1String("one");
}

// The items over the devices as overDevices lays them out, each task's configuration made of its
// item alone (`config(item)`): no item is skipped, and the remark stays the device's.
template<typename T, typename Config>
Expansion configsOver(const TaskModel &kind, qint64 jobId, qint64 target, const QList<T> &items,
                      const QList<Betch::Device> &devices, const Pacing &pacing, Spread spread, bool shared,
                      const BetchEnv &env, Config &&config)
{
    Expansion out;
    overDevices(out.tasks, kind, jobId, target, items, devices, pacing, spread, shared, env,
                [&](const T &item, const Betch::Device &, qint64, QString &into, QString &) {
                    into = config(item);
                    return true;
                });
    return out;
}

} // namespace TBetchExpand::Engine
