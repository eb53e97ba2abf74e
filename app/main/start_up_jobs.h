// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QCoro/QCoroTask>

class QObject;
class QTimer;

// The background work of every run: a job one second after start, one after eight seconds and
// one every 300 seconds.
namespace StartUpJobs {

void schedule(QObject *owner, QTimer &periodic);

QCoro::Task<> afterOneSecond();
QCoro::Task<> afterEightSeconds();
void everyFiveMinutes();

} // namespace StartUpJobs
