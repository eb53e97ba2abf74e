// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "box.h"

#include <QSet>

#include <algorithm>
#include <cmath>

namespace BoxIds {

std::optional<qint64> idOf(const QVariant &item)
{
    switch (item.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
        return item.toLongLong();
    case QMetaType::Double:
        return std::isfinite(item.toDouble()) ? std::optional<qint64>(qint64(std::trunc(item.toDouble()))) : std::nullopt;
    default:
        return std::nullopt;
    }
}

bool holds(const QVariantList &list, qint64 id)
{
    return std::any_of(list.cbegin(), list.cend(), [id](const QVariant &item) { return idOf(item) == id; });
}

} // namespace BoxIds

bool Box::putIdFirst(const QString &key, qint64 id)
{
    const QVariant stored = get(key);
    QVariantList list = stored.typeId() == QMetaType::QVariantList ? stored.toList() : QVariantList();
    if (BoxIds::holds(list, id))
        return false;
    list.prepend(id);
    put(key, list);
    return true;
}

void Box::putFirst(const QString &key, const QVariantList &items)
{
    const QVariant stored = get(key);
    put(key, items + (stored.typeId() == QMetaType::QVariantList ? stored.toList() : QVariantList()));
}

QMetaObject::Connection Box::listen(const QStringList &keys, QObject *context, std::function<void()> listener)
{
    if (keys.isEmpty())
        return connect(
            this, &Box::changed, context, [listener](const QStringList &) { listener(); }, Qt::QueuedConnection);
    const QSet<QString> wanted(keys.cbegin(), keys.cend());
    return connect(
        this, &Box::changed, context,
        [wanted, listener](const QStringList &changedKeys) {
            for (const QString &key : changedKeys)
                if (wanted.contains(key)) {
                    listener();
                    return;
                }
        },
        Qt::QueuedConnection);
}
