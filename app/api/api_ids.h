// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QStringList>

// Id lists as the back-end takes them: a JSON array of integers, the object {"ids": [...]}, or
// one path segment of decimal ids between commas.
namespace Api {

inline QJsonArray idArray(const QList<qint64> &ids)
{
    QJsonArray array;
    for (qint64 id : ids)
        array.append(id);
    return array;
}

inline QJsonObject idsBody(const QList<qint64> &ids)
{
    return {{QStringLiteral("ids"), idArray(ids)}};
}

// "3,1,2": decimal ids and commas only, so nothing in it needs encoding; "" for no ids.
inline QString idsJoined(const QList<qint64> &ids)
{
    QStringList parts;
    parts.reserve(ids.size());
    for (qint64 id : ids)
        parts << QString::number(id);
    return parts.join(QLatin1Char(','));
}

} // namespace Api
