// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "model/myt_sim_model.h"

#include <QList>
#include <QString>
#include <QStringList>

// The launch log screen's rules: the position filter ("ALL" at opening) and the lines it shows.
class LaunchLogState
{
public:
    // "ALL", "1" ... "12".
    static QStringList filters();

    const QString &filter() const { return m_filter; }
    // The button of that text: pressing the marked one clears the filter, another one sets it.
    void press(const QString &button);
    // The lines to show: those of the filter's position ("ALL" or empty: every line), newest first.
    QList<SimLaunchModel> shown(QList<SimLaunchModel> lines) const;
    // Every line of the box `sim_launch_log`.
    static QList<SimLaunchModel> stored();
    static void clearStored();

private:
    QString m_filter = QStringLiteral("ALL");
};
