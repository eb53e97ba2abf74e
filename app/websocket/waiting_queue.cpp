// SPDX-License-Identifier: LicenseRef-Morvane-Proprietary
// SPDX-FileCopyrightText: Morvane developers
#include "waiting_queue.h"

#include "api/browser_im.h"
#include "api/wa_contact_api.h"
#include "model/chat_key.h"
#include "util/helpers/chat_avatar.h"
#include "util/store/boxes.h"
#include "util/store/settings.h"
#include "util/store/settings_records.h"

#include <QSet>

namespace WaitingQueue {
namespace {

std::function<void()> &noticeSound()
{
    static std::function<void()> play;
    return play;
}

} // namespace

void pushWattingChat(const QString &entry)
{
    QStringList queue = Settings::wattingChat.get();
    if (queue.isEmpty() || queue.first() != entry) {
        queue.removeAll(entry);
        queue.prepend(entry);
        Settings::wattingChat.set(queue);
    }
    if (noticeSound())
        noticeSound()();
}

void popWattingChat(const QString &entry)
{
    QStringList queue = Settings::wattingChat.get();
    if (queue.removeAll(entry) > 0)
        Settings::wattingChat.set(queue);
}

void setNoticeSound(std::function<void()> play)
{
    noticeSound() = std::move(play);
}

bool noticeSoundInstalled()
{
    return bool(noticeSound());
}

} // namespace WaitingQueue

namespace WaitingQueue {
namespace {

qint64 numberOf(const QString &text)
{
    bool ok = false;
    const qint64 n = text.toLongLong(&ok);
    return ok ? n : 0;
}

} // namespace

void reloadContacts(qint64 account)
{
    static QSet<qint64> running;
    if (running.contains(account))
        return;
    running.insert(account);
    [](qint64 account) -> QCoro::Task<> {
        co_await Sync::syncAllWaContactByNumber(account, 0);
        running.remove(account);
    }(account);
}

std::optional<Entry> parse(const QString &text)
{
    Entry entry;
    entry.text = text;
    if (text.startsWith(QLatin1String("im"))) {
        const QStringList parts = text.split(QLatin1Char(','));
        if (parts.size() != 3)
            return std::nullopt;
        entry.kind = Kind::DirectMessage;
        entry.device = numberOf(parts.at(1));
        entry.partner = numberOf(parts.at(2));
        return entry;
    }
    if (text.startsWith(QLatin1String("website"))) {
        const QStringList parts = text.split(QLatin1Char(','));
        if (parts.size() != 2)
            return std::nullopt;
        entry.kind = Kind::Website;
        entry.visitor = numberOf(parts.at(1));
        return entry;
    }
    if (text.startsWith(QLatin1String("waapi"))) {
        const QStringList parts = text.split(QLatin1Char(','));
        if (parts.size() != 2)
            return std::nullopt;
        const QStringList ids = parts.at(1).split(QLatin1Char('|'));
        if (ids.size() != 2)
            return std::nullopt;
        entry.kind = Kind::BusinessApi;
        entry.account = numberOf(ids.at(0));
        entry.contact = numberOf(ids.at(1));
        return entry;
    }
    entry.kind = Kind::WhatsApp;
    entry.device = numberOf(text.section(QLatin1Char(':'), 0, 0));
    entry.group = ChatKey::parse(text).isGroup();
    return entry;
}

std::optional<Item> resolve(const QString &text)
{
    const std::optional<Entry> entry = parse(text);
    if (!entry)
        return std::nullopt;
    Item item;
    item.entry = *entry;
    switch (entry->kind) {
    case Kind::WhatsApp:
        item.avatar = Tools::wsAvatarUrl(text);
        return item;
    case Kind::DirectMessage: {
        const auto device = Boxes::browsers().find(entry->device);
        if (!device)
            return std::nullopt;
        QList<ImUserModel> matches;
        // The conversation's id written in decimal must equal the entry's third part as it stands.
        const QString partner = text.section(QLatin1Char(','), 2);
        for (const ImUserModel &user : ImLists::users(entry->device))
            if (QString::number(user.id) == partner)
                matches.append(user);
        if (matches.size() != 1)
            return std::nullopt;
        item.device = *device;
        item.partner = matches.first();
        return item;
    }
    case Kind::Website: {
        const auto visitor = Boxes::websiteVisitors().find(entry->visitor);
        if (!visitor)
            return std::nullopt;
        if (visitor->userId != 0) {
            const auto seat = Boxes::websiteSeats().find(visitor->userId);
            const std::optional<LoginModel> user = Settings::user.find();
            if (!seat || !user || seat->uid != user->id)
                return std::nullopt;
        }
        item.visitor = *visitor;
        return item;
    }
    case Kind::BusinessApi:
        item.contact = Boxes::waContacts().find(entry->contact);
        return item;
    }
    return std::nullopt;
}

QList<Item> items()
{
    const QStringList queue = Settings::wattingChat.get();
    QList<Item> out;
    QStringList kept;
    for (const QString &text : queue) {
        std::optional<Item> item = resolve(text);
        if (!item)
            continue;
        if (item->entry.kind == Kind::BusinessApi && !item->contact)
            reloadContacts(item->entry.account);
        kept.append(text);
        out.append(std::move(*item));
    }
    if (kept.size() != queue.size())
        Settings::wattingChat.set(kept);
    return out;
}

QString discText(const Item &item)
{
    if (!item.contact)
        return QString();
    return QString::number(item.contact->number).right(3);
}

QString tipText(const Item &item)
{
    const QString name = item.contact ? item.contact->name : QString();
    if (!name.isEmpty())
        return name;
    return QStringLiteral("+") + (item.contact ? QString::number(item.contact->number) : QString());
}

} // namespace WaitingQueue
