// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "chat_lists.h"

#include "model/topic.h"
#include "util/store/boxes.h"
#include "util/store/settings_key.h"

#include <QSet>

namespace ChatLists {
namespace {

const Settings::Key<QStringList> pin{QStringLiteral("pin"), QStringList()};
const Settings::Key<QStringList> groupPin{QStringLiteral("group_pin"), QStringList()};
const Settings::Key<QStringList> chatHistory{QStringLiteral("chat_history"), QStringList()};
const Settings::Key<QStringList> chatGroupHistory{QStringLiteral("chat_group_history"), QStringList()};

// A list that is not stored stays absent.
void write(const Settings::Key<QStringList> &key, const QStringList &sorted, const QStringList &stored)
{
    if (sorted != stored)
        key.set(sorted);
}

// The device's pinned chats (the pins that begin with the device id and ":"), in pin order, then
// the list's other keys as they stood. A pinned chat of the device is listed also when the list
// did not hold it; a list that is not stored and gains no pin stays absent.
void sortDeviceList(const Settings::Key<QStringList> &key, const QStringList &pins, qint64 device)
{
    const QString prefix = QString::number(device) + QLatin1Char(':');
    QStringList devicePins;
    QSet<QString> pinned;
    for (const QString &entry : pins)
        if (entry.startsWith(prefix) && !pinned.contains(entry)) {
            pinned.insert(entry);
            devicePins.append(entry);
        }
    const auto stored = key.find();
    if (!stored && devicePins.isEmpty())
        return;
    const QStringList list = stored.value_or(QStringList());
    QStringList sorted = devicePins;
    for (const QString &entry : list)
        if (!pinned.contains(entry))
            sorted.append(entry);
    if (!stored || sorted != *stored)
        key.set(sorted);
}

} // namespace

QStringList pinnedFirst(const QStringList &list, const QStringList &pins)
{
    const QSet<QString> present(list.begin(), list.end());
    QStringList out;
    QSet<QString> taken;
    for (const QString &key : pins)
        if (present.contains(key) && !taken.contains(key)) {
            out.append(key);
            taken.insert(key);
        }
    for (const QString &key : list)
        if (!taken.contains(key))
            out.append(key);
    return out;
}

QStringList pinnedFirstInOrder(const QStringList &list, const QStringList &pins)
{
    const QSet<QString> pinned(pins.begin(), pins.end());
    QStringList first;
    QStringList others;
    for (const QString &key : list)
        (pinned.contains(key) ? first : others).append(key);
    return first + others;
}

void reSortPersonChats(qint64 device)
{
    sortDeviceList({Topic::hostWsChatContact(device), QStringList()}, pin.get(), device);
}

void reSortGroupChats(qint64 device)
{
    sortDeviceList({Topic::hostWsChatGroup(device), QStringList()}, groupPin.get(), device);
}

void reSortHistoryChats()
{
    if (const auto stored = chatHistory.find())
        write(chatHistory, pinnedFirstInOrder(*stored, pin.get()), *stored);
}

void reSortGroupHistoryChats()
{
    const auto stored = chatGroupHistory.find();
    if (!stored)
        return;
    QStringList kept;
    const auto groups = Boxes::chatGroups();
    if (groups.isOpen()) {
        for (const QString &key : *stored)
            if (groups.contains(key))
                kept.append(key);
    } else {
        kept = *stored;
    }
    write(chatGroupHistory, pinnedFirstInOrder(kept, groupPin.get()), *stored);
}

} // namespace ChatLists
