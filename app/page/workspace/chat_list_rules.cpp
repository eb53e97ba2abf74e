// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "chat_list_rules.h"

namespace ChatListRules {

QStringList personChats(const QStringList &keys, qint64 device, const QString &search, qint64 labelFilter,
                        const ContactLookup &contact)
{
    // The device's keys begin with its decimal id followed by the separator, so device 3 does not
    // take the chats of device 31.
    const QString prefix = QString::number(device) + QLatin1Char(':');
    QStringList shown;
    for (const QString &key : keys) {
        if (!key.startsWith(prefix))
            continue;
        std::optional<ContactModel> record;
        bool looked = false;
        const auto find = [&] {
            if (!looked) {
                record = contact(key);
                looked = true;
            }
            return record;
        };
        if (!search.isEmpty()) {
            const QString number = key.mid(key.lastIndexOf(QLatin1Char(':')) + 1);
            if (!number.contains(search, Qt::CaseSensitive)) {
                const auto c = find();
                if (!c || !c->name.contains(search, Qt::CaseSensitive))
                    continue;
            }
        }
        if (labelFilter != 0) {
            const auto c = find();
            if (!c || c->groupId != labelFilter)
                continue;
        }
        shown.append(key);
    }
    return shown;
}

qint64 deviceOf(const QString &chatKey)
{
    bool ok = false;
    const qint64 id = chatKey.section(QLatin1Char(':'), 0, 0).toLongLong(&ok);
    return ok ? id : 0;
}

QStringList pushedFront(const QStringList &keys, const QString &chatKey)
{
    QStringList out{chatKey};
    for (const QString &key : keys)
        if (key != chatKey)
            out.append(key);
    return out;
}

} // namespace ChatListRules
