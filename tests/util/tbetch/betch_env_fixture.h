// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include "util/tbetch/betch_expand.h"

#include <QTimeZone>
#include <gtest/gtest.h>

#include <memory>

namespace BetchTest {

inline const QTimeZone Berlin{QByteArrayLiteral("Europe/Berlin")};

// Seconds of a Berlin wall-clock time.
inline qint64 at(int y, int mo, int d, int h = 0, int mi = 0, int s = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s), Berlin).toSecsSinceEpoch();
}

// Now fixed, days in Berlin, and draws that cycle 0, 1, 2, ... (modulo the bound).
inline BetchEnv env(qint64 now)
{
    auto next = std::make_shared<qint64>(0);
    return {Tools::Clock{Berlin, QDateTime::fromSecsSinceEpoch(now, QTimeZone::utc())},
            [next](qint64 bound) { return (*next)++ % bound; }};
}

inline TaskModel kind(const QString &cmd = QStringLiteral("DEZE_FACEBOOK_MESSENGER"))
{
    TaskModel k;
    k.id = 12;
    k.cmd = cmd;
    k.name = QStringLiteral("Messenger");
    return k;
}

inline QList<Betch::Device> devices(int count)
{
    QList<Betch::Device> out;
    for (int i = 0; i < count; ++i)
        out.append({301 + i, QStringLiteral("dev%1").arg(i + 1)});
    return out;
}

inline QList<Betch::MessageTarget> targets(int count, const QString &text = QStringLiteral("hi"),
                                           const QString &files = {})
{
    QList<Betch::MessageTarget> out;
    for (int i = 0; i < count; ++i)
        out.append({QStringLiteral("https://x.test/u%1").arg(i + 1), text, files});
    return out;
}

inline QList<qint64> startsOf(const QList<CompanyQueueTaskModel> &tasks, qint64 deviceId)
{
    QList<qint64> out;
    for (const CompanyQueueTaskModel &t : tasks)
        if (t.deviceId == deviceId)
            out << t.nextStartAt;
    return out;
}

} // namespace BetchTest
