// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "box.h"

#include <QSet>

#include <algorithm>
#include <cmath>
#include <utility>

namespace BoxIds {

// Reals are cut towards zero: 7.9 gives 7 and -7.9 gives -7. A text such as "7" is no id.
std::optional<qint64> idOf(const QVariant &item)
{
    switch (item.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
        return item.toLongLong();
    case QMetaType::Double:
        // Infinity and NaN have no whole part, and converting them to an integer is undefined.
        return std::isfinite(item.toDouble()) ? std::optional<qint64>(qint64(std::trunc(item.toDouble()))) : std::nullopt;
    default:
        return std::nullopt;
    }
}

bool holds(const QVariantList &list, qint64 id)
{
    // An item that is no id gives nullopt, which equals no number, so it is passed over.
    return std::any_of(list.cbegin(), list.cend(), [id](const QVariant &item) { return idOf(item) == id; });
}

} // namespace BoxIds

bool Box::putIdFirst(const QString &key, qint64 id)
{
    const QVariant stored = get(key);
    QVariantList list = stored.typeId() == QMetaType::QVariantList ? stored.toList() : QVariantList();
    if (BoxIds::holds(list, id))
        return false;
    // Putting 7 into [5, 3] stores [7, 5, 3]; putting 3 would have returned above without a write.
    list.prepend(id);
    put(key, list);
    return true;
}

// Unlike putIdFirst it keeps duplicates: [1, 2] put before [2, 3] gives [1, 2, 2, 3].
void Box::putFirst(const QString &key, const QVariantList &items)
{
    const QVariant stored = get(key);
    put(key, items + (stored.typeId() == QMetaType::QVariantList ? stored.toList() : QVariantList()));
}

QMetaObject::Connection Box::listen(const QStringList &keys, QObject *context, std::function<void()> listener)
{
    // Only the first call connects the relay; a second one would tell each write twice. upTo is
    // taken when changed fires, not when the event is delivered.
    if (!std::exchange(m_telling, true))
        connect(this, &Box::changed, this, [this](const QStringList &changedKeys) {
            // One event per write for all the listeners, not one for each of them.
            QMetaObject::invokeMethod(
                this, [this, changedKeys, upTo = m_listeners] { Q_EMIT told(changedKeys, upTo, QPrivateSignal()); },
                Qt::QueuedConnection);
        });
    // Serials start at 1. If a write is posted with upTo 1 and a second listener is then made, its
    // serial 2 is above 1 and it skips that write.
    const quint64 serial = ++m_listeners;
    if (keys.isEmpty())
        return connect(this, &Box::told, context, [serial, listener](const QStringList &, quint64 upTo) {
            if (serial <= upTo)
                listener();
        });
    const QSet<QString> wanted(keys.cbegin(), keys.cend());
    return connect(this, &Box::told, context, [serial, wanted, listener](const QStringList &changedKeys, quint64 upTo) {
        if (serial > upTo)
            return;
        for (const QString &key : changedKeys)
            if (wanted.contains(key)) {
                // One call per write, even when several of its keys are wanted.
                listener();
                return;
            }
    });
}
