// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "betch_env_fixture.h"

#include <QHash>
#include <QMap>

namespace BetchTest {

// What every paced expansion must hold: the right number of tasks; per device, start times
// strictly increasing, no local date over its cap, no task outside the daily window.
inline void expectPaced(const QList<CompanyQueueTaskModel> &tasks, qsizetype count, const Pacing &p,
                        const QTimeZone &zone = Berlin)
{
    ASSERT_EQ(tasks.size(), count);
    QHash<qint64, qint64> last;
    QMap<QPair<qint64, QDate>, qint64> perDay;
    for (const CompanyQueueTaskModel &task : tasks) {
        const QDateTime local = QDateTime::fromSecsSinceEpoch(task.nextStartAt, zone);
        const qint64 midnight = Tools::firstMomentOf(local.date(), zone);
        const qint64 offset = task.nextStartAt - midnight;
        EXPECT_GE(offset, p.dayStart) << "device " << task.deviceId << " at " << local.toString(Qt::ISODate).toStdString();
        EXPECT_LE(offset, p.dayEnd) << "device " << task.deviceId << " at " << local.toString(Qt::ISODate).toStdString();
        if (last.contains(task.deviceId)) {
            EXPECT_GT(task.nextStartAt, last.value(task.deviceId)) << "device " << task.deviceId;
        }
        last.insert(task.deviceId, task.nextStartAt);
        EXPECT_LE(++perDay[qMakePair(task.deviceId, local.date())], std::max<qint64>(1, p.dayMax))
            << "device " << task.deviceId << " on " << local.date().toString(Qt::ISODate).toStdString();
    }
}

} // namespace BetchTest
