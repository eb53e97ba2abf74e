// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "kit/list/columns.h"
#include "model/adv_models.h"

// The thirteen columns of a table of statistics rows, as the dashboard and the statistics list
// show them: the stored figures of each row, money after "$", ratios as fractions. The headings are
// fixed texts, the same in every language.
namespace AdvChartColumns {

QList<Column<AdvChartModel>> rows();

// One line of the ranking of promotion tasks.
struct TaskRank : SelectModel
{
    int rank = 0;
    QString name;
    double cost = 0;
    qint64 change = 0;
};
QList<Column<TaskRank>> ranking();

} // namespace AdvChartColumns
