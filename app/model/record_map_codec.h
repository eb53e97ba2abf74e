// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#pragma once

// Record members that map texts to values: a JSON object, and in the box form a map with text
// keys. Entries whose value has the wrong kind are skipped, as list items are.

#include "record_codec.h"

#include <QMap>

namespace Record {

template<typename V>
struct Codec<QMap<QString, V>>
{
    static bool fromJson(const QJsonValue &v, QMap<QString, V> &out)
    {
        if (!v.isObject())
            return false;
        const QJsonObject object = v.toObject();
        QMap<QString, V> items;
        for (auto it = object.begin(); it != object.end(); ++it) {
            V value{};
            if (Codec<V>::fromJson(it.value(), value))
                items.insert(it.key(), std::move(value));
        }
        out = std::move(items);
        return true;
    }
    static QJsonValue toJson(const QMap<QString, V> &v)
    {
        QJsonObject object;
        for (auto it = v.cbegin(); it != v.cend(); ++it)
            object.insert(it.key(), Codec<V>::toJson(it.value()));
        return object;
    }
    static bool fromCbor(const QCborValue &v, QMap<QString, V> &out)
    {
        if (!v.isMap())
            return false;
        const QCborMap map = v.toMap();
        QMap<QString, V> items;
        for (auto it = map.cbegin(); it != map.cend(); ++it) {
            V value{};
            if (it.key().isString() && Codec<V>::fromCbor(it.value(), value))
                items.insert(it.key().toString(), std::move(value));
        }
        out = std::move(items);
        return true;
    }
    static QCborValue toCbor(const QMap<QString, V> &v)
    {
        QCborMap map;
        for (auto it = v.cbegin(); it != v.cend(); ++it)
            map.insert(it.key(), Codec<V>::toCbor(it.value()));
        return map;
    }
};

} // namespace Record
