// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QList>

// Id lists as the back-end takes them: a JSON array of integers, or the object {"ids": [...]}.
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

} // namespace Api
