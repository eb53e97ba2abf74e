// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "launch_log_state.h"

#include "util/store/boxes.h"

#include <algorithm>

QStringList LaunchLogState::filters()
{
    QStringList out{QStringLiteral("ALL")};
    for (int i = 1; i <= 12; ++i)
        out << QString::number(i);
    return out;
}

void LaunchLogState::press(const QString &button)
{
    m_filter = button == m_filter ? QString() : button;
}

QList<SimLaunchModel> LaunchLogState::shown(QList<SimLaunchModel> lines) const
{
    if (!m_filter.isEmpty() && m_filter != QLatin1String("ALL"))
        lines.removeIf([this](const SimLaunchModel &line) { return line.num != m_filter; });
    std::stable_sort(lines.begin(), lines.end(),
                     [](const SimLaunchModel &a, const SimLaunchModel &b) { return a.at > b.at; });
    return lines;
}

QList<SimLaunchModel> LaunchLogState::stored()
{
    return Boxes::launchLog().all();
}

void LaunchLogState::clearStored()
{
    Boxes::launchLog().clear();
}
