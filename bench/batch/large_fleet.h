// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

// The fleet of a large company in the boxes, for the benchmarks of the batch screens: 5,000
// Facebook devices (one in ten a public homepage) over 300 labels and 2,000 phones; the settings
// list the first n of them.

#include "../util/list_bench_kit.h"
#include "api/android_sync.h"
#include "model/android_model.h"
#include "model/browser_model.h"
#include "model/label_model.h"
#include "util/store/db_util.h"
#include "util/store/settings.h"

namespace LargeFleet {

inline constexpr int Devices = 5000;
inline constexpr int Phones = 2000;
inline constexpr int Labels = 300;

// Fills the boxes once: the devices, the phones and the labels.
inline void fillBoxes()
{
    DBUtil &db = *QCoro::waitFor(DBUtil::getInstance());
    QList<QPair<QString, QVariant>> labels;
    for (int i = 1; i <= Labels; ++i) {
        LabelModel l;
        l.id = i;
        l.name = QStringLiteral("Label %1").arg(i);
        labels.append({QString::number(l.id), QVariant::fromValue(l)});
    }
    db.label->replaceAll(labels);
    QList<QPair<QString, QVariant>> rows;
    for (int i = 0; i < Devices; ++i) {
        BrowserModel d;
        d.id = 10000 + i;
        d.uid = 1001;
        d.name = QStringLiteral("Device %1").arg(i);
        d.nick = i % 3 ? QStringLiteral("Nick %1").arg(i) : QString();
        d.target = 2;
        d.pubPage = i % 10 == 0;
        d.label = 1 + i % Labels;
        rows.append({QString::number(d.id), QVariant::fromValue(d)});
    }
    db.browser->replaceAll(rows);
    QList<QPair<QString, QVariant>> phones;
    QList<qint64> phoneIds;
    for (int i = 0; i < Phones; ++i) {
        AndroidModel p;
        p.id = 50000 + i;
        p.name = QStringLiteral("Phone %1").arg(i);
        p.uuid = QStringLiteral("%1").arg(i, 32, 16, QLatin1Char('0'));
        p.isOnline = i % 2;
        p.mnum = i % 12;
        p.label = 1 + i % Labels;
        phones.append({QString::number(p.id), QVariant::fromValue(p)});
        phoneIds << p.id;
    }
    db.android->replaceAll(phones);
    AndroidKeys::androidIds.set(phoneIds);
}

// The first n devices listed.
inline void listDevices(int n)
{
    QList<qint64> ids;
    for (int i = 0; i < n; ++i)
        ids << 10000 + i;
    Settings::browserIds.set(ids);
}

// The first n phones listed.
inline void listPhones(int n)
{
    QList<qint64> ids;
    for (int i = 0; i < n; ++i)
        ids << 50000 + i;
    AndroidKeys::androidIds.set(ids);
}

} // namespace LargeFleet
