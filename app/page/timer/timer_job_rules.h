// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "model/queue_task_model.h"

#include <QStringList>

// What a batch job's card shows, worked out from its counters.
namespace TimerJobRules {

// Tasks that ended: success, failure or skipped.
qint64 done(const TimerTaskModel &job);
// done / total, 0 for a job without tasks; never above 1.
double progress(const TimerTaskModel &job);
// Unfinished jobs show their start or stop button.
bool unfinished(const TimerTaskModel &job);
// A stopped job offers Start, a running one Stop.
inline bool stopped(const TimerTaskModel &job) { return job.lastStop != 0; }

// The clipboard text of a group-share job's links: a relative link gets the Facebook origin in
// front; the links are joined by carriage returns.
QString shareLinksText(const QStringList &links);

// A title followed by " - " and the name of the command's task kind; nothing follows the hyphen
// while the back-end has named none.
QString withKindName(const QString &title, const QString &kindName);

} // namespace TimerJobRules
