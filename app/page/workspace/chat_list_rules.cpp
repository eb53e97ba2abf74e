// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "chat_list_rules.h"

#include "model/chat_key.h"
#include "model/wa_message_ext.h"
#include "util/text/time_format.h"
#include "websocket/chat_lists.h"

#include <QSet>

namespace ChatListRules {

namespace {

const QString DatePrefix = QStringLiteral("Date:");

} // namespace

QStringList personChats(const QStringList &keys, qint64 device, const QString &search, qint64 labelFilter,
                        const ContactLookup &contact)
{
    if (search.isEmpty() && labelFilter == 0) {
        // Nothing to read of the contacts.
        const QString prefix = QString::number(device) + QLatin1Char(':');
        QStringList shown;
        for (const QString &key : keys)
            if (key.startsWith(prefix))
                shown.append(key);
        return shown;
    }
    return personChats(people(keys, device, contact), search, labelFilter);
}

QList<Person> people(const QStringList &keys, qint64 device, const ContactLookup &contact)
{
    // The device's keys begin with its decimal id followed by the separator, so device 3 does not
    // take the chats of device 31.
    const QString prefix = QString::number(device) + QLatin1Char(':');
    QList<Person> out;
    out.reserve(keys.size());
    for (const QString &key : keys) {
        if (!key.startsWith(prefix))
            continue;
        Person person;
        person.key = key;
        person.numberAt = key.lastIndexOf(QLatin1Char(':')) + 1;
        if (const std::optional<ContactModel> c = contact(key)) {
            person.stored = true;
            person.name = c->name;
            person.groupId = c->groupId;
        }
        out.append(std::move(person));
    }
    return out;
}

QStringList personChats(const QList<Person> &people, const QString &search, qint64 labelFilter)
{
    QStringList shown;
    for (const Person &person : people) {
        if (!search.isEmpty() && !QStringView(person.key).mid(person.numberAt).contains(search, Qt::CaseSensitive)
            && (!person.stored || !person.name.contains(search, Qt::CaseSensitive)))
            continue;
        if (labelFilter != 0 && (!person.stored || person.groupId != labelFilter))
            continue;
        shown.append(person.key);
    }
    return shown;
}

QStringList groupChats(const QStringList &keys, const QString &search, const GroupLookup &group)
{
    if (search.isEmpty())
        return keys;
    QStringList shown;
    for (const QString &key : keys) {
        const auto g = group(key);
        if (g && g->name.contains(search, Qt::CaseSensitive))
            shown.append(key);
    }
    return shown;
}

qint64 deviceOf(const QString &chatKey)
{
    return ChatKey::parse(chatKey).deviceId();
}

bool isGroup(const QString &chatKey)
{
    return ChatKey::parse(chatKey).isGroup();
}

QStringList pushedFront(const QStringList &keys, const QString &chatKey)
{
    QStringList out{chatKey};
    for (const QString &key : keys)
        if (key != chatKey)
            out.append(key);
    return out;
}

QStringList toggled(const QStringList &list, const QStringList &keys)
{
    QStringList out = list;
    for (const QString &key : keys) {
        if (out.contains(key))
            out.removeAll(key);
        else
            out.append(key);
    }
    return out;
}

QStringList without(const QStringList &list, const QStringList &keys)
{
    const QSet<QString> gone(keys.begin(), keys.end());
    QStringList out;
    for (const QString &key : list)
        if (!gone.contains(key))
            out.append(key);
    return out;
}

QStringList pinnedFirst(const QStringList &list, const QStringList &pins)
{
    return ChatLists::pinnedFirst(list, pins);
}

std::optional<WsMessage> newest(const QStringList &entries, const MessageLookup &message)
{
    for (const QString &entry : entries)
        if (!entry.startsWith(DatePrefix))
            return message(entry);
    return std::nullopt;
}

QString lastMsgTime(const QStringList &entries, const MessageLookup &message, const Tools::Clock &clock)
{
    const auto m = newest(entries, message);
    const qint64 time = m ? m->time.value_or(0) : 0;
    if (time == 0)
        return {};
    Tools::TimeText format;
    format.msgTime = true;
    return Tools::timestampToStr(time, format, clock);
}

QString lastMsg(const QStringList &entries, const MessageLookup &message, qint64 createAt)
{
    const auto created = [createAt] { return Tools::timestampToStr(createAt); };
    if (entries.isEmpty())
        return created();
    bool onlyDays = true;
    for (const QString &entry : entries)
        if (!entry.startsWith(DatePrefix))
            onlyDays = false;
    if (onlyDays)
        return {};
    const auto m = newest(entries, message);
    if (!m)
        return created();
    const QString line = WsMessageExt::wordsLine(*m);
    return line.isEmpty() ? created() : line;
}

namespace {

bool isWhatsApp(const BrowserModel &d)
{
    return d.target == 1 || d.target == 14;
}

bool passesState(const BrowserModel &d, const QString &state)
{
    if (state == QLatin1String("All"))
        return true;
    return state == QLatin1String("Online") ? d.isOnline : !d.isOnline;
}

} // namespace

QList<BrowserModel> hostsShown(const QList<BrowserModel> &devices, const QString &search, const QString &state)
{
    QList<BrowserModel> shown;
    for (const BrowserModel &d : devices) {
        if (!isWhatsApp(d) || !passesState(d, state))
            continue;
        if (!search.isEmpty() && !d.nick.contains(search, Qt::CaseInsensitive)
            && !d.account.contains(search, Qt::CaseInsensitive) && !d.uuid.contains(search, Qt::CaseInsensitive))
            continue;
        shown.append(d);
    }
    return shown;
}

qsizetype hostCount(const QList<BrowserModel> &devices, const QString &typed, const QString &state)
{
    qsizetype count = 0;
    for (const BrowserModel &d : devices)
        if (isWhatsApp(d) && passesState(d, state)
            && (d.nick.contains(typed, Qt::CaseInsensitive) || d.name.contains(typed, Qt::CaseInsensitive)
                || d.uuid.contains(typed, Qt::CaseInsensitive)))
            ++count;
    return count;
}

} // namespace ChatListRules
