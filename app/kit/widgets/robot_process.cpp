// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "robot_process.h"

#include "kit/theme/looks.h"
#include "model/task_ext.h"

#include <QProgressBar>

namespace CompanyQueueTaskExt {

namespace {

// Steps of the bar: fine enough that a long job moves it visibly.
constexpr int Steps = 1000;

} // namespace

QProgressBar *getRobotProcess(const CompanyQueueTaskModel &task, QWidget *parent)
{
    auto *bar = new QProgressBar(parent);
    bar->setObjectName(QStringLiteral("robotProcess"));
    bar->setFixedSize(80, 18);
    bar->setRange(0, Steps);
    bar->setTextVisible(false);
    // The bar itself is 8 high, centred in the 18 of the cell, with rounded corners.
    Theme::setLook(bar, Theme::Look::RobotProgress);
    setRobotProcess(bar, task);
    return bar;
}

void setRobotProcess(QProgressBar *bar, const CompanyQueueTaskModel &task)
{
    bar->setValue(qRound(robotProcess(task) * bar->maximum()));
}

} // namespace CompanyQueueTaskExt
