// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QDateTime>
#include <QTimeZone>

namespace Tools {

// The time zone dates are shown in and the present moment. The program uses the computer's; tests
// give their own so that results do not depend on the machine.
struct Clock
{
    QTimeZone zone = QTimeZone::systemTimeZone();
    QDateTime now = QDateTime::currentDateTimeUtc();

    static Clock system() { return {}; }
    QDateTime localNow() const { return now.toTimeZone(zone); }
};

} // namespace Tools
