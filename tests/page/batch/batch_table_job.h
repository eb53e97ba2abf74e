// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "page/batch/batch_spec.h"

namespace BatchTest {

// A job of the command as a row's table gets it, without its devices: one task a minute (a gap of
// 60 s, a cap of 30 a day) between 09:00 and 23:00.
inline Batch::Job tableJob(const char *command, qint64 jobId, qint64 kindId)
{
    Batch::Job job;
    job.jobId = jobId;
    job.kind.id = kindId;
    job.kind.cmd = QString::fromLatin1(command);
    job.kind.name = QStringLiteral("Kind");
    job.pacing = {60, 60, 30, 32400, 82800, 0};
    return job;
}

} // namespace BatchTest
