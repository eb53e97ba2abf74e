// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "box.h"

#include <QSet>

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
