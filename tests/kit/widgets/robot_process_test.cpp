// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "kit/widgets/robot_process.h"
#include "view_fixture.h"

#include <QProgressBar>

#include <memory>

namespace {

CompanyQueueTaskModel taskWith(const char *resultData)
{
    CompanyQueueTaskModel task;
    task.resultData = QString::fromUtf8(resultData);
    return task;
}

// The bar of the job screens: 80 by 18, no text, filled to the robot's share of the task, and
// filled again when the task changes; a result that does not read leaves it empty.
TEST(RobotProcess, TheBarShowsTheRobotsShareOfTheTask)
{
    std::unique_ptr<QProgressBar> bar(
        CompanyQueueTaskExt::getRobotProcess(taskWith(R"({"total":40,"process":10})")));
    EXPECT_EQ(bar->size(), QSize(80, 18));
    EXPECT_FALSE(bar->isTextVisible());
    EXPECT_EQ(bar->objectName(), QStringLiteral("robotProcess"));
    const auto share = [&] { return double(bar->value() - bar->minimum()) / (bar->maximum() - bar->minimum()); };
    EXPECT_DOUBLE_EQ(share(), 0.25);
    CompanyQueueTaskExt::setRobotProcess(bar.get(), taskWith(R"({"total":4,"process":9})"));
    EXPECT_DOUBLE_EQ(share(), 1.0);
    CompanyQueueTaskExt::setRobotProcess(bar.get(), taskWith("not json"));
    EXPECT_DOUBLE_EQ(share(), 0.0);
    CompanyQueueTaskExt::setRobotProcess(bar.get(), taskWith(R"({"total":0,"process":3})"));
    EXPECT_DOUBLE_EQ(share(), 0.0);
}

} // namespace
