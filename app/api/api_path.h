// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

#include <QString>
#include <QUrl>

#include <concepts>

// Request paths: a literal start, then one segment per value. Numbers are written in decimal
// (negative ones too), flags as "true" or "false", and every text is percent-encoded, so an outside
// value can never add a segment, a query or a fragment of its own.
namespace Api {

inline QString segment(const QString &text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

template<typename T>
requires std::integral<T> QString segment(T value)
{
    if constexpr (std::same_as<T, bool>)
        return value ? QStringLiteral("true") : QStringLiteral("false");
    else
        return QString::number(value);
}

// path("/common/sub/list", 1, 50) gives "/common/sub/list/1/50".
template<typename... Values>
QString path(QString start, const Values &...values)
{
    ((start += QLatin1Char('/') + segment(values)), ...);
    return start;
}

template<typename... Values>
QString path(const char *start, const Values &...values)
{
    return path(QString::fromLatin1(start), values...);
}

} // namespace Api
