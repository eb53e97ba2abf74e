// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "model/queue_task_model.h"

#include <QByteArray>
#include <QList>
#include <QStringView>

// Queue tasks as the back-end takes them: one compact JSON array of task objects, written straight
// into one buffer. The bytes are those of Record::toJsonText of each record (keys in the order the
// record declares them, which is the task format's; strings in UTF-8, control characters and
// unpaired surrogates escaped as a JSON document writes them), without building a JSON value per
// task first: a job of 100,000 tasks would otherwise cost a million small allocations.
namespace TaskJson {

// Tasks [from, to) of `tasks`. With AVX2 where the processor has it, unless `wide` is false.
QByteArray array(const QList<CompanyQueueTaskModel> &tasks, qsizetype from, qsizetype to, bool wide = true);
inline QByteArray array(const QList<CompanyQueueTaskModel> &tasks)
{
    return array(tasks, 0, tasks.size());
}

// `text` as a quoted JSON string, with room to spare past its end: while a KeptBlocks lives on this
// thread, a share of the thread's large blocks; otherwise a string of its own.
QByteArray quoted(QStringView text);

// The scope of a large job's kept configurations (see quoted). Nested ones change nothing.
class KeptBlocks
{
public:
    KeptBlocks();
    ~KeptBlocks();
    KeptBlocks(const KeptBlocks &) = delete;
    KeptBlocks &operator=(const KeptBlocks &) = delete;

private:
    bool m_outer = false;
};

// `text` as a quoted JSON string, appended. Read 32 characters at a time where the processor has
// AVX2, unless `wide` is false: then 16 at a time, as on any x86-64.
void appendString(QByteArray &out, QStringView text, bool wide = true);

} // namespace TaskJson
