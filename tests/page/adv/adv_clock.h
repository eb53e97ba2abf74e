// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "util/text/clock.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <QTimeZone>

namespace AdvTest {

// A fixed zone and "now" (that day and time there), so that the statistics' dates and the labels of
// this year do not depend on the machine.
inline Tools::Clock clockAt(QDate day, QTime time)
{
    Tools::Clock c;
    c.zone = QTimeZone(QByteArrayLiteral("Asia/Singapore"));
    c.now = QDateTime(day, time, c.zone).toUTC();
    return c;
}

} // namespace AdvTest
