// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QList>
#include <QString>

// What every back-end call returns: the success flag, the message (the back-end's on success, the
// error text on failure) and the call's own members. On failure the members keep their empty
// values: none, 0, 0.0, an empty list, false.

struct ApiResult
{
    bool ok = false;
    QString msg;
};

template<typename T>
struct ApiValue
{
    bool ok = false;
    QString msg;
    T value{};
};

// One page of rows: the rows and the number of all rows that match.
template<typename T>
struct ApiPage
{
    bool ok = false;
    QString msg;
    qint64 total = 0;
    QList<T> list;
    bool fromCache = false; // read from the response cache, not asked of the back-end now
};
